// The order browser: the search table (every filter, the access date, statuses, apostrophes, a bad ID), the
// row colours, the lines' stock warning, the actions through the real form, the requisition browser's guards
// and the order documents sent to a recording printer.

#include "CustomerBalance.h"
#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "OrderBrowserTest.h"
#include "ReportError.h"
#include "MainMod.h"
#include "OrderBrowse.h"
#include "OrderDocuments.h"
#include "Report.h"
#include "ReportPrinting.h"
#include "ReqBrowse.h"
#include "Rows.h"
#include "TestDb.h"
#include "Values.h"
#include "frmOrderDialogs.h"
#include "frmOrderNavigator.h"
#include "frmOrderReqNavigator.h"
#include "frmPurchaseOrderEntry.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

using namespace order_browse;

namespace {

// Stands in for the program's print service while a test runs: it records each printer choice and
// each document it is asked to print, and can be set to cancel the choice or to fail every print.
class RecordingPrinter : public report::PrintService {
public:
    // Installing itself here and removing itself in the destructor ties the service to the test's
    // scope, so a printer declared in a test is in force only until that test returns.
    RecordingPrinter() { report::setPrintService(this); }
    ~RecordingPrinter() override { report::setPrintService(nullptr); }
    // Each printer choice is recorded as "printer setup" whether or not it is cancelled; returning
    // false reports that the user cancelled the choice.
    bool setup() override
    {
        calls << QStringLiteral("printer setup");
        return !cancelSetup;
    }
    void print(const report::Report& r, int copies) override
    {
        // The throw comes before anything is recorded, so a failing print adds no document entry
        // to calls.
        if (!failWith.isEmpty())
            throw report::PrintError(failWith);
        // The entry is the report name, the copies and the row count, plus the title text when the
        // report has a txtTitle object, e.g. "crptSalesOrderReport x2 rows3 SALES ORDER".
        QString call = QStringLiteral("%1 x%2 rows%3").arg(r.name()).arg(copies).arg(r.rows().rowCount());
        if (r.hasObject(QStringLiteral("txtTitle")))
            call += QStringLiteral(" ") + r.text(QStringLiteral("txtTitle"));
        calls << call;
        // The documents to look at, when pictures are asked for.
        const QString dir = qEnvironmentVariable("INVDESK_SCREENSHOTS");
        // The file is numbered by the count of calls so far, so the same report printed twice gets
        // two files, e.g. "crptPickTicketReport-6.pdf" for the sixth entry.
        if (!dir.isEmpty())
            r.writePdf(QDir(dir).filePath(QStringLiteral("%1-%2.pdf").arg(r.name()).arg(calls.size())));
    }
    // Printing through a dialog is neither recorded nor done; it always reports false.
    bool printWithDialog(const report::Report&, QWidget*) override { return false; }
    QStringList calls;         // the printer choices and the documents, in the order asked
    QString failWith;          // when set, every print fails with this text
    bool cancelSetup = false;  // the user cancels the printer choice
};

// The IDs of the rows buildWorld inserts: a1 and a2 are Alpha's, b1 is Bravo's, old is dated
// before the access date and c1 belongs to a customer with no Customer row; item is the stocked
// item's ID.
struct World {
    qint64 a1 = 0, a2 = 0, b1 = 0, old = 0, c1 = 0;
    qint64 item = 0;
};

// Inserts an order with fixed values for location, total and ship-to address, plus at most one
// extra column; every value is bound as a parameter, so numbers and names with apostrophes need no
// quoting.
qint64 addOrder(const QString& number, const QString& customer, const QDate& day, const QString& status,
                const QString& extra = {}, const QVariant& extraValue = {})
{
    QString cols = QStringLiteral("OrderNumber, Customer, OrderDate, Status, Location, Total, ShipTo, ShipToCity, ShipToState");
    // The ship-to text holds a CR LF; badIdAndCells expects the address cell to come out as
    // "HarborPlant, Wilmington, NC ".
    QString marks = QStringLiteral("?, ?, ?, ?, 'Main', 100, 'Harbor\r\nPlant', 'Wilmington', 'NC'");
    QVariantList values{number, customer, day, status};
    if (!extra.isEmpty()) {
        cols += QStringLiteral(", ") + extra;
        marks += QStringLiteral(", ?");
        values << extraValue;
    }
    return db::insert(QStringLiteral("INSERT INTO Orders (%1) VALUES (%2)").arg(cols, marks), values);
}

// Builds the data every test searches: zone East holds only Alpha, and Bravo's has no zone and
// ship state VA while every order ships to NC, so the state filter can only match through the
// customer.
World buildWorld()
{
    World w;
    db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES ('East')"));
    db::execute(QStringLiteral("INSERT INTO Customer (Name, CreditLimit, Zone, ShipState, Inactive) VALUES "
                               "('Alpha', 0, 'East', 'NC', 0), ('Bravo''s', 0, NULL, 'VA', 0)"));
    // Only rep's ID is kept, for the SalesRep column of A-100; the second login follows it.
    const int rep = testdb::loginAs(QStringLiteral("rep"), QStringLiteral("Sales Rep"));
    testdb::loginAs(QStringLiteral("ann"));
    // With the access date at 1/1/2020, A-050 (31 December 2019) is the one order that unfiltered
    // searches leave out.
    gAccessDate = QStringLiteral("1/1/2020");
    w.a1 = addOrder(QStringLiteral("A-100"), QStringLiteral("Alpha"), QDate(2024, 3, 1), QStringLiteral("Open"),
                    QStringLiteral("SalesRep"), rep);
    w.a2 = addOrder(QStringLiteral("A_200"), QStringLiteral("Alpha"), QDate(2024, 5, 1), QStringLiteral("Void"),
                    QStringLiteral("OrderType"), QStringLiteral("Stock"));
    w.b1 = addOrder(QStringLiteral("B'300"), QStringLiteral("Bravo's"), QDate(2024, 4, 1), QStringLiteral("Paid"),
                    QStringLiteral("PickTicketPrinted"), 1);
    w.old = addOrder(QStringLiteral("A-050"), QStringLiteral("Alpha"), QDate(2019, 12, 31), QStringLiteral("Open"));
    // The customer "Nobody" has no Customer row; this order is also the only one moved from Main
    // to North.
    w.c1 = addOrder(QStringLiteral("C-1"), QStringLiteral("Nobody"), QDate(2024, 6, 1), QStringLiteral("Partially Shipped"));
    db::execute(QStringLiteral("UPDATE Orders SET Location = 'North' WHERE ID = ?"), {w.c1});
    w.item = db::insert(QStringLiteral("INSERT INTO Item (Name, Description, NonInventory) VALUES ('Twill', 'Twill', 0)"));
    const qint64 service = db::insert(QStringLiteral("INSERT INTO Item (Name, Description, NonInventory) VALUES ('Cutting', 'Cut', 1)"));
    // a1 gets two Twill lines (100 ordered, 40 shipped) and one line of a non-inventory service
    // item, so its lines mix stocked and non-stocked items.
    for (int n = 1; n <= 2; ++n)
        db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, ItemName, Quantity, Shipped, PriceEach, PriceExt) "
                                   "VALUES (?, ?, ?, 'Twill', 100, 40, 2, 200)"),
                    {w.a1, n, w.item});
    db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, ItemName, Quantity, Shipped, PriceEach, PriceExt) "
                               "VALUES (?, 3, ?, 'Cutting', 1, 0, 5, 5)"),
                {w.a1, service});
    // Main holds 50 on hand against 80 spoken for; these are the figures of the "short" case in
    // lineWarning_data, so both Twill lines should show the warning.
    db::execute(QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity, SpokenFor, OnOrder) VALUES (?, 'Main', 50, 80, 0)"),
                {w.item});
    return w;
}

