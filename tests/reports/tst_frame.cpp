// The report frame: "all" sentinels, multi-selections and search texts as bound conditions, the access-date
// floor, the permission refusal, output to the viewer or the printer, and failures that leave no busy pointer.

#include "Db.h"
#include "DocumentPrinting.h"
#include "FieldDefFile.h"
#include "Forms.h"
#include "LayoutParts.h"
#include "MainMod.h"
#include "Permissions.h"
#include "Report.h"
#include "ReportFrame.h"
#include "ReportTestSupport.h"
#include "RowSet.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace report;

namespace {

// Inserts an active customer (Inactive 0) with the name and type bound as parameters, so quotes in
// either value need no escaping.
void addCustomer(const QString& name, const QString& type)
{
    db::execute(QStringLiteral("INSERT INTO Customer (Name, CustomerType, Inactive) VALUES (?, ?, 0)"), {name, type});
}

// Runs the statement and collects the first column of every row as text, in the order the query
// returns them.
QStringList names(const Sql& sql)
{
    const RowSet rows = sql.fetch();
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, 0).toString();
    return out;
}

// A three-band layout: a page header with one "Customer" column 200 wide, a 12-high detail band
// showing Name, and a page footer. The name crptNames is what permission() checks on the shown
// report.
Layout customerNames()
{
    Layout l;
    l.name = QStringLiteral("crptNames");
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Names"), {{QStringLiteral("Customer"), 0, 200}}));
    l.sections.push_back(section(SectionKind::Detail, 12, {field(QStringLiteral("Name"), {0, 0, 200, 12})}));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// The base request most frame tests start from and then adjust. The layout is given as the
// function itself, and the query lists every customer's name.
Request namesRequest()
{
    Request r;
    r.layout = customerNames;
    // Rows come back sorted by name, which each expected list below follows.
    r.query = Sql(QStringLiteral("SELECT Name FROM Customer")).tail(QStringLiteral("ORDER BY Name"));
    return r;
}

} // namespace

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sentinelsAndSelections_data();
    void sentinelsAndSelections();
    void accessDateFloor_data();
    void accessDateFloor();
    void datesAreBoundAsDates();
    void previewFlag_data();
    void previewFlag();
    void permission_data();
    void permission();
    void output_data();
    void output();
    void companyLines();
    void fieldDefinitionFileFromTheRows();
    void failures_data();
    void failures();
};

// Each test starts from a reset database, a logged-in user, a test company and no open viewer. It
// then adds four customers: two with apostrophes in the name or type, and one whose name is the
// all-customers sentinel in lower case.
void FrameTest::init()
{
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    setTestCompany();
    forms::closeAll();
    addCustomer(QStringLiteral("Acme Fabrics"), QStringLiteral("Retail"));
    addCustomer(QStringLiteral("O'Brien Mills"), QStringLiteral("O'Neil Type"));
    addCustomer(QStringLiteral("Zephyr Textiles"), QStringLiteral("Wholesale"));
    // This customer makes a case-insensitive sentinel match visible: it would be hidden or matched
    // wrongly if case were ignored.
    addCustomer(QStringLiteral("**all customers**"), QStringLiteral("Retail"));
}

// Closing every form keeps a report shown by one test from being seen by shownReport() in the
// next.
void FrameTest::cleanup()
{
    forms::closeAll();
}

