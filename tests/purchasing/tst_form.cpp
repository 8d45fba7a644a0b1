// The purchase order window driven through its controls: a new user's road (order, receive part by receiver
// number, print the receipt, close the rest), the hand-back of a new item, the declined location change,
// a void order shown read-only, a user without "Item Entry", a save that fails, a receipt typed on a roll
// item's line, and the documents as PDF.

#include "CurrencyBox.h"
#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "Helpers.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "PurchaseOrderDocuments.h"
#include "PurchaseOrderText.h"
#include "PurchasingFixture.h"
#include "PurchasingTests.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "RollItems.h"
#include "TableAway.h"
#include "TestDb.h"
#include "frmItemEntry.h"
#include "frmVendorEntry.h"
#include "frmPurchaseOrderEntry.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using namespace purchasing;
using namespace fixture;
using drive::child;
using drive::click;
using drive::pick;

namespace {

void typeInto(QWidget* f, const char* box, const QString& text)
{
    auto* e = child<QLineEdit>(f, box);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    emit e->editingFinished();
}

void typeLine(frmPurchaseOrderEntry* f, const QString& item, const QString& qty, const QString& price)
{
    pick(f, "cmbItem", item);
    typeInto(f, "txtQty", qty);
    typeInto(f, "txtPriceEach", price);
    click(f, "btnInsert");
}

// Types into a grid cell as the user does: the edit, then the check of the edited cell.
void typeCell(Grid* g, int row, int column, const QString& text)
{
    QVERIFY(g->model()->flags(g->model()->index(row, column)) & Qt::ItemIsEditable);
    g->model()->setData(g->model()->index(row, column), text, Qt::EditRole);
}

frmPurchaseOrderEntry* openOrder(qint64 po)
{
    auto* f = forms::open<frmPurchaseOrderEntry>();
    if (f)
        f->OpenPurchaseOrder(po);
    return f;
}

qint64 lastPo()
{
    return db::scalar(QStringLiteral("SELECT MAX(PO) FROM PurchaseOrder")).toLongLong();
}

void loginWithout(const QString& missing)
{
    const int id = testdb::loginAs(QStringLiteral("walt"), QStringLiteral("User"));
    db::execute(QStringLiteral("DELETE FROM UserPermission WHERE UserID = ?"), {id});
    db::Query q(QStringLiteral("SELECT ID FROM Permission WHERE Name <> ?"), {missing});
    q.exec();
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    for (qint64 p : ids)
        db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) VALUES (?, ?)"), {id, p});
}

} // namespace

void FormTest::init()
{
    PromptedTest::init();
    db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES ('Fabric')"));
}

