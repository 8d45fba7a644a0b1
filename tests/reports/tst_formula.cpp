// The formula language: every formula text the report procedures hand to their layouts, evaluated over the
// rows that decide them, and the texts it must refuse.

#include "Formula.h"
#include "Report.h"

#include "TestDb.h"

#include <QtTest>

#include <memory>

using report::Formula;
using report::ReportError;

namespace {

// Fields of one row and the values of the layout's own formulas.
class RowContext : public report::FormulaContext {
public:
    // Values of the row's own fields, keyed by column name. field() below matches these keys to
    // the requested name without regard to case and never looks at the table part, so
    // "{ItemDetail_ttx.Qty1}" finds the key "Qty1".
    QVariantMap fields;
    // Values of the layout's @-formulas, keyed by formula name. formula() looks them up with
    // QVariantMap::contains, so the name must match exactly, case included.
    QVariantMap formulas;

    // Walks every entry in the map's sorted key order and returns the first key equal to the name
    // when case is ignored. The table argument is used only in the error text.
    QVariant field(const QString& table, const QString& name) const override
    {
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
        // A missing field is an error rather than a null value. unknownFieldIsAnError depends on
        // this throw reaching evaluate()'s caller.
        throw ReportError(QStringLiteral("no field %1.%2").arg(table, name));
    }
    // An absent name throws. A name that is present but holds an invalid QVariant returns that
    // null, which the "available null counts as 0" row relies on.
    QVariant formula(const QString& name) const override
    {
        if (!formulas.contains(name))
            throw ReportError(QStringLiteral("no formula @%1").arg(name));
        // QVariantMap::value on a key that exists returns its stored QVariant unchanged.
        return formulas.value(name);
    }
};

// Has no else branch, yet the rows for 0.002 and -0.0011 expect false. An if whose test fails must
// therefore yield bool false. Both bounds are inclusive, so exactly ±0.001 still hides the
// statement.
const QString kZeroBalance =
    QStringLiteral("if ({@EndingBalance} >= -0.001) and ({@EndingBalance} <= 0.001) then true");
// Twelve fields qualified by table and joined by "and". The lone clause break before "then" leaves
// two blanks, which the tokenizer has to skip.
const QString kTwelveZero = QStringLiteral(
    "if {ItemDetail_ttx.Qty1}=0 and {ItemDetail_ttx.Qty2}=0 and {ItemDetail_ttx.Qty3}=0 and {ItemDetail_ttx.Qty4}=0 "
    "and {ItemDetail_ttx.Qty5}=0 and {ItemDetail_ttx.Qty6}=0 and {ItemDetail_ttx.Qty7}=0 and {ItemDetail_ttx.Qty8}=0 "
    "and {ItemDetail_ttx.Qty9}=0 and {ItemDetail_ttx.Qty10}=0 and {ItemDetail_ttx.Qty11}=0 and {ItemDetail_ttx.Qty12}=0 "
    " then true else false");
// With both quantities zero the formula yields true. Any other pair yields false.
// unknownFieldIsAnError reuses it because it names two fields.
const QString kOrderedShipped =
    QStringLiteral("if {ItemDetail_ttx.QtyOrdered}=0 and {ItemDetail_ttx.QtyShipped}=0 then true else false");

// Builds Qty1..Qty12 with every month set to zero except month nonZeroMonth, which gets 7.5.
// Because the loop starts at 1, passing 0 leaves all twelve at zero. For example, twelve(7) gives
// Qty7 = 7.5 and the other eleven 0.
QVariantMap twelve(int nonZeroMonth, const QVariant& zero = 0)
{
    QVariantMap m;
    for (int i = 1; i <= 12; ++i)
        m.insert(QStringLiteral("Qty%1").arg(i), i == nonZeroMonth ? QVariant(7.5) : zero);
    return m;
}

} // namespace

// Exercises Formula::parse and evaluate against RowContext, and Report::setFormulaText through a
// small layout.
class FormulaTest : public QObject {
    Q_OBJECT
private slots:
    void quotedFormulas_data();
    void quotedFormulas();
    void unreadableTexts_data();
    void unreadableTexts();
    void nestingWithinTheLimitIsRead();
    void unknownFieldIsAnError();
    void formulaTextSetByPositionDrivesSuppression();
};

