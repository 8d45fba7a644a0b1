// The documents and labels of the program's own screens printed on the test print server: a shipment's
// invoice of three pages with its copy count reaches the documents printer as one job of collated copies that
// holds the invoice's text; a copy count of 0 prints nothing; a stopped or missing printer is told and the
// invoice is not marked printed. A pick ticket of 2 copies likewise, after the printer setup; a pick ticket the
// printer cannot print is told and not marked printed, a cancelled setup prints on the printer chosen before, and the setup offers
// the default printer when the one chosen before is gone. Purchase order entry's "Print Roll Labels" opens roll
// creation, whose labels reach the raw label queue byte for byte; a stopped or missing label queue is told, and
// the form carries on as it was. Purchase order entry's save prints the receipt on the default printer; order
// entry's direct sale prints its invoice with the company's copy count after the printer setup. A customer's
// statement printed straight to the default printer holds the customer's invoice.

#include "CurrencyBox.h"
#include "Db.h"
#include "DocumentPrinting.h"
#include "FieldDefFile.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "Helpers.h"
#include "MainMod.h"
#include "OrderDocuments.h"
#include "OrdersFixture.h"
#include "PrintQueue.h"
#include "PrintTestSupport.h"
#include "PurchaseOrderRollLabels.h"
#include "ReceivablesReports.h"
#include "RegisterOrders.h"
#include "RegisterPurchasing.h"
#include "RegisterRolls.h"
#include "RollLabel.h"
#include "RollsText.h"
#include "Report.h"
#include "ReportView.h"
#include "ScriptedPrompter.h"
#include "ShipmentDocuments.h"
#include "ShippingFixture.h"
#include "StatementWork.h"
#include "TestDb.h"
#include "Values.h"
#include "Viewer.h"
#include "frmOrderEntry.h"
#include "frmPrintRollLabelFromPO.h"
#include "frmPurchaseOrderEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QtTest>

using namespace printing;
using namespace printtest;

namespace {

const QString kStopped = QStringLiteral("invdesk-stopped");
const QString kMissing = QStringLiteral("invdesk-no-such-printer");
const QString kLabels = QStringLiteral("invdesk-labels");

// Lines enough for an invoice of three pages.
constexpr int kInvoiceLines = 85;

void setCompany()
{
    gCompanyName = QStringLiteral("Carolina Textile Supply");
    gCompanyAddress1 = QStringLiteral("400 Loom Street");
    gCompanyCity = QStringLiteral("Charlotte");
    gCompanyState = QStringLiteral("NC");
    gCompanyZip = QStringLiteral("28202");
    gInvoiceFooter = QStringLiteral("Thank you for your business.");
}

// The one job the printing put on the queue since `before`: it asks for `copies` copies (made by the queue as
// whole sets, collated, when more than one), and the queue completes it.
void checkCompletedJob(const QString& queue, const QList<int>& before, int copies)
{
    const int id = newJob(queue, before);
    QVERIFY(id > 0);
    QCOMPARE(jobInfo(id).copies, copies);
    if (copies > 1)
        QCOMPARE(jobInfo(id).documentHandling, QStringLiteral("separate-documents-collated-copies"));
    QVERIFY(waitFinished(id));
    QCOMPARE(jobInfo(id).state, JobInfo::State::Completed);
}

// The printers of this run that cannot print, and what the user is told of each.
void printersThatCannotPrint()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("message");
    QTest::newRow("stopped") << kStopped << stoppedText(kStopped, QStringLiteral("Out of paper"));
    QTest::newRow("missing") << kMissing << notFoundText(kMissing);
}

