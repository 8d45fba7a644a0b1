// The availability-by-customer dialog: lists, the location preset, the missing choice, the permission, and a
// preview of the chosen customer's rows that leaves the dialog open.

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "PartnerFixture.h"
#include "PartnerImport.h"
#include "Report.h"
#include "Rows.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"
#include "Viewer.h"
#include "frmAvailInvByCustomer.h"

#include <QComboBox>
#include <QtTest>

// Each slot starts from the database that init builds, and a ScriptedPrompter made inside the slot
// collects the dialog's messages in place of showing them.
class AvailDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The reset runs before every slot, so the clerk login and the permission grant in
        // refusedWithoutPermission do not carry over into another slot.
        testdb::reset();
        partnerfix::addStandardRows();
        // A second location besides the partner's own, so the preset checked at 45 is chosen from
        // more than one entry.
        fixture::addLocation(QStringLiteral("North"));
    }

    void choicesAndPreview()
    {
        frmAvailInvByCustomer dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Available Inventory By Customer"));
        auto* location = dialog.findChild<QComboBox*>(QStringLiteral("cmbLocation"));
        auto* customer = dialog.findChild<QComboBox*>(QStringLiteral("cmbCustomer"));
        QCOMPARE(location->currentText(), partner::kLocation);
        QVERIFY(customer->currentText().isEmpty());
        // Made before the first click so the missing-choice message is caught rather than shown.
        ScriptedPrompter p;
        dialog.btnOK_Click();
        QCOMPARE(p.lastText(), QStringLiteral("You must select a Customer and Location."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Information Required"));
        customer->setCurrentIndex(customer->findText(partner::kCustomer));
        dialog.btnOK_Click();
        // With a customer chosen, the click opens the viewer on crptCustomerAvailInv and leaves
        // the dialog itself open, which is why it can still be shown and shot at 57.
        auto* viewer = forms::find<Viewer>();
        QVERIFY(viewer && viewer->report());
        QCOMPARE(viewer->report()->name(), QStringLiteral("crptCustomerAvailInv"));
        QCOMPARE(viewer->report()->rows().rowCount(), 1); // Canvas: 100 on hand
        dialog.show();
        drive::shoot(&dialog, QStringLiteral("frmAvailInvByCustomer"));
        viewer->resize(1000, 700);
        drive::shoot(viewer, QStringLiteral("CustomerAvailInv"));
        // One message in the whole slot: the preview added none to the missing-choice one.
        QCOMPARE(p.messages.size(), 1);
        fixture::flushClosedWindows();
    }

    void refusedWithoutPermission()
    {
        // The customer is chosen before the click, so the refusal comes from the permission check
        // and not from a missing choice.
        testdb::loginAs(QStringLiteral("bob"), QStringLiteral("Clerk"));
        frmAvailInvByCustomer dialog;
        auto* customer = dialog.findChild<QComboBox*>(QStringLiteral("cmbCustomer"));
        customer->setCurrentIndex(customer->findText(partner::kCustomer));
        ScriptedPrompter p;
        dialog.btnOK_Click();
        QCOMPARE(p.lastText(), QStringLiteral("You do not have permission to run this report."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Permission"));
        // The grant comes after the dialog was built, and the next click on the same dialog goes
        // through without a message.
        fixture::grant(QStringLiteral("Available Inventory Report"));
        p.clear();
        dialog.btnOK_Click();
        QVERIFY(p.messages.isEmpty());
        fixture::flushClosedWindows();
    }
};

INVDESK_TEST(AvailDialogTest)
#include "tst_availdialog.moc"