// Reads the ID cell of each row; the paid columns shift it, e.g. column 14 with paid shown and 13
// without, so the caller must pass the same paid flag the search used.
QStringList ids(const std::vector<OrderRow>& rows, bool paid = false)
{
    QStringList out;
    for (const OrderRow& r : rows)
        out << cellTexts(r.cells).value(idColumn(paid));
    return out;
}

// Selects whole rows and makes the first one current with NoUpdate, so setting the cursor does not
// undo the selection; an empty list leaves nothing selected and the current index unchanged.
void selectRows(Grid* grid, const QList<int>& rows)
{
    grid->clearSelection();
    for (int r : rows)
        grid->selectionModel()->select(grid->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!rows.isEmpty())
        grid->selectionModel()->setCurrentIndex(grid->model()->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

// Purchase order entry as the order browser sees it: a form called by name. One has the procedure the
// browser calls, the other (a build of the form without it) has not.
class PurchaseOrderWithCopy : public QWidget {
    Q_OBJECT
public:
    // Q_INVOKABLE makes the method reachable through the meta-object by name, which is how the
    // browser reaches it; each call appends the order ID it receives.
    Q_INVOKABLE void CopySalesOrder(const QString& orderId) { copied << orderId; }
    // Static, so the list outlives the form the browser opens and closes; createPurchaseOrder
    // clears it before use.
    static inline QStringList copied;
};
class PurchaseOrderWithoutCopy : public QWidget {
    Q_OBJECT
};

// Both look-ups return an empty Money without touching the database, so search tests get no
// past-due or balance figures from their rows.
CustomerFigures noFigures()
{
    return {[](const QString&) { return Money(); }, [](const QString&) { return Money(); }};
}

} // namespace

// The prompter_ used below comes from OrderBrowserTest; each test builds its own world and reads
// the messages the forms give through it.
class OrderBrowseTest : public OrderBrowserTest {
    Q_OBJECT
private slots:
    // Each row names one filter and the orders it should find, by World member, in grid order:
    // customer first, so Alpha's a1 and a2 come before Bravo's b1 and Nobody's c1.
    void search_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("found"); // names of the orders, in grid order
        QTest::newRow("none: access date floor, by customer") << "" << "" << QStringList{"a1", "a2", "b1", "c1"};
        QTest::newRow("customer") << "customer" << "Alpha" << QStringList{"a1", "a2"};
        QTest::newRow("customer with apostrophe") << "customer" << "Bravo's" << QStringList{"b1"};
        // old is Open as well, but the access date still excludes it.
        QTest::newRow("statuses Open and Void") << "statuses" << "Open,Void" << QStringList{"a1", "a2"};
        // The start lies before the access date and the end is 1 May 2024: old stays out and c1
        // (June) is past the end.
        QTest::newRow("dates before access date") << "dates" << "2010-01-01" << QStringList{"a1", "a2", "b1"};
        // a2 falls on the end date and b1 on the start date, so both bounds are inclusive.
        QTest::newRow("dates from April") << "dates" << "2024-04-01" << QStringList{"a2", "b1"};
        QTest::newRow("pick ticket not printed") << "pick" << "" << QStringList{"a1", "a2", "c1"};
        // "-1" matches A-100 and C-1 but not A-050.
        QTest::newRow("order number contains") << "number" << "-1" << QStringList{"a1", "c1"};
        // The underscore must match only itself; taken as a LIKE wildcard it would match every
        // order number.
        QTest::newRow("order number underscore as text") << "number" << "_" << QStringList{"a2"};
        QTest::newRow("order number apostrophe") << "number" << "B'3" << QStringList{"b1"};
        QTest::newRow("zone") << "zone" << "East" << QStringList{"a1", "a2"};
        QTest::newRow("state") << "state" << "VA" << QStringList{"b1"};
        QTest::newRow("sales rep") << "rep" << "" << QStringList{"a1"};
        QTest::newRow("location") << "location" << "North" << QStringList{"c1"};
        QTest::newRow("order type") << "type" << "Stock" << QStringList{"a2"};
        QTest::newRow("ID") << "id" << "a1" << QStringList{"a1"};
        QTest::newRow("ID of an order before the access date") << "id" << "old" << QStringList{};
        // A number too large for a 32-bit integer still passes check and simply finds nothing.
        QTest::newRow("ID too large") << "id" << "99999999999" << QStringList{};
    }
    // Each data row gets a fresh world and sets exactly one field of the search from its filter
    // name.
    void search()
    {
        QFETCH(QString, filter);
        QFETCH(QString, value);
        QFETCH(QStringList, found);
        const World w = buildWorld();
        const QMap<QString, qint64> names{{"a1", w.a1}, {"a2", w.a2}, {"b1", w.b1}, {"c1", w.c1}, {"old", w.old}};
        OrderSearch s;
        if (filter == "customer") s.customer = value;
        if (filter == "statuses") s.statuses = value.split(',');
        if (filter == "dates") {
            s.byOrderDate = true;
            s.start = QDate::fromString(value, Qt::ISODate);
            s.end = QDate(2024, 5, 1);
        }
        if (filter == "pick") s.pickTicketNotPrinted = true;
        if (filter == "number") s.orderNumber = value;
        if (filter == "zone") s.zone = value;
        if (filter == "state") s.state = value;
        // The rep filter takes the user ID, looked up by name, not the value column.
        if (filter == "rep") s.salesRepId = db::integer(db::scalar(QStringLiteral("SELECT ID FROM [User] WHERE Name = 'rep'")));
        if (filter == "location") s.location = value;
        if (filter == "type") s.orderType = value;
        // World names become real IDs; any other text, such as the oversize number, is passed as
        // it stands.
        if (filter == "id") s.id = names.contains(value) ? QString::number(names[value]) : value;
        // Every search here, the oversize ID included, must pass check before rows are fetched.
        QVERIFY(check(s).ok);
        QStringList expected;
        for (const QString& n : found)
            expected << QString::number(names[n]);
        QCOMPARE(ids(rows(s, noFigures())), expected);
    }

    void badIdAndCells()
    {
        const World w = buildWorld();
        OrderSearch s;
        // A letter, an apostrophe, a minus sign and a decimal point each make check refuse the ID
        // with kBadIdTitle.
        for (const QString& bad : {QStringLiteral("12a"), QStringLiteral("1'"), QStringLiteral("-3"), QStringLiteral("1.5")}) {
            s.id = bad;
            QCOMPARE(check(s).title, kBadIdTitle);
        }
        // The paid column: empty without payments, empty parts count as 0.
        const qint64 inv = db::insert(QStringLiteral("INSERT INTO Invoice (OrderID, Customer, Total) VALUES (?, 'Alpha', 50)"), {w.a1});
        // Paid is amount plus adjustment per payment with an empty amount as 0: (10 + 2) + (0 + 3)
        // = 15 for a1, while a2, with no invoice, shows an empty cell.
        db::execute(QStringLiteral("INSERT INTO Payments (Invoice, Amount, Adjustment) VALUES (?, 10, 2), (?, NULL, 3)"), {inv, inv});
        s = OrderSearch{};
        s.customer = QStringLiteral("Alpha");
        s.showPaid = true;
        const auto r = rows(s, noFigures());
        QCOMPARE(r.size(), size_t(2));
        // With paid shown the row has 16 cells; without, the ID sits one column earlier, at 13
        // instead of 14.
        QCOMPARE(int(r[0].cells.size()), 16);
        QCOMPARE(r[0].cells[8].text(), QStringLiteral("15"));
        QCOMPARE(r[1].cells[8].text(), QString());
        QCOMPARE(r[0].cells[14].text(), QString::number(w.a1));
        QCOMPARE(r[0].cells[10].text(), QStringLiteral("HarborPlant, Wilmington, NC "));
        s.showPaid = false;
        QCOMPARE(rows(s, noFigures())[0].cells[13].text(), QString::number(w.a1));
    }

    // The rows rank the colours: a negative limit (red) beats past due (yellow), which beats the
    // flag (pink), and a balance reaching the limit is yellow too.
    void colours_data()
    {
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<double>("pastDue");
        QTest::addColumn<QVariant>("limit");
        QTest::addColumn<double>("balance");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("nothing") << false << 0.0 << QVariant(0.0) << 0.0 << QColor();
        QTest::newRow("flagged") << true << 0.0 << QVariant(0.0) << 0.0 << kPink;
        // Past due must exceed a cent: 0.01 gives no colour, 0.011 gives yellow.
        QTest::newRow("past due 0.01") << false << 0.01 << QVariant(0.0) << 0.0 << QColor();
        QTest::newRow("past due 0.011") << false << 0.011 << QVariant(0.0) << 0.0 << kYellow;
        QTest::newRow("flagged and past due") << true << 5.0 << QVariant(0.0) << 0.0 << kYellow;
        QTest::newRow("limit equals balance") << false << 0.0 << QVariant(5000.0) << 5000.0 << kYellow;
        QTest::newRow("limit above balance keeps flag") << true << 0.0 << QVariant(5000.0) << 4999.99 << kPink;
        QTest::newRow("negative limit beats all") << true << 9.0 << QVariant(-1.0) << 0.0 << kRed;
        // An invalid limit stands for a customer with no row: no colour, whatever the balance.
        QTest::newRow("no customer row") << false << 0.0 << QVariant() << 100.0 << QColor();
    }
    void colours()
    {
        QFETCH(bool, flagged);
        QFETCH(double, pastDue);
        QFETCH(QVariant, limit);
        QFETCH(double, balance);
        QFETCH(QColor, colour);
        // Turns the invalid QVariant of the no-customer row into an empty optional limit.
        const std::optional<Money> l = limit.isValid() ? std::optional<Money>(Money::fromDouble(limit.toDouble())) : std::nullopt;
        QCOMPARE(rowColour(flagged, Money::fromDouble(pastDue), l, Money::fromDouble(balance)), colour);
    }

    // Four orders from three customers must cost three past-due look-ups, so figures are looked up
    // once per customer.
    void figuresLookedUpOncePerCustomer()
    {
        buildWorld();
        int lookups = 0;
        // Each look-up runs statements of its own, as the real ones do; the search's rows are not lost to them.
        CustomerFigures f{[&](const QString& c) {
                              ++lookups;
                              return db::money(db::scalar(QStringLiteral("SELECT SUM(Total) FROM Orders WHERE Customer = ?"), {c}));
                          },
                          [](const QString& c) { return GetCustomerBalance(c); }};
        QCOMPARE(rows(OrderSearch{}, f).size(), size_t(4));
        QCOMPARE(lookups, 3); // Alpha (two orders), Bravo's, Nobody
    }

    // Worked figures for Alpha: the 100.10 invoice is 45 days old, past the 30-day cut-off, with
    // 40.05 + 2 paid, leaving 58.05 past due; the 50 invoice is recent and the 7.25 one has no due
    // date, so the balance is 58.05 + 50 + 7.25 = 115.30.
    void figuresOfEveryCustomerAtOnce()
    {
        // The one-pass figures are each customer's own: past due only of invoices due by the cut-off, empty
        // payment parts as 0, an invoice without a due date never past due, a customer without invoices 0.
        buildWorld();
        gPastDueDays = 30;
        const QDate old = QDate::currentDate().addDays(-45);
        const QDate recent = QDate::currentDate().addDays(-5);
        auto invoice = [](const QString& customer, double total, const QVariant& due) {
            return db::insert(QStringLiteral("INSERT INTO Invoice (Customer, Total, DueDate) VALUES (?, ?, ?)"),
                              {customer, total, due});
        };
        const qint64 i1 = invoice(QStringLiteral("Alpha"), 100.10, old);
        invoice(QStringLiteral("Alpha"), 50, recent);
        // A null QDate variant stores NULL as the due date.
        invoice(QStringLiteral("Alpha"), 7.25, QVariant(QMetaType(QMetaType::QDate)));
        // Bravo's pays its 80 invoice in full, so its figures come to 0.
        const qint64 i2 = invoice(QStringLiteral("Bravo's"), 80, old);
        db::execute(QStringLiteral("INSERT INTO Payments (Invoice, Amount, Adjustment) VALUES (?, 40.05, 0), (?, NULL, 2), (?, 80, 0)"),
                    {i1, i1, i2});
        const CustomerFigures all = everyCustomersFigures();
        // Each name, including one with spaces around it, must get the same figures from the
        // one-pass table as from the one-by-one look-ups.
        for (const QString& c : {QStringLiteral("Alpha"), QStringLiteral("Bravo's"), QStringLiteral("Nobody"), QStringLiteral(" Alpha ")}) {
            QCOMPARE(all.pastDue(c), GetCustomerPastDue(c));
            QCOMPARE(all.balance(c), GetCustomerBalance(c));
        }
        QCOMPARE(all.pastDue(QStringLiteral("Alpha")), Money::fromDouble(58.05));
        QCOMPARE(all.balance(QStringLiteral("Alpha")), Money::fromDouble(115.30));
        // A search finding the orders of many customers colours them as the one-by-one look-ups do.
        for (int n = 0; n < kFiguresOneByOne + 5; ++n)
            addOrder(QStringLiteral("M-%1").arg(n), QStringLiteral("Many %1").arg(n), QDate(2024, 7, 1), QStringLiteral("Open"));
        // The 100 limit is below Alpha's 115.30 balance; Alpha is also past due, so either rule
        // leads to yellow.
        db::execute(QStringLiteral("UPDATE Customer SET CreditLimit = 100 WHERE Name = 'Alpha'"));
        // The one-argument call, searching more customers than kFiguresOneByOne, is compared row
        // by row with the one-by-one defaultFigures.
        const auto many = rows(OrderSearch{});
        const auto oneByOne = rows(OrderSearch{}, defaultFigures());
        QCOMPARE(many.size(), oneByOne.size());
        for (size_t r = 0; r < many.size(); ++r)
            QCOMPARE(many[r].colour, oneByOne[r].colour);
        QCOMPARE(many[0].colour, kYellow); // Alpha: past due
    }

    void longSearch()
    {
        // A search finding more than a screenful shows its first rows, then every row, in the same order.
        buildWorld();
        // The numbers are zero-padded to three digits, e.g. "L-007"; with the world's four orders
        // the search finds kFirstScreen + 9 rows.
        for (int n = 0; n < kFirstScreen + 5; ++n)
            addOrder(QStringLiteral("L-%1").arg(n, 3, 10, QLatin1Char('0')), QStringLiteral("Long"), QDate(2024, 8, 1),
                     QStringLiteral("Open"));
        const auto all = rows(OrderSearch{});
        QCOMPARE(all.size(), size_t(kFirstScreen + 9));
        // The first screenful must be exactly the leading rows of the full search, cell for cell.
        const auto first = firstRows(OrderSearch{}, kFirstScreen);
        QCOMPARE(first.size(), size_t(kFirstScreen));
        for (int r = 0; r < kFirstScreen; ++r)
            QCOMPARE(cellTexts(first[size_t(r)].cells), cellTexts(all[size_t(r)].cells));
        // Asking for more rows than exist returns every row.
        QCOMPARE(firstRows(OrderSearch{}, 1000).size(), all.size());
        auto* form = forms::open<frmOrderNavigator>();
        drive::click(form, "btnFind");
        auto* grid = drive::child<Grid>(form, "vsfgOrders");
        // After Find, the grid holds every row, not only the first screenful.
        QCOMPARE(grid->rowCount(), kFirstScreen + 9);
        // A new search starts at the top, wherever the last one was left.
        grid->scrollToBottom();
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        drive::click(form, "btnFind");
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
    }

    // The cases give lines whose shipped quantity equals or falls short of the ordered one, and
    // stock that does or does not cover the spoken-for quantity; a fully shipped line is never
    // short, even with nothing on hand.
    void lineWarning_data()
    {
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("onHand");
        QTest::addColumn<double>("spokenFor");
        QTest::addColumn<bool>("isShort");
        QTest::newRow("fully shipped") << 100.0 << 100.0 << 0.0 << 80.0 << false;
        QTest::newRow("short") << 100.0 << 40.0 << 50.0 << 80.0 << true;
        QTest::newRow("covered") << 100.0 << 40.0 << 80.0 << 80.0 << false;
        QTest::newRow("no stock row") << 100.0 << 40.0 << 0.0 << 0.0 << false;
    }
    void lineWarning()
    {
        QFETCH(double, q);
        QFETCH(double, s);
        QFETCH(double, onHand);
        QFETCH(double, spokenFor);
        QFETCH(bool, isShort);
        QCOMPARE(lineShort(q, s, onHand, spokenFor), isShort);
    }

    // Drives the real navigator form, reading its two grids and what the prompter was told after
    // each button.
    void browserActions()
    {
        const World w = buildWorld();
        auto* form = forms::open<frmOrderNavigator>();
        QVERIFY(form && gOrderNavigatorOpen);
        auto* orders = drive::child<Grid>(form, "vsfgOrders");
        auto* items = drive::child<Grid>(form, "vsfgItems");
        // The list reports on an empty grid.
        drive::click(form, "btnPrintSearch");
        // Printing the list before any search reports kNoResults.
        QCOMPARE(prompter_->lastText(), kNoResults);
        drive::click(form, "btnFind");
        QCOMPARE(orders->rowCount(), 4);
        // A bad ID is refused and the grid keeps its rows.
        drive::type(form, "txtID", QStringLiteral("12x"));
        // The refused search must not clear the four rows already shown.
        drive::click(form, "btnFind");
        QCOMPARE(prompter_->lastTitle(), kBadIdTitle);
        QCOMPARE(orders->rowCount(), 4);
        drive::type(form, "txtID", QString());
        // The lines of the first order: the stocked lines short at Main are pink.
        orders->chooseRow(0);
        QCOMPARE(items->rowCount(), 3);
        QCOMPARE(items->rowColor(0), kPink);
        QCOMPARE(items->rowColor(2), QColor());
        drive::shoot(form, QStringLiteral("order-navigator"));
        // Flag twice: the search runs again each time and the flag comes back.
        orders->selectRow(0);
        drive::click(form, "btnFlag");
        QCOMPARE(orders->rowColor(0), kPink);
        QCOMPARE(db::flag(db::scalar(QStringLiteral("SELECT Flagged FROM Orders WHERE ID = ?"), {w.a1})), true);
        orders->selectRow(0);
        drive::click(form, "btnFlag");
        QCOMPARE(db::flag(db::scalar(QStringLiteral("SELECT Flagged FROM Orders WHERE ID = ?"), {w.a1})), false);
        // Ship Order judges the status the database holds now.
        prompter_->clear();
        orders->selectRow(0); // a1, Open in the grid
        // The status is changed after the grid was loaded, so the closed-order refusal proves Ship
        // Order reads the database rather than the grid.
        db::execute(QStringLiteral("UPDATE Orders SET Status = 'Paid' WHERE ID = ?"), {w.a1});
        drive::click(form, "btnNewShipment");
        QCOMPARE(prompter_->lastTitle(), kOrderClosedTitle);
        // Copy opens order entry as a copy.
        orders->selectRow(0);
        drive::click(form, "btnCopy");
        QVERIFY(forms::find(QStringLiteral("frmOrderEntry")));
        // Clear keeps the pick-ticket box and empties the grids.
        drive::child<QCheckBox>(form, "chkPickTicket")->setChecked(true);
        drive::click(form, "btnClear");
        QCOMPARE(orders->rowCount(), 0);
        QVERIFY(drive::child<QCheckBox>(form, "chkPickTicket")->isChecked());
        drive::click(form, "btnPrintSearchShort");
        QCOMPARE(prompter_->lastText(), kNoResults);
    }

    void createPurchaseOrder()
    {
        const World w = buildWorld();
        auto* form = forms::open<frmOrderNavigator>();
        auto* orders = drive::child<Grid>(form, "vsfgOrders");
        drive::click(form, "btnFind");
        // No row: nothing opens.
        forms::registerForm(QStringLiteral("frmPurchaseOrderEntry"), [] { return new PurchaseOrderWithCopy; });
        PurchaseOrderWithCopy::copied.clear();
        drive::click(form, "btnCreatePO");
        QVERIFY(!forms::find(QStringLiteral("frmPurchaseOrderEntry")));
        // The order under the cursor, by its ID under "OrderID".
        orders->selectRow(2); // b1
        drive::click(form, "btnCreatePO");
        QVERIFY(forms::find(QStringLiteral("frmPurchaseOrderEntry")));
        QCOMPARE(PurchaseOrderWithCopy::copied, QStringList{QString::number(w.b1)});
        forms::closeAll();
        // A purchase order form without the procedure is only opened, without a failure or a message.
        form = forms::open<frmOrderNavigator>();
        drive::click(form, "btnFind");
        forms::registerForm(QStringLiteral("frmPurchaseOrderEntry"), [] { return new PurchaseOrderWithoutCopy; });
        drive::child<Grid>(form, "vsfgOrders")->selectRow(0);
        drive::click(form, "btnCreatePO");
        // The form without CopySalesOrder must still open, with no message given.
        QVERIFY(qobject_cast<PurchaseOrderWithoutCopy*>(forms::find(QStringLiteral("frmPurchaseOrderEntry"))));
        QVERIFY(prompter_->messages.isEmpty());
        // The program's own purchase order entry answers to the name the browser calls.
        QVERIFY(frmPurchaseOrderEntry::staticMetaObject.indexOfMethod(
                    QMetaObject::normalizedSignature("CopySalesOrder(const QString&)").constData()) >= 0);
    }

    // Prints three document kinds for a1 and b1 and checks the order and counts the recorder saw.
    void printDialog()
    {
        const World w = buildWorld();
        // An empty sales order count falls back to this value, which is why the sales orders print
        // x2.
        gSalesOrderPrintQty = 2;
        db::execute(QStringLiteral("INSERT INTO SODownPayment (OrderID, Amount) VALUES (?, 10), (?, 15)"), {w.a1, w.a1});
        RecordingPrinter printer;
        auto* form = forms::open<frmOrderNavigator>();
        auto* orders = drive::child<Grid>(form, "vsfgOrders");
        drive::child<QCheckBox>(form, "chkShowPaid")->setChecked(true);
        drive::click(form, "btnFind");
        selectRows(orders, {0, 2}); // a1, b1
        // A bad count prints nothing.
        auto* dialog = forms::open<frmOrderPrint>();
        drive::child<QCheckBox>(dialog, "chkSalesOrder")->setChecked(true);
        drive::child<QCheckBox>(dialog, "chkPickTicket")->setChecked(true);
        // A pick ticket count of 0 stops the whole print before any printer choice is offered.
        drive::type(dialog, "txtPickTicketQty", QStringLiteral("0"));
        dialog->btnPrint_Click();
        QCOMPARE(printer.calls, QStringList{});
        drive::type(dialog, "txtPickTicketQty", QStringLiteral("1"));
        drive::type(dialog, "txtSalesOrderQty", QString());
        drive::child<QCheckBox>(dialog, "chkAcknowledgement")->setChecked(true);
        drive::shoot(dialog, QStringLiteral("order-print"));
        drive::shoot(form, QStringLiteral("order-navigator-paid"));
        dialog->btnPrint_Click();
        // Each document after its own printer choice.
        QCOMPARE(printer.calls,
                 (QStringList{"printer setup", "crptSalesOrderReport x2 rows3 SALES ORDER",
                              "printer setup", "crptSalesOrderReport x2 rows1 SALES ORDER",
                              "printer setup", "crptSalesOrderReport x1 rows3 ACKNOWLEDGEMENT",
                              "printer setup", "crptSalesOrderReport x1 rows1 ACKNOWLEDGEMENT",
                              "printer setup", "crptPickTicketReport x1 rows2 PICK TICKET",
                              "printer setup", "crptPickTicketReport x1 rows0 PICK TICKET"}));
        // Printing a pick ticket marks its order as printed.
        QVERIFY(db::flag(db::scalar(QStringLiteral("SELECT PickTicketPrinted FROM Orders WHERE ID = ?"), {w.a1})));
    }

    // Cancelling the printer choice keeps the printer as it was: each pick ticket still prints there, after
    // its own offer of the choice, and is marked printed.
    void printDialogCancelledPrinterChoice()
    {
        const World w = buildWorld();
        RecordingPrinter printer;
        printer.cancelSetup = true;
        auto* form = forms::open<frmOrderNavigator>();
        drive::click(form, "btnFind");
        selectRows(drive::child<Grid>(form, "vsfgOrders"), {0, 2});
        auto* dialog = forms::open<frmOrderPrint>();
        drive::child<QCheckBox>(dialog, "chkPickTicket")->setChecked(true);
        drive::type(dialog, "txtPickTicketQty", QStringLiteral("3"));
        dialog->btnPrint_Click();
        // Two orders with one pick ticket each give four entries: a cancelled choice followed by
        // the ticket, twice, each at 3 copies.
        QCOMPARE(printer.calls.size(), 4);
        QCOMPARE(printer.calls[0], QStringLiteral("printer setup"));
        QVERIFY(printer.calls[1].startsWith(QStringLiteral("crptPickTicketReport x3")));
        QCOMPARE(printer.calls[2], QStringLiteral("printer setup"));
        QVERIFY(printer.calls[3].startsWith(QStringLiteral("crptPickTicketReport x3")));
        QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
        QVERIFY(db::flag(db::scalar(QStringLiteral("SELECT PickTicketPrinted FROM Orders WHERE ID = ?"), {w.a1})));
    }

    // With every print failing, the user is told once for all three kinds of document, not once
    // per document.
    void printDialogTellsAFailureOnce()
    {
        const World w = buildWorld();
        RecordingPrinter printer;
        printer.failWith = QStringLiteral("The printer is stopped.");
        auto* form = forms::open<frmOrderNavigator>();
        drive::click(form, "btnFind");
        selectRows(drive::child<Grid>(form, "vsfgOrders"), {0, 2});
        auto* dialog = forms::open<frmOrderPrint>();
        for (const char* box : {"chkSalesOrder", "chkAcknowledgement", "chkPickTicket"})
            drive::child<QCheckBox>(dialog, box)->setChecked(true);
        dialog->btnPrint_Click();
        QCOMPARE(prompter_->messages.size(), 1);
        QCOMPARE(prompter_->lastText(), QStringLiteral("The printer is stopped."));
        QVERIFY(forms::find(QStringLiteral("frmOrderPrint"))); // kept open for another try
        // The failed pick ticket must leave a1 unmarked.
        QVERIFY(!db::flag(db::scalar(QStringLiteral("SELECT PickTicketPrinted FROM Orders WHERE ID = ?"), {w.a1})));
    }

    void pickTicketDialog()
    {
        const World w = buildWorld();
        auto* dialog = forms::open<frmPickTicketRpt>();
        // An order dated before the access date is not offered, so nothing is chosen and OK asks
        // for a choice.
        dialog->PresetOrder(QString::number(w.old)); // before the access date: not chosen
        QCOMPARE(dialog->cmbOrders->currentIndex(), -1);
        dialog->btnOK_Click();
        QCOMPARE(prompter_->lastText(), QStringLiteral("You must select an Invoice."));
        dialog->PresetOrder(QString::number(w.a1));
        QCOMPARE(dialog->cmbRow->count(), 3);
        // Each line is listed as number, item name and ordered quantity.
        QCOMPARE(dialog->cmbRow->item(0)->text(), QStringLiteral("1 - Twill - 100"));
        drive::shoot(dialog, QStringLiteral("pick-ticket-dialog"));
        // Line 1 removed on another workstation after the lines were listed: the numbers chosen would name
        // other lines, so nothing is shown and the lines are listed again.
        dialog->cmbRow->item(1)->setSelected(true);
        db::execute(QStringLiteral("DELETE FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {w.a1});
        db::execute(QStringLiteral("UPDATE OrderItems SET ItemNumber = ItemNumber - 1 WHERE OrderID = ?"), {w.a1});
        db::execute(QStringLiteral("UPDATE Orders SET LineVersion = LineVersion + 1 WHERE ID = ?"), {w.a1});
        dialog->btnOK_Click();
        QCOMPARE(prompter_->lastTitle(), QStringLiteral("Order Lines Changed"));
        QCOMPARE(dialog->cmbRow->count(), 2);
        QVERIFY(!db::flag(db::scalar(QStringLiteral("SELECT PickTicketPrinted FROM Orders WHERE ID = ?"), {w.a1})));
        drive::shoot(forms::open<frmSalesOrderRpt>(), QStringLiteral("sales-order-dialog"));
        drive::shoot(forms::open<frmSalesOrderBORpt>(), QStringLiteral("back-order-dialog"));
        // The dialog tests the permission; the pick ticket itself leaves it to its callers.
        const auto request = orderdocs::pickTicket(QString::number(w.a1), -1, 1, QString());
        QVERIFY(request.permission.isEmpty());
    }

    void requisitions()
    {
        buildWorld();
        // Each requisition gets one Twill line; the first number holds an apostrophe.
        auto addReq = [](const QString& number) {
            const qint64 id = db::insert(QStringLiteral("INSERT INTO OrderReqs (OrderNumber, Customer, ReqDate, Status, Total) "
                                                        "VALUES (?, 'Alpha', ?, 'Requisition', 10)"),
                                         {number, QDate(2024, 1, 1)});
            db::execute(QStringLiteral("INSERT INTO OrderReqItems (ReqID, ItemNumber, ItemName, Quantity, PriceEach) "
                                       "VALUES (?, 1, 'Twill', 5, 2)"), {id});
            return id;
        };
        const qint64 r1 = addReq(QStringLiteral("R'1"));
        const qint64 r2 = addReq(QStringLiteral("R2"));
        auto* form = forms::open<frmOrderReqNavigator>();
        drive::click(form, "btnDeny");
        QCOMPARE(prompter_->lastText(), req_browse::kNoneSelected);
        // "R'" must match only R'1, the apostrophe taken as text.
        drive::type(form, "txtOrderNumber", QStringLiteral("R'"));
        drive::click(form, "btnFind");
        QCOMPARE(form->vsfgOrders->rowCount(), 1);
        drive::type(form, "txtOrderNumber", QString());
        drive::click(form, "btnFind");
        QCOMPARE(form->vsfgOrders->rowCount(), 2);
        form->vsfgOrders->chooseRow(0);
        drive::shoot(form, QStringLiteral("requisition-navigator"));
        // Settled at another workstation after the grid was loaded: told, nothing written, grid refreshed.
        form->vsfgOrders->selectRow(0);
        // The status changes after the grid was loaded; even with Yes queued, Deny must report
        // kSettledElsewhere, write nothing and show the new status in the reloaded grid.
        db::execute(QStringLiteral("UPDATE OrderReqs SET Status = 'Approved' WHERE ID = ?"), {r1});
        prompter_->answer({true});
        drive::click(form, "btnDeny");
        QCOMPARE(prompter_->lastText(), req_browse::kSettledElsewhere);
        QCOMPARE(db::text(db::scalar(QStringLiteral("SELECT Status FROM OrderReqs WHERE ID = ?"), {r1})), req_browse::kApproved);
        QCOMPARE(form->vsfgOrders->text(0, req_browse::ReqColumn::Status), req_browse::kApproved);
        // The grid's status guard.
        form->vsfgOrders->selectRow(0);
        // R'1 is now Approved, so converting it is refused with kCannotConvertTitle.
        drive::click(form, "cmbConvert");
        QCOMPARE(prompter_->lastTitle(), req_browse::kCannotConvertTitle);
        // Convert fills order entry; closed unsaved, the requisition stays "Requisition".
        form->vsfgOrders->selectRow(1);
        prompter_->answer({true});
        drive::click(form, "cmbConvert");
        // Convert opens order entry; the requisition keeps its status while that order is unsaved.
        QVERIFY(forms::find(QStringLiteral("frmOrderEntry")));
        QCOMPARE(db::text(db::scalar(QStringLiteral("SELECT Status FROM OrderReqs WHERE ID = ?"), {r2})), req_browse::kRequisition);
        // Deny after No changes nothing; after Yes it is denied.
        form->vsfgOrders->selectRow(1);
        // A No answer to Deny leaves the status alone; the later Yes sets it to kDenied.
        prompter_->answer({false});
        drive::click(form, "btnDeny");
        QCOMPARE(db::text(db::scalar(QStringLiteral("SELECT Status FROM OrderReqs WHERE ID = ?"), {r2})), req_browse::kRequisition);
        form->vsfgOrders->selectRow(1);
        prompter_->answer({true});
        drive::click(form, "btnDeny");
        QCOMPARE(db::text(db::scalar(QStringLiteral("SELECT Status FROM OrderReqs WHERE ID = ?"), {r2})), req_browse::kDenied);
    }
};

INVDESK_TEST(OrderBrowseTest)
#include "tst_order_browse.moc"