// A shipment of an order of lines of Canvas, one yard each; returns its invoice number.
QString shipLines(int count)
{
    shipfix::addStandardRows();
    QList<shipfix::Line> lines;
    for (int i = 0; i < count; ++i)
        lines << shipfix::Line{QStringLiteral("Canvas"), 2};
    const qint64 order = shipfix::addOrder(lines);
    shipping::ShipmentDraft d = shipfix::startShipment(order);
    for (int line = 1; line <= count; ++line)
        shipfix::typeRolls(d, line, 1, 1);
    const qint64 shipment = shipfix::save(d);
    return shipfix::value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {shipment});
}

QString pickTicketPrinted(qint64 order)
{
    return shipfix::value(QStringLiteral("SELECT COALESCE(PickTicketPrinted, 0) FROM Orders WHERE ID = ?"), {order});
}

QString invoicePrinted(const QString& invoice)
{
    return shipfix::value(QStringLiteral("SELECT COALESCE(Printed, 0) FROM Invoice WHERE ID = ?"), {invoice.toLongLong()});
}

// A vendor, a location and a roll item of `yardsPerRoll`, and a purchase order of one line of it to Main.
qint64 addPurchaseOrder(const QString& item, double yardsPerRoll, double yards)
{
    testdb::loginAs(QStringLiteral("ann"));
    db::execute(QStringLiteral("INSERT INTO Vendor (Name) VALUES ('Acme Mills')"));
    db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES ('Fabric')"));
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES ('Main', 0)"));
    const qint64 itemId = db::insert(
        QStringLiteral("INSERT INTO Item (Name, Category, Vendor, VendorPartNumber, Description, YardsPerRoll, Inactive, "
                       "NonRoll, NonInventory, Discontinued) VALUES (?, 'Fabric', 'Acme Mills', 'VP-1', ?, ?, 0, 0, 0, 0)"),
        {item, item + QStringLiteral(" 60in"), yardsPerRoll});
    const qint64 po = db::insert(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status, PODate, ShipToLocation) "
                                                "VALUES ('Acme Mills', 'Open', ?, 'Main')"),
                                 {QDate::currentDate()}, QStringLiteral("PO"));
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item, ItemName, Quantity, Received, "
                               "PriceEach, WeightEach) VALUES (?, 1, ?, ?, ?, 0, 2.25, 0.5)"),
                {po, itemId, item, yards});
    return po;
}

QString text(QWidget* form, const char* box)
{
    return drive::child<QLineEdit>(form, box)->text();
}

} // namespace

class DocumentJobsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void invoicePrintsAsOneJobOfCollatedCopies();
    void invoiceOfNoCopiesPrintsNothing_data();
    void invoiceOfNoCopiesPrintsNothing();
    void invoiceOnAPrinterThatCannotPrint_data();
    void invoiceOnAPrinterThatCannotPrint();
    void invoiceFromTheViewerWithTwoCopies();
    void shipmentDocumentsCarryNoCompanyLines_data();
    void shipmentDocumentsCarryNoCompanyLines();
    void viewerOnAStoppedPrinter();
    void pickTicketPrintsAsOneJobOfCollatedCopies();
    void pickTicketOnAPrinterThatCannotPrint_data();
    void pickTicketOnAPrinterThatCannotPrint();
    void pickTicketAfterItsPrinterWentAway();
    void pickTicketPrinterSetupCancelled();
    void rollLabelsFromPurchaseOrderEntry();
    void rollLabelOnAQueueThatCannotPrint_data();
    void rollLabelOnAQueueThatCannotPrint();
    void receiptPrintsOnTheDefaultPrinterAfterTheSave_data();
    void receiptPrintsOnTheDefaultPrinterAfterTheSave();
    void directSaleInvoiceAfterThePrinterSetup();
    void statementPrintsOnTheDefaultPrinter();

private:
    // Purchase order entry showing a stored purchase order of one line of a roll item named for this run.
    frmPurchaseOrderEntry* openPurchaseOrder(qint64* po);

    DocumentsQueue documents_{QStringLiteral("documents")};
    std::unique_ptr<ScriptedPrompter> prompter_;
    QString item_; // a roll item whose name marks this run's labels
};