void FormulaTest::quotedFormulas_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QVariantMap>("formulas");
    // quotedFormulas compares expected by type id as well as by value. So a bool result must come
    // back as bool and a number as double, never as int or text.
    QTest::addColumn<QVariant>("expected");

    // Customer statements: a statement whose ending balance lies within a tenth of a cent of zero is hidden.
    for (auto [name, balance, hidden] : {std::tuple{"balance 0", 0.0, true},
                                         {"balance 0.0004", 0.0004, true},
                                         {"balance 0.001 (edge)", 0.001, true},
                                         {"balance -0.001 (edge)", -0.001, true},
                                         {"balance 0.002", 0.002, false},
                                         {"balance -0.0011", -0.0011, false},
                                         {"balance 125.40", 125.40, false}})
        QTest::newRow(name) << kZeroBalance << QVariantMap{} << QVariantMap{{"EndingBalance", balance}}
                            << QVariant(hidden);

    // Sales by item by month, hide-zero: all twelve months zero (two blanks before "then").
    QTest::newRow("twelve months zero") << kTwelveZero << twelve(0) << QVariantMap{} << QVariant(true);
    // Qty7 is 7.5, so the seventh "=0" clause fails and the whole "and" chain is false.
    QTest::newRow("twelve months, July sold") << kTwelveZero << twelve(7) << QVariantMap{} << QVariant(false);
    // The nonzero value sits in the last clause, so every earlier clause must pass before the
    // chain turns false.
    QTest::newRow("twelve months, December sold") << kTwelveZero << twelve(12) << QVariantMap{} << QVariant(false);
    // Every month holds the text "0.0000". Expecting true means a numeric text compares equal to
    // the number 0.
    QTest::newRow("twelve months as decimal text") << kTwelveZero << twelve(0, QStringLiteral("0.0000"))
                                                    << QVariantMap{} << QVariant(true);
    // A bare literal evaluates without reading any field, even though twelve fields are supplied.
    QTest::newRow("hide-zero off") << QStringLiteral("false") << twelve(0) << QVariantMap{} << QVariant(false);

    // Sales by item only: nothing ordered and nothing shipped.
    QTest::newRow("ordered 0 shipped 0") << kOrderedShipped << QVariantMap{{"QtyOrdered", 0}, {"QtyShipped", 0}}
                                         << QVariantMap{} << QVariant(true);
    // The first clause holds and the second fails, so "and" yields false.
    QTest::newRow("ordered 0 shipped 40") << kOrderedShipped << QVariantMap{{"QtyOrdered", 0}, {"QtyShipped", 40}}
                                          << QVariantMap{} << QVariant(false);
    // Here the first clause already fails.
    QTest::newRow("ordered 12 shipped 0") << kOrderedShipped << QVariantMap{{"QtyOrdered", 12}, {"QtyShipped", 0}}
                                          << QVariantMap{} << QVariant(false);

    // Available inventory: hide items whose available figure (or as-of quantity) is zero.
    const QString available = QStringLiteral("if {@Available}=0 then true");
    // Same shape as the available test, on a different @-formula name.
    const QString quantity = QStringLiteral("if {@Quantity}=0 then true");
    QTest::newRow("available 0") << available << QVariantMap{} << QVariantMap{{"Available", 0.0}} << QVariant(true);
    // 12.5 is a double, so "=0" fails and the if with no else yields false.
    QTest::newRow("available 12.5") << available << QVariantMap{} << QVariantMap{{"Available", 12.5}} << QVariant(false);
    // -3 is stored as an int, so the comparison with 0 has to work across int and literal.
    QTest::newRow("available negative") << available << QVariantMap{} << QVariantMap{{"Available", -3}} << QVariant(false);
    // An invalid QVariant compared with "=0" counts as zero, so the row is hidden.
    QTest::newRow("available null counts as 0") << available << QVariantMap{} << QVariantMap{{"Available", QVariant()}}
                                                << QVariant(true);
    // An int 0 equals the literal 0 just as the double 0.0 does.
    QTest::newRow("quantity 0") << quantity << QVariantMap{} << QVariantMap{{"Quantity", 0}} << QVariant(true);
    QTest::newRow("quantity 30") << quantity << QVariantMap{} << QVariantMap{{"Quantity", 30}} << QVariant(false);

    // Bill of lading: the skid total times 40, written as a number.
    QTest::newRow("skids 2 x 40") << QStringLiteral("80") << QVariantMap{} << QVariantMap{} << QVariant(80.0);
    // Numeric literals evaluate as doubles. "100" must give QVariant(100.0), not an int, or the
    // type check fails.
    QTest::newRow("skids 2.5 x 40") << QStringLiteral("100") << QVariantMap{} << QVariantMap{} << QVariant(100.0);
    // A literal with a fraction keeps it: 10.5 stays 10.5.
    QTest::newRow("skids 0.25 x 40") << QStringLiteral("10.5") << QVariantMap{} << QVariantMap{} << QVariant(10.5);
    // Zero is still a double, not an int and not false.
    QTest::newRow("no skids") << QStringLiteral("0") << QVariantMap{} << QVariantMap{} << QVariant(0.0);

    // The rest of the language the layouts may use: or, not, texts, else.
    QTest::newRow("or / not / text")
        << QStringLiteral("if not ({Status} = 'Void') or {Qty} > 5 then \"show\" else \"hide\"")
        << QVariantMap{{"Status", "void"}, {"Qty", 2}} << QVariantMap{} << QVariant(QStringLiteral("hide"));
    // In the row above, "void" against 'Void' gives "hide". That means text equality ignores case:
    // not(true) is false, 2 > 5 is false, so the else text is returned. Here keywords in capitals
    // are read like lower case, and "<>" is inequality, so 3 <> 0 gives true.
    QTest::newRow("key words in any case") << QStringLiteral("IF {Qty} <> 0 THEN TRUE ELSE FALSE")
                                           << QVariantMap{{"Qty", 3}} << QVariantMap{} << QVariant(true);
}