void FrameTest::sentinelsAndSelections_data()
{
    QTest::addColumn<int>("kind");  // 0 = equals-unless-all, 1 = IN list (no filter when empty),
                                    // 2 = IN list (no rows when empty), 3 = search text
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");
    // All four customers in ORDER BY Name order. Rows that add no filter expect exactly this list.
    const QStringList all{"**all customers**", "Acme Fabrics", "O'Brien Mills", "Zephyr Textiles"};
    // The sentinel as written adds no condition, so every customer returns, including the one
    // named like the sentinel in lower case.
    QTest::newRow("the sentinel adds no condition") << 0 << QStringList{"**All Customers**"} << all;
    // Lower case differs from the sentinel, so it becomes an ordinary equality and matches only
    // the customer of that exact name.
    QTest::newRow("the sentinel in lower case is a name")
        << 0 << QStringList{"**all customers**"} << QStringList{"**all customers**"};
    // A sentinel from another list is not special here and matches no customer.
    QTest::newRow("another list's sentinel is a name") << 0 << QStringList{"**All Vendors**"} << QStringList{};
    QTest::newRow("a name with an apostrophe") << 0 << QStringList{"O'Brien Mills"} << QStringList{"O'Brien Mills"};
    // The text is bound as a value, so the quote and the OR stay part of the name being searched
    // for, and no customer matches.
    QTest::newRow("a name that tries to end the text")
        << 0 << QStringList{"x' OR '1'='1"} << QStringList{};
    // Both chosen types are bound as IN values, including the one with an apostrophe, giving the
    // two customers of those types.
    QTest::newRow("types chosen") << 1 << QStringList{"Wholesale", "O'Neil Type"}
                                  << QStringList{"O'Brien Mills", "Zephyr Textiles"};
    // NoFilter treats an empty selection as "any type", so all four customers return.
    QTest::newRow("no types chosen: no filter") << 1 << QStringList{} << all;
    // NoRows treats an empty selection as "none chosen", so the query returns nothing.
    QTest::newRow("no types chosen: no rows") << 2 << QStringList{} << QStringList{};
    // The search text is matched as a substring, apostrophe included, and only one name contains
    // it.
    QTest::newRow("search with an apostrophe") << 3 << QStringList{"'Bri"} << QStringList{"O'Brien Mills"};
    // An empty search text adds no restriction.
    QTest::newRow("empty search matches all") << 3 << QStringList{""} << all;
}

// Adds one kind of condition to a plain customer query, checks that no chosen value appears in the
// statement text, then checks the names it returns.
void FrameTest::sentinelsAndSelections()
{
    QFETCH(int, kind);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    Sql sql(QStringLiteral("SELECT Name FROM Customer"));
    switch (kind) {
    // QStringList::value(0) returns an empty string when the list is empty, so kind 0 never
    // indexes out of range.
    case 0: sql.equalsUnlessAll(QStringLiteral("Customer.Name"), values.value(0), sentinel::kAllCustomers); break;
    case 1: sql.in(QStringLiteral("Customer.CustomerType"), values, WhenEmpty::NoFilter); break;
    case 2: sql.in(QStringLiteral("Customer.CustomerType"), values, WhenEmpty::NoRows); break;
    default: sql.contains(QStringLiteral("Customer.Name"), values.value(0)); break;
    }
    sql.tail(QStringLiteral("ORDER BY Name"));
    // No value ever becomes part of the statement's text.
    for (const QString& v : values)
        if (!v.isEmpty() && v != sentinel::kAllCustomers)
            QVERIFY2(!sql.text().contains(v), qPrintable(sql.text()));
    // Compared in full and in order, so both extra rows and missing rows fail the test.
    QCOMPARE(names(sql), expected);
}

// Dates are M/D/YYYY texts. raised says whether the start date had to be moved up to the access
// date.
void FrameTest::accessDateFloor_data()
{
    QTest::addColumn<QString>("accessDate");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("raised");
    QTest::newRow("earlier start is raised") << "1/1/2020" << "12/31/2019" << "1/1/2020" << true;
    QTest::newRow("much earlier start") << "3/15/2021" << "1/1/1999" << "3/15/2021" << true;
    QTest::newRow("same day is kept") << "1/1/2020" << "1/1/2020" << "1/1/2020" << false;
    QTest::newRow("later start is kept") << "1/1/2020" << "1/2/2020" << "1/2/2020" << false;
    QTest::newRow("default access date") << "1/1/2000" << "6/15/1999" << "1/1/2000" << true;
}

