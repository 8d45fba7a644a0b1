// A new user's first session with rolls, through the main window's menu and the forms.
// With INVDESK_SCREENSHOTS set to a folder, the screens are also saved there as PNG files.

#include "RollsTests.h"

#include "Db.h"
#include "Forms.h"
#include "FormDriver.h"
#include "Grid.h"
#include "InventoryRebuild.h"
#include "MDI.h"
#include "MainMod.h"
#include "RollBrowser.h"
#include "RollsFixture.h"
#include "RollsFromPurchaseOrder.h"
#include "RollsText.h"
#include "ShellFixture.h"
#include "TestDb.h"
#include "frmPrintRollLabelFromPO.h"
#include "frmRollNavigator.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace rolls;

namespace {

// Purchase order entry's side of roll creation, as its window would give it.
class EntryLink : public PurchaseOrderLink {
public:
    // Returns the received text recorded for a purchase-order line, or 0 for a line never written.
    // The quantity setter and the grid refresh do nothing.
    std::optional<QString> receivedCell(const QString& line) const override { return received.value(line, "0"); }
    void setReceivedCell(const QString& line, const QString& text) override { received[line] = text; }
    void setQtyCell(const QString&, const QString&) override {}
    void refreshGrid() override {}
    QMap<QString, QString> received;
};

} // namespace

void WalkthroughTest::menuAndPermission()
{
    MDI mdi;
    mdi.show();
    mdi.setLoggedIn(true);
    // Without "Item Navigator" the browser does not open.
    shellfixture::addUser(QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("User"));
    testdb::loginAs(QStringLiteral("bob"), QStringLiteral("User"));
    mdi.trigger(QStringLiteral("mnuRollNavigator"));
    // The refusal arrives as a message with its own text and title.
    QCOMPARE(prompter_->lastText(), QStringLiteral("You do not have permission to view this screen."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Invalid Permission"));
    QVERIFY(!forms::find<frmRollNavigator>());
    // The default test user has the permission, so the same menu item opens the browser inside an
    // MDI subwindow.
    testdb::loginAs(QStringLiteral("ann"));
    mdi.trigger(QStringLiteral("mnuRollNavigator"));
    auto* form = forms::find<frmRollNavigator>();
    QVERIFY(form);
    QVERIFY(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    // A second trigger reuses the open window instead of adding another.
    mdi.trigger(QStringLiteral("mnuRollNavigator"));
    QCOMPARE(mdi.area()->subWindowList().size(), 1);
}

void WalkthroughTest::firstSession()
{
    fixture::LoopbackPrinter printer;
    // Points the label printer at a local loopback port, so each printed label arrives as a job
    // the test can read.
    gLabelPrinterName = QStringLiteral("socket://127.0.0.1:%1").arg(printer.port());
    // Creates one purchase order with a single 600-yard line.
    const qint64 po = fixture::addPurchaseOrder({{"Xena", 600}});

    auto mdi = std::make_unique<MDI>();
    mdi->resize(1600, 900);
    mdi->show();
    mdi->setLoggedIn(true);

    // Purchase order entry's "Print Roll Labels": four rolls of 150 yards for line 1, labelled.
    EntryLink link;
    // Opens the label form for the order, with link receiving the received quantities written
    // back.
    QWidget* labels = PrintRollLabelsFromPO(QString::number(po), &link);
    QVERIFY(labels);
    drive::type(labels, "txtReceiverNumber", QStringLiteral("DLV-1"));
    // Four rolls share the 600 yards, 150 each.
    drive::type(labels, "txtNumberOfRolls", QStringLiteral("4"));
    drive::shoot(mdi.get(), QStringLiteral("frmPrintRollLabelFromPO"));
    drive::click(labels, "btnPrint");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->texts().join('|')));
    // Jobs arrive over the socket, so the count is retried until all four are in.
    QTRY_COMPARE(printer.jobs().size(), 4);
    QCOMPARE(link.received.value("1"), QStringLiteral("600"));
    drive::click(labels, "btnClose");

    // Purchase order entry receives the delivery; on hand follows the rolls.
    db::execute(QStringLiteral("UPDATE RollSN SET Received = 1, ReceivedBy = 'ann' WHERE POID = ? AND ReceiverNumber = ?"),
                {po, QStringLiteral("DLV-1")});
    RecomputeInventoryNumbers();
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{"Xena@Main", 600}}));

    // The roll browser from the menu: find one roll, make it 140 yards.
    mdi->trigger(QStringLiteral("mnuRollNavigator"));
    auto* nav = forms::find<frmRollNavigator>();
    QVERIFY(nav);
    nav->parentWidget()->resize(1560, 560);
    drive::choose(nav, "cmbItem", QStringLiteral("Xena"));
    drive::click(nav, "btnSearch");
    auto* grid = drive::child<Grid>(nav, "vsfgItems");
    QCOMPARE(grid->rowCount(), 4);
    const QString first = grid->text(0, RollColumn::SN);
    // Selects the first row and calls the click handler directly, which loads the roll into the
    // edit boxes.
    grid->setCurrentIndex(grid->model()->index(0, RollColumn::Item));
    nav->vsfgItems_Click();
    QCOMPARE(drive::child<QLineEdit>(nav, "txtSN")->text(), first);
    // Making a 150-yard roll 140 yards drops on hand from 600 to 590 and prints one new label
    // showing 140.
    drive::type(nav, "txtYards", QStringLiteral("140"));
    drive::click(nav, "btnSave");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->texts().join('|')));
    QTRY_COMPARE(printer.jobs().size(), 5); // the saved roll's new label
    QVERIFY(printer.jobs().last().contains("^FD140^FS"));
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{"Xena@Main", 590}}));

    // Move three rolls to another item.
    drive::click(nav, "btnSearch");
    grid->setCurrentIndex(grid->model()->index(1, 0));
    grid->selectionModel()->select(QItemSelection(grid->model()->index(1, 0), grid->model()->index(3, 0)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    drive::choose(nav, "cmbItem2", QStringLiteral("Yarrow"));
    // The yes answer is queued before the click so the change question is accepted.
    prompter_->answer({true});
    drive::click(nav, "btnChangeAllSelectedSKU");
    QCOMPARE(prompter_->lastText(), kChangeQuestion);
    // Three 150-yard rolls move, 450 yards in all, leaving the 140-yard roll on the first item.
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{"Xena@Main", 140}, {"Yarrow@Main", 450}}));
    // The journal holds the two entries from before the move plus six for the three moved rolls.
    QCOMPARE(fixture::journal().size(), 2 + 6);
    // With no item chosen, the search lists the rolls of both items, four in all.
    drive::child<QComboBox>(nav, "cmbItem")->setCurrentIndex(-1);
    drive::click(nav, "btnSearch");
    QCOMPARE(grid->rowCount(), 4);
    drive::shoot(mdi.get(), QStringLiteral("frmRollNavigator-session"));
    // A full rebuild agrees with the on-hand numbers the forms kept.
    QCOMPARE(fixture::rebuiltOnHand(), (QMap<QString, double>{{"Xena@Main", 140}, {"Yarrow@Main", 450}}));
}