// A new user's road: three items ordered, part received under a receiver number, the receipt printed after
// the save, OnOrder and on hand moving, then the rest closed; the figures agree with the rebuild.
void FormTest::orderReceiveByReceiverAndClose()
{
    PdfPrinter printer;
    auto* f = forms::open<frmPurchaseOrderEntry>();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), kFormTitle);
    const QDate today = QDate::currentDate();
    QCOMPARE(child<QDateEdit>(f, "dtPODate")->date(), today);
    QCOMPARE(child<QDateEdit>(f, "dtShipDate")->date(), today.addDays(42));
    QCOMPARE(child<QLineEdit>(f, "txtETA")->text(), ShortDate(today.addDays(70)));
    QVERIFY(!child<QComboBox>(f, "cmbItem")->isEnabled());
    QCOMPARE(child<QComboBox>(f, "cmbItem")->count(), 0);
    QVERIFY(!child<QPushButton>(f, "btnPrintRollLabels")->isEnabled());

    pick(f, "cmbVendor", kVendor);
    QVERIFY(child<QComboBox>(f, "cmbItem")->isEnabled());
    QCOMPARE(child<QComboBox>(f, "cmbItem")->itemText(0), kAddNewItem);
    pick(f, "cmbLocation", kMain);
    QCOMPARE(child<QLineEdit>(f, "txtShipto")->text(), kMain);
    QCOMPARE(child<QLineEdit>(f, "txtCity")->text(), QStringLiteral("Charlotte"));

    typeLine(f, QStringLiteral("Canvas"), QStringLiteral("10"), QStringLiteral("2.5"));
    typeLine(f, QStringLiteral("Denim"), QStringLiteral("20"), QStringLiteral("3"));
    typeLine(f, QStringLiteral("Twill"), QStringLiteral("30"), QStringLiteral("4"));
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    auto* grid = child<Grid>(f, "vsfgItems");
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->text(2, int(Col::Line)), QStringLiteral("3"));
    QCOMPARE(grid->text(1, int(Col::PriceExt)), QStringLiteral("60"));
    QCOMPARE(child<QLineEdit>(f, "txtTotalYards")->text(), QStringLiteral("60"));
    QCOMPARE(child<CurrencyBox>(f, "lblSubTotal")->rawText(), QStringLiteral("205"));
    typeInto(f, "txtFreight", QStringLiteral("15"));
    QCOMPARE(child<CurrencyBox>(f, "lblTotal")->rawText(), QStringLiteral("220"));
    QCOMPARE(child<CurrencyBox>(f, "lblTotal")->text(), QStringLiteral("$220.00"));

    click(f, "btnSave");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    QTRY_VERIFY(!forms::find<frmPurchaseOrderEntry>());
    const qint64 po = lastPo();
    QCOMPARE(value(QStringLiteral("SELECT Total FROM PurchaseOrder WHERE PO = ?"), {po}), QStringLiteral("220"));
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).onOrder, 30.0);
    QVERIFY(printer.calls.isEmpty()); // nothing received, nothing printed

    // Labels were printed for two Twill rolls of receiver R1 (and one of R2).
    addRoll(po, 3, QStringLiteral("Twill"), 12, QStringLiteral("R1"));
    addRoll(po, 3, QStringLiteral("Twill"), 8, QStringLiteral("R1"));
    addRoll(po, 3, QStringLiteral("Twill"), 5, QStringLiteral("R2"));

    f = openOrder(po);
    grid = child<Grid>(f, "vsfgItems");
    QVERIFY(!child<QComboBox>(f, "cmbVendor")->isEnabled());
    QVERIFY(!child<QDateEdit>(f, "dtPODate")->isEnabled());
    QCOMPARE(child<QLabel>(f, "lblStatus")->text(), kOpen);
    QCOMPARE(child<QComboBox>(f, "cmbReceiverNumber")->count(), 2);
    pick(f, "cmbReceiverNumber", QStringLiteral("R1"));
    click(f, "btnReceiveRolls");
    QCOMPARE(grid->text(2, int(Col::Received)), QStringLiteral("20"));
    QVERIFY(!child<QPushButton>(f, "btnReceiveRolls")->isEnabled());
    typeCell(grid, 0, int(Col::Received), QStringLiteral("4"));
    QCOMPARE(grid->text(0, int(Col::Received)), QStringLiteral("4"));
    drive::shoot(f, QStringLiteral("purchase-order-entry"));

    click(f, "btnSave");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    QTRY_VERIFY(!forms::find<frmPurchaseOrderEntry>());
    QCOMPARE(printer.calls, QStringList{QStringLiteral("print crptPurchaseOrderReceiptReport 1")});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory WHERE PO = ? AND ReceiverNumber = 'R1'"),
                   {po}),
             2);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE POID = ? AND Received = 1"), {po}), 2);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 20.0);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).onOrder, 10.0);
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).onOrder, 6.0);
    if (havePdfToText()) {
        const QString text = pdfFlatText(printer.pdfs.value(0));
        for (const QString& expected : {QStringLiteral("RECEIPT"), QStringLiteral("PO # %1").arg(po), kVendor,
                                        QStringLiteral("12 Mill Road"), QStringLiteral("Receipt # 1"),
                                        QStringLiteral("Canvas"), QStringLiteral("Twill 60in"), QStringLiteral("$80.00")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
        QVERIFY2(!text.contains(QStringLiteral("Denim")), qPrintable(text)); // not on this receipt
    }

    // The rest is closed: the lines are settled at what was received.
    f = openOrder(po);
    prompter_->answer({true});
    click(f, "btnClose");
    QCOMPARE(prompter_->lastTitle(), kCloseTitle);
    QTRY_VERIFY(!forms::find<frmPurchaseOrderEntry>());
    QCOMPARE(value(QStringLiteral("SELECT Status FROM PurchaseOrder WHERE PO = ?"), {po}), kClosed);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).onOrder, 0.0);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 20.0);
    QCOMPARE(figures(QStringLiteral("Denim"), kMain).onOrder, 0.0);
    QCOMPARE(value(QStringLiteral("SELECT SubTotal FROM PurchaseOrder WHERE PO = ?"), {po}), QStringLiteral("90"));

    const auto before = std::make_pair(figures(QStringLiteral("Canvas"), kMain).quantity,
                                       figures(QStringLiteral("Twill"), kMain).quantity);
    RecomputeInventoryNumbers();
    QCOMPARE(std::make_pair(figures(QStringLiteral("Canvas"), kMain).quantity,
                            figures(QStringLiteral("Twill"), kMain).quantity),
             before);
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).onOrder, 0.0);
}

