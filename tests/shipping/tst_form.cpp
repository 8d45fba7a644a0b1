// The shipment window through its controls: a new user's road (an order shipped in two shipments by scanned
// rolls, the invoice previewed, the second shipment reversed), the past-due answer, order entry's hand-over,
// the messages of the boxes; and the invoice, packing slip and bill of lading as PDF read back as text.

#include "CurrencyBox.h"
#include "Db.h"
#include "FieldDefFile.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "MainMod.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "RollItems.h"
#include "Rows.h"
#include "ShipmentDocuments.h"
#include "ShipmentScans.h"
#include "ShipmentText.h"
#include "ShippingFixture.h"
#include "ShippingTests.h"
#include "TableAway.h"
#include "TestDb.h"
#include "Viewer.h"
#include "frmCustomerPastDue.h"
#include "frmShipmentEntry.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace shipping;
using namespace shipfix;
using drive::child;
using drive::click;
using drive::pick;

namespace {

void typeCell(Grid* g, int row, Col column, const QString& text)
{
    // A QVERIFY failure only returns from this helper; the calling test goes on but is already
    // marked failed.
    const QModelIndex index = g->model()->index(row, static_cast<int>(column));
    QVERIFY(g->model()->flags(index) & Qt::ItemIsEditable);
    // Sets the cell through the model with EditRole, as the user typing it would, so the window's
    // reaction to an edit runs.
    g->model()->setData(index, text, Qt::EditRole);
}

// Roll rows follow their line's row, so a row number is not a line number; returns the first row
// whose Line cell holds line, or -1.
int mainRowOf(Grid* g, int line)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->text(r, static_cast<int>(Col::Line)) == QString::number(line))
            return r;
    return -1;
}

QString orderStatus(qint64 order)
{
    return value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {order});
}

// Dated relative to today, so the invoice is 30 days past due whenever the test runs.
void addPastDueInvoice()
{
    db::execute(QStringLiteral("INSERT INTO Invoice (Customer, InvoiceDate, DueDate, Total, Subtotal) VALUES (?, ?, ?, 100, 100)"),
                {kCustomer, QDate::currentDate().addDays(-60), QDate::currentDate().addDays(-30)});
}

// Company details read by the printed documents; the PDF tests check that the company name itself
// is not printed.
void setCompany()
{
    gCompanyName = QStringLiteral("Carolina Textile Supply");
    gCompanyAddress1 = QStringLiteral("400 Loom Street");
    gCompanyCity = QStringLiteral("Charlotte");
    gCompanyState = QStringLiteral("NC");
    gCompanyZip = QStringLiteral("28202");
    gCompanyPhone = QStringLiteral("(704) 555-0100");
    gInvoiceFooter = QStringLiteral("Thank you for your business. Terms are net of any credit.");
    gPackingSlipFooter = QStringLiteral("Claims within 10 days of receipt.");
}

} // namespace

