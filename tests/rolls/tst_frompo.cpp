/*
 * Tests roll creation from a purchase order through the form that PrintRollLabelsFromPO returns.
 * Each test drives the form's boxes and buttons, then checks the RollSN rows, the labels written
 * to a file printer, the prompter's messages and what reached the purchase order grid. TestLink
 * records each Received and Qty cell the form writes and counts grid reloads, so a test can see
 * the form's effect on purchase order entry. Passing nullptr runs the form with purchase order
 * entry not open, and the received quantity then comes from the stored PurchaseOrderItems row.
 */
#include "RollsTests.h"

#include "Db.h"
#include "Forms.h"
#include "FormDriver.h"
#include "MainMod.h"
#include "RollsFixture.h"
#include "RollsFromPurchaseOrder.h"
#include "RollsText.h"
#include "TestDb.h"
#include "frmPrintRollLabelFromPO.h"

#include <QLineEdit>
#include <QTest>

using namespace rolls;

namespace {

// Purchase order entry as roll creation sees it: a line grid of "#", "Qty" and "Received" cells.
class TestLink : public PurchaseOrderLink {
public:
    // Gives nullopt for a line missing from the map, so an absent cell is told apart from one
    // holding empty text; tests preload "0" for each line the form will read.
    std::optional<QString> receivedCell(const QString& line) const override
    {
        if (!received.contains(line))
            return std::nullopt;
        return received.value(line);
    }
    // Keeps only the last text written per line; the tests compare that final value.
    void setReceivedCell(const QString& line, const QString& text) override { received[line] = text; }
    void setQtyCell(const QString& line, const QString& text) override { qty[line] = text; }
    // Counts calls rather than setting a flag, so a second reload would make the checks for
    // exactly 1 fail.
    void refreshGrid() override { ++refreshed; }

    // Seeded by the test and then overwritten by the form: in the first test line "1" goes from
    // "0" to "450" after three rolls of 150.
    QMap<QString, QString> received;
    QMap<QString, QString> qty;
    int refreshed = 0;
};

// Reads the text of a QLineEdit on the form, found by object name.
QString text(QWidget* form, const char* box)
{
    return drive::child<QLineEdit>(form, box)->text();
}

} // namespace