// "(Add New Item)" opens the item form locked to the order's vendor; its save hands the item back.
void FormTest::addNewItemHandsBack()
{
    auto* f = forms::open<frmPurchaseOrderEntry>();
    pick(f, "cmbVendor", kVendor);
    pick(f, "cmbItem", kAddNewItem);
    auto* item = forms::find<frmItemEntry>();
    QVERIFY(item);
    QVERIFY(!child<QComboBox>(item, "cmbVendor")->isEnabled());
    QCOMPARE(child<QComboBox>(item, "cmbVendor")->currentText(), kVendor);
    auto* name = child<QLineEdit>(item, "txtItem");
    QTest::keyClicks(name, QStringLiteral("Poplin"));
    item->txtItem_LostFocus();
    drive::choose(item, "cmbCategory", QStringLiteral("Fabric"));
    QTest::keyClicks(child<QLineEdit>(item, "txtDescription"), QStringLiteral("Poplin 45in"));
    child<QLineEdit>(item, "txtVendorPart")->setText(QStringLiteral("VP-Poplin"));
    child<CurrencyBox>(item, "txtFactoryCost")->setText(QStringLiteral("1.75"));
    item->btnSave_Click();
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    QTRY_VERIFY(!forms::find<frmItemEntry>());
    QCOMPARE(child<QComboBox>(f, "cmbItem")->currentText(), QStringLiteral("Poplin"));
    QCOMPARE(child<CurrencyBox>(f, "txtPriceEach")->rawText(), QStringLiteral("1.75"));
    QCOMPARE(f->draft().entry.partNo, QStringLiteral("VP-Poplin"));
}

// "(Add New Vendor)" opens the vendor form; its save hands the vendor back, which is then chosen.
void FormTest::addNewVendorHandsBack()
{
    auto* f = forms::open<frmPurchaseOrderEntry>();
    QCOMPARE(child<QComboBox>(f, "cmbVendor")->itemText(0), kAddNewVendor);
    pick(f, "cmbVendor", kAddNewVendor);
    auto* vendor = forms::find<frmVendorEntry>();
    QVERIFY(vendor);
    auto* name = child<QComboBox>(vendor, "cmbName");
    name->setEditText(QStringLiteral("Bay Textiles"));
    vendor->btnSave_Click();
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    QTRY_VERIFY(!forms::find<frmVendorEntry>());
    QCOMPARE(child<QComboBox>(f, "cmbVendor")->currentText(), QStringLiteral("Bay Textiles"));
    QCOMPARE(f->draft().header.vendor, QStringLiteral("Bay Textiles"));
    QVERIFY(child<QComboBox>(f, "cmbItem")->isEnabled());
    QCOMPARE(child<QComboBox>(f, "cmbItem")->count(), 1); // only "(Add New Item)": the vendor has no items yet
}