void DocumentJobsTest::initTestCase()
{
    QVERIFY2(documents_.create(), qPrintable(documents_.name()));
    RegisterOrders();
    RegisterPurchasing();
    RegisterRolls();
    ConnectRollLabelsToPurchaseOrders();
    item_ = QStringLiteral("Run %1 %2").arg(QCoreApplication::applicationPid()).arg(testdb::engineName().left(2));
}

void DocumentJobsTest::init()
{
    testdb::reset();
    choosePrinter({});
    setCompany();
    prompter_ = std::make_unique<ScriptedPrompter>();
}

void DocumentJobsTest::cleanup()
{
    forms::closeAll();
    prompter_.reset();
}

void DocumentJobsTest::invoicePrintsAsOneJobOfCollatedCopies()
{
    const QString invoice = shipLines(kInvoiceLines);
    const QList<int> before = jobs(documents_.name());
    // As shipment entry and the invoice dialogs print it: the copy count given, no printer setup.
    PrintInvoice(invoice, 0, 2, -1);
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));

    checkCompletedJob(documents_.name(), before, 2);
    if (QTest::currentTestFailed())
        return;

    // The queue made the copies: the invoice's three pages twice, as two whole sets.
    const QString out = documents_.output();
    QCOMPARE(pdfPages(out), 6);
    const QString first = pdfText(out, 1);
    for (const QString& expected : {QStringLiteral("INVOICE"), QStringLiteral("Invoice # ") + invoice,
                                    QStringLiteral("Harbor Upholstery Plant"), QStringLiteral("Canvas")})
        QVERIFY2(first.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + first));
    const QString last = pdfText(out, 3);
    for (const QString& expected : {QStringLiteral("Total"), QStringLiteral("Net 30"), gInvoiceFooter})
        QVERIFY2(last.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + last));
    for (int page = 1; page <= 3; ++page)
        QCOMPARE(pdfText(out, 3 + page), pdfText(out, page));
    QCOMPARE(invoicePrinted(invoice), QStringLiteral("1"));
}

void DocumentJobsTest::invoiceOfNoCopiesPrintsNothing_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("0 copies") << 0;
    QTest::newRow("-2 copies") << -2;
}

void DocumentJobsTest::invoiceOfNoCopiesPrintsNothing()
{
    QFETCH(int, copies);
    const QString invoice = shipLines(3);
    const QList<int> before = jobs(documents_.name());
    PrintInvoice(invoice, 0, copies, -1);
    QVERIFY(prompter_->messages.isEmpty());
    QCOMPARE(jobs(documents_.name()), before);
    QCOMPARE(invoicePrinted(invoice), QStringLiteral("0"));
}

void DocumentJobsTest::invoiceOnAPrinterThatCannotPrint_data()
{
    printersThatCannotPrint();
}

void DocumentJobsTest::invoiceOnAPrinterThatCannotPrint()
{
    QFETCH(QString, printer);
    QFETCH(QString, message);
    const QString invoice = shipLines(3);
    // The printer the printer setup chose in this run.
    choosePrinter(printer);
    const QList<int> before = jobs(printer);
    const QList<int> beforeDefault = jobs(documents_.name());
    PrintInvoice(invoice, 0, 2, -1);
    QCOMPARE(prompter_->texts(), QStringList{message});
    QCOMPARE(prompter_->lastTitle(), kPrintErrorTitle);
    // Nothing printed, nowhere, and the invoice is not marked printed.
    QCOMPARE(jobs(printer), before);
    QCOMPARE(jobs(documents_.name()), beforeDefault);
    QCOMPARE(invoicePrinted(invoice), QStringLiteral("0"));
}