void FormTest::shipInTwoShipmentsThenReverse()
{
    const qint64 order = addOrder();
    QList<qint64> rolls;
    for (int i = 0; i < 3; ++i)
        rolls << addRoll(QStringLiteral("Twill"), 100);
    addScan(order, 1, rolls[0]);
    addScan(order, 1, rolls[1]);
    settleStock();

    // From the order browser's "Ship Order".
    auto* f = forms::open<frmShipmentEntry>();
    QVERIFY(f);
    // Opens the window for the order, as the order browser's "Ship Order" does.
    f->NewShipment(QString::number(order));
    QVERIFY(f->isEnabled()); // no past-due invoice: the check answered at once
    // With the order given, the customer and order boxes are locked.
    QVERIFY(!child<QComboBox>(f, "cmbCustomer")->isEnabled());
    QVERIFY(!child<QComboBox>(f, "cmbOrder")->isEnabled());
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentText(), kCustomer);
    QCOMPARE(child<QComboBox>(f, "cmbLocation")->currentText(), kMain);
    QCOMPARE(child<QLineEdit>(f, "txtOrderID")->text(), QString::number(order));
    // The first shipment of the order carries its freight of 20; the second shipment shows 0.
    QCOMPARE(child<CurrencyBox>(f, "txtFreight")->rawText(), QStringLiteral("20"));
    auto* grid = child<Grid>(f, "vsfgItems");
    // One row per order line before any scans are loaded.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->headings(), kHeadings);

    click(f, "btnLoadScans");
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(child<QListWidget>(f, "lstSN")->count(), 2);
    QCOMPARE(grid->text(0, static_cast<int>(Col::ThisShipment)), QStringLiteral("200"));
    // Loading again adds no row, since both rolls are already in the grid.
    click(f, "btnLoadScans"); // twice ships nothing twice
    QCOMPARE(grid->rowCount(), 4);
    // 200 yards of Twill make 800.00; the 50 yards of Canvas typed later add 100.00.
    QCOMPARE(child<CurrencyBox>(f, "txtSubtotal")->rawText(), QStringLiteral("800.00"));
    drive::shootShown(f, QStringLiteral("frmShipmentEntry-new"));
    click(f, "btnSave");
    // The window closes after the save through the event loop, so the check is retried until it is
    // gone.
    QTRY_VERIFY(!forms::find<frmShipmentEntry>());
    // 200 of the order's yards are shipped and some are still open.
    QCOMPARE(orderStatus(order), QStringLiteral("Partially Shipped"));

    // The second shipment: the user picks customer and order, loads the third roll and types the Canvas.
    addScan(order, 1, rolls[2]);
    f = forms::open<frmShipmentEntry>();
    pick(f, "cmbCustomer", kCustomer);
    // The customer has one order to ship.
    QCOMPARE(child<QComboBox>(f, "cmbOrder")->count(), 1);
    pick(f, "cmbOrder", child<QComboBox>(f, "cmbOrder")->itemText(0));
    grid = child<Grid>(f, "vsfgItems");
    // The first shipment's 200 yards show as shipped already.
    QCOMPARE(grid->text(0, static_cast<int>(Col::TotalShipped)), QStringLiteral("200"));
    QCOMPARE(child<CurrencyBox>(f, "txtFreight")->rawText(), QStringLiteral("0"));
    click(f, "btnLoadScans");
    const int canvas = mainRowOf(grid, 2);
    typeCell(grid, canvas, Col::Rolls, QStringLiteral("1"));
    typeCell(grid, canvas, Col::YardsPerRoll, QStringLiteral("50"));
    // 1 roll x 50 yards per roll = 50 yards of Canvas in this shipment.
    QCOMPARE(grid->text(canvas, static_cast<int>(Col::ThisShipment)), QStringLiteral("50"));
    QCOMPARE(child<CurrencyBox>(f, "txtSubtotal")->rawText(), QStringLiteral("900.00"));
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmShipmentEntry>());
    QCOMPARE(orderStatus(order), QStringLiteral("Fully Shipped"));
    // The newest shipment is the second one, the one with the highest ID.
    const qint64 second = value(QStringLiteral("SELECT MAX(ID) FROM Shipment")).toLongLong();
    const qint64 invoice = value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {second}).toLongLong();

    // Preview the invoice: it shows and is marked printed.
    PrintInvoice(QString::number(invoice), -1, 1, 0);
    auto* viewer = forms::find<Viewer>();
    QVERIFY(viewer && viewer->report());
    QCOMPARE(viewer->report()->name(), QStringLiteral("crptInvoiceReport2"));
    QCOMPARE(value(QStringLiteral("SELECT Printed FROM Invoice WHERE ID = ?"), {invoice}), QStringLiteral("1"));

    // Reverse the second shipment: opened read-only, Reverse asks, the reversal is saved once.
    f = forms::open<frmShipmentEntry>();
    // An existing shipment opens read-only: Save and the grid are disabled, and Reverse is
    // enabled.
    f->OpenShipment(QString::number(second));
    drive::shootShown(f, QStringLiteral("frmShipmentEntry-opened"));
    QVERIFY(!child<QPushButton>(f, "btnSave")->isEnabled());
    QVERIFY(child<QPushButton>(f, "btnReverse")->isEnabled());
    QVERIFY(!child<Grid>(f, "vsfgItems")->isEnabled());
    QCOMPARE(child<QLineEdit>(f, "txtNewShipment")->text(), QStringLiteral("no"));
    // Answering No to the question leaves the shipment as it was.
    prompter_->answer({false});
    click(f, "btnReverse");
    QCOMPARE(prompter_->lastText(), kReverse);
    QCOMPARE(prompter_->lastTitle(), kReverseTitle);
    QVERIFY(!child<QPushButton>(f, "btnSave")->isEnabled());
    prompter_->answer({true});
    click(f, "btnReverse");
    // Answering Yes marks the window reversed and clears its ID, so the save that follows writes
    // the reversal once; Reverse is then disabled.
    QCOMPARE(child<QLineEdit>(f, "txtReversed")->text(), QStringLiteral("yes"));
    QVERIFY(child<QLineEdit>(f, "txtID")->text().isEmpty());
    QVERIFY(!child<QPushButton>(f, "btnReverse")->isEnabled());
    QVERIFY(child<QPushButton>(f, "btnSave")->isEnabled());
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmShipmentEntry>());
    // After the reversal the order is partly shipped again, the third roll is back in stock and
    // the Canvas line has nothing shipped.
    QCOMPARE(orderStatus(order), QStringLiteral("Partially Shipped"));
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM RollSN WHERE ID = ?"), {rolls[2]}), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 2"), {order}),
             QStringLiteral("0"));
}

