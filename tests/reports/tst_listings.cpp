// The reference listings as the menu runs them: their rows and order, their permission, the PDF a person
// saves from the viewer (company lines, title, rows in order, headings on every page), and an empty listing.

#include "Db.h"
#include "Forms.h"
#include "MainMod.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "ReportView.h"
#include "Reports.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"
#include "Viewer.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Inserts an active or inactive Southeast sales-rep user and returns its new ID. The username is
// the name lowercased with spaces removed, so "Rita Rep" gets the username "ritarep".
int addRep(const QString& name, bool inactive)
{
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO [User] (Name, Username, Type, Territory, Inactive) "
                                                      "VALUES (?, ?, 'Sales Rep', 'Southeast', ?)"),
                                       {name, name.toLower().remove(' '), inactive ? 1 : 0}));
}

// Inserts a customer whose bill-to and ship-to names both repeat its name. The one city is used
// for both the mailing and billing address. The bound values follow the placeholders in order:
// name, city, rep ID, name, city, name, inactive flag.
void addCustomer(const QString& name, bool inactive, int rep, const QString& city = QStringLiteral("Charlotte"))
{
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Address1, City, State, Zip, Phone, Contact, Terms, SalesRep, "
                               "BillTo, BillAddress1, BillCity, BillState, BillZip, ShipTo, ShipAddress1, ShipCity, "
                               "ShipState, ShipZip, TaxRate, Discounts, Inactive, CustomerType, Email) "
                               "VALUES (?, '1 Loom Way', ?, 'NC', '28202', '(704) 555-0100', 'Pat Buyer', 'Net 30', ?, ?, "
                               "'PO Box 9', ?, 'NC', '28202', ?, '9 Mill Road', 'Gastonia', 'NC', '28052', 7.25, 2, ?, "
                               "'Retail', 'buyer@example.com')"),
                {name, city, rep, name, city, name, inactive ? 1 : 0});
}

// Finds the permission by its name inside the INSERT itself. If no Permission row has that name,
// the SELECT yields no row and nothing is inserted.
void grant(int userId, const QString& permission)
{
    db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) SELECT ?, ID FROM Permission WHERE Name = ?"),
                {userId, permission});
}

// Positions of the texts in the haystack, each searched after the one before; -1 for one not found there.
QList<qsizetype> positions(const QString& haystack, const QStringList& needles)
{
    // Holds one entry per needle, in the needles' order.
    QList<qsizetype> out;
    qsizetype from = 0;
    for (const QString& n : needles) {
        // Once a needle has not been found, from stays -1 and every later needle is reported as
        // -1, even if it occurs somewhere in the haystack.
        const qsizetype at = from < 0 ? -1 : haystack.indexOf(n, from);
        out << at;
        // The next search starts just past the end of this match. For "ab" then "b" in "abb" the
        // positions are 0 and 2.
        from = at < 0 ? -1 : at + n.size();
    }
    return out;
}

// True when every position is found. Since positions searches each text after the one before, this
// means all the texts occur in the given order. An empty list counts as in order.
bool inOrder(const QList<qsizetype>& pos)
{
    for (qsizetype p : pos)
        if (p < 0)
            return false;
    return true;
}

// Text extracted from a PDF with runs of blanks made one, line by line.
QString simplifiedLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split('\n'))
        lines << line.simplified();
    return lines.join('\n');
}

} // namespace

// Qt Test runs each private slot as a test, calling init before and cleanup after each one, and
// initTestCase once before all of them.
class ListingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyMenuTargetIsRegistered();
    void rowsAndOrder_data();
    void rowsAndOrder();
    void customerListingPdf();
    void longListingPagesWithHeadings();
    void emptyListingIsAnEmptyReport();
    void userWithoutPermissionIsRefused();
    void secondPreviewReplacesTheFirst();
};

void ListingsTest::initTestCase()
{
    // Runs once for the whole test case, before the first init.
    RegisterReports();
}