void DocumentJobsTest::invoiceFromTheViewerWithTwoCopies()
{
    const QString invoice = shipLines(kInvoiceLines);
    PrintInvoice(invoice, -1, 1, 0);
    auto* viewer = forms::find<Viewer>();
    QVERIFY(viewer && viewer->report());
    QCOMPARE(viewer->report()->pageCount(), 3);
    const QList<int> before = jobs(documents_.name());
    // The print dialog, with 2 copies typed into it.
    bool typed = false;
    acceptDialogWhenShown([&](QDialog* dialog) {
        if (auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"))) {
            copies->setValue(2);
            typed = true;
        }
    });
    viewer->view()->btnPrint_Click();
    QVERIFY(typed);
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    checkCompletedJob(documents_.name(), before, 2);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(pdfPages(documents_.output()), 6);
    QVERIFY(pdfText(documents_.output(), 4).contains(QStringLiteral("Invoice # ") + invoice));
}

void DocumentJobsTest::shipmentDocumentsCarryNoCompanyLines_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("title");
    QTest::newRow("invoice") << QStringLiteral("invoice") << QStringLiteral("INVOICE");
    QTest::newRow("packing slip") << QStringLiteral("packing slip") << QStringLiteral("PACKING SLIP");
    QTest::newRow("bill of lading") << QStringLiteral("bill of lading") << QStringLiteral("BILL OF LADING");
}

// The shipment documents go on the company's own stationery: what reaches the printer holds the document and
// none of the company's lines, on every page.
void DocumentJobsTest::shipmentDocumentsCarryNoCompanyLines()
{
    QFETCH(QString, document);
    QFETCH(QString, title);
    // Company lines that no other text of these documents holds (the fixture ships from Charlotte).
    gCompanyCity = QStringLiteral("Loomhaven");
    gCompanyZip = QStringLiteral("28299");
    gCompanyPhone = QStringLiteral("704-555-0100");
    gCompanyWebsite = QStringLiteral("www.loomstreet.example");
    const QString invoice = shipLines(2);
    const QString shipment =
        shipfix::value(QStringLiteral("SELECT Shipment FROM Invoice WHERE ID = ?"), {invoice.toLongLong()});
    const QList<int> before = jobs(documents_.name());
    if (document == QLatin1String("invoice")) {
        PrintInvoice(invoice, 0, 1, -1);
    } else {
        acceptDialogWhenShown(); // the printer setup, accepted with the default printer
        QTemporaryDir ttx;
        report::setFieldDefinitionFolder(ttx.path());
        if (document == QLatin1String("packing slip"))
            PrintPackingSlip(shipment, 0, 1);
        else
            PrintBOL(shipment, 0, 1);
        report::setFieldDefinitionFolder({});
    }
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    checkCompletedJob(documents_.name(), before, 1);
    if (QTest::currentTestFailed())
        return;
    const QString out = documents_.output();
    QVERIFY(pdfPages(out) >= 1);
    for (int page = 1; page <= pdfPages(out); ++page) {
        const QString text = pdfText(out, page);
        if (page == 1)
            QVERIFY2(text.contains(title) && text.contains(QStringLiteral("Harbor Upholstery Plant")), qPrintable(text));
        for (const QString& company : {gCompanyName, gCompanyAddress1, gCompanyCity, gCompanyZip, gCompanyPhone,
                                       gCompanyWebsite})
            QVERIFY2(!text.contains(company), qPrintable(company + QStringLiteral(" in: ") + text));
    }
}

// (A printer that is gone is not offered by the print dialog: it shows the printers there are.)
void DocumentJobsTest::viewerOnAStoppedPrinter()
{
    const QString printer = kStopped;
    const QString message = stoppedText(kStopped, QStringLiteral("Out of paper"));
    const QString invoice = shipLines(3);
    PrintInvoice(invoice, -1, 1, 0);
    auto* viewer = forms::find<Viewer>();
    QVERIFY(viewer && viewer->report());
    const auto shown = viewer->report();
    viewer->view()->showPage(0);
    // The printer chosen earlier in this run is the dialog's printer.
    choosePrinter(printer);
    const QList<int> before = jobs(printer);
    acceptDialogWhenShown();
    viewer->view()->btnPrint_Click();
    QCOMPARE(prompter_->texts(), QStringList{message});
    QCOMPARE(prompter_->lastTitle(), kPrintErrorTitle);
    QCOMPARE(jobs(printer), before);
    // The viewer stays as it was: the same report, open, on its page.
    QVERIFY(forms::find<Viewer>() == viewer);
    QVERIFY(viewer->report() == shown);
    QCOMPARE(viewer->view()->pageCount(), shown->pageCount());
}