// floorToAccessDate takes the start text by reference. When the start falls before gAccessDate it
// replaces it and returns true. For example, 12/31/2019 against 1/1/2020 becomes 1/1/2020 and
// returns true.
void FrameTest::accessDateFloor()
{
    QFETCH(QString, accessDate);
    QFETCH(QString, start);
    QFETCH(QString, expected);
    QFETCH(bool, raised);
    // gAccessDate is global state, set afresh in each data row.
    gAccessDate = accessDate;
    QCOMPARE(floorToAccessDate(start), raised);
    // A start equal to or later than the access date comes back unchanged.
    QCOMPARE(start, expected);
}

// Only two customers get a DateEntered value: one on the tenth of the first month and one on the
// first of the next. Filtering from 1/1 to 1/31 keeps only the first.
void FrameTest::datesAreBoundAsDates()
{
    db::execute(QStringLiteral("UPDATE Customer SET DateEntered = ? WHERE Name = ?"),
                {QDateTime(QDate(2024, 1, 10), QTime(0, 0)), QStringLiteral("Acme Fabrics")});
    db::execute(QStringLiteral("UPDATE Customer SET DateEntered = ? WHERE Name = ?"),
                {QDateTime(QDate(2024, 2, 1), QTime(0, 0)), QStringLiteral("Zephyr Textiles")});
    Sql sql(QStringLiteral("SELECT Name FROM Customer"));
    sql.dateFrom(QStringLiteral("DateEntered"), QStringLiteral("1/1/2024"))
        .dateTo(QStringLiteral("DateEntered"), QStringLiteral("1/31/2024"))
        .tail(QStringLiteral("ORDER BY Name"));
    QCOMPARE(names(sql), QStringList{QStringLiteral("Acme Fabrics")});
    // Month 13 and day 45 make the text an invalid date. dateFrom refuses it with ReportError when
    // the condition is added, before any query runs.
    QVERIFY_THROWS_EXCEPTION(ReportError, Sql().dateFrom(QStringLiteral("DateEntered"), QStringLiteral("13/45/2024")));
}

// Only 0 prints. Both -1 and 1 preview.
void FrameTest::previewFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("previews");
    QTest::newRow("-1 previews") << -1 << true;
    QTest::newRow("1 previews like -1") << 1 << true;
    QTest::newRow("0 prints") << 0 << false;
}

void FrameTest::previewFlag()
{
    QFETCH(int, flag);
    QFETCH(bool, previews);
    // Checks only whether the flag maps to Preview, so any non-preview output counts as printing.
    QCOMPARE(outputFor(flag) == Output::Preview, previews);
}

// granted adds the permission row for the user before running. refused is what run() must do about
// it.
void FrameTest::permission_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("refused");
    // The "Admin" user type skips the permission check even with no permission row. The last row
    // shows the type comparison is case-sensitive.
    QTest::newRow("Admin always sees the report") << "Admin" << false << false;
    QTest::newRow("user with the permission") << "User" << true << false;
    QTest::newRow("user without it is refused") << "User" << false << true;
    QTest::newRow("admin in other case is a user") << "admin" << false << true;
}