void ListingsTest::init()
{
    // Every test starts from a reset database, logged in as ann, with the test company set and no
    // forms open. Closing the forms matters because a viewer left open would be reused by the next
    // listing.
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    setTestCompany();
    forms::closeAll();

    // Aaron sorts before Rita by name but is inactive. The sales-rep row checks that activity
    // comes before the name in the order.
    const int rita = addRep(QStringLiteral("Rita Rep"), false);
    addRep(QStringLiteral("Aaron Rep"), true);  // inactive: listed after the active rep
    addCustomer(QStringLiteral("Zephyr Textiles"), false, rita);
    addCustomer(QStringLiteral("Acme Fabrics"), false, rita);
    // Beta Weaving is the only inactive customer and has rep 0, so the listings can show three
    // active or four customers in all.
    addCustomer(QStringLiteral("Beta Weaving"), true, 0);
    // The apostrophe is passed as a bound value, not written into the SQL, and the listings must
    // still show it.
    addCustomer(QStringLiteral("O'Brien Mills"), false, rita, QStringLiteral("Gastonia"));

    // The users are created as bob and carl with the type "User". bob gets two permissions and
    // carl none, and the login then returns to ann so that the tests run as her.
    const int bob = testdb::loginAs(QStringLiteral("bob"), QStringLiteral("User"));
    grant(bob, QStringLiteral("Vendor Listing Report"));
    grant(bob, QStringLiteral("Category Listing Report"));
    testdb::loginAs(QStringLiteral("carl"), QStringLiteral("User"));
    testdb::loginAs(QStringLiteral("ann"));

    // The categories are inserted out of alphabetical order, so the listing's expected Canvas,
    // Denim, Knits shows that it sorts them.
    for (const char* c : {"Knits", "Denim", "Canvas"})
        db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES (?)"), {QString::fromUtf8(c)});
    // One location is active with a full address and one is inactive with only a name. This covers
    // both shapes of the location row.
    db::execute(QStringLiteral("INSERT INTO Location (Name, Description, Address1, City, State, Zip, InActive) "
                               "VALUES ('Main Warehouse', 'Racks A to F', '5 Dock St', 'Charlotte', 'NC', '28202', 0)"));
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES ('Old Annex', 1)"));
    db::execute(QStringLiteral("INSERT INTO Term (Name, Description, DueDays, DiscountDays, Discount) "
                               "VALUES ('2% 10 Net 30', 'Two percent in ten days', 30, 10, 2)"));
    db::execute(QStringLiteral("INSERT INTO Vendor (Name, City, State, Phone) VALUES ('Loomworks', 'Greensboro', 'NC', "
                               "'(336) 555-0100')"));
}

void ListingsTest::cleanup()
{
    forms::closeAll();
}

void ListingsTest::everyMenuTargetIsRegistered()
{
    for (const char* target : {"ShowCategoryListing", "ShowCustomerListing(true)", "ShowCustomerListing(false)",
                               "ShowCustomerContact(false)", "ShowCustomerContact(true)", "ShowLocationListing",
                               "ShowSalesRepListing", "ShowSalesTypeListing", "ShowTermsListing",
                               "ShowUserPrivilegeList", "ShowVendorListing"})
        QVERIFY2(commands::isRegistered(QString::fromLatin1(target)), target);
    QVERIFY(forms::isRegistered(QStringLiteral("Viewer")));
}