void DocumentJobsTest::pickTicketPrintsAsOneJobOfCollatedCopies()
{
    shipfix::addStandardRows();
    const qint64 order = shipfix::addOrder(); // Twill and Canvas
    const QString number = shipfix::value(QStringLiteral("SELECT OrderNumber FROM Orders WHERE ID = ?"), {order});
    const QList<int> before = jobs(documents_.name());
    // As the order browser's print dialog prints it: the copy count given, no preview, after the printer setup
    // (accepted with the default printer).
    bool setupShown = false;
    acceptDialogWhenShown([&](QDialog* dialog) { setupShown = dialog->windowTitle() == QStringLiteral("Printer Setup"); });
    PrintPickTicket(QString::number(order), 0, 2);
    QVERIFY(setupShown);
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));

    checkCompletedJob(documents_.name(), before, 2);
    if (QTest::currentTestFailed())
        return;

    // One page, made twice by the queue; it holds the order, where it goes and what to pick.
    const QString out = documents_.output();
    QCOMPARE(pdfPages(out), 2);
    const QString page = pdfText(out, 1);
    for (const QString& expected : {QStringLiteral("PICK TICKET"), number, QStringLiteral("Harbor Upholstery Plant"),
                                    QStringLiteral("Twill 60in"), QStringLiteral("Canvas 60in"), QStringLiteral("Dock 3")})
        QVERIFY2(page.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + page));
    QCOMPARE(pdfText(out, 2), page);
    QCOMPARE(pickTicketPrinted(order), QStringLiteral("1"));
}

// A pick ticket always offers the printer setup first, so it is never sent to a printer that is gone: that
// case is pickTicketAfterItsPrinterWentAway.
void DocumentJobsTest::pickTicketOnAPrinterThatCannotPrint_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("message");
    QTest::newRow("stopped") << kStopped << stoppedText(kStopped, QStringLiteral("Out of paper"));
}

void DocumentJobsTest::pickTicketOnAPrinterThatCannotPrint()
{
    QFETCH(QString, printer);
    QFETCH(QString, message);
    shipfix::addStandardRows();
    const qint64 order = shipfix::addOrder();
    choosePrinter(printer);
    const QList<int> before = jobs(printer);
    // The printer setup offers the printer chosen earlier in this run; it is accepted as it stands.
    acceptDialogWhenShown();
    PrintPickTicket(QString::number(order), 0, 1);
    QCOMPARE(prompter_->texts(), QStringList{message});
    QCOMPARE(prompter_->lastTitle(), kPrintErrorTitle);
    QCOMPARE(jobs(printer), before);
    // The warehouse still sees the order's pick ticket as not printed.
    QCOMPARE(pickTicketPrinted(order), QStringLiteral("0"));
}

// The printer chosen earlier in this run is gone: the printer setup offers the default printer in its place,
// and the pick ticket prints there once that is accepted.
void DocumentJobsTest::pickTicketAfterItsPrinterWentAway()
{
    shipfix::addStandardRows();
    const qint64 order = shipfix::addOrder();
    choosePrinter(kMissing);
    const QList<int> before = jobs(documents_.name());
    QString offered;
    acceptDialogWhenShown([&](QDialog* dialog) {
        if (auto* setup = qobject_cast<QPrintDialog*>(dialog))
            offered = setup->printer()->printerName();
    });
    QVERIFY(PrintPickTicket(QString::number(order), 0, 1));
    QCOMPARE(offered, documents_.name());
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    checkCompletedJob(documents_.name(), before, 1);
    QCOMPARE(pickTicketPrinted(order), QStringLiteral("1"));
}