void RollsFromPoTest::createsUnreceivedRollsAndLabels()
{
    const qint64 po = fixture::addPurchaseOrder({{"Xena", 1000}, {"Yarrow", 120}});
    const QString path = fixture::useFilePrinter();
    // Allocated on the heap and deleted at the end, after Close has used it.
    auto* link = new TestLink;
    link->received = {{"1", "0"}, {"2", "0"}};
    QWidget* form = PrintRollLabelsFromPO(QString::number(po), link);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), kCreationTitle);
    QCOMPARE(text(form, "txtLine"), QStringLiteral("1"));
    QCOMPARE(text(form, "txtItem"), QStringLiteral("Xena"));
    QCOMPARE(text(form, "txtQtyThisBox"), QStringLiteral("150"));
    QCOMPARE(text(form, "txtNumberOfRolls"), QStringLiteral("1"));

    drive::type(form, "txtReceiverNumber", QStringLiteral("RCV-9"));
    drive::type(form, "txtNumberOfRolls", QStringLiteral("3"));
    drive::click(form, "btnPrint");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->texts().join('|')));
    // All three rows carry the purchase order row, the receiver number and the fixture's item,
    // vendor and cost details, and each is left unreceived, unshipped and undeleted.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE POID = ? AND PORow = 1 AND Yards = 150 "
                                           "AND Received = 0 AND Shipped = 0 AND Deleted = 0 AND ReceiverNumber = 'RCV-9' "
                                           "AND Location = 'Main' AND Vendor = 'Acme Mills' AND ItemName = 'Xena' "
                                           "AND PrintedBy = 'ann' AND CategoryName = 'Fabric' AND VendorPartNumber = 'VP-Xena' "
                                           "AND Weight = 0.5 AND CostPerYard = 2.25 AND PrintedDate IS NOT NULL"),
                            {po}),
             3);
    // Each new roll's ALU equals its own ID written as text.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE ALU = CAST(ID AS VARCHAR(20))")), 3);
    // No stock, no journal, no receipt, no change of the purchase order.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemLocation")), 0);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), 0);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory")), 0);
    QCOMPARE(fixture::value(QStringLiteral("SELECT Received FROM PurchaseOrderItems WHERE PO = ? AND ItemNumber = 1"), {po})
                 .toDouble(),
             0.0);
    QCOMPARE(fixture::labelCount(fixture::printed(path)), 3);
    // The SN box shows the highest ID, which is the last of the three rolls made; the roll count
    // box goes back to 1 for the next print.
    const QString last = fixture::value(QStringLiteral("SELECT MAX(ID) FROM RollSN"));
    QCOMPARE(text(form, "txtSN"), last);
    QCOMPARE(text(form, "txtQtyReceived"), QStringLiteral("450"));
    QCOMPARE(link->received.value("1"), QStringLiteral("450"));
    QCOMPARE(text(form, "txtNumberOfRolls"), QStringLiteral("1"));

    // The receiver number stays for the next line; Close asks purchase order entry to reload its grid.
    drive::click(form, "btnForward");
    QCOMPARE(text(form, "txtItem"), QStringLiteral("Yarrow"));
    QCOMPARE(text(form, "txtReceiverNumber"), QStringLiteral("RCV-9"));
    QCOMPARE(text(form, "txtQtyThisBox"), QStringLiteral("60"));
    drive::click(form, "btnClose");
    QCOMPARE(link->refreshed, 1);
    delete link;
}

// Rolls of 60 against an order of 150: two rolls make 120, and the third would make 180, so only
// that roll prompts. On "no" it is skipped, leaving 2 rolls, 120 received and the Qty cell
// untouched. On "yes" it is made, giving 3 rolls and 180, and the grid's Qty cell is raised to 180
// while txtQtyOrdered still shows 150.
void RollsFromPoTest::exceedingTheOrderAsksPerRoll_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("rolls");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("qtyCell");
    QTest::newRow("no") << false << 2 << "120" << "";
    QTest::newRow("yes") << true << 3 << "180" << "180";
}

void RollsFromPoTest::exceedingTheOrderAsksPerRoll()
{
    QFETCH(bool, answer);
    QFETCH(int, rolls);
    QFETCH(QString, received);
    QFETCH(QString, qtyCell);
    const qint64 po = fixture::addPurchaseOrder({{"Yarrow", 150}});
    fixture::useFilePrinter();
    TestLink link;
    link.received = {{"1", "0"}};
    QWidget* form = PrintRollLabelsFromPO(QString::number(po), &link);
    drive::type(form, "txtReceiverNumber", QStringLiteral("R"));
    drive::type(form, "txtNumberOfRolls", QStringLiteral("3"));
    // The answer is queued before the click because the prompt comes up during btnPrint.
    prompter_->answer({answer});
    drive::click(form, "btnPrint");
    // One message for three rolls: the first two stay within the order and do not prompt.
    QCOMPARE(prompter_->messages.size(), 1);
    QCOMPARE(prompter_->lastText(), kQtyExceeded);
    QCOMPARE(prompter_->lastTitle(), kQtyExceededTitle);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), rolls);
    QCOMPARE(text(form, "txtQtyReceived"), received);
    QCOMPARE(link.qty.value("1"), qtyCell);
    QCOMPARE(text(form, "txtQtyOrdered"), QStringLiteral("150"));
    // Closes the form so the next data row opens a fresh one.
    forms::closeAll();
}

