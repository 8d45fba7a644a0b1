// The layout engine on small fixtures: groups with totals and suppressed groups, pages with repeated
// headings, sub-reports, the comma-separated export, field-definition files, and the faults of a layout.

#include "Db.h"
#include "FieldDefFile.h"
#include "LayoutParts.h"
#include "Money.h"
#include "Report.h"
#include "ReportQuery.h"
#include "ReportTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestDb.h"

#include <QtTest>

#include <memory>

using namespace report;

namespace {

// Invoices grouped by customer: a header per customer, a line per invoice, a footer with the customer's
// total; page header and footer of the program's listings.
Layout invoicesByCustomer()
{
    Layout l;
    l.name = QStringLiteral("crptInvoices");
    // The customer group lists ZeroBalance as its second entry; groupsTotalsAndSuppressedGroups
    // shows that a customer whose totals cancel out leaves no trace in the report.
    l.groups.push_back({QStringLiteral("Customer"), QStringLiteral("ZeroBalance")});
    // Computed in code rather than formula text: true when the group's summed Total lies within
    // 0.001 of zero, so Zed's 50.00 and -50.00 (sum 0) hide that whole customer.
    l.formulas.push_back({QStringLiteral("ZeroBalance"), {}, [](const Scope& s) -> QVariant {
                              return std::abs(s.sum(QStringLiteral("Total"))) <= 0.001;
                          }});
    // HideRow begins as the text false, so every detail row shows until a test gives it other
    // text.
    l.formulas.push_back({QStringLiteral("HideRow"), QStringLiteral("false")});
    // The tests take the body of a page as everything after the column heading line "Invoice" that
    // this header gives.
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Invoices"), {{QStringLiteral("Invoice"), 0, 100}}));
    Section head = section(SectionKind::GroupHeader, 14, {field(QStringLiteral("Customer"), {0, 0, 200, 12})});
    // Puts the customer's name again at the top of each page the group goes on to;
    // longReportRepeatsHeadingsOnEveryPage expects it as the third line of every page.
    head.repeatOnNewPage = true;
    l.sections.push_back(head);
    Section detail = section(SectionKind::Detail, 12,
                             {field(QStringLiteral("ID"), {20, 0, 60, 12}),
                              field(QStringLiteral("Total"), {100, 0, 80, 12}, QStringLiteral("#,##0.00"), styles::right)},
                             QStringLiteral("Detail"));
    // The detail section is named "Detail" so setSuppressed can find it by name.
    detail.suppressIf = QStringLiteral("HideRow");
    l.sections.push_back(detail);
    // The group footer sums Total over one customer, and the report footer below sums it over all
    // rows.
    l.sections.push_back(section(SectionKind::GroupFooter, 14,
                                 {text(QStringLiteral("Total"), {20, 0, 60, 12}),
                                  sum(QStringLiteral("Total"), {100, 0, 80, 12}, QStringLiteral("#,##0.00"), styles::right)}));
    l.sections.push_back(section(SectionKind::ReportFooter, 14,
                                 {text(QStringLiteral("All customers"), {20, 0, 60, 12}),
                                  sum(QStringLiteral("Total"), {100, 0, 80, 12}, QStringLiteral("#,##0.00"), styles::right)}));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

RowSet invoices(const QList<std::tuple<QString, int, QString>>& rows)
{
    // Totals are handed over as text, so the layout's number format and sums have to work from
    // text values.
    RowSet r({QStringLiteral("Customer"), QStringLiteral("ID"), QStringLiteral("Total")});
    for (const auto& [customer, id, total] : rows)
        r.addRow({customer, id, total});
    return r;
}

QStringList allText(const Report& r)
{
    // Page boundaries are lost, so each page's header and footer lines appear among the body
    // lines.
    QStringList lines;
    for (int p = 0; p < r.pageCount(); ++p)
        lines << r.pageText(p);
    return lines;
}

// What a value is as far as a report can tell: its type, whether it is null, and what it holds.
void compareValues(const QVariant& got, const QVariant& want)
{
    // QVariant equality alone can't tell every null or typed value apart, so validity, type id and
    // nullness are checked first, then the value, and for strings whether the text is a null
    // QString rather than an empty one.
    QCOMPARE(got.isValid(), want.isValid());
    QCOMPARE(got.typeId(), want.typeId());
    QCOMPARE(got.isNull(), want.isNull());
    QCOMPARE(got, want);
    if (want.typeId() == QMetaType::QString)
        QCOMPARE(got.toString().isNull(), want.toString().isNull());
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each slot as one test; a slot ending in _data supplies the rows for the slot of
    // the same name.
    void groupsTotalsAndSuppressedGroups();
    void longReportRepeatsHeadingsOnEveryPage();
    void emptyRowsGiveOnePage();
    void subreportRowsFollowTheirParent();
    void csvExportsShownRowsQuoted();
    void layoutFaultsAreReportErrors();
    void fieldDefinitionFileCreatesItsFolder();
    void textOfAnyScriptIsDrawn();
    void rowsGiveBackTheValuesTheyWereGiven_data();
    void rowsGiveBackTheValuesTheyWereGiven();
    void rowsOfAQueryAreTheQuerysValues();
    void pdfTextStandsWhereTheLayoutPutsIt();
    void picturesFillTheirBoxKeepingProportions();
};

void EngineTest::groupsTotalsAndSuppressedGroups()
{
    Report r(invoicesByCustomer());
    // Money arrives as decimal text from the servers; Zed's invoice and credit cancel out.
    r.setData(invoices({{"Acme", 1, "100.10"}, {"Acme", 2, "0.0000"}, {"Acme", 3, "1200.00"},
                        {"Zed", 4, "50.00"}, {"Zed", 5, "-50.00"}}));
    const QStringList lines = allText(r);
    // indexOf gives -1 if the heading is missing, so mid(0) would keep the page title and the
    // first comparison fails.
    const QStringList body = lines.mid(lines.indexOf(QStringLiteral("Invoice")) + 1);
    // "0.0000" prints as 0.00 through #,##0.00, and Acme's total is 100.10 + 0 + 1200.00 =
    // 1,300.10. Zed's group sums to 0 and is dropped, so the report footer shows the same
    // 1,300.10.
    QCOMPARE(body.mid(0, 6), (QStringList{"Acme", "1 100.10", "2 0.00", "3 1,200.00", "Total 1,300.10",
                                          "All customers 1,300.10"}));
    QVERIFY(!lines.join('\n').contains(QStringLiteral("Zed")));

    // A suppress formula given at run time hides rows; the group total still counts them.
    r.setFormulaText(2, QStringLiteral("if {Total} = 0 then true"));
    QVERIFY(!allText(r).contains(QStringLiteral("2 0.00")));
    QVERIFY(allText(r).contains(QStringLiteral("Total 1,300.10")));

    // A section suppressed by name.
    r.setSuppressed(QStringLiteral("Detail"));
    // Suppressing the whole detail section removes every invoice line, not only those HideRow
    // matches.
    QVERIFY(!allText(r).contains(QStringLiteral("1 100.10")));
}

void EngineTest::longReportRepeatsHeadingsOnEveryPage()
{
    QList<std::tuple<QString, int, QString>> rows;
    // 160 detail rows of 12 points each, 1,920 points of detail alone, have to run over at least
    // three pages.
    for (int i = 1; i <= 160; ++i)
        rows.append({QStringLiteral("Acme"), i, QStringLiteral("10.00")});
    Report r(invoicesByCustomer());
    r.setData(invoices(rows));
    const int pages = r.pageCount();
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    int last = 0;
    for (int p = 0; p < pages; ++p) {
        const QStringList text = r.pageText(p);
        QCOMPARE(text.value(0), QStringLiteral("Invoices"));
        QVERIFY(text.contains(QStringLiteral("Invoice")));
        // The customer's header comes again at the top of each page its invoices go on to.
        QCOMPARE(text.value(2), QStringLiteral("Acme"));
        QVERIFY(text.last().endsWith(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages)));
        // Rows continue in order from page to page, none lost, none twice.
        for (const QString& line : text) {
            // A line whose first word isn't a number gives 0 from toInt and is skipped; the Total
            // prefix keeps group footer lines out even if their amount ended in 10.00.
            const int id = line.section(' ', 0, 0).toInt();
            if (id > 0 && line.endsWith(QStringLiteral("10.00")) && !line.startsWith(QStringLiteral("Total"))) {
                QCOMPARE(id, last + 1);
                last = id;
            }
        }
    }
    // If any row were lost or repeated, the check inside the loop would already have failed; this
    // one catches rows missing at the end.
    QCOMPARE(last, 160);
}

void EngineTest::emptyRowsGiveOnePage()
{
    Report r(invoicesByCustomer());
    r.setData(invoices({}));
    // With no rows there are no groups, but one page still carries the header, a report footer
    // summing to 0.00 and the page footer.
    QCOMPARE(r.pageCount(), 1);
    const QStringList text = r.pageText(0);
    QCOMPARE(text.value(0), QStringLiteral("Invoices"));
    QVERIFY(text.contains(QStringLiteral("All customers 0.00")));
    QVERIFY(text.last().endsWith(QStringLiteral("Page 1 of 1")));
}

void EngineTest::subreportRowsFollowTheirParent()
{
    auto rolls = std::make_shared<Layout>();
    rolls->name = QStringLiteral("crptRolls");
    rolls->sections.push_back(section(SectionKind::Detail, 12,
                                      {field(QStringLiteral("Roll"), {0, 0, 60, 12}),
                                       field(QStringLiteral("Yards"), {60, 0, 60, 12}, QStringLiteral("#,##0.0"))}));
    Layout l;
    l.name = QStringLiteral("crptItems");
    // The two column names link each parent row's ID to the sub-report rows whose ItemID equals
    // it.
    l.subreports.push_back({QStringLiteral("Rolls"), rolls, QStringLiteral("ID"), QStringLiteral("ItemID")});
    l.sections.push_back(section(SectionKind::Detail, 12,
                                 {field(QStringLiteral("Name"), {0, 0, 100, 12}), subreport(QStringLiteral("Rolls"), {20, 0, 200, 12})}));
    RowSet items({QStringLiteral("ID"), QStringLiteral("Name")});
    items.addRow({1, QStringLiteral("Denim")});
    items.addRow({2, QStringLiteral("Canvas")});
    items.addRow({3, QStringLiteral("Twill")});
    RowSet rollRows({QStringLiteral("ItemID"), QStringLiteral("Roll"), QStringLiteral("Yards")});
    rollRows.addRow({1, QStringLiteral("R-10"), 50});
    rollRows.addRow({1, QStringLiteral("R-11"), 62.5});
    rollRows.addRow({3, QStringLiteral("R-30"), 40});
    Report r(l);
    r.setData(items);
    r.setSubreportData(QStringLiteral("Rolls"), rollRows);
    // Each item's rolls follow directly under its name. Canvas, ID 2, has no rolls and prints its
    // name alone. Through #,##0.0, 50 prints as 50.0 and 62.5 stays 62.5.
    QCOMPARE(r.pageText(0), (QStringList{"Denim", "R-10 50.0", "R-11 62.5", "Canvas", "Twill", "R-30 40.0"}));
    // Sub-report data for a name the layout doesn't declare is rejected with ReportError.
    QVERIFY_THROWS_EXCEPTION(ReportError, r.setSubreportData(QStringLiteral("Pieces"), rollRows));
}

void EngineTest::csvExportsShownRowsQuoted()
{
    Layout l;
    l.name = QStringLiteral("crptStatus");
    // SO-2 has Qty 0, so HideRow hides it and it must not reach the CSV file either.
    l.formulas.push_back({QStringLiteral("HideRow"), QStringLiteral("if {Qty} = 0 then true")});
    Section detail = section(SectionKind::Detail, 12,
                             {field(QStringLiteral("Qty"), {200, 0, 60, 12}, QStringLiteral("#,##0.00")),
                              field(QStringLiteral("Order"), {0, 0, 60, 12}),
                              field(QStringLiteral("Memo"), {70, 0, 120, 12})});
    detail.suppressIf = QStringLiteral("HideRow");
    l.sections.push_back(detail);
    // The columns come in another order than the fields, and the fields are declared Qty, Order,
    // Memo. The expected file orders values by each field's left edge (0, 70, 200): Order, Memo,
    // Qty.
    RowSet rows({QStringLiteral("Order"), QStringLiteral("Memo"), QStringLiteral("Qty")});
    rows.addRow({QStringLiteral("SO-1"), QStringLiteral("Rush, \"red\" bolts"), 1200.5});
    rows.addRow({QStringLiteral("SO-2"), QStringLiteral("nothing shipped"), 0});
    rows.addRow({QStringLiteral("SO-3"), QString(), 3});
    Report r(l);
    r.setData(rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("status.csv"));
    r.writeCsv(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Every value is quoted and inner quotes are doubled. Lines end in CR LF, numbers come
    // formatted as shown (1200.5 becomes 1,200.50), and SO-3's null memo becomes an empty quoted
    // field.
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QStringLiteral("\"SO-1\",\"Rush, \"\"red\"\" bolts\",\"1,200.50\"\r\n\"SO-3\",\"\",\"3.00\"\r\n"));
    // A folder that doesn't exist makes writeCsv throw ReportError.
    QVERIFY_THROWS_EXCEPTION(ReportError, r.writeCsv(dir.filePath(QStringLiteral("missing/status.csv"))));
}

void EngineTest::layoutFaultsAreReportErrors()
{
    Report r(invoicesByCustomer());
    // Naming an object or section the layout doesn't have throws at once, before any data is set.
    QVERIFY_THROWS_EXCEPTION(ReportError, r.setText(QStringLiteral("txtNoSuchObject"), QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(ReportError, r.setSuppressed(QStringLiteral("NoSuchSection")));
    // txtTitle is accepted, and the text set here is what text() gives back.
    r.setText(QStringLiteral("txtTitle"), QStringLiteral("Open Invoices"));
    QCOMPARE(r.text(QStringLiteral("txtTitle")), QStringLiteral("Open Invoices"));

    // Rows that lack a column the layout shows.
    r.setData(RowSet({QStringLiteral("Customer"), QStringLiteral("ID")}));
    try {
        r.pageCount();
        QFAIL("the layout was laid out without its column");
    } catch (const ReportError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("Total")), qPrintable(e.message()));
    }
}

void EngineTest::fieldDefinitionFileCreatesItsFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ttx"));
    // The folder doesn't exist yet; writing the file must create it.
    setFieldDefinitionFolder(folder);
    RowSet rows({QStringLiteral("ID"), QStringLiteral("OrderDate"), QStringLiteral("Name"), QStringLiteral("Name")},
                {QMetaType(QMetaType::Int), QMetaType(QMetaType::QString), QMetaType(QMetaType::QString),
                 QMetaType(QMetaType::QString)});
    rows.addRow({7, QStringLiteral("2024-01-15"), QStringLiteral("Acme"), QStringLiteral("Rita")});
    // The name as the report gives it, with its trailing blank.
    QVERIFY(WriteFieldDefinitionFile(rows, QStringLiteral("SalesOrderReport.ttx ")));
    // Clearing the folder setting right after the write keeps the temporary folder from leaking
    // into later tests.
    setFieldDefinitionFolder({});
    QFile f(QDir(folder).filePath(QStringLiteral("SalesOrderReport.ttx")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QStringLiteral("ID\tNumber\nOrderDate\tDate\nName\tString\nName_1\tString\n"));
}

// Names in other scripts than the report's typeface holds are still laid out, drawn and saved.
void EngineTest::textOfAnyScriptIsDrawn()
{
    Report r(invoicesByCustomer());
    r.setData(invoices({{QStringLiteral("Café Ñandú"), 1, "10.00"}, {QStringLiteral("上海纺织品公司"), 2, "20.00"}}));
    const QStringList text = allText(r);
    QVERIFY(text.contains(QStringLiteral("Café Ñandú")));
    QVERIFY(text.contains(QStringLiteral("上海纺织品公司")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("scripts.pdf"));
    r.writePdf(pdf);
    // The PDF is written before the skip, so writing it is still tested when pdftotext is missing.
    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    const QString extracted = pdfText(pdf);
    QVERIFY2(extracted.contains(QStringLiteral("Café Ñandú")), qPrintable(extracted));
    QVERIFY2(extracted.contains(QStringLiteral("上海纺织品公司")), qPrintable(extracted));
}

void EngineTest::rowsGiveBackTheValuesTheyWereGiven_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << QVariant(QStringLiteral("Carolina Mills"));
    // The empty, null-string, typed-null and invalid rows differ only in validity, type or
    // nullness, which compareValues tells apart.
    QTest::newRow("empty text") << QVariant(QStringLiteral(""));
    QTest::newRow("null string") << QVariant(QString());
    QTest::newRow("null of text type") << QVariant(QMetaType::fromType<QString>());
    QTest::newRow("null of number type") << QVariant(QMetaType::fromType<qlonglong>());
    QTest::newRow("no value") << QVariant();
    QTest::newRow("number") << QVariant(qlonglong(42));
    QTest::newRow("fraction") << QVariant(7.25);
    QTest::newRow("date") << QVariant(QDate(2024, 1, 15));
    QTest::newRow("money") << Money::fromCents(123456).toVariant();
    QTest::newRow("other scripts") << QVariant(QStringLiteral("上海纺织品公司 Café 😀"));
    // One value of 70,000 characters is longer than a single block of text on its own.
    QTest::newRow("longer than a block") << QVariant(QString(70000, QChar('x')));
}

// Rows keep their texts packed together; every value comes back as it went in, also from a copy, and
// also when the texts fill several blocks.
void EngineTest::rowsGiveBackTheValuesTheyWereGiven()
{
    QFETCH(QVariant, value);
    RowSet rows({QStringLiteral("Before"), QStringLiteral("Value"), QStringLiteral("After")});
    const int count = 9000;  // about three blocks of text
    for (int i = 0; i < count; ++i)
        rows.addRow({QStringLiteral("row %1 before").arg(i), value, QStringLiteral("row %1 after").arg(i)});
    // The copy is taken once all rows are in, and both the original and the copy are read back.
    const RowSet copy = rows;
    for (const RowSet* r : {&std::as_const(rows), &copy}) {
        QCOMPARE(r->rowCount(), count);
        // Samples the first, second, middle and last rows rather than all 9,000.
        for (int i : {0, 1, count / 2, count - 1}) {
            compareValues(r->value(i, 1), value);
            QCOMPARE(r->value(i, 0).toString(), QStringLiteral("row %1 before").arg(i));
            // The column is named "After" but is looked up as "after", so lookup by name ignores
            // case.
            QCOMPARE(r->value(i, QStringLiteral("after")).toString(), QStringLiteral("row %1 after").arg(i));
        }
    }
}

// The rows a report reads are the values the query gives, on every database engine: texts, nulls,
// numbers, dates.
void EngineTest::rowsOfAQueryAreTheQuerysValues()
{
    // reset gives an empty Customer table, so the query returns exactly the two rows inserted
    // here.
    testdb::reset();
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Address1, Address2, TaxRate, Inactive, DateEntered) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("Acme Fabrics"), QStringLiteral(""), QVariant(QMetaType::fromType<QString>()), 7.25,
                 0, QDate(2024, 1, 15)});
    // The second customer leaves every other column null.
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive) VALUES (?, ?)"), {QStringLiteral("Bolt Co"), 1});
    const QString sql = QStringLiteral("SELECT * FROM Customer ORDER BY Name");
    // The same query is read twice, once into a RowSet and once straight from db::Query, and the
    // two are compared cell by cell.
    const RowSet rows = Sql(sql).fetch();
    db::Query q(sql);
    q.exec();
    int r = 0;
    while (q.next()) {
        // r < rowCount fails if the RowSet has fewer rows than the query; the count after the loop
        // fails if it has more.
        QVERIFY(r < rows.rowCount());
        for (int c = 0; c < rows.columnCount(); ++c)
            compareValues(rows.value(r, c), q.value(c));
        ++r;
    }
    QCOMPARE(rows.rowCount(), 2);
}