// Cancelling the printer setup keeps the printer chosen before: the pick ticket prints there and is marked.
void DocumentJobsTest::pickTicketPrinterSetupCancelled()
{
    shipfix::addStandardRows();
    const qint64 order = shipfix::addOrder();
    choosePrinter(documents_.name());
    const QList<int> before = jobs(documents_.name());
    bool setupShown = false;
    cancelDialogWhenShown([&](QDialog* dialog) { setupShown = dialog->windowTitle() == QStringLiteral("Printer Setup"); });
    QVERIFY(PrintPickTicket(QString::number(order), 0, 2));
    QVERIFY(setupShown);
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    checkCompletedJob(documents_.name(), before, 2);
    QCOMPARE(pickTicketPrinted(order), QStringLiteral("1"));
}

frmPurchaseOrderEntry* DocumentJobsTest::openPurchaseOrder(qint64* po)
{
    *po = addPurchaseOrder(item_, 150, 300);
    auto* entry = forms::open<frmPurchaseOrderEntry>();
    if (entry)
        entry->OpenPurchaseOrder(*po);
    return entry;
}

void DocumentJobsTest::rollLabelsFromPurchaseOrderEntry()
{
    gLabelPrinterName = kLabels;
    qint64 po = 0;
    frmPurchaseOrderEntry* entry = openPurchaseOrder(&po);
    QVERIFY(entry);
    auto* button = drive::child<QPushButton>(entry, "btnPrintRollLabels");
    QVERIFY(button->isEnabled());
    drive::click(entry, "btnPrintRollLabels");
    auto* rolls = forms::find<frmPrintRollLabelFromPO>();
    QVERIFY(rolls);
    QCOMPARE(text(rolls, "txtPONumber"), QString::number(po));
    QCOMPARE(text(rolls, "txtLine"), QStringLiteral("1"));
    QCOMPARE(text(rolls, "txtItem"), item_);
    QCOMPARE(text(rolls, "txtQtyThisBox"), QStringLiteral("150"));

    drive::type(rolls, "txtReceiverNumber", QStringLiteral("RCV-7"));
    drive::type(rolls, "txtNumberOfRolls", QStringLiteral("2"));
    drive::click(rolls, "btnPrint");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->texts().join('|')));

    // Two rolls, not yet received, and their large labels on the label queue, byte for byte.
    QList<qint64> made;
    db::Query q(QStringLiteral("SELECT ID FROM RollSN WHERE POID = ? AND PORow = 1 AND Received = 0 ORDER BY ID"), {po});
    q.exec();
    while (q.next())
        made << q.value(0).toLongLong();
    QCOMPARE(made.size(), 2);
    const QList<QByteArray> arrived = labelJobsWith(item_.toLatin1(), 2);
    QCOMPARE(arrived.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto data = rolls::readLabelData(made[i]);
        QVERIFY(data);
        QCOMPARE(arrived[i], rolls::labelText(*data, rolls::LabelSize::Large));
        QVERIFY(arrived[i].contains("^FDSN" + rolls::serialText(made[i]).mid(2).toLatin1() + "^FS"));
    }
    // The purchase order window's line shows the yards now on labels until it reloads its grid.
    QCOMPARE(entry->lineCell(1, purchasing::Col::Received), QStringLiteral("300"));
    QCOMPARE(text(rolls, "txtQtyReceived"), QStringLiteral("300"));
}

void DocumentJobsTest::rollLabelOnAQueueThatCannotPrint_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("message");
    QTest::newRow("stopped") << kStopped << stoppedText(kStopped, QStringLiteral("Out of paper"));
    QTest::newRow("missing") << kMissing << rolls::kPrinterNotRecognized;
}