// Builds one RowContext per data row, then parses and evaluates in a single step, so both parse
// and evaluation errors fail the row.
void FormulaTest::quotedFormulas()
{
    QFETCH(QString, text);
    QFETCH(QVariantMap, fields);
    QFETCH(QVariantMap, formulas);
    QFETCH(QVariant, expected);
    RowContext row;
    row.fields = fields;
    row.formulas = formulas;
    const QVariant value = Formula::parse(text).evaluate(row);
    // The type comparison comes first, so a numeric result of the wrong type is reported as a type
    // mismatch.
    QCOMPARE(value.typeId(), expected.typeId());
    QCOMPARE(value, expected);
}

// Each text here must make Formula::parse throw ReportError. None of them is ever evaluated.
void FormulaTest::unreadableTexts_data()
{
    QTest::addColumn<QString>("text");
    // An if must be followed by then and a value. Both truncated forms below are refused.
    QTest::newRow("if without then") << QStringLiteral("if {Qty}=0");
    QTest::newRow("then without value") << QStringLiteral("if {Qty}=0 then");
    QTest::newRow("open parenthesis") << QStringLiteral("({Qty}=0");
    QTest::newRow("open brace") << QStringLiteral("{Qty = 0");
    // A quote opened but never closed.
    QTest::newRow("open text") << QStringLiteral("{Name} = 'Acme");
    QTest::newRow("two operators") << QStringLiteral("{Qty} = = 0");
    // Two complete values side by side. Parsing must consume the whole text, not stop after the
    // first expression.
    QTest::newRow("trailing words") << QStringLiteral("true false");
    // The language has no multiplication sign, so "*" is refused as an unknown character.
    QTest::newRow("unknown sign") << QStringLiteral("{Qty} * 2");
    // Nesting deep enough to run the stack out is refused with the same kind of message.
    QTest::newRow("5000 parentheses") << QString(5000, u'(') + QStringLiteral("1") + QString(5000, u')');
    // Besides parentheses, deep nesting is reached through 5000 prefix minus signs, 5000 nots and
    // 5000 chained if-thens. Each form must be refused with a ReportError rather than exhaust the
    // stack.
    QTest::newRow("5000 signs") << QString(5000, u'-') + QStringLiteral("1");
    QTest::newRow("5000 nots") << QStringLiteral("not ").repeated(5000) + QStringLiteral("true");
    QTest::newRow("5000 ifs") << QStringLiteral("if true then ").repeated(5000) + QStringLiteral("1");
}