// The first six rows are refused with kInvalidInfo ("6O" holds a letter O). A roll count of 0 or
// of text is not refused: no message appears and the box is reset to 1. No row makes a roll or
// prints a label.
void RollsFromPoTest::refusals_data()
{
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no receiver") << "60" << "2" << "" << true;
    QTest::newRow("no quantity") << "" << "2" << "R" << true;
    QTest::newRow("no number of rolls") << "60" << "" << "R" << true;
    QTest::newRow("quantity not a number") << "6O" << "2" << "R" << true;
    QTest::newRow("quantity zero") << "0" << "2" << "R" << true;
    QTest::newRow("quantity negative") << "-5" << "2" << "R" << true;
    QTest::newRow("number of rolls 0") << "60" << "0" << "R" << false;
    QTest::newRow("number of rolls not a number") << "60" << "two" << "R" << false;
}

void RollsFromPoTest::refusals()
{
    QFETCH(QString, qty);
    QFETCH(QString, count);
    QFETCH(QString, receiver);
    QFETCH(bool, refused);
    const qint64 po = fixture::addPurchaseOrder({{"Yarrow", 150}});
    const QString path = fixture::useFilePrinter();
    // No link, so the check runs with purchase order entry closed.
    QWidget* form = PrintRollLabelsFromPO(QString::number(po), nullptr);
    drive::type(form, "txtReceiverNumber", receiver);
    drive::type(form, "txtQtyThisBox", qty);
    drive::type(form, "txtNumberOfRolls", count);
    drive::click(form, "btnPrint");
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 0);
    QVERIFY(fixture::printed(path).isEmpty());
    if (refused) {
        QCOMPARE(prompter_->texts(), QStringList{kInvalidInfo});
        QCOMPARE(prompter_->lastTitle(), kInvalidInfoTitle);
    } else {
        QVERIFY(prompter_->messages.isEmpty());
        QCOMPARE(text(form, "txtNumberOfRolls"), QStringLiteral("1"));
    }
}

// More rolls than can be numbered are refused, not made as none at all.
void RollsFromPoTest::tooManyRollsRefused()
{
    const qint64 po = fixture::addPurchaseOrder({{"Yarrow", 150}});
    const QString path = fixture::useFilePrinter();
    QWidget* form = PrintRollLabelsFromPO(QString::number(po), nullptr);
    drive::type(form, "txtReceiverNumber", QStringLiteral("R"));
    drive::type(form, "txtQtyThisBox", QStringLiteral("60"));
    drive::type(form, "txtNumberOfRolls", QStringLiteral("100000000000000"));
    drive::click(form, "btnPrint");
    // Both counts get kTooManyRolls quoting the text as typed; 3000000000 is above the 32-bit
    // signed maximum of 2147483647.
    QCOMPARE(prompter_->texts(), QStringList{kTooManyRolls.arg(QStringLiteral("100000000000000"))});
    prompter_->clear();
    drive::type(form, "txtNumberOfRolls", QStringLiteral("3000000000"));
    drive::click(form, "btnPrint");
    QCOMPARE(prompter_->texts(), QStringList{kTooManyRolls.arg(QStringLiteral("3000000000"))});
    QCOMPARE(prompter_->lastTitle(), kInvalidInfoTitle);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 0);
    QVERIFY(fixture::printed(path).isEmpty());
    // Unlike the roll counts in refusals, the refused count is left in the box rather than reset
    // to 1.
    QCOMPARE(text(form, "txtNumberOfRolls"), QStringLiteral("3000000000"));
}