void ListingsTest::rowsAndOrder_data()
{
    // The inOrder texts must all appear in this order after the title, and no absent text may
    // appear anywhere.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("inOrder");
    QTest::addColumn<QStringList>("absent");
    // The argument is true here to list every customer, active ones first by name, then the
    // inactive group, then a total of 4.
    QTest::newRow("customer listing - all")
        << "ShowCustomerListing(true)" << "crptCustomerListing" << "Customer Listing"
        << QStringList{"Active Customers", "Acme Fabrics", "O'Brien Mills", "Zephyr Textiles", "Inactive Customers",
                       "Beta Weaving", "Customers: 4"}
        << QStringList{};
    QTest::newRow("customer listing - active")
        << "ShowCustomerListing(false)" << "crptCustomerListing" << "Customer Listing"
        << QStringList{"Acme Fabrics", "O'Brien Mills", "Zephyr Textiles", "Customers: 3"}
        << QStringList{"Beta Weaving", "Inactive Customers"};
    // The two commands read their flag in opposite senses: ShowCustomerContact(false) lists every
    // customer, while ShowCustomerListing(false) lists only the active ones.
    QTest::newRow("contact info - all")
        << "ShowCustomerContact(false)" << "crptCustomerContact" << "Customer Contact Information"
        << QStringList{"Acme Fabrics", "Beta Weaving", "O'Brien Mills", "Zephyr Textiles"} << QStringList{};
    QTest::newRow("contact info - active")
        << "ShowCustomerContact(true)" << "crptCustomerContact" << "Customer Contact Information"
        << QStringList{"Acme Fabrics", "O'Brien Mills", "Zephyr Textiles"} << QStringList{"Beta Weaving"};
    // Each rep row runs name, territory and status together. ann is an admin and is not listed,
    // and no house account row is added.
    QTest::newRow("sales reps: inactive after active")
        << "ShowSalesRepListing" << "crptSalesRepListing" << "Sales Rep Listing"
        << QStringList{"Rita Rep", "Aaron Rep Southeast Inactive"} << QStringList{"ann", "House Account"};
    // Each user line is followed by that user's permissions in name order, or by "(no permissions
    // granted)". Sales-rep users are left out.
    QTest::newRow("users and permissions, no sales reps")
        << "ShowUserPrivilegeList" << "crptUserPrivilegeList" << "User/Privilege Listing"
        << QStringList{"ann ann Admin", "(no permissions granted)", "bob bob User", "Category Listing Report",
                       "Vendor Listing Report", "carl carl User", "(no permissions granted)"}
        << QStringList{"Rita Rep", "Aaron Rep"};
    QTest::newRow("categories") << "ShowCategoryListing" << "crptCategoryListing" << "Category Listing"
                                << QStringList{"Canvas", "Denim", "Knits", "Categories: 3"} << QStringList{};
    // The shown text keeps two blanks between state and zip here, unlike the simplified PDF text.
    QTest::newRow("locations") << "ShowLocationListing" << "crptLocationListing" << "Location Listing"
                               << QStringList{"Main Warehouse Racks A to F 5 Dock St", "Charlotte, NC  28202",
                                              "Old Annex Inactive"}
                               << QStringList{};
    // The discount is shown with two decimals, so the stored 2 appears as "2.00".
    QTest::newRow("terms") << "ShowTermsListing" << "crptTermsListing" << "Terms Listing"
                           << QStringList{"2% 10 Net 30 Two percent in ten days 30 10 2.00"} << QStringList{};
    // No sales types are inserted, so only the column heading is checked.
    QTest::newRow("sales types") << "ShowSalesTypeListing" << "crptSalesTypeListing" << "Sales Type Listing"
                                 << QStringList{"Sales Type"} << QStringList{};
    QTest::newRow("vendors") << "ShowVendorListing" << "crptVendorListing" << "Vendor Listing"
                             << QStringList{"Loomworks", "Greensboro, NC", "(336) 555-0100", "Vendors: 1"}
                             << QStringList{};
}

void ListingsTest::rowsAndOrder()
{
    QFETCH(QString, target);
    QFETCH(QString, layout);
    QFETCH(QString, title);
    QFETCH(QStringList, inOrder);
    QFETCH(QStringList, absent);
    // The prompter records every message box. Any message at all fails the test and prints the
    // last one's text.
    ScriptedPrompter p;
    QVERIFY(commands::run(target));
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    // The busy cursor set while the report runs must be gone once the command returns.
    QVERIFY(!QApplication::overrideCursor());
    auto shown = shownReport();
    QVERIFY(shown);
    QCOMPARE(shown->name(), layout);
    const QString text = shownText();
    // The shown text must begin with the four company lines set by setTestCompany, then the title,
    // each on its own line.
    QVERIFY2(text.startsWith(QStringLiteral("Carolina Textile Supply\n100 Commerce Drive\nCharlotte, NC  28202\n"
                                            "(704) 555-0199  *  www.carolinatextile.example\n")
                             + title + '\n'),
             qPrintable(text));
    // The scope operator picks the free function, because the local QStringList named inOrder
    // hides it here.
    QVERIFY2(::inOrder(positions(text, inOrder)), qPrintable(text));
    for (const QString& a : absent)
        QVERIFY2(!text.contains(a), qPrintable(a));
}

// What a person saves as PDF from the viewer holds the company lines, the title and the rows in order.
void ListingsTest::customerListingPdf()
{
    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    ScriptedPrompter p;
    QVERIFY(commands::run(QStringLiteral("ShowCustomerListing(true)")));
    auto* viewer = forms::find<Viewer>();
    QVERIFY(viewer);
    // The temporary folder and the PDF inside it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("CustomerListing.pdf"));
    QVERIFY(viewer->view()->savePdf(pdf));
    // The lines are simplified so that the needles can be written with single blanks, as in
    // "Charlotte, NC 28202".
    const QString text = simplifiedLines(pdfText(pdf));
    // "Page 1 of 1" at the end shows that the four customers fit on a single page.
    QVERIFY2(inOrder(positions(text, {"Carolina Textile Supply", "100 Commerce Drive", "Charlotte, NC 28202",
                                      "(704) 555-0199 * www.carolinatextile.example", "Customer Listing", "Bill To",
                                      "Active Customers", "Acme Fabrics", "O'Brien Mills", "Zephyr Textiles",
                                      "Inactive Customers", "Beta Weaving", "Page 1 of 1"})),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Sales Rep: Rita Rep")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Tax Rate: 7.25%")));
}