// The words of a PDF page as pdftotext finds them: text and box (points from the page's top left).
struct PdfWord {
    QString text;
    QRectF box;
};

QList<PdfWord> pdfWords(const QString& path)
{
    QProcess p;
    // -bbox writes each word as an element with xMin, yMin, xMax and yMax in points, which the
    // expression below picks out.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // A run that takes longer than 30 seconds gives no words, so every later lookup in the test
    // gets an empty box.
    if (!p.waitForFinished(30000))
        return {};
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        // Captures 1 to 4 give the corners of the box and capture 5 the word's text.
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// In a PDF file the text stands where the layout puts it: a left-aligned field starts at its object's left
// edge, a right-aligned one ends at its right edge, row under row.
void EngineTest::pdfTextStandsWhereTheLayoutPutsIt()
{
    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    Layout l;
    l.name = QStringLiteral("crptPlaces");
    l.sections.push_back(section(SectionKind::Detail, 12,
                                 {field(QStringLiteral("Name"), {0, 0, 200, 12}),
                                  field(QStringLiteral("Total"), {300, 0, 100, 12}, QStringLiteral("#,##0.00"),
                                        styles::right)}));
    RowSet rows({QStringLiteral("Name"), QStringLiteral("Total")});
    rows.addRow({QStringLiteral("Acme Fabrics"), 1234.5});
    rows.addRow({QStringLiteral("Wide Looms"), 7});
    Report r(l);
    r.setData(std::move(rows));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("places.pdf"));
    r.writePdf(pdf);
    QHash<QString, QRectF> at;
    // Keyed by text, a repeated word keeps only its last box; each word checked below occurs once.
    for (const PdfWord& w : pdfWords(pdf))
        at.insert(w.text, w.box);
    // Layout coordinates start at the page margins, so the expected positions in the PDF add the
    // left and top margins.
    const double left = l.margins.left();
    const double top = l.margins.top();
    // Glyph widths in the file are kept to a thousandth of an em: right edges may differ by a little.
    QVERIFY(std::abs(at.value(QStringLiteral("Acme")).left() - left) < 0.01);
    QVERIFY(std::abs(at.value(QStringLiteral("Wide")).left() - left) < 0.01);
    // The Total field spans 300 to 400 in the layout, so right-aligned numbers must end at left +
    // 400.
    QVERIFY(std::abs(at.value(QStringLiteral("1,234.50")).right() - (left + 400)) < 0.05);
    QVERIFY(std::abs(at.value(QStringLiteral("7.00")).right() - (left + 400)) < 0.05);
    QVERIFY(std::abs(at.value(QStringLiteral("Acme")).top() - top) < 0.05);
    // The second detail row starts one section height, 12 points, below the first.
    QVERIFY(std::abs(at.value(QStringLiteral("Wide")).top() - (top + 12)) < 0.05);
    QVERIFY(std::abs(at.value(QStringLiteral("7.00")).top() - (top + 12)) < 0.05);
}

