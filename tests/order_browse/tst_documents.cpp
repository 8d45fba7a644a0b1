// The papers of one order, rendered to PDF and read back: the sales order and the acknowledgement, the pick
// ticket, the back-order report, the order browser's two listings, the item navigator's open sales orders and
// the invoice of a direct sale. The order has a discount, tax, freight, two lines (one of an item with a bin
// location), a line shipped in two shipments and a down payment; the totals are checked against figures worked
// out by hand. The order documents write none of the company's lines, and a printed one offers the printer
// choice first; the company's header lines of the listings leave out the separators of parts the settings leave
// empty.

#include "Db.h"
#include "Forms.h"
#include "Values.h"
#include "ItemReports.h"
#include "MainMod.h"
#include "OrderDocuments.h"
#include "OrdersFixture.h"
#include "PromptedTest.h"
#include "Report.h"
#include "ReportFrame.h"
#include "ReportPrinting.h"
#include "ShipmentDocuments.h"
#include "ShippingFixture.h"
#include "TestDb.h"
#include "Viewer.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// A printer that keeps each printed report as a PDF file (and a copy for looking at, when pictures are
// asked for), and records the printer choice offered before it.
class PdfPrinter : public report::PrintService {
public:
    PdfPrinter() { report::setPrintService(this); }
    ~PdfPrinter() override { report::setPrintService(nullptr); }
    bool setup() override
    {
        calls << QStringLiteral("printer setup");
        return !cancelSetup;
    }
    void print(const report::Report& r, int copies) override
    {
        const QString path = dir.filePath(QStringLiteral("%1-%2.pdf").arg(r.name()).arg(pdfs.size()));
        r.writePdf(path);
        pdfs << path;
        names << QStringLiteral("%1 x%2").arg(r.name()).arg(copies);
        calls << names.last();
        const QString keep = qEnvironmentVariable("INVDESK_SCREENSHOTS");
        if (!keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(QFileInfo(path).fileName()));
    }
    bool printWithDialog(const report::Report&, QWidget*) override { return false; }

    // The text of the last document printed, blanks and line ends made one blank.
    QString lastText() const
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfs.last(), QStringLiteral("-")});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }

    QTemporaryDir dir;
    QStringList pdfs;
    QStringList names;          // the documents printed: "LAYOUT xCOPIES"
    QStringList calls;          // the printer choices and the documents, in the order asked
    bool cancelSetup = false;   // the user cancels the printer choice
};

// Prints a request and reads its text back.
QString printed(PdfPrinter& printer, report::Request r)
{
    r.output = report::Output::Print;
    r.copies = 1;
    if (!report::run(r))
        return QStringLiteral("(not printed)");
    return printer.lastText();
}

#define EXPECT_IN(text, expected)                                                                                        \
    for (const QString& e : expected)                                                                                    \
    QVERIFY2(text.contains(e), qPrintable(QStringLiteral("\"%1\" not in: %2").arg(e, text)))

#define EXPECT_NOT_IN(text, unexpected)                                                                                  \
    for (const QString& e : unexpected)                                                                                  \
    QVERIFY2(!text.contains(e), qPrintable(QStringLiteral("\"%1\" in: %2").arg(e, text)))

struct Fixture {
    qint64 order = 0;
    qint64 first = 0;  // shipment of 100 yards of Twill and 20 of Canvas
    qint64 second = 0; // shipment of 50 yards of Twill
};