void RollsFromPoTest::steppingAndReprint()
{
    const qint64 po = fixture::addPurchaseOrder({{"Xena", 300}, {"Yarrow", 120}});
    db::execute(QStringLiteral("UPDATE PurchaseOrderItems SET Received = 45 WHERE PO = ? AND ItemNumber = 2"), {po});
    const QString path = fixture::useFilePrinter();
    QWidget* form = PrintRollLabelsFromPO(QString::number(po), nullptr);
    // Back on the first line and Forward on the last line both leave the form on its current line.
    drive::click(form, "btnBack"); // on line 1: nothing
    QCOMPARE(text(form, "txtLine"), QStringLiteral("1"));
    drive::click(form, "btnReprint"); // nothing made yet: nothing printed
    QVERIFY(fixture::printed(path).isEmpty());
    drive::click(form, "btnForward");
    QCOMPARE(text(form, "txtLine"), QStringLiteral("2"));
    // Without purchase order entry open, the stored received quantity shows.
    QCOMPARE(text(form, "txtQtyReceived"), QStringLiteral("45"));
    drive::click(form, "btnForward"); // past the last line: stays
    QCOMPARE(text(form, "txtLine"), QStringLiteral("2"));
    QCOMPARE(text(form, "txtItem"), QStringLiteral("Yarrow"));
    drive::type(form, "txtReceiverNumber", QStringLiteral("R"));
    drive::click(form, "btnPrint");
    // The stored purchase order's vendor and location are used.
    QCOMPARE(fixture::value(QStringLiteral("SELECT Location FROM RollSN")), fixture::kMain);
    drive::click(form, "btnReprint");
    // Two labels: the one from btnPrint and the repeat from btnReprint.
    QCOMPARE(fixture::labelCount(fixture::printed(path)), 2);
    QCOMPARE(text(form, "txtQtyReceived"), QStringLiteral("105"));
}

// A printer that cannot be opened does not undo roll creation: both rows stay, and the message
// comes once per roll.
void RollsFromPoTest::failedPrintKeepsTheRolls()
{
    const qint64 po = fixture::addPurchaseOrder({{"Yarrow", 500}});
    // Names a file in a folder that does not exist, so opening the printer fails.
    gLabelPrinterName = QStringLiteral("file:/nonexistent-folder/labels.zpl");
    QWidget* form = PrintRollLabelsFromPO(QString::number(po), nullptr);
    drive::type(form, "txtReceiverNumber", QStringLiteral("R"));
    drive::type(form, "txtNumberOfRolls", QStringLiteral("2"));
    drive::click(form, "btnPrint");
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 2);
    QCOMPARE(prompter_->texts(), (QStringList{kPrinterNotRecognized, kPrinterNotRecognized}));
}

void RollsFromPoTest::unsavedPurchaseOrder()
{
    // An empty purchase order number gives no form and kPoNotSaved, and leaves no
    // frmPrintRollLabelFromPO window open.
    QVERIFY(!PrintRollLabelsFromPO(QString(), nullptr));
    QCOMPARE(prompter_->lastText(), kPoNotSaved);
    QCOMPARE(prompter_->lastTitle(), kPoNotSavedTitle);
    QVERIFY(!forms::find(QStringLiteral("frmPrintRollLabelFromPO")));
}

// Whatever closes the window, purchase order entry reloads its lines once, so that the label yards written
// into its grid are never saved as a receipt.
void RollsFromPoTest::closingByAnyMeansReloadsThePurchaseOrder_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("close box") << "box";
    QTest::newRow("Log Off") << "logoff";
}

void RollsFromPoTest::closingByAnyMeansReloadsThePurchaseOrder()
{
    QFETCH(QString, how);
    const qint64 po = fixture::addPurchaseOrder({{"Xena", 1000}});
    // Owned by the test so the link outlives the form for every way of closing it.
    auto link = std::make_unique<TestLink>();
    link->received = {{"1", "0"}};
    QWidget* form = PrintRollLabelsFromPO(QString::number(po), link.get());
    QVERIFY(form);
    // The Close button, the window's own close and closing every window each must end with one
    // reload and a hidden form.
    if (how == QLatin1String("button"))
        drive::click(form, "btnClose");
    else if (how == QLatin1String("box"))
        QVERIFY(form->close());
    else
        QVERIFY(forms::closeAllWindows());
    QCOMPARE(link->refreshed, 1);
    QVERIFY(!form->isVisible());
}