// A picture kept in a column is drawn into its box with its proportions kept, centred, on the page image
// (preview and print) and into a PDF file. Rows whose value is null, empty or no picture at all draw
// nothing there and do not stop the report.
void EngineTest::picturesFillTheirBoxKeepingProportions()
{
    // A 40 by 10 red image encoded as PNG bytes to be stored in the row.
    QImage red(40, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(red.save(&buffer, "PNG"));

    Layout l;
    l.name = QStringLiteral("crptPictures");
    const QRectF box(120, 0, 100, 50);
    l.sections.push_back(section(SectionKind::Detail, 60,
                                 {field(QStringLiteral("Name"), {0, 0, 100, 12}), picture(QStringLiteral("Pic"), box)}));
    RowSet rows({QStringLiteral("Name"), QStringLiteral("Pic")}, {QMetaType::fromType<QString>(), QMetaType::fromType<QByteArray>()});
    rows.addRow({QStringLiteral("Red"), png});
    // Null, empty and non-image bytes, a PNG signature followed by junk, and a PNG cut in half
    // must each draw nothing.
    rows.addRow({QStringLiteral("Null"), QVariant(QMetaType::fromType<QByteArray>())});
    rows.addRow({QStringLiteral("Empty"), QByteArray()});
    rows.addRow({QStringLiteral("Corrupt"), QByteArray("this is no picture")});
    rows.addRow({QStringLiteral("Broken"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\x07')});
    rows.addRow({QStringLiteral("Cut"), png.left(png.size() / 2)});
    Report r(l);
    r.setData(std::move(rows));
    // All six rows are laid out, so no bad picture stopped the report.
    QCOMPARE(r.pageText(0), (QStringList{"Red", "Null", "Empty", "Corrupt", "Broken", "Cut"}));

    // The page at 144 dots per inch: two dots a point.
    const double k = 2;
    QImage page((r.pageSize() * k).toSize(), QImage::Format_RGB32);
    // 144 dots per inch is 144 / 0.0254 ≈ 5669.3, rounded to 5669 dots per meter.
    page.setDotsPerMeterX(static_cast<int>(std::lround(144 / 0.0254)));
    page.setDotsPerMeterY(static_cast<int>(std::lround(144 / 0.0254)));
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        r.paintPage(painter, 0);
    }
    const auto at = [&](double x, double y) {
        // Turns a point given in layout coordinates into a pixel: the margin is added and the sum
        // doubled, so x = 10 with a margin of 36 gives pixel 92.
        return page.pixelColor(static_cast<int>((l.margins.left() + x) * k), static_cast<int>((l.margins.top() + y) * k));
    };
    // 40 by 10 into 100 by 50: 100 by 25, from 12.5 to 37.5 down the box.
    for (double x : {box.left() + 1, box.center().x(), box.right() - 1})
        for (double y : {box.top() + 14, box.center().y(), box.top() + 36})
            QCOMPARE(at(x, y), QColor(Qt::red));
    // Above 12.5 and below 37.5 the box stays white: points 1 and 11 lie above the image, 39 and
    // 49 below it.
    for (double y : {box.top() + 1, box.top() + 11, box.top() + 39, box.bottom() - 1})
        QCOMPARE(at(box.center().x(), y), QColor(Qt::white));
    // Nothing at all in the boxes of the other rows.
    for (int row = 1; row < 6; ++row)
        for (double x = box.left(); x < box.right(); x += 2)
            for (double y = box.top(); y < box.bottom(); y += 2)
                if (at(x, row * 60 + y) != QColor(Qt::white))
                    QFAIL(qPrintable(QStringLiteral("row %1 drew at %2,%3").arg(row).arg(x).arg(y)));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pictures.pdf"));
    r.writePdf(pdf);
    // The PDF is written before the skip, so writing pictures is still tested when pdfimages is
    // missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        QSKIP("pdfimages is not installed");
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(p.waitForFinished(30000));
    // A heading of two lines, then one line per image: the one picture, 40 by 10.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Exactly one image line means none of the bad rows put an image into the file.
    QCOMPARE(lines.size(), 3);
    const QStringList image = lines[2].simplified().split(u' ');
    // Fields 3 and 4 of an image line are width and height, so the embedded picture keeps its 40
    // by 10 pixels and is not resampled to the box.
    QCOMPARE(image.value(3), QStringLiteral("40"));
    QCOMPARE(image.value(4), QStringLiteral("10"));
}

INVDESK_TEST(EngineTest)

#include "tst_engine.moc"