// Answering No to a location change keeps the location and ship-to block the order had.
void FormTest::declinedLocationChangeRestoresLocation()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    auto* f = openOrder(po);
    prompter_->answer({false});
    pick(f, "cmbLocation", kNorth);
    QCOMPARE(prompter_->lastTitle(), kLocationChangeTitle);
    QCOMPARE(child<QComboBox>(f, "cmbLocation")->currentText(), kMain);
    QCOMPARE(child<QLineEdit>(f, "txtAddress1")->text(), QStringLiteral("1 Dock Street"));
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmPurchaseOrderEntry>());
    QCOMPARE(value(QStringLiteral("SELECT ShipToLocation FROM PurchaseOrder WHERE PO = ?"), {po}), kMain);
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).onOrder, 10.0);
}

// A window opened empty and only tabbed through closes without a question: nothing typed or chosen would be
// lost. Something typed is asked about.
void FormTest::emptyWindowTabbedThroughClosesWithoutAsking()
{
    auto* f = forms::open<frmPurchaseOrderEntry>();
    QVERIFY(f);
    const QStringList passed = drive::tabThrough(f);
    for (const char* name : {"cmbVendor", "txtQty", "txtPriceEach", "txtFreight", "txtMisc", "btnExit"})
        QVERIFY2(passed.contains(QLatin1String(name)), name);
    QVERIFY(f->close());
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));

    // A freight typed is asked about; Cancel keeps it, No lets the window go.
    f = qobject_cast<frmPurchaseOrderEntry*>(drive::openForm("frmPurchaseOrderEntry"));
    QVERIFY(f);
    drive::tabThrough(f);
    typeInto(f, "txtFreight", QStringLiteral("12.5"));
    prompter_->answerChoices({Prompter::Choice::Cancel, Prompter::Choice::No});
    QVERIFY(!f->close());
    QCOMPARE(prompter_->texts(), QStringList{kSaveNewPurchaseOrder});
    QCOMPARE(child<CurrencyBox>(f, "txtFreight")->rawText(), QStringLiteral("12.5"));
    QVERIFY(f->close());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrder")), 0);
}

// Roll labels printed from the open order (roll creation refreshes the window when it closes): their receiver
// number is offered beside "Receive Rolls" at once, without closing and opening the order.
void FormTest::receiverListFollowsPrintedLabels()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    auto* f = openOrder(po);
    auto* receivers = child<QComboBox>(f, "cmbReceiverNumber");
    QCOMPARE(receivers->count(), 0);
    // The list is captioned beside it, and the caption names it for a screen reader.
    const QList<QLabel*> labels = f->findChildren<QLabel*>();
    const auto caption = std::find_if(labels.cbegin(), labels.cend(), [&](const QLabel* l) { return l->buddy() == receivers; });
    QVERIFY(caption != labels.cend());
    QCOMPARE((*caption)->text(), QStringLiteral("Receiver Number"));
    QVERIFY((*caption)->isVisibleTo(f));
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(receivers);
    QVERIFY(named);
    QCOMPARE(named->text(QAccessible::Name), QStringLiteral("Receiver Number"));
    addRoll(po, 1, QStringLiteral("Canvas"), 6, QStringLiteral("R7"));
    addRoll(po, 1, QStringLiteral("Canvas"), 4, QStringLiteral("R5"), true);
    f->RefreshGrid();
    QCOMPARE(receivers->count(), 1);
    QCOMPARE(receivers->itemText(0), QStringLiteral("R7"));
    QCOMPARE(child<QComboBox>(f, "cmbReceiverNumber2")->count(), 1);
    QCOMPARE(f->draft().lines.size(), size_t(1));
}