void FrameTest::permission()
{
    QFETCH(QString, type);
    QFETCH(bool, granted);
    QFETCH(bool, refused);
    // loginAs returns the new user's ID, which the permission insert binds. The permission is
    // found by name in the Permission table.
    const int id = testdb::loginAs(QStringLiteral("bob"), type);
    if (granted)
        db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) SELECT ?, ID FROM Permission "
                                   "WHERE Name = ?"),
                    {id, QStringLiteral("Customer Listing Report")});
    // Records every message run() shows, with its text and title, so a refusal can be checked
    // without a dialog.
    ScriptedPrompter p;
    bool before = false, after = false;
    Request r = namesRequest();
    r.permission = QStringLiteral("Customer Listing Report");
    r.before = [&] { before = true; };
    r.after = [&] { after = true; };
    // run() returns false exactly when the user is refused.
    QCOMPARE(run(r), !refused);
    if (refused) {
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(p.lastText(), QStringLiteral("You do not have permission to view this report."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Permission"));
        // The refusal comes before the before hook runs, so neither hook nor the viewer has run.
        QVERIFY(!before && !after);
        QVERIFY(!shownReport());
    } else {
        QVERIFY(p.messages.isEmpty());
        // When allowed, both hooks run and the report appears under its layout name.
        QVERIFY(before && after);
        QCOMPARE(shownReport()->name(), QStringLiteral("crptNames"));
    }
}

// setup asks for the printer dialog before printing. cancel makes that dialog report a cancel.
void FrameTest::output_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("setup");
    QTest::addColumn<bool>("cancel"); // the user cancels the printer choice
    QTest::addColumn<QStringList>("calls");
    // A preview makes no printer call at all, even with setup requested and cancel set.
    QTest::newRow("preview never asks for the printer") << false << 3 << true << true << QStringList{};
    // The setup call comes first, then one print call carrying the copy count.
    QTest::newRow("print with the printer setup first") << true << 3 << true << false << QStringList{"setup", "print 3"};
    // Without setup, cancel has no effect because the dialog is never opened.
    QTest::newRow("print without the setup") << true << 1 << false << true << QStringList{"print 1"};
    // A cancelled choice keeps the printer as it was, and the document prints there.
    QTest::newRow("printer choice cancelled") << true << 3 << true << true << QStringList{"setup", "print 3"};
}

// Runs one request against a RecordingPrinter and checks the exact sequence of printer calls, that
// the after hook ran once, and that the viewer opened only for a preview.
void FrameTest::output()
{
    QFETCH(bool, print);
    QFETCH(int, copies);
    QFETCH(bool, setup);
    QFETCH(bool, cancel);
    QFETCH(QStringList, calls);
    // RecordingPrinter appends a text to calls for each setup or print request, such as "print 3".
    RecordingPrinter printer;
    printer.cancelSetup = cancel;
    ScriptedPrompter p;
    QStringList order;
    Request r = namesRequest();
    r.output = print ? Output::Print : Output::Preview;
    r.copies = copies;
    r.printerSetup = setup;
    // The after hook runs exactly once, whether the report was previewed or printed.
    r.after = [&] { order << QStringLiteral("marked printed"); };
    QVERIFY(run(r));
    QCOMPARE(printer.calls, calls);
    QCOMPARE(order, QStringList{QStringLiteral("marked printed")});
    // A printed report leaves no viewer open. A preview leaves one open.
    QCOMPARE(static_cast<bool>(shownReport()), !print);
    QVERIFY(p.messages.isEmpty());
}

// The default request fills four company text boxes in the header. CompanyLines::Three leaves the
// phone and website box empty.
void FrameTest::companyLines()
{
    // gCompanyName is global state read by the header's company name box.
    gCompanyName = QStringLiteral("Carolina Textile Supply");
    ScriptedPrompter p;
    Request r = namesRequest();
    QVERIFY(run(r));
    auto shown = shownReport();
    QCOMPARE(shown->text(QStringLiteral("txtCompanyName")), QStringLiteral("Carolina Textile Supply"));
    QCOMPARE(shown->text(QStringLiteral("txtCompanyAddress")), QStringLiteral("100 Commerce Drive"));
    QCOMPARE(shown->text(QStringLiteral("txtCompanyCityStateZip")), QStringLiteral("Charlotte, NC  28202"));
    QCOMPARE(shown->text(QStringLiteral("txtCompanyPhoneWebsite")),
             QStringLiteral("(704) 555-0199  *  www.carolinatextile.example"));

    // The same request object is run again with one setting changed.
    r.companyLines = CompanyLines::Three;
    QVERIFY(run(r));
    QCOMPARE(shownReport()->text(QStringLiteral("txtCompanyCityStateZip")), QStringLiteral("Charlotte, NC  28202"));
    // With three lines, the fourth box is an empty QString rather than stale text from the earlier
    // run.
    QCOMPARE(shownReport()->text(QStringLiteral("txtCompanyPhoneWebsite")), QString());
    // The second preview replaced the first in the one viewer window.
    QVERIFY(shownReport() != shown);
}