void FormTest::typedRollYardsRefused()
{
    const qint64 order = addOrder();
    const qint64 roll = addRoll(QStringLiteral("Twill"), 100);
    settleStock();
    auto* f = forms::open<frmShipmentEntry>();
    f->NewShipment(QString::number(order));
    auto* grid = child<Grid>(f, "vsfgItems");
    // Twill is stocked in rolls, so typing its yards instead of loading rolls is refused at save.
    const int twill = mainRowOf(grid, 1);
    typeCell(grid, twill, Col::Rolls, QStringLiteral("1"));
    typeCell(grid, twill, Col::YardsPerRoll, QStringLiteral("100"));
    // Saving tells which item needs its rolls; the window keeps what was typed and nothing is saved.
    click(f, "btnSave");
    QCOMPARE(prompter_->lastText(), kTypedRollYards.arg(QStringLiteral("Twill")));
    QCOMPARE(prompter_->lastTitle(), rollitems::kStockedInRollsTitle);
    QVERIFY(forms::find<frmShipmentEntry>());
    QCOMPARE(grid->text(twill, static_cast<int>(Col::ThisShipment)), QStringLiteral("100"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 0);
    // The roll scanned and loaded in place of the typed yards ships.
    addScan(order, 1, roll);
    // The typed roll count is set back to 0 before the scanned roll is loaded, so the line ships
    // only the roll's 100 yards.
    typeCell(grid, twill, Col::Rolls, QStringLiteral("0"));
    click(f, "btnLoadScans");
    QCOMPARE(grid->text(twill, static_cast<int>(Col::ThisShipment)), QStringLiteral("100"));
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmShipmentEntry>());
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM RollSN WHERE ID = ?"), {roll}), QStringLiteral("1"));
    // The one roll's 100 yards left stock, and a rebuild of stock from the records agrees.
    QCOMPARE(figures(QStringLiteral("Twill")).quantity, 0.0);
    QVERIFY(fixture::rebuildKeepsStock());
}

void FormTest::pastDueAnsweredNo()
{
    const qint64 order = addOrder();
    addPastDueInvoice();
    auto* f = forms::open<frmShipmentEntry>();
    // The customer has a past-due invoice, so opening the order first shows the past-due window
    // and disables the shipment window.
    f->NewShipment(QString::number(order));
    auto* window = forms::find<frmCustomerPastDue>();
    QVERIFY(window);
    QVERIFY(!f->isEnabled());
    // Cancel leaves the shipment window enabled but empty, with the customer and order boxes
    // locked and no order number.
    window->btnCancel_Click();
    QVERIFY(f->isEnabled());
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentIndex(), -1);
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 0);
    QVERIFY(!child<QComboBox>(f, "cmbCustomer")->isEnabled());
    QVERIFY(!child<QComboBox>(f, "cmbOrder")->isEnabled());
    QVERIFY(child<QLineEdit>(f, "txtOrderID")->text().isEmpty());
}