// Passes only if parse throws ReportError and its message quotes the offending text. Any other
// exception type escapes the catch and fails the test.
void FormulaTest::unreadableTexts()
{
    QFETCH(QString, text);
    try {
        Formula::parse(text);
        // Reached only when parse returned normally, meaning the text was accepted.
        QFAIL("the text was taken");
    } catch (const ReportError& e) {
        // The message must contain the whole trimmed text, so even the 5000-level inputs must
        // appear in full.
        QVERIFY2(e.message().contains(text.trimmed()), qPrintable(e.message()));
    }
}

// 150 parentheses around a negated literal still parse. Together with the 5000-level rows, this
// places the nesting limit between these two depths.
void FormulaTest::nestingWithinTheLimitIsRead()
{
    const QString text = QString(150, u'(') + QStringLiteral("-1") + QString(150, u')');
    // An empty RowContext is enough because the text names no field or formula.
    QCOMPARE(Formula::parse(text).evaluate(RowContext()).toDouble(), -1.0);
}

// Parsing succeeds. The failure comes only at evaluation: QtyOrdered is 0, so the first clause
// holds and the second clause must look up QtyShipped, which the row lacks.
void FormulaTest::unknownFieldIsAnError()
{
    RowContext row;
    row.fields = {{"QtyOrdered", 0}};
    const Formula f = Formula::parse(kOrderedShipped);
    // The ReportError thrown by RowContext::field passes out of evaluate unchanged in type.
    QVERIFY_THROWS_EXCEPTION(ReportError, f.evaluate(row));
}

// A formula text set by position replaces the layout's own, and the layout hides the rows it marks.
void FormulaTest::formulaTextSetByPositionDrivesSuppression()
{
    using namespace report;
    // A layout with seven formulas that all read "false". The first is renamed HideRow and the
    // seventh Weight. setFormulaText then addresses them by 1-based position.
    Layout l;
    l.name = QStringLiteral("crptHideZero");
    l.table = QStringLiteral("ItemDetail_ttx");
    for (int i = 1; i <= 7; ++i)
        l.formulas.push_back({QStringLiteral("F%1").arg(i), QStringLiteral("false")});
    l.formulas[0].name = QStringLiteral("HideRow");
    l.formulas[6].name = QStringLiteral("Weight");
    // The detail band prints the Item column and then the Weight formula, so each page line reads
    // "<item> <weight>".
    Section detail = section(SectionKind::Detail, 12,
                             {field(QStringLiteral("Item"), {0, 0, 100, 12}),
                              formula(QStringLiteral("Weight"), {110, 0, 60, 12})});
    // The detail band is hidden for any row where the HideRow formula evaluates true.
    detail.suppressIf = QStringLiteral("HideRow");
    l.sections.push_back(detail);
    // Two rows: one with nothing ordered or shipped, and one with 10 ordered.
    RowSet rows({QStringLiteral("Item"), QStringLiteral("QtyOrdered"), QStringLiteral("QtyShipped")});
    rows.addRow({QStringLiteral("Denim"), 0, 0});
    rows.addRow({QStringLiteral("Canvas"), 10, 0});
    Report r(l);
    r.setData(rows);
    // While every formula is "false", no row is suppressed and Weight prints as the word false.
    QCOMPARE(r.pageText(0), (QStringList{QStringLiteral("Denim false"), QStringLiteral("Canvas false")}));
    // Position 1 is HideRow. After this, the first row (0 and 0) evaluates true and is hidden,
    // while the second (10 and 0) stays.
    r.setFormulaText(1, kOrderedShipped);
    // Position 7 is Weight. Its double result 80.0 prints as "80" with no decimals.
    r.setFormulaText(7, QStringLiteral("80"));
    QCOMPARE(r.pageText(0), QStringList{QStringLiteral("Canvas 80")});
    // Only seven formulas exist, so position 8 is refused.
    QVERIFY_THROWS_EXCEPTION(ReportError, r.setFormulaText(8, QStringLiteral("true")));
    // The text is parsed when it is set, so an unreadable formula throws here rather than at page
    // rendering.
    QVERIFY_THROWS_EXCEPTION(ReportError, r.setFormulaText(1, QStringLiteral("if then")));
}

INVDESK_TEST(FormulaTest)

#include "tst_formula.moc"