// The order of the shipping fixture: Twill 300 yards at $4.00 (bin A-12) and Canvas 50 yards at $10.00,
// discount 10 %, tax 5 %, freight $20.00: subtotal $1,700.00, discount $170.00, tax 5 % of $1,550.00 =
// $77.50, total $1,627.50; a down payment of $100.00. Twill shipped 100 and then 50 yards, Canvas 20.
Fixture buildOrder()
{
    Fixture f;
    shipfix::addStandardRows();
    const int rep = testdb::loginAs(QStringLiteral("Rita Reyes"), QStringLiteral("Sales Rep"));
    testdb::loginAs(QStringLiteral("ann"));
    db::execute(QStringLiteral("UPDATE Item SET BinLocation = 'A-12' WHERE Name = 'Twill'"));
    // The shipments below type their yards: Twill is kept without rolls here (a roll item ships only its rolls).
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 1 WHERE Name = 'Twill'"));
    db::execute(QStringLiteral("UPDATE Customer SET Zone = 'Coastal', Phone = '910-555-0100', Address2 = 'Suite 4' "
                               "WHERE Name = ?"),
                {shipfix::kCustomer});
    f.order = shipfix::addOrder();
    db::execute(QStringLiteral("UPDATE Orders SET SalesRep = ?, FreightTerms = 'Prepaid', EnteredBy = 'ann', "
                               "DateAdded = ?, RequestedShipDate = ?, RequestedDeliveryDate = '11/9/2026', "
                               "ETA = '11/20/2026', BillToPhone = '910-555-0101', ShipToPhone = '910-555-0102', "
                               "ShipToFax = '910-555-0103', ProductCategory = 'Upholstery' WHERE ID = ?"),
                {rep, QDate(2026, 11, 3), QDate(2026, 11, 5), f.order});
    shipfix::addDownPayment(f.order, 100);
    shipping::ShipmentDraft d = shipfix::startShipment(f.order);
    d.header.shipDate = QDate(2026, 11, 6);
    d.header.trackNumber = QStringLiteral("1Z-FIRST");
    shipfix::typeRolls(d, 1, 1, 100);
    shipfix::typeRolls(d, 2, 1, 20);
    f.first = shipfix::save(d);
    d = shipfix::startShipment(f.order);
    d.header.shipDate = QDate(2026, 11, 7);
    d.header.trackNumber = QStringLiteral("1Z-SECOND");
    shipfix::typeRolls(d, 1, 1, 50);
    f.second = shipfix::save(d);
    // The second shipment went to another dock of the customer.
    db::execute(QStringLiteral("UPDATE Shipment SET ShipToAddress1 = '12 Quay Road' WHERE ID = ?"), {f.second});
    return f;
}

QString id(qint64 n)
{
    return QString::number(n);
}

// An order document run as its callers run it, 2 copies when printed; true when it was previewed or printed.
bool runDocument(const QString& document, const QString& order, int previewFlag)
{
    if (document == QLatin1String("sales order")) {
        QString title;
        return PrintSalesOrder(order, 2, previewFlag, title);
    }
    if (document == QLatin1String("acknowledgement")) {
        QString title = QStringLiteral("ACKNOWLEDGEMENT");
        return PrintSalesOrder(order, 2, previewFlag, title);
    }
    if (document == QLatin1String("pick ticket"))
        return PrintPickTicket(order, previewFlag, 2);
    if (document == QLatin1String("pick ticket of chosen lines"))
        return PrintPickTicketForOrder(order, previewFlag, 2, QStringLiteral("1,2"));
    ShowSalesOrderBOReport(order);
    return true;
}

bool pickTicketMarked(qint64 order)
{
    return db::flag(db::scalar(QStringLiteral("SELECT PickTicketPrinted FROM Orders WHERE ID = ?"), {order}));
}

// The report the viewer window shows, or nullptr.
std::shared_ptr<const report::Report> shown()
{
    auto* viewer = forms::find<Viewer>();
    return viewer ? viewer->report() : nullptr;
}

} // namespace