void DocumentJobsTest::rollLabelOnAQueueThatCannotPrint()
{
    QFETCH(QString, printer);
    QFETCH(QString, message);
    gLabelPrinterName = printer;
    qint64 po = 0;
    frmPurchaseOrderEntry* entry = openPurchaseOrder(&po);
    QVERIFY(entry);
    drive::click(entry, "btnPrintRollLabels");
    auto* rolls = forms::find<frmPrintRollLabelFromPO>();
    QVERIFY(rolls);
    const QList<int> before = jobs(printer);
    drive::type(rolls, "txtReceiverNumber", QStringLiteral("RCV-8"));
    drive::click(rolls, "btnPrint");
    // Told, with the queue's own reason; no job. The roll is made all the same (its label can be printed
    // again later), and the form stays on its line with what was typed.
    QCOMPARE(prompter_->texts(), QStringList{message});
    QCOMPARE(jobs(printer), before);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE POID = ?"), {po}), 1);
    QVERIFY(forms::find<frmPrintRollLabelFromPO>() == rolls);
    QCOMPARE(text(rolls, "txtLine"), QStringLiteral("1"));
    QCOMPARE(text(rolls, "txtReceiverNumber"), QStringLiteral("RCV-8"));
    QCOMPARE(text(rolls, "txtQtyThisBox"), QStringLiteral("150"));
    QVERIFY(!text(rolls, "txtSN").isEmpty());

    // "Reprint Last" tries again and tells again.
    prompter_->clear();
    drive::click(rolls, "btnReprint");
    QCOMPARE(prompter_->texts(), QStringList{message});
    QCOMPARE(jobs(printer), before);
}

void DocumentJobsTest::receiptPrintsOnTheDefaultPrinterAfterTheSave_data()
{
    QTest::addColumn<QString>("printer"); // the printer chosen in this run; empty: the default one
    QTest::addColumn<QString>("message");
    QTest::newRow("default printer") << QString() << QString();
    QTest::newRow("stopped") << kStopped << stoppedText(kStopped, QStringLiteral("Out of paper"));
}

// Purchase order entry's save prints the day's receipt, one copy, on the default printer; a printer that
// cannot print is told after the save, which stands.
void DocumentJobsTest::receiptPrintsOnTheDefaultPrinterAfterTheSave()
{
    QFETCH(QString, printer);
    QFETCH(QString, message);
    qint64 po = 0;
    frmPurchaseOrderEntry* entry = openPurchaseOrder(&po);
    QVERIFY(entry);
    // Its yards are typed as received: the item is kept without rolls here (a roll item receives its rolls).
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 1 WHERE Name = ?"), {item_});
    choosePrinter(printer);
    const QString target = printer.isEmpty() ? documents_.name() : printer;
    const QList<int> before = jobs(target);
    QVERIFY(entry->setLineCell(1, purchasing::Col::Received, QStringLiteral("120")));
    drive::click(entry, "btnSave");
    QTRY_VERIFY(!forms::find<frmPurchaseOrderEntry>());
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory WHERE PO = ?"), {po}), 1);
    if (!message.isEmpty()) {
        QCOMPARE(prompter_->texts(), QStringList{message});
        QCOMPARE(jobs(target), before);
        return;
    }
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    checkCompletedJob(target, before, 1);
    if (QTest::currentTestFailed())
        return;
    const QString text = pdfText(documents_.output());
    QVERIFY2(text.contains(item_), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("120")), qPrintable(text));
}