void FormTest::handOverFromOrderEntry()
{
    const qint64 order = addOrder();
    addPastDueInvoice();
    // As order entry's "Save and Ship" calls it, by name.
    QWidget* w = forms::open(QStringLiteral("frmShipmentEntry"));
    QVERIFY(w);
    QVERIFY(QMetaObject::invokeMethod(w, "FillOrder", Q_ARG(QString, QString::number(order))));
    // This path skips the past-due window although the customer has a past-due invoice.
    QVERIFY(!forms::find<frmCustomerPastDue>());
    QVERIFY(w->isEnabled());
    QCOMPARE(child<QComboBox>(w, "cmbCustomer")->currentText(), kCustomer);
    QVERIFY(child<QComboBox>(w, "cmbOrder")->currentText().startsWith(QStringLiteral("SO-")));
    QCOMPARE(child<Grid>(w, "vsfgItems")->rowCount(), 2);
    // The FOB and memo come from the order.
    QCOMPARE(child<QLineEdit>(w, "txtFOB")->text(), QStringLiteral("Charlotte"));
    QCOMPARE(child<QLineEdit>(w, "txtMemo")->text(), QStringLiteral("Dock 3"));
}

// A tracking number typed before the customer and the order are chosen is the user's, for this shipment: it
// stays through the customer, the first order and a second order chosen over it, and is saved. The memo and
// FOB follow the order chosen.
void FormTest::trackingNumberTypedBeforeTheOrderStays()
{
    const qint64 first = addOrder();
    const qint64 second = addOrder({{QStringLiteral("Canvas"), 10}});
    db::execute(QStringLiteral("UPDATE Orders SET Memo = 'Gate 7', FOB = 'Raleigh' WHERE ID = ?"), {second});
    auto* f = forms::open<frmShipmentEntry>();
    auto* track = child<QLineEdit>(f, "txtTrackNumber");
    track->setText(QStringLiteral("1Z-TYPED"));
    pick(f, "cmbCustomer", kCustomer);
    QCOMPARE(track->text(), QStringLiteral("1Z-TYPED"));
    auto* orders = child<QComboBox>(f, "cmbOrder");
    auto* ids = child<QComboBox>(f, "cmbOrderID");
    // The two combo boxes run in parallel: the order's row is found by its ID in cmbOrderID and
    // its text read from cmbOrder.
    const auto textOf = [&](qint64 order) { return orders->itemText(ids->findText(QString::number(order))); };
    pick(f, "cmbOrder", textOf(first));
    QCOMPARE(track->text(), QStringLiteral("1Z-TYPED"));
    QCOMPARE(child<QLineEdit>(f, "txtMemo")->text(), QStringLiteral("Dock 3"));
    QCOMPARE(child<QLineEdit>(f, "txtFOB")->text(), QStringLiteral("Charlotte"));
    pick(f, "cmbOrder", textOf(second));
    QCOMPARE(child<QLineEdit>(f, "txtOrderID")->text(), QString::number(second));
    QCOMPARE(track->text(), QStringLiteral("1Z-TYPED"));
    QCOMPARE(child<QLineEdit>(f, "txtMemo")->text(), QStringLiteral("Gate 7"));
    QCOMPARE(child<QLineEdit>(f, "txtFOB")->text(), QStringLiteral("Raleigh"));

    auto* grid = child<Grid>(f, "vsfgItems");
    QCOMPARE(grid->rowCount(), 1);
    typeCell(grid, 0, Col::Rolls, QStringLiteral("1"));
    typeCell(grid, 0, Col::YardsPerRoll, QStringLiteral("10"));
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmShipmentEntry>());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 1);
    QCOMPARE(value(QStringLiteral("SELECT OrderID FROM Shipment")).toLongLong(), second);
    QCOMPARE(value(QStringLiteral("SELECT TrackNumber FROM Shipment")), QStringLiteral("1Z-TYPED"));
    QCOMPARE(value(QStringLiteral("SELECT Memo FROM Shipment")), QStringLiteral("Gate 7"));
    QCOMPARE(value(QStringLiteral("SELECT FOB FROM Shipment")), QStringLiteral("Raleigh"));
}