void ListingsTest::longListingPagesWithHeadings()
{
    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    {
        // The 120 inserts are committed in one transaction. Its scope ends before the report runs.
        db::Transaction tx;
        for (int i = 0; i < 120; ++i)
            db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES (?)"), {QStringLiteral("Cat %1").arg(i, 3, 10, QChar('0'))});
        tx.commit();
    }
    ScriptedPrompter p;
    QVERIFY(commands::run(QStringLiteral("ShowCategoryListing")));
    auto shown = shownReport();
    const int pages = shown->pageCount();
    // 120 rows plus the three categories from init must not fit on fewer than three pages.
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Categories.pdf"));
    // This writes the PDF from the report itself, not through the viewer's savePdf.
    shown->writePdf(pdf);
    // Holds the number of the next "Cat" row expected. It is carried across pages, so a row lost
    // or repeated at a page break fails.
    int next = 0;
    for (int page = 1; page <= pages; ++page) {
        // Only the given page is extracted, so the headings are checked on each page separately.
        const QString text = simplifiedLines(pdfText(pdf, page, page));
        // "Category" is searched after the end of "Category Listing", so it must be a second
        // occurrence, the column heading.
        QVERIFY2(inOrder(positions(text, {"Carolina Textile Supply", "Category Listing", "Category",
                                          QStringLiteral("Page %1 of %2").arg(page).arg(pages)})),
                 qPrintable(text));
        // The rows go on from page to page in the query's order.
        const QRegularExpression row(QStringLiteral("Cat (\\d{3})"));
        for (auto m = row.globalMatch(text); m.hasNext();) {
            const int n = m.next().captured(1).toInt();
            QCOMPARE(n, next);
            ++next;
        }
    }
    // All 120 rows were seen, exactly once each, in order.
    QCOMPARE(next, 120);
}

void ListingsTest::emptyListingIsAnEmptyReport()
{
    // With no category rows, the report must still open.
    db::execute(QStringLiteral("DELETE FROM Category"));
    ScriptedPrompter p;
    QVERIFY(commands::run(QStringLiteral("ShowCategoryListing")));
    QVERIFY(p.messages.isEmpty());
    auto shown = shownReport();
    QVERIFY(shown);
    // An empty listing still has one page, with the title and a total of zero.
    QCOMPARE(shown->pageCount(), 1);
    const QString text = shownText();
    QVERIFY(text.contains(QStringLiteral("Category Listing")));
    QVERIFY(text.contains(QStringLiteral("Categories: 0")));
}

void ListingsTest::userWithoutPermissionIsRefused()
{
    // bob holds the vendor and category listings only.
    const int bob = db::scalar(QStringLiteral("SELECT ID FROM [User] WHERE Username = 'bob'")).toInt();
    // The session globals are set directly so the command runs as bob, an ordinary user.
    gUserID = bob;
    gUserType = QStringLiteral("User");
    ScriptedPrompter p;
    // The command counts as run even when it is refused. The refusal shows up only as the message
    // and the missing report.
    QVERIFY(commands::run(QStringLiteral("ShowCustomerListing(true)")));
    QCOMPARE(p.texts(), QStringList{QStringLiteral("You do not have permission to view this report.")});
    QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Permission"));
    QVERIFY(!shownReport());
    // The refusal message is cleared so the check below sees only messages from the vendor
    // listing.
    p.clear();
    QVERIFY(commands::run(QStringLiteral("ShowVendorListing")));
    QVERIFY(p.messages.isEmpty());
    // bob holds this permission from init, so the same session is allowed this listing.
    QCOMPARE(shownReport()->name(), QStringLiteral("crptVendorListing"));
}

void ListingsTest::secondPreviewReplacesTheFirst()
{
    ScriptedPrompter p;
    commands::run(QStringLiteral("ShowTermsListing"));
    Viewer* first = forms::find<Viewer>();
    QVERIFY(first);
    // The first viewer is moved off page one so that the reset to page 0 below can be seen.
    first->view()->btnLastPage_Click();
    commands::run(QStringLiteral("ShowLocationListing"));
    // The second listing reuses the open viewer window instead of opening another one.
    QCOMPARE(forms::find<Viewer>(), first);
    QCOMPARE(first->report()->name(), QStringLiteral("crptLocationListing"));
    // The new report starts at its first page, not at the page the first one was left on.
    QCOMPARE(first->view()->currentPage(), 0);
}

INVDESK_TEST(ListingsTest)

#include "tst_listings.moc"