// A void order is shown read-only; opening another order afterwards starts from a clean window.
void FormTest::voidOrderReadOnlyThenCleanOpen()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 voided = save(d);
    db::execute(QStringLiteral("UPDATE PurchaseOrder SET Status = 'Void' WHERE PO = ?"), {voided});
    PurchaseOrderDraft other = newOrder(kNorth);
    QVERIFY(addLine(other, QStringLiteral("Denim"), QStringLiteral("5")));
    const qint64 open = save(other);

    auto* f = openOrder(voided);
    QCOMPARE(child<QLabel>(f, "lblStatus")->text(), kVoid);
    for (const char* name : {"btnSave", "btnClose", "btnOpenOrder", "btnVoidOrder", "btnInsert", "btnReceive"})
        QVERIFY2(!child<QPushButton>(f, name)->isEnabled(), name);
    QVERIFY(!child<Grid>(f, "vsfgItems")->isEnabled());
    QVERIFY(!child<QComboBox>(f, "cmbItem")->isEnabled());

    f->OpenPurchaseOrder(open);
    QCOMPARE(child<QLabel>(f, "lblStatus")->text(), kOpen);
    QVERIFY(child<QPushButton>(f, "btnSave")->isEnabled());
    QVERIFY(child<Grid>(f, "vsfgItems")->isEnabled());
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 1);
    QCOMPARE(child<QComboBox>(f, "cmbLocation")->currentText(), kNorth);
    QCOMPARE(child<QLineEdit>(f, "txtAddress2")->text(), QStringLiteral("Bay 4"));
}

// Without "Item Entry" the money boxes and the grid's price columns are hidden, and no "(Add New Item)" is
// offered; the receipt and the purchase order leave their prices out.
void FormTest::withoutItemEntry()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"), QStringLiteral("7.25")));
    d.lines[0][Col::Received] = QStringLiteral("4");
    const qint64 po = save(d);
    loginWithout(QStringLiteral("Item Entry"));

    auto* f = openOrder(po);
    for (const char* name : {"txtPriceEach", "lblPriceExt", "lblSubTotal", "txtFreight", "txtMisc", "lblTotal"})
        QVERIFY2(child<QWidget>(f, name)->isHidden(), name);
    auto* grid = child<Grid>(f, "vsfgItems");
    QVERIFY(grid->isColumnHidden(int(Col::PriceEach)));
    QVERIFY(grid->isColumnHidden(int(Col::PriceExt)));
    QVERIFY(child<QComboBox>(f, "cmbItem")->findText(kAddNewItem) < 0);

    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    PdfPrinter printer;
    PrintPurchaseOrderReceipt(QString::number(po), ShortDate(QDate::currentDate()), 1, 0);
    PrintPurchaseOrder(QString::number(po), 2, 0, false);
    QCOMPARE(printer.calls, QStringList({QStringLiteral("print crptPurchaseOrderReceiptReport 1"),
                                         QStringLiteral("print crptPurchaseOrderReport 2")}));
    for (const QString& pdf : printer.pdfs) {
        const QString text = pdfFlatText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Canvas")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("$")) && !text.contains(QStringLiteral("Price")), qPrintable(text));
    }
}

// Without "Purchase Order Report" the receipt is saved all the same; only its print is refused, after the save.
void FormTest::receiptPrintRefusedAfterSave()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    loginWithout(QStringLiteral("Purchase Order Report"));
    PdfPrinter printer;
    auto* f = openOrder(po);
    typeCell(child<Grid>(f, "vsfgItems"), 0, int(Col::Received), QStringLiteral("6"));
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmPurchaseOrderEntry>());
    QCOMPARE(prompter_->texts(), QStringList{QStringLiteral("You do not have permission to view this report.")});
    QVERIFY(printer.calls.isEmpty());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory WHERE PO = ?"), {po}), 1);
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).quantity, 6.0);
}