// Another order chosen while its charges already billed cannot be read: the window keeps the order it shows,
// its lines and its number, so that a save still posts them to that order.
void FormTest::orderThatCannotBeReadLeavesTheWindowAsItWas()
{
    const qint64 first = addOrder();
    const qint64 second = addOrder({{QStringLiteral("Canvas"), 10}});
    auto* f = forms::open<frmShipmentEntry>();
    pick(f, "cmbCustomer", kCustomer);
    auto* orders = child<QComboBox>(f, "cmbOrder");
    auto* ids = child<QComboBox>(f, "cmbOrderID");
    const auto textOf = [&](qint64 order) { return orders->itemText(ids->findText(QString::number(order))); };
    pick(f, "cmbOrder", textOf(first));
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 2);
    {
        // TableAway takes the Shipment table away only inside this block, so choosing the second
        // order fails to read and the table is back afterwards.
        fixture::TableAway away(QStringLiteral("Shipment"));
        pick(f, "cmbOrder", textOf(second));
    }
    // The failed read shows a database error and leaves the first order in every box and in the
    // grid.
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Database Error"));
    QCOMPARE(child<QLineEdit>(f, "txtOrderID")->text(), QString::number(first));
    QCOMPARE(ids->currentText(), QString::number(first));
    QCOMPARE(orders->currentText(), textOf(first));
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 2);
    QCOMPARE(child<Grid>(f, "vsfgItems")->text(0, static_cast<int>(Col::ItemRoll)), QStringLiteral("Twill"));

    // Readable again, the other order is taken whole.
    pick(f, "cmbOrder", textOf(second));
    QCOMPARE(child<QLineEdit>(f, "txtOrderID")->text(), QString::number(second));
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 1);
}

void FormTest::messagesOfTheBoxes()
{
    auto* f = forms::open<frmShipmentEntry>();
    // With no order chosen, loading or clearing scans is refused with the no-order message.
    click(f, "btnLoadScans");
    QCOMPARE(prompter_->lastText(), kNoOrder);
    QCOMPARE(prompter_->lastTitle(), kNoOrderTitle);
    prompter_->clear();
    click(f, "btnClearScans");
    QCOMPARE(prompter_->lastText(), kNoOrder);
    // Saving an empty window is refused as missing required fields.
    click(f, "btnSave");
    QCOMPARE(prompter_->lastText(), kRequired);

    const qint64 order = addOrder();
    f->FillOrder(QString::number(order));
    auto* freight = child<CurrencyBox>(f, "txtFreight");
    freight->setRawText(QStringLiteral("abc"));
    // A freight that is not money is refused and replaced by 0.
    f->txtFreight_LostFocus();
    QCOMPARE(prompter_->lastText(), kCurrencyOnly);
    QCOMPARE(prompter_->lastTitle(), kCurrencyOnlyTitle);
    QCOMPARE(freight->rawText(), QStringLiteral("0"));
    {
        // The message box takes the focus from the box the user went on to (Misc, not yet a number): one
        // message, for the box left.
        auto* misc = child<CurrencyBox>(f, "txtMisc");
        misc->setRawText(QString());
        // Emits editingFinished on Misc while the message is up, as the focus leaving for the
        // message box would; only the freight message shows, and Misc is not set to 0.
        struct FocusTakingPrompter : ScriptedPrompter {
            QLineEdit* next = nullptr;
            void tell(const QString& text, const QString& title, Icon icon) override
            {
                ScriptedPrompter::tell(text, title, icon);
                emit next->editingFinished();
            }
        } boxes;
        boxes.next = misc;
        freight->setRawText(QStringLiteral("abc"));
        emit freight->editingFinished();
        QCOMPARE(boxes.texts(), QStringList{kCurrencyOnly});
        QCOMPARE(misc->rawText(), QString());
    }
    prompter_->clear();
    // 250 characters are accepted; 251 are refused.
    child<QLineEdit>(f, "txtMemo")->setText(QString(250, QLatin1Char('m')));
    f->txtMemo_LostFocus();
    QVERIFY(prompter_->messages.isEmpty());
    child<QLineEdit>(f, "txtMemo")->setText(QString(251, QLatin1Char('m')));
    f->txtMemo_LostFocus();
    QCOMPARE(prompter_->lastText(), kMemoTooLong);
    QCOMPARE(prompter_->lastTitle(), kMemoTooLongTitle);

    auto* grid = child<Grid>(f, "vsfgItems");
    // Row 0 is an order line, which cannot be deleted.
    grid->selectRow(0);
    click(f, "btnDelRow");
    QCOMPARE(prompter_->lastText(), kCannotDeleteOriginal);
    click(f, "btnAddRow");
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->text(1, static_cast<int>(Col::YardsPerRoll)), QStringLiteral("100"));
    // A PO that is not on the order is warned about.
    typeCell(grid, 1, Col::PartPo, QStringLiteral("4242"));
    QCOMPARE(prompter_->lastText(), kNotOnPo.arg(QStringLiteral("4242")));
    QCOMPARE(prompter_->lastTitle(), kNotOnPoTitle);
    // A roll count that is not a number becomes 0.
    typeCell(grid, 1, Col::Rolls, QStringLiteral("two"));
    QCOMPARE(grid->text(1, static_cast<int>(Col::Rolls)), QStringLiteral("0"));
    child<QLineEdit>(f, "txtSkids")->setText(QStringLiteral("2"));
    QCOMPARE(child<QLineEdit>(f, "txtWeight")->text(), QStringLiteral("70"));
    grid->selectRow(1);
    click(f, "btnDelRow");
    QCOMPARE(grid->rowCount(), 2);

    // A roll row dragged with the right button onto the Canvas line ships its yards there.
    grid->selectRow(0);
    click(f, "btnAddRow");
    typeCell(grid, 1, Col::Rolls, QStringLiteral("1"));
    QCOMPARE(grid->text(0, static_cast<int>(Col::ThisShipment)), QStringLiteral("100"));
    grid->selectRow(1);
    QWidget* viewport = grid->viewport();
    // From the roll row to the Canvas line's row, in the viewport's coordinates.
    const QPoint from = grid->visualRect(grid->model()->index(1, 1)).center();
    const QPoint to = grid->visualRect(grid->model()->index(2, 1)).center();
    QTest::mousePress(viewport, Qt::RightButton, {}, from);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, to);
    QCOMPARE(grid->text(0, static_cast<int>(Col::ThisShipment)), QStringLiteral("0"));
    QCOMPARE(grid->text(1, static_cast<int>(Col::Line)), QStringLiteral("2"));
    QCOMPARE(grid->text(1, static_cast<int>(Col::ThisShipment)), QStringLiteral("100"));
}