class OrderDocumentsTest : public PromptedTest {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
    }
    void init()
    {
        PromptedTest::init();
        gCompanyName = QStringLiteral("Carolina Textile Supply");
        gCompanyAddress1 = QStringLiteral("400 Loom Street");
        gCompanyCity = QStringLiteral("Charlotte");
        gCompanyState = QStringLiteral("NC");
        gCompanyZip = QStringLiteral("28202");
        gCompanyPhone = QStringLiteral("(704) 555-0199");
        gCompanyWebsite = QStringLiteral("www.carolinatextile.example");
        gSalesOrderFooter = QStringLiteral("Prices firm for 30 days.");
        gAcknowledgementFooter = QStringLiteral("Please check this acknowledgement.");
    }

    void salesOrderAddsUpAndAcknowledgementLeavesTheMemoOut()
    {
        const Fixture f = buildOrder();
        PdfPrinter printer;
        const QString so = printed(printer, orderdocs::salesOrder(id(f.order), 1, 0, QString()));
        EXPECT_IN(so, (QStringList{
                          QStringLiteral("SALES ORDER"),
                          // The sold-to block is the customer as the customer list holds it.
                          QStringLiteral("Sold To"), QStringLiteral("5 Harbor Way"), QStringLiteral("Suite 4"),
                          QStringLiteral("910-555-0100"), QStringLiteral("Bill To"), QStringLiteral("Ship To"),
                          QStringLiteral("77 Mill Lane"), QStringLiteral("Sales Rep: Rita Reyes"),
                          QStringLiteral("Ship Date: 11/7/2026"), QStringLiteral("ETA: 11/20/2026"),
                          QStringLiteral("Sales Type: Regular"), QStringLiteral("FOB: Charlotte"),
                          QStringLiteral("Twill 60in 300.00 $4.00 $1,200.00"), QStringLiteral("Canvas 60in 50.00 $10.00 $500.00"),
                          QStringLiteral("Sub Total $1,700.00"), QStringLiteral("Discount (10%) ($170.00)"),
                          QStringLiteral("Freight $20.00"), QStringLiteral("Misc. $0.00"), QStringLiteral("Tax (5%) $77.50"),
                          QStringLiteral("Total $1,627.50"), QStringLiteral("Down Payment $100.00"),
                          QStringLiteral("Memo"), QStringLiteral("Dock 3"), gSalesOrderFooter}));
        EXPECT_NOT_IN(so, (QStringList{gCompanyName}));

        const QString ack = printed(printer, orderdocs::salesOrder(id(f.order), 1, 0, QStringLiteral("ACKNOWLEDGEMENT")));
        EXPECT_IN(ack, (QStringList{QStringLiteral("ACKNOWLEDGEMENT"), QStringLiteral("Sub Total $1,700.00"),
                                    QStringLiteral("Tax (5%) $77.50"), QStringLiteral("Total $1,627.50"),
                                    QStringLiteral("Down Payment $100.00"), gAcknowledgementFooter}));
        EXPECT_NOT_IN(ack, (QStringList{QStringLiteral("Dock 3"), QStringLiteral("Memo"), QStringLiteral("SALES ORDER"),
                                        gSalesOrderFooter}));
    }

    void pickTicketShowsWhereToPickAndWhatShipped()
    {
        const Fixture f = buildOrder();
        // What the line holds as shipped is not what the page reads: the shipments are summed.
        db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = 999 WHERE OrderID = ?"), {f.order});
        PdfPrinter printer;
        const QString text = printed(printer, orderdocs::pickTicket(id(f.order), 0, 1, QString()));
        EXPECT_IN(text, (QStringList{QStringLiteral("PICK TICKET"), QStringLiteral("Bin"),
                                     QStringLiteral("Twill 60in A-12 300.00 150.00"), QStringLiteral("Canvas 60in 50.00 20.00"),
                                     QStringLiteral("Freight Terms: Prepaid"), QStringLiteral("Entered By: ann"),
                                     QStringLiteral("Date Added: 11/3/2026"), QStringLiteral("Sold To"),
                                     QStringLiteral("Dock 3")}));
        EXPECT_NOT_IN(text, (QStringList{QStringLiteral("999")}));

        // A line not shipped at all shows nothing shipped; the chosen-lines form prints only those lines.
        const QString one = printed(printer, orderdocs::pickTicket(id(f.order), 0, 1, QStringLiteral("2")));
        EXPECT_IN(one, (QStringList{QStringLiteral("Canvas 60in 50.00 20.00")}));
        EXPECT_NOT_IN(one, (QStringList{QStringLiteral("A-12")}));
    }

    void backOrderReportSumsTheShipments()
    {
        const Fixture f = buildOrder();
        db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = 0 WHERE OrderID = ?"), {f.order});
        PdfPrinter printer;
        const QString text = printed(printer, orderdocs::backOrder(id(f.order)));
        EXPECT_IN(text, (QStringList{QStringLiteral("Twill 60in 300.00 150.00 150.00"),
                                     QStringLiteral("Canvas 60in 50.00 20.00 30.00"),
                                     QStringLiteral("Totals 350.00 170.00 180.00")}));
    }

    void printedDocumentsOfferThePrinterChoiceFirst_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("previewFlag");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("layout");
        const std::pair<const char*, const char*> documents[] = {
            {"sales order", "crptSalesOrderReport"},
            {"acknowledgement", "crptSalesOrderReport"},
            {"pick ticket", "crptPickTicketReport"},
            {"pick ticket of chosen lines", "crptPickTicketReport"}};
        for (const auto& [document, layout] : documents) {
            QTest::addRow("%s printed", document) << document << 0 << false << layout;
            QTest::addRow("%s, printer choice cancelled", document) << document << 0 << true << layout;
        }
        QTest::newRow("sales order previewed") << "sales order" << -1 << true << "crptSalesOrderReport";
        QTest::newRow("pick ticket previewed") << "pick ticket" << 1 << true << "crptPickTicketReport";
        // The back-order report only previews, whatever its caller wanted.
        QTest::newRow("back-order report") << "back-order report" << 0 << true << "crptSalesOrderBOReport";
    }

    // A printed order document offers the printer choice first, once, and is printed after it; a previewed one
    // never offers it. A cancelled choice keeps the printer as it was: the document prints there.
    void printedDocumentsOfferThePrinterChoiceFirst()
    {
        QFETCH(QString, document);
        QFETCH(int, previewFlag);
        QFETCH(bool, cancel);
        QFETCH(QString, layout);
        const Fixture f = buildOrder();
        PdfPrinter printer;
        printer.cancelSetup = cancel;
        const bool ran = runDocument(document, id(f.order), previewFlag);
        QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
        const bool previewed = previewFlag != 0 || document == QLatin1String("back-order report");
        if (previewed) {
            QVERIFY(ran);
            QCOMPARE(printer.calls, QStringList{});
            QVERIFY(shown());
            QCOMPARE(shown()->name(), layout);
        } else {
            QVERIFY(ran);
            QCOMPARE(printer.calls, (QStringList{QStringLiteral("printer setup"), layout + QStringLiteral(" x2")}));
            QVERIFY(!shown());
        }
        if (document.startsWith(QLatin1String("pick ticket")))
            QVERIFY(pickTicketMarked(f.order));
    }

    void orderDocumentsWriteNoCompanyLines_data()
    {
        QTest::addColumn<QString>("document");
        for (const char* document :
             {"sales order", "acknowledgement", "pick ticket", "pick ticket of chosen lines", "back-order report"})
            QTest::newRow(document) << QString::fromLatin1(document);
    }

    // The order documents show what their rows and footer carry: none of the company's lines.
    void orderDocumentsWriteNoCompanyLines()
    {
        QFETCH(QString, document);
        const Fixture f = buildOrder();
        QVERIFY(runDocument(document, id(f.order), -1));
        const auto report = shown();
        QVERIFY(report);
        for (const QString& name : report::companyLineObjects())
            if (report->hasObject(name))
                QCOMPARE(report->text(name), QString());
        QStringList pages;
        for (int p = 0; p < report->pageCount(); ++p)
            pages << report->pageText(p);
        const QString text = pages.join(QLatin1Char(' ')).simplified();
        QVERIFY2(text.contains(QStringLiteral("Harbor Upholstery")), qPrintable(text));
        EXPECT_NOT_IN(text, (QStringList{gCompanyName, gCompanyAddress1, gCompanyZip, gCompanyPhone, gCompanyWebsite}));
    }

    // The callers test the permissions: the documents themselves print for a user who holds none, as the item
    // navigator's "Print PT" does for anyone who may open the navigator.
    void documentsLeaveThePermissionToTheirCallers()
    {
        const Fixture f = buildOrder();
        testdb::loginAs(QStringLiteral("walt"), QStringLiteral("Warehouse"));
        PdfPrinter printer;
        PrintPickTicketFromNavigator(id(f.order));
        QString title;
        QVERIFY(PrintSalesOrder(id(f.order), 1, 0, title));
        QCOMPARE(printer.names,
                 (QStringList{QStringLiteral("crptPickTicketReport x1"), QStringLiteral("crptSalesOrderReport x1")}));
        QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
        QVERIFY(db::flag(db::scalar(QStringLiteral("SELECT PickTicketPrinted FROM Orders WHERE ID = ?"), {f.order})));
    }

    void orderBrowserListings()
    {
        const Fixture f = buildOrder();
        PdfPrinter printer;
        const QString lng = printed(printer, orderdocs::orderNav(false, shipfix::kCustomer, QString(), QString(), QString(),
                                                                 QString(), 0, {}, {}, QString(), QString(), QString()));
        EXPECT_IN(lng, (QStringList{
                           QStringLiteral("Carolina Textile Supply"), QStringLiteral("Harbor Upholstery"),
                           QStringLiteral("Order: SO-"), QStringLiteral("Ordered: 11/2/2026"), QStringLiteral("Shipped: 11/7/2026"),
                           QStringLiteral("Status:"), QStringLiteral("Zone: Coastal"), QStringLiteral("Total: $1,627.50"),
                           QStringLiteral("Harbor Upholstery Plant"), QStringLiteral("77 Mill Lane"),
                           QStringLiteral("Wilmington, NC 28401"), QStringLiteral("Phone: 910-555-0102 Fax: 910-555-0103"),
                           QStringLiteral("1 Twill VP-T Twill 60in Fabric 300.00 150.00 $4.00 $1,200.00 0.50 150.00"),
                           QStringLiteral("2 Canvas VP-C Canvas 60in Fabric 50.00 20.00 $10.00 $500.00 1.00 50.00"),
                           QStringLiteral("Lines total $1,700.00 200.00"), QStringLiteral("Order lines: 2")}));
        // The company's telephone line is not part of the listings' header.
        EXPECT_NOT_IN(lng, (QStringList{QStringLiteral("(704) 555-0199")}));

        const QString shrt = printed(printer, orderdocs::orderNav(true, shipfix::kCustomer, QString(), QString(), QString(),
                                                                  QString(), 0, {}, {}, QString(), QString(), QString()));
        EXPECT_IN(shrt, (QStringList{
                            QStringLiteral("Req. Ship: 11/5/2026"), QStringLiteral("Req. Delivery: 11/9/2026"),
                            QStringLiteral("ETA: 11/20/2026"), QStringLiteral("Category: Upholstery"),
                            QStringLiteral("Zone: Coastal"), QStringLiteral("Total: $1,627.50"),
                            id(f.first) + QStringLiteral(" 11/6/2026 1Z-FIRST Harbor Upholstery Plant"),
                            id(f.second) + QStringLiteral(" 11/7/2026 1Z-SECOND Harbor Upholstery Plant"),
                            QStringLiteral("12 Quay Road"), QStringLiteral("Rows: 2")}));
    }

    void itemNavigatorOpenSalesOrders()
    {
        const Fixture f = buildOrder();
        PdfPrinter printer;
        const QString text = printed(printer, inquiry::itemNavSalesOrders(shipfix::itemId(QStringLiteral("Twill")),
                                                                          QStringLiteral("Twill")));
        const QString number = shipfix::value(QStringLiteral("SELECT OrderNumber FROM Orders WHERE ID = ?"), {f.order});
        EXPECT_IN(text, (QStringList{QStringLiteral("Open Sales Orders by Item"), QStringLiteral("Phone"),
                                     QStringLiteral("ETA"), QStringLiteral("Terms"), QStringLiteral("Sales Rep"),
                                     number + QStringLiteral(" Harbor Upholstery 910-555-0101 11/2/2026 11/5/2026 "
                                                             "11/20/2026 Net 30 Rita Reyes"),
                                     QStringLiteral("Partially Shipped $1,627.50 150.00"), QStringLiteral("Open lines: 1"),
                                     QStringLiteral("Total Open: 150.00")}));
    }

    // The first shipment's invoice: 100 yards of Twill and 20 of Canvas, $600.00, less 10 %, the order's freight
    // and 5 % tax, with the down payment applied; its packing slip and the second shipment's.
    void invoiceAndPackingSlipOfAPartialShipment()
    {
        const Fixture f = buildOrder();
        db::execute(QStringLiteral("UPDATE Orders SET InvoiceMemo = 'Deliver to the rear dock' WHERE ID = ?"), {f.order});
        const QString invoice = shipfix::value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {f.first});
        const QString number = shipfix::value(QStringLiteral("SELECT OrderNumber FROM Orders WHERE ID = ?"), {f.order});
        const double freight = db::number(db::scalar(QStringLiteral("SELECT Freight FROM Invoice WHERE ID = ?"),
                                                     {invoice.toLongLong()}));
        const double misc = db::number(db::scalar(QStringLiteral("SELECT Miscellaneous FROM Invoice WHERE ID = ?"),
                                                  {invoice.toLongLong()}));
        const double tax = std::round((600 - 60 + freight + misc) * 5) / 100;
        const double total = 600 - 60 + freight + misc + tax;
        const auto money = [](double v) { return QStringLiteral("$") + QLocale(QLocale::English).toString(v, 'f', 2); };
        PdfPrinter printer;
        const QString text = printed(printer, documents::invoice(invoice, 0, 1, -1));
        EXPECT_IN(text, (QStringList{
                            QStringLiteral("INVOICE"), QStringLiteral("Customer Harbor Upholstery"),
                            QStringLiteral("Order # ") + number, QStringLiteral("Order Date 11/2/2026"),
                            QStringLiteral("Ship Date 11/6/2026"), QStringLiteral("Tracking # 1Z-FIRST"),
                            QStringLiteral("FOB Charlotte"), QStringLiteral("Freight Terms Prepaid"),
                            QStringLiteral("Sales Rep Rita Reyes"), QStringLiteral("910-555-0101"),
                            QStringLiteral("910-555-0102"), QStringLiteral("Twill Twill 60in 300 100 150 $4.00 $400.00"),
                            QStringLiteral("Subtotal $600.00"), QStringLiteral("Discount (10%) ($60.00)"),
                            QStringLiteral("Freight ") + money(freight), QStringLiteral("Tax (5%) ") + money(tax),
                            QStringLiteral("Total ") + money(total), QStringLiteral("Check:1042 $100.00"),
                            QStringLiteral("Balance Due ") + money(total - 100), QStringLiteral("Dock 3"),
                            QStringLiteral("Deliver to the rear dock")}));

        const QString slip = printed(printer, documents::packingSlip(id(f.second), 0, 1));
        EXPECT_IN(slip, (QStringList{QStringLiteral("PACKING SLIP"), QStringLiteral("Shipment # ") + id(f.second),
                                     QStringLiteral("Order # ") + number, QStringLiteral("Tracking # 1Z-SECOND"),
                                     QStringLiteral("FOB Charlotte"), QStringLiteral("Sales Rep Rita Reyes"),
                                     QStringLiteral("12 Quay Road"), QStringLiteral("910-555-0102"),
                                     QStringLiteral("Twill Twill 60in 300 1 50 50"), QStringLiteral("Totals 1 50")}));
        EXPECT_NOT_IN(slip, (QStringList{QStringLiteral("Canvas")}));

        // One bill of lading for both shipments: the order once, both invoices, the freight payer in full, the
        // yards and the weight of the goods.
        db::execute(QStringLiteral("UPDATE Orders SET TPBillTo = 'Freight Payer Inc', TPPhone = '704-555-0150', "
                                   "TPFax = '704-555-0151' WHERE ID = ?"),
                    {f.order});
        const QString second = shipfix::value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {f.second});
        const QString bol = printed(printer, documents::billOfLading(id(f.first) + QStringLiteral(",") + id(f.second), 0, 1));
        EXPECT_IN(bol, (QStringList{QStringLiteral("BILL OF LADING"), QStringLiteral("Orders ") + number,
                                    QStringLiteral("Invoices ") + invoice + QStringLiteral("/") + second,
                                    QStringLiteral("Freight Terms Prepaid"), QStringLiteral("Freight Payer Inc"),
                                    QStringLiteral("Phone: 704-555-0150 Fax: 704-555-0151"),
                                    // 150 yards of Twill at 0.5 and 20 of Canvas at 1.
                                    QStringLiteral("Goods Weight 95.00"), QStringLiteral("Totals 3 170")}));
    }

    // An order taken without the customer's order number (a counter sale, as a rule) names itself on its
    // invoice by its ID.
    void directSaleInvoiceNamesItsOrder()
    {
        ordfix::addStandardRows();
        orders::OrderDraft d = ordfix::freshOrder();
        d.header.freight = QStringLiteral("20");
        d.header.discountPercent = QStringLiteral("10");
        d.header.taxPercent = QStringLiteral("5");
        QVERIFY(ordfix::addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
        d.header.directSale = true;
        d.header.payment = QStringLiteral("50");
        d.header.paymentType = QStringLiteral("Cash");
        const qint64 order = ordfix::save(d);
        const QString invoice = ordfix::value(QStringLiteral("SELECT ID FROM Invoice WHERE OrderID = ?"), {order});
        QVERIFY(!invoice.isEmpty());
        PdfPrinter printer;
        const QString text = printed(printer, documents::invoice(invoice, 0, 1, -1));
        // $100.00 less $10.00, plus $20.00; tax 5 % of $110.00.
        EXPECT_IN(text, (QStringList{QStringLiteral("Order # ") + id(order), QStringLiteral("Subtotal $100.00"),
                                     QStringLiteral("Discount (10%) ($10.00)"), QStringLiteral("Tax (5%) $5.50"),
                                     QStringLiteral("Total $115.50"), QStringLiteral("Cash: $50.00")}));

        // With the customer's order number, that number.
        db::execute(QStringLiteral("UPDATE Orders SET OrderNumber = 'PO-77' WHERE ID = ?"), {order});
        EXPECT_IN(printed(printer, documents::invoice(invoice, 0, 1, -1)), (QStringList{QStringLiteral("Order # PO-77")}));
    }

    void companyLinesLeaveOutEmptyParts_data()
    {
        QTest::addColumn<QStringList>("settings"); // city, state, zip, phone, website
        QTest::addColumn<QString>("cityLine");
        QTest::addColumn<QString>("contactLine");
        QTest::newRow("all") << QStringList{"Charlotte", "NC", "28202", "(704) 555-0199", "www.example.com"}
                             << "Charlotte, NC  28202" << "(704) 555-0199  *  www.example.com";
        QTest::newRow("no city") << QStringList{"", "NC", "28202", "(704) 555-0199", ""} << "NC  28202"
                                 << "(704) 555-0199";
        QTest::newRow("city only") << QStringList{"Charlotte", "", "", "", "www.example.com"} << "Charlotte"
                                   << "www.example.com";
        QTest::newRow("city and zip") << QStringList{"Charlotte", "", "28202", "", ""} << "Charlotte  28202" << "";
        QTest::newRow("new database") << QStringList{"", "", "", "", ""} << "" << "";
    }
    void companyLinesLeaveOutEmptyParts()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, cityLine);
        QFETCH(QString, contactLine);
        gCompanyCity = settings[0];
        gCompanyState = settings[1];
        gCompanyZip = settings[2];
        gCompanyPhone = settings[3];
        gCompanyWebsite = settings[4];
        const QStringList lines = report::companyLines();
        QCOMPARE(lines.value(2), cityLine);
        QCOMPARE(lines.value(3), contactLine);
    }

    // On a new database the company's header over the order browser's listing shows no stray separators.
    void headerOfANewCompanyHasNoStrayMarks()
    {
        buildOrder();
        gCompanyCity.clear();
        gCompanyState.clear();
        gCompanyZip.clear();
        gCompanyPhone.clear();
        gCompanyWebsite.clear();
        PdfPrinter printer;
        const QString text = printed(printer, orderdocs::orderNav(false, shipfix::kCustomer, QString(), QString(), QString(),
                                                                  QString(), 0, {}, {}, QString(), QString(), QString()));
        QVERIFY2(text.startsWith(QStringLiteral("Carolina Textile Supply 400 Loom Street Sales Orders")), qPrintable(text));
    }
};

INVDESK_TEST(OrderDocumentsTest)
#include "tst_documents.moc"