// The purchase order document: redacted on request, with prices otherwise.
void FormTest::purchaseOrderDocument()
{
    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"), QStringLiteral("7.25")));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("3"), QStringLiteral("2")));
    d.header.memo = QStringLiteral("Call before delivery");
    const qint64 po = save(d);
    PdfPrinter printer;
    PrintPurchaseOrder(QString::number(po), 1, 0, false);
    PrintPurchaseOrder(QString::number(po), 1, 0, true);
    QCOMPARE(printer.pdfs.size(), 2);
    const QString full = pdfFlatText(printer.pdfs[0]);
    for (const QString& expected : {QStringLiteral("PURCHASE ORDER"), QStringLiteral("PO # %1").arg(po), kVendor,
                                    QStringLiteral("Ship To"), QStringLiteral("1 Dock Street"), QStringLiteral("Canvas 60in"),
                                    QStringLiteral("$72.50"), QStringLiteral("$78.50"), QStringLiteral("Call before delivery")})
        QVERIFY2(full.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + full));
    const QString redacted = pdfFlatText(printer.pdfs[1]);
    QVERIFY2(redacted.contains(QStringLiteral("Denim")) && !redacted.contains(QStringLiteral("$")), qPrintable(redacted));
    QVERIFY(!printer.calls.contains(QStringLiteral("setup")));
}

// A save the database refuses leaves the window open with everything typed, and writes nothing.
void FormTest::failedSaveKeepsWindow()
{
    auto* f = forms::open<frmPurchaseOrderEntry>();
    pick(f, "cmbVendor", kVendor);
    pick(f, "cmbLocation", kMain);
    typeLine(f, QStringLiteral("Canvas"), QStringLiteral("10"), QStringLiteral("2"));
    typeInto(f, "txtMemo", QStringLiteral("Rush"));
    {
        const TableAway away(QStringLiteral("Adjustments"));
        click(f, "btnSave");
    }
    QVERIFY(!prompter_->messages.isEmpty());
    QVERIFY(forms::find<frmPurchaseOrderEntry>());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrder")), 0);
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 1);
    QCOMPARE(child<QLineEdit>(f, "txtMemo")->text(), QStringLiteral("Rush"));
    QCOMPARE(child<QLineEdit>(f, "txtPONumber")->text(), QString());
    prompter_->clear();
    click(f, "btnSave");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrder")), 1);
}

// A receipt typed on a roll item's line is refused at the save: told once, the window stays open with every
// line as typed, nothing is saved and no receipt printed. With the roll item's yards taken back out, the typed
// receipt of the item kept without rolls is saved and printed.
void FormTest::typedRollReceiptRefusedKeepsWindow()
{
    PdfPrinter printer;
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Twill"), QStringLiteral("300")));
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("100")));
    const qint64 po = save(d);
    auto* f = openOrder(po);
    QVERIFY(f);
    auto* grid = child<Grid>(f, "vsfgItems");
    typeCell(grid, 0, int(Col::Received), QStringLiteral("50"));
    typeCell(grid, 1, int(Col::Received), QStringLiteral("10"));
    click(f, "btnSave");
    QCOMPARE(prompter_->texts(), QStringList{kTypedRollReceipt.arg(QStringLiteral("Twill"))});
    QCOMPARE(prompter_->lastTitle(), rollitems::kStockedInRollsTitle);
    QVERIFY(forms::find<frmPurchaseOrderEntry>() == f);
    QCOMPARE(grid->text(0, int(Col::Received)), QStringLiteral("50"));
    QCOMPARE(grid->text(1, int(Col::Received)), QStringLiteral("10"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderItems WHERE PO = ? AND Received <> 0"), {po}), 0);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 0.0);
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).quantity, 0.0);
    QVERIFY(printer.calls.isEmpty());

    prompter_->clear();
    typeCell(grid, 0, int(Col::Received), QStringLiteral("0"));
    click(f, "btnSave");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    QTRY_VERIFY(!forms::find<frmPurchaseOrderEntry>());
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).quantity, 10.0);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 0.0);
    QCOMPARE(printer.calls, QStringList{QStringLiteral("print crptPurchaseOrderReceiptReport 1")});
}