// The target folder does not exist yet, so run() must create it before writing the field
// definition file.
void FrameTest::fieldDefinitionFileFromTheRows()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ttx"));  // not there yet
    setFieldDefinitionFolder(folder);
    ScriptedPrompter p;
    Request r = namesRequest();
    r.fieldDefinitionFile = QStringLiteral("BOLReport.ttx");
    const bool ran = run(r);
    // Cleared before the checks so that a failing QVERIFY cannot leave the folder set for later
    // tests.
    setFieldDefinitionFolder({});
    QVERIFY(ran);
    QFile f(QDir(folder).filePath(QStringLiteral("BOLReport.ttx")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // One line per query column, with the name and type separated by a tab. Lower-casing both
    // sides makes the check ignore how either is capitalised.
    QCOMPARE(QString::fromUtf8(f.readAll()).toLower(), QStringLiteral("name\tstring\n"));
}

// text is the expected start of the message and title its caption. The fault codes select a case
// in failures().
void FrameTest::failures_data()
{
    QTest::addColumn<int>("fault");  // 0 query, 1 layout, 2 printer, 3 side effect
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString report = QStringLiteral("Report Error");
    // The lead text with no detail, trimmed so it can serve as a prefix of the full message.
    QTest::newRow("a query the database refuses") << 0 << databaseErrorText({}).trimmed() << report;
    // The query returns only ID, while the layout's detail band needs Name.
    QTest::newRow("a layout without its column") << 1 << reportErrorText({}).trimmed() << report;
    // The printer's sentence alone: it says what happened and that nothing was printed.
    QTest::newRow("no printer") << 2 << printing::noPrinterText() << QStringLiteral("Print Error");
    // Same lead text as a database error, because the failing statement runs inside the after
    // hook.
    QTest::newRow("a failing side effect") << 3 << databaseErrorText({}).trimmed() << report;
}

// Each fault must make run() return false, show exactly one message, run no after hook and leave
// no override cursor.
void FrameTest::failures()
{
    QFETCH(int, fault);
    QFETCH(QString, text);
    QFETCH(QString, title);
    ScriptedPrompter p;
    RecordingPrinter printer;
    bool after = false;
    Request r = namesRequest();
    r.after = [&] { after = true; };
    switch (fault) {
    // The table does not exist, so the database refuses the statement when it is fetched.
    case 0: r.query = Sql(QStringLiteral("SELECT Name FROM NoSuchTable")); break;
    case 1: r.query = Sql(QStringLiteral("SELECT ID FROM Customer")); break;
    case 2:
        // The printer fails when asked to print. Output is switched to Print so the printer is
        // reached.
        printer.failWith = true;
        r.output = Output::Print;
        break;
    // Replaces the after hook with one whose statement names a table that does not exist.
    default: r.after = [] { db::execute(QStringLiteral("UPDATE NoSuchTable SET X = 1")); }; break;
    }
    QVERIFY(!run(r));
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.lastTitle(), title);
    QVERIFY2(p.lastText().startsWith(text), qPrintable(p.lastText()));
    // The message must add at least five characters beyond the lead text, naming what failed. The
    // printer's message is excluded because it stands alone.
    if (fault != 2)
        QVERIFY2(p.lastText().size() > text.size() + 4, "the message says what failed");
    // For fault 3 the hook was replaced, so after stays false there regardless.
    QVERIFY(!after);
    // Any busy cursor set during the run must be removed before run() returns false.
    QVERIFY(!QApplication::overrideCursor());
    // Fault 3 is not checked, since its failure comes from the after hook rather than from
    // producing the report.
    if (fault != 3)
        QVERIFY(!shownReport());
}

INVDESK_TEST(FrameTest)

#include "tst_frame.moc"