// Order entry's direct sale prints its invoice after the save: the printer setup first, then the company's
// invoice copy count as one job whose copies the queue makes.
void DocumentJobsTest::directSaleInvoiceAfterThePrinterSetup()
{
    ordfix::addStandardRows();
    gInvoicePrintQty = 2;
    gDefaultLocation = ordfix::kMain;
    gDefaultSalesType = QStringLiteral("Regular");
    auto* f = forms::open<frmOrderEntry>();
    QVERIFY(f);
    auto* customer = drive::child<QComboBox>(f, "cmbCustomer");
    customer->setCurrentIndex(customer->findText(ordfix::kCustomer));
    f->cmbCustomer_LostFocus();
    drive::child<QComboBox>(f, "cmbFreight")->setCurrentIndex(0);
    auto* item = drive::child<QComboBox>(f, "cmbItem");
    item->setCurrentIndex(item->findText(QStringLiteral("Canvas")));
    f->cmbItem_Click();
    drive::child<QLineEdit>(f, "txtQty")->setText(QStringLiteral("3"));
    drive::click(f, "btnInsert");
    drive::child<QCheckBox>(f, "chkDirectSale")->click();
    drive::child<CurrencyBox>(f, "txtPayment")->setRawText(QStringLiteral("10"));
    drive::child<QComboBox>(f, "cmbPaymentType")->setCurrentText(QStringLiteral("Cash"));
    const QList<int> before = jobs(documents_.name());
    bool setupShown = false;
    acceptDialogWhenShown([&](QDialog* dialog) { setupShown = dialog->windowTitle() == QStringLiteral("Printer Setup"); });
    drive::click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    QVERIFY(setupShown);
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    const QString invoice = ordfix::value(QStringLiteral("SELECT MAX(ID) FROM Invoice"));
    checkCompletedJob(documents_.name(), before, 2);
    if (QTest::currentTestFailed())
        return;
    const QString out = documents_.output();
    QCOMPARE(pdfPages(out), 2);
    for (int page = 1; page <= 2; ++page) {
        const QString text = pdfText(out, page);
        for (const QString& expected : {QStringLiteral("INVOICE"), QStringLiteral("Invoice # ") + invoice,
                                        QStringLiteral("Canvas"), ordfix::kCustomer})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    }
}

// A customer's statement printed without the viewer: one job on the default printer that completes and holds
// the statement of the customer's invoice.
void DocumentJobsTest::statementPrintsOnTheDefaultPrinter()
{
    const QString accessDate = gAccessDate;
    const auto restore = qScopeGuard([&] { gAccessDate = accessDate; });
    gAccessDate = QStringLiteral("1/1/2000");
    const QString invoice = shipLines(3);
    const qint64 invoiceId = invoice.toLongLong();
    const QDate invoiced =
        db::toDate(db::scalar(QStringLiteral("SELECT InvoiceDate FROM Invoice WHERE ID = ?"), {invoiceId}));
    const QString total =
        db::money(db::scalar(QStringLiteral("SELECT Total FROM Invoice WHERE ID = ?"), {invoiceId})).toString(2);
    const QString from = ShortDate(invoiced.addDays(-7));
    const QString to = ShortDate(invoiced.addDays(7));
    const QString runId = statements::newRunId();
    report::Request r = receivables::customerStatements(shipfix::kCustomer, from, to, 0, runId);
    r.output = report::Output::Print;
    const QList<int> before = jobs(documents_.name());
    QVERIFY(report::run(r));
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));

    checkCompletedJob(documents_.name(), before, 1);
    if (QTest::currentTestFailed())
        return;
    const QString out = documents_.output();
    QCOMPARE(pdfPages(out), 1);
    const QString text = pdfText(out);
    for (const QString& expected : {QStringLiteral("STATEMENT"), QStringLiteral("Customer: ") + shipfix::kCustomer,
                                    from + QStringLiteral(" - ") + to, ShortDate(invoiced) + QStringLiteral(" ") + invoice,
                                    QStringLiteral("Ending Balance ") + total})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    // The run's work rows went with the print.
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM tmpCustomerStatement")), 0);
}

INVDESK_TEST(DocumentJobsTest)

#include "tst_documents.moc"