// A shipment window opened empty and only tabbed through closes without a question, though leaving the empty
// freight box put 0 into it: nothing typed or chosen would be lost. Something typed is asked about.
void FormTest::emptyWindowTabbedThroughClosesWithoutAsking()
{
    auto* f = forms::open<frmShipmentEntry>();
    QVERIFY(f);
    // Tabbing out of the empty freight box puts 0 in it; closing still asks nothing.
    const QStringList passed = drive::tabThrough(f);
    for (const char* name : {"cmbCustomer", "txtFreight", "txtMisc", "btnExit"})
        QVERIFY2(passed.contains(QLatin1String(name)), name);
    QCOMPARE(child<CurrencyBox>(f, "txtFreight")->rawText(), QStringLiteral("0"));
    prompter_->clear();
    QVERIFY(f->close());
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));

    // A freight typed is asked about; Cancel keeps it, No lets the window go.
    fixture::flushClosedWindows();
    f = forms::open<frmShipmentEntry>();
    auto* freight = child<CurrencyBox>(f, "txtFreight");
    drive::tabThrough(f);
    freight->setFocus();
    freight->selectAll();
    QTest::keyClicks(freight, QStringLiteral("7.5"));
    prompter_->clear();
    // The first close is answered Cancel and the second No.
    prompter_->answerChoices({Prompter::Choice::Cancel, Prompter::Choice::No});
    // Cancel keeps the window and the typed 7.5; the second close, answered No, lets it close
    // without saving.
    QVERIFY(!f->close());
    QCOMPARE(prompter_->texts(), QStringList{kSaveNewShipment});
    QCOMPARE(freight->rawText(), QStringLiteral("7.5"));
    QVERIFY(f->close());
}

void FormTest::invoiceDocumentAsPdf()
{
    // The PDF is read back with pdftotext; without it the test is skipped.
    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    setCompany();
    const qint64 order = addOrder();
    // The down payment of 100 shows as the payment line "Check:1042 $100.00".
    addDownPayment(order, 100);
    const qint64 a = addRoll(QStringLiteral("Twill"), 100);
    const qint64 b = addRoll(QStringLiteral("Twill"), 100);
    addScan(order, 1, a);
    addScan(order, 1, b);
    ShipmentDraft d = startShipment(order);
    loadScans(d);
    typeRolls(d, 2, 1, 50);
    const qint64 id = save(d);
    const QString invoice = value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {id});
    PdfPrinter printer;
    // Two copies go straight to the printer, without printer setup.
    PrintInvoice(invoice, 0, 2, -1);
    QCOMPARE(printer.calls, QStringList{QStringLiteral("print crptInvoiceReport2 2")}); // no printer setup asked
    const QString text = pdfFlatText(printer.pdfs.first());
    // 1,300.00 less the 10% discount of 130.00 plus 20.00 freight is 1,190.00; 5% tax on that is
    // 59.50, the total 1,249.50, and after the 100.00 payment 1,149.50 is due.
    for (const QString& expected :
         {QStringLiteral("INVOICE"), QStringLiteral("Invoice # ") + invoice,
          QStringLiteral("Harbor Upholstery Plant"), QStringLiteral("77 Mill Lane"), QStringLiteral("Wilmington, NC 28401"),
          QStringLiteral("Twill"), QStringLiteral("Canvas 60in"), QStringLiteral("$800.00"), QStringLiteral("$500.00"),
          QStringLiteral("Subtotal $1,300.00"), QStringLiteral("Discount (10%) ($130.00)"), QStringLiteral("Freight $20.00"),
          QStringLiteral("Tax (5%) $59.50"), QStringLiteral("Total $1,249.50"), QStringLiteral("Check:1042 $100.00"),
          QStringLiteral("Balance Due $1,149.50"), QStringLiteral("Net 30"), gInvoiceFooter})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    QVERIFY2(!text.contains(gCompanyName), qPrintable(text)); // printed on the company's stationery
    QCOMPARE(value(QStringLiteral("SELECT Printed FROM Invoice WHERE ID = ?"), {invoice.toLongLong()}), QStringLiteral("1"));
    // Each payment line ends with a carriage return and line feed.
    QCOMPARE(documents::invoicePaymentLines(invoice.toLongLong()), QStringLiteral("Check:1042 $100.00\r\n"));
}

void FormTest::packingSlipAndBillOfLading()
{
    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    setCompany();
    const qint64 first = addOrder();
    const qint64 second = addOrder();
    const qint64 a = addRoll(QStringLiteral("Twill"), 100);
    addScan(first, 1, a);
    ShipmentDraft d = startShipment(first);
    loadScans(d);
    typeRolls(d, 2, 1, 50);
    d.header.skids = QStringLiteral("2");
    const qint64 one = save(d);
    // The second order's Twill is typed, as an item kept without rolls ships.
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 1 WHERE Name = 'Twill'"));
    d = startShipment(second);
    typeRolls(d, 1, 3, 100);
    // Skids of 2 and 1.5 make the bill of lading's 3.5.
    d.header.skids = QStringLiteral("1.5");
    const qint64 two = save(d);
    // Canvas is hidden on packing slips, so the first shipment's slip shows Twill only.
    db::execute(QStringLiteral("UPDATE Item SET HideOnPS = 1 WHERE Name = 'Canvas'"));

    PdfPrinter printer;
    PrintPackingSlip(QString::number(one), 0, 1);
    QString text = pdfFlatText(printer.pdfs.last());
    for (const QString& expected :
         {QStringLiteral("PACKING SLIP"), QString::number(a), QStringLiteral("Twill"), gPackingSlipFooter})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    QVERIFY(!text.contains(QStringLiteral("Canvas")));
    QVERIFY2(!text.contains(gCompanyName), qPrintable(text));

    // The bill of lading writes its field definition file into this temporary folder; the folder
    // setting is cleared right after printing.
    QTemporaryDir ttx;
    report::setFieldDefinitionFolder(ttx.path());
    PrintBOL(QStringLiteral("%1,%2").arg(one).arg(two), 0, 1);
    report::setFieldDefinitionFolder({});
    text = pdfFlatText(printer.pdfs.last());
    // The two shipments' order numbers and invoice IDs are printed joined by "/".
    const QString orders = value(QStringLiteral("SELECT OrderNumber FROM Orders WHERE ID = ?"), {first}) + QStringLiteral("/")
                           + value(QStringLiteral("SELECT OrderNumber FROM Orders WHERE ID = ?"), {second});
    const QString invoices = value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {one}) + QStringLiteral("/")
                             + value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {two});
    for (const QString& expected : {QStringLiteral("BILL OF LADING"), orders, invoices, QStringLiteral("Skids 3.5"),
                                    QStringLiteral("Skid Weight 140"), QStringLiteral("1 Dock Street")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    QVERIFY2(!text.contains(gCompanyName), qPrintable(text));
    QVERIFY(QFile::exists(QDir(ttx.path()).filePath(QStringLiteral("BOLReport.ttx"))));
}
