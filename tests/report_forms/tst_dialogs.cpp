// The Reports > Sales dialogs through their controls: the menu opens each one with its caption, the lists
// start on their "all" entries and the dates on today, OK tests the permission and runs the report with the
// controls' values, a refused or failed run keeps the dialog open with its choices.

#include "Db.h"
#include "DialogLists.h"
#include "FormDriver.h"
#include "Forms.h"
#include "MainMod.h"
#include "MenuTable.h"
#include "RegisterReportForms.h"
#include "Report.h"
#include "ReportDialog.h"
#include "ReportTestSupport.h"
#include "Rows.h"
#include "ShellFixture.h"
#include "Reports.h"
#include "SalesFixture.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Registers the reports and then the dialogs that run them. INVDESK_TEST_SETUP hands this to the
// test run, so the forms and reports can be found by name.
void registerForms()
{
    RegisterReports();
    RegisterReportForms();
}
INVDESK_TEST_SETUP(registerForms)

salesfixture::Ids ids;

// The fourteen dialogs: menu control, form, caption.
struct Dialog {
    const char* control;
    const char* form;
    const char* caption;
};
// The first two entries cross over: menu control SalesByCustomer targets
// frmSalesByCustomerLocation, and SalesByCustomerLocation targets frmSalesByCustomer.
// menuOpensEachDialog compares each entry's target with this column, so the table pins the
// crossing.
const Dialog kDialogs[] = {
    {"SalesByCustomer", "frmSalesByCustomerLocation", "Sales By Customer Location Report"},
    {"SalesByCustomerLocation", "frmSalesByCustomer", "Sales By Customer & Location Report"},
    {"SalesByCustomerState", "frmSalesByCustomerState", "Sales By Customer & State Report"},
    {"SalesReturns", "frmSalesReturnRpt", "Sales Return Report"},
    {"mnuPrevYearSalesComparison", "frmPrevYearSalesComparison", "Previous Year Sales Comparison Report"},
    {"SalesByItem", "frmSalesByItem", "Sales By Item Report"},
    {"SalesByItemOnly", "frmSalesByItemOnly", "Sales By Item Only Report"},
    {"mnuSalesByItemMonth", "frmSalesByItemByMonth", "Sales By Item Report & Month"},
    {"SalesByRep", "frmSalesByRep", "Sales By Rep Report"},
    {"mnuSalesRepSummaryReport", "frmSalesRepSummaryReport", "Sales Rep Summary Report"},
    {"SalesOrderSummary", "frmSalesOrderSummaryReport", "Sales Order Summary Report"},
    {"SalesByState", "frmSalesByState", "Sales By State Report"},
    {"SalesByCat", "frmSalesByCategory", "Sales By Category Report"},
    {"mnuSalesByCategoryAndcustomer", "frmSalesByCategoryAndCustomer", "Sales By Category & Customer"},
};

// A picture of the viewer window, when pictures are asked for.
void shootViewer(const QString& name)
{
    // forms::find gives null when no report viewer is open, and then no picture is taken. The
    // viewer is resized to a fixed 1100 by 800 before the shot.
    if (QWidget* viewer = forms::find(QStringLiteral("Viewer"))) {
        viewer->resize(1100, 800);
        drive::shoot(viewer, name);
    }
}

void setPeriod(QWidget* f, const QDate& from, const QDate& to)
{
    drive::child<QDateEdit>(f, "dtStart")->setDate(from);
    drive::child<QDateEdit>(f, "dtEnd")->setDate(to);
}

// Sets the state of every entry, not only the named ones. Listed texts become checked and all
// others unchecked, which clears earlier checks. Names that are not in the list are ignored.
void check(QWidget* f, const char* list, const QStringList& entries)
{
    auto* l = drive::child<QListWidget>(f, list);
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(entries.contains(l->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
}

QStringList shownInvoices()
{
    QStringList out;
    auto r = shownReport();
    if (!r)
        return out;
    for (int i = 0; i < r->rows().rowCount(); ++i) {
        const qint64 id = r->rows().value(i, QStringLiteral("ID")).toLongLong();
        for (auto it = ids.invoices.begin(); it != ids.invoices.end(); ++it)
            if (it.value() == id)
                out << it.key();
    }
    return out;
}

// A dialog of the frame alone, for what no sales dialog has: a list with "Select All" and "Select None".
class frmFrameProbe : public ReportDialog {
public:
    // The empty second argument is the case the last step of selectAllAndNone relies on: a dialog
    // with no permission name that any user may run.
    frmFrameProbe() : ReportDialog(QStringLiteral("Probe"), QString(), nullptr)
    {
        lstCategory = addCheckList("lstCategory", QStringLiteral("Category"), dialoglists::kCategories);
        addSelectAllNone(lstCategory, "btnSelectAll", "btnSelectNone");
        addButtons();
    }
    QListWidget* lstCategory;
    int runs = 0;

protected:
    // Counts each run and always reports success, because runs is at least 1 after the increment.
    bool runReport() override { return ++runs > 0; }
};

const QDate kJan1(2024, 1, 1);
// 2024 is a leap year. A period from kJan1 to kFeb29 holds invoices I1 to I5 and leaves out the
// 2023 invoices I6 and I7.
const QDate kFeb29(2024, 2, 29);

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuOpensEachDialog();
    void listsAndDatesOnOpening_data();
    void listsAndDatesOnOpening();
    void checkedTypesPassTheSecondAndFourth();
    void refusedWithoutPermissionKeepsTheChoices();
    void okRunsTheReportAndCloses();
    void failedRunKeepsTheDialogOpen();
    void secondPeriodFollowsTheCustomerSummary();
    void byMonthStaysOpen();
    void stateMustBeChosen();
    void salesByRepKeysAndCost();
    void repSummaryPassesTheSentinelText();
    void categoryAndCustomerWithNothingChecked();
    void previousYearDates();
    void reopeningStartsAfresh();
    void selectAllAndNone();
};

// The steps run in this order for every test: reset the database, log in, set the company, close
// forms left by an earlier test, then load the fixture into the emptied database. ids is refreshed
// each time because the keys come from the new rows.
void DialogsTest::init()
{
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    setTestCompany();
    forms::closeAll();
    ids = salesfixture::load();
}

void DialogsTest::cleanup()
{
    // Closes dialogs and viewers so nothing a test left open is found by the next one.
    forms::closeAll();
}

// For each dialog, checks the menu target, that opening needs no permission, the caption, and that
// opening the same form again returns the same widget.
void DialogsTest::menuOpensEachDialog()
{
    for (const Dialog& d : kDialogs) {
        const menu::Entry* entry = shellfixture::command(d.control);
        QVERIFY2(entry, d.control);
        QCOMPARE(QString::fromLatin1(entry->target), QString::fromLatin1(d.form));
        QVERIFY2(entry->permission == nullptr, d.control);  // opening is never refused
        QWidget* f = drive::openForm(d.form);
        QVERIFY2(f, d.form);
        QCOMPARE(f->windowTitle(), QString::fromUtf8(d.caption));
        // Choosing the entry again leaves the open dialog as it is.
        QCOMPARE(drive::openForm(d.form), f);
    }
    drive::shoot(drive::openForm("frmSalesByCustomer"), QStringLiteral("frmSalesByCustomer"));
}

void DialogsTest::listsAndDatesOnOpening_data()
{
    QTest::addColumn<QString>("form");
    for (const Dialog& d : kDialogs)
        QTest::newRow(d.form) << QString::fromLatin1(d.form);
}

// Checks only the controls the form has. Sentinel lists start on their "all" entry at index 0.
// cmbOrderType starts with nothing chosen and holds one entry per OrderType row. cmbState is empty
// only in frmSalesByState, which requires a state. The vendor sentinel has two stars in the return
// report and three elsewhere. Three vendor entries are the sentinel plus Loomworks and Millhouse.
void DialogsTest::listsAndDatesOnOpening()
{
    QFETCH(QString, form);
    QWidget* f = forms::open(form);
    const QHash<QString, QString> sentinels{
        {"cmbCustomer", "**All Customers**"}, {"cmbLocation", "**All Locations**"}, {"cmbItem", "**All Items**"},
        {"cmbSalesRep", "**All Sales Reps**"}};
    for (QComboBox* c : f->findChildren<QComboBox*>()) {
        const QString name = c->objectName();
        if (sentinels.contains(name)) {
            QCOMPARE(c->currentText(), sentinels[name]);
            QCOMPARE(c->currentIndex(), 0);
        } else if (name == QLatin1String("cmbOrderType")) {
            QCOMPARE(c->currentIndex(), -1);
            // The order types alone: no "all" entry.
            QCOMPARE(c->count(), db::scalar(QStringLiteral("SELECT COUNT(*) FROM OrderType")).toInt());
        } else if (name == QLatin1String("cmbState")) {
            QCOMPARE(c->currentText(), form == QLatin1String("frmSalesByState") ? QString() : QStringLiteral("**All States**"));
        } else if (name == QLatin1String("cmbVendor")) {
            QCOMPARE(c->currentText(), form == QLatin1String("frmSalesReturnRpt") ? QStringLiteral("**All Vendors**")
                                                                                 : QStringLiteral("***All Vendors***"));
            QCOMPARE(c->count(), 3);
        }
    }
    if (auto* loc = f->findChild<QComboBox*>(QStringLiteral("cmbLocation")))
        QCOMPARE(loc->count(), 3);  // the sentinel and the two active locations
    // No list entry is checked on opening, and every date starts on today.
    for (QListWidget* l : f->findChildren<QListWidget*>())
        QVERIFY(ReportDialog::checkedEntries(l).isEmpty());
    for (QDateEdit* d : f->findChildren<QDateEdit*>())
        QCOMPARE(d->date(), QDate::currentDate());
    if (auto* s = f->findChild<QLineEdit*>(QStringLiteral("txtSearch")))
        QVERIFY(s->text().isEmpty());
    // Neither button is a default or autoDefault button.
    for (const char* b : {"btnOK", "btnCancel"}) {
        auto* button = drive::child<QPushButton>(f, b);
        QVERIFY(!button->isDefault() && !button->autoDefault());
    }
    QCOMPARE(drive::child<QPushButton>(f, "btnOK")->text(), QStringLiteral("Ok"));
}

// lstType lists Contract, Retail, Trade and Wholesale, so indexes 1 and 3 are Retail and
// Wholesale. Retail Acme gives I1, I2 and I3, and Wholesale O'Brien gives I4. Zephyr's order O4
// has no invoice, and Ghost Buyer has no Customer row.
void DialogsTest::checkedTypesPassTheSecondAndFourth()
{
    QWidget* f = drive::openForm("frmSalesByCustomer");
    auto* types = drive::child<QListWidget>(f, "lstType");
    QCOMPARE(types->count(), 4);
    types->item(1)->setCheckState(Qt::Checked);
    types->item(3)->setCheckState(Qt::Checked);
    QCOMPARE(ReportDialog::checkedEntries(types), (QStringList{"Retail", "Wholesale"}));
    setPeriod(f, kJan1, kFeb29);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    QCOMPARE(shownReport()->name(), QStringLiteral("crptSalesByCustomer"));
    QCOMPARE(shownInvoices(), (QStringList{"I1", "I2", "I3", "I4"}));  // Ghost Buyer has no type
    QVERIFY(!forms::find(QStringLiteral("frmSalesByCustomer")));
}

void DialogsTest::refusedWithoutPermissionKeepsTheChoices()
{
    // bob is a plain "User" whose only grant is "Sales By Item". That grant is missing for each of
    // the five dialogs in the loop.
    gUserID = salesfixture::addUser(QStringLiteral("bob"), {QStringLiteral("Sales By Item")});
    gUserType = QStringLiteral("User");
    ScriptedPrompter p;
    for (const char* form : {"frmSalesByCustomer", "frmSalesOrderSummaryReport", "frmSalesRepSummaryReport", "frmSalesByRep",
                             "frmSalesReturnRpt"}) {
        QWidget* f = drive::openForm(form);
        // Cleared for each form so texts() holds only this form's message.
        p.clear();
        drive::child<QDateEdit>(f, "dtEnd")->setDate(kFeb29);
        drive::click(f, "btnOK");
        fixture::flushClosedWindows();
        QCOMPARE(p.texts(), QStringList{QStringLiteral("You do not have permission to run this report.")});
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Permission"));
        QCOMPARE(forms::find(QString::fromLatin1(form)), f);
        // The refused dialog keeps the end date that was set before OK.
        QCOMPARE(drive::child<QDateEdit>(f, "dtEnd")->date(), kFeb29);
    }
    QVERIFY(!shownReport());
    // "Sales By Item" runs the state and category dialogs.
    p.clear();
    QWidget* f = drive::openForm("frmSalesByCategory");
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(shownReport()->name(), QStringLiteral("crptSalesByCategory"));
}

// Acme detail in Jan–Feb gives I1 twice, for the twill and cutting charge lines, then I2 and I3.
// O5 is void and O6 falls in 2023.
void DialogsTest::okRunsTheReportAndCloses()
{
    ScriptedPrompter p;
    QWidget* f = drive::openForm("frmSalesByCustomer");
    drive::choose(f, "cmbCustomer", QStringLiteral("Acme Fabrics"));
    drive::child<QCheckBox>(f, "chkDetail")->setChecked(true);
    setPeriod(f, kJan1, kFeb29);
    drive::shoot(f, QStringLiteral("frmSalesByCustomer-chosen"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    // The wait cursor set during the run is gone afterwards.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(shownReport()->name(), QStringLiteral("crptSalesByCustomerDetail"));
    QCOMPARE(shownInvoices(), (QStringList{"I1", "I1", "I2", "I3"}));
    QVERIFY(!forms::find(QStringLiteral("frmSalesByCustomer")));
    shootViewer(QStringLiteral("Viewer-SalesByCustomerDetail"));

    f = drive::openForm("frmSalesByCustomerLocation");
    // In this dialog chkDetail carries the "Summary Only" meaning, so checking it suppresses
    // Section4.
    drive::child<QCheckBox>(f, "chkDetail")->setChecked(true);  // "Summary Only"
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(shownReport()->name(), QStringLiteral("crptSalesByCustomerLocation"));
    QVERIFY(shownReport()->isSuppressed(QStringLiteral("Section4")));

    f = drive::openForm("frmSalesOrderSummaryReport");
    setPeriod(f, kJan1, QDate(2024, 1, 31));
    drive::child<QCheckBox>(f, "chkShowDetail")->setChecked(true);
    drive::child<QCheckBox>(f, "chkOpenOrders")->setChecked(true);
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    // January open orders with detail leave only O4's one Denim Blue line.
    QCOMPARE(shownReport()->name(), QStringLiteral("crptSalesOrderSummaryReportDetail"));
    QCOMPARE(shownReport()->rows().rowCount(), 1);  // the open order's one line

    f = drive::openForm("frmSalesReturnRpt");
    setPeriod(f, kJan1, kFeb29);
    // Loomworks sells Men's Twill, and the only return in the period is S3's -10 yd, invoiced as
    // I3.
    drive::choose(f, "cmbVendor", QStringLiteral("Loomworks"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(shownInvoices(), QStringList{"I3"});
    QCOMPARE(shownReport()->text(QStringLiteral("txtCustomerVendor")), QStringLiteral("**All Customers** / Loomworks"));
    QVERIFY(p.messages.isEmpty());
}

void DialogsTest::failedRunKeepsTheDialogOpen()
{
    QWidget* f = drive::openForm("frmSalesByCustomerState");
    drive::choose(f, "cmbCustomer", QStringLiteral("O'Brien Mills"));
    QSqlQuery ddl(db::connection());
    // Renaming Payments makes the report's query fail. The table is renamed back before any check,
    // because a failed QCOMPARE leaves the test at once.
    QVERIFY(ddl.exec(QStringLiteral("ALTER TABLE Payments RENAME TO PaymentsAway")));
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY(ddl.exec(QStringLiteral("ALTER TABLE PaymentsAway RENAME TO Payments")));
    QCOMPARE(p.lastTitle(), QStringLiteral("Report Error"));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(forms::find(QStringLiteral("frmSalesByCustomerState")), f);
    QCOMPARE(drive::child<QComboBox>(f, "cmbCustomer")->currentText(), QStringLiteral("O'Brien Mills"));
    p.clear();
    // With Payments restored, the same choices run and the dialog closes.
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY(p.messages.isEmpty());
    QVERIFY(!forms::find(QStringLiteral("frmSalesByCustomerState")));
}

// The second period is enabled only while optCustomerSummary is chosen. Moving to optCustomer
// disables it again. Both periods then print in M/d/yyyy form.
void DialogsTest::secondPeriodFollowsTheCustomerSummary()
{
    QWidget* f = drive::openForm("frmSalesByItem");
    auto* start2 = drive::child<QDateEdit>(f, "dtStart2");
    auto* end2 = drive::child<QDateEdit>(f, "dtEnd2");
    QVERIFY(drive::child<QRadioButton>(f, "optItem")->isChecked());
    QVERIFY(!start2->isEnabled() && !end2->isEnabled());
    drive::child<QRadioButton>(f, "optCustomerSummary")->click();
    QVERIFY(start2->isEnabled() && end2->isEnabled());
    drive::child<QRadioButton>(f, "optCustomer")->click();
    QVERIFY(!start2->isEnabled() && !end2->isEnabled());
    drive::child<QRadioButton>(f, "optCustomerSummary")->click();
    setPeriod(f, kJan1, QDate(2024, 1, 31));
    start2->setDate(QDate(2024, 2, 1));
    end2->setDate(kFeb29);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    auto r = shownReport();
    QCOMPARE(r->name(), QStringLiteral("crptSalesByItem3"));
    QCOMPARE(r->text(QStringLiteral("txtPeriod1")), QStringLiteral("1/1/2024 - 1/31/2024"));
    QCOMPARE(r->text(QStringLiteral("txtPeriod2")), QStringLiteral("2/1/2024 - 2/29/2024"));
    shootViewer(QStringLiteral("Viewer-SalesByItem3"));
}

// This dialog has no start date. With hide-non-rolls checked and locked, the last of the twelve
// month columns is the end date's month: 1/15/2024 gives "1-2024". OK leaves the dialog open, and
// a second OK shows a new report object.
void DialogsTest::byMonthStaysOpen()
{
    QWidget* f = drive::openForm("frmSalesByItemByMonth");
    auto* hideZero = drive::child<QCheckBox>(f, "chkHideZero");
    auto* hideNonRolls = drive::child<QCheckBox>(f, "chkHideNonRolls");
    QVERIFY(hideZero->isChecked());
    QVERIFY(hideNonRolls->isChecked() && !hideNonRolls->isEnabled());
    QVERIFY(!f->findChild<QDateEdit*>(QStringLiteral("dtStart")));
    drive::child<QDateEdit>(f, "dtEnd")->setDate(QDate(2024, 1, 15));
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(forms::find(QStringLiteral("frmSalesByItemByMonth")), f);
    auto first = shownReport();
    QCOMPARE(first->name(), QStringLiteral("crptSalesByItemByMonthReport"));
    QCOMPARE(first->text(QStringLiteral("txtMonth12")), QStringLiteral("1-2024"));
    shootViewer(QStringLiteral("Viewer-SalesByItemByMonth"));
    drive::shoot(f, QStringLiteral("frmSalesByItemByMonth"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY(shownReport() != first);
    QCOMPARE(forms::find(QStringLiteral("frmSalesByItemByMonth")), f);
    QVERIFY(p.messages.isEmpty());
}

// With no state chosen, OK only shows the message and runs nothing. NC then picks order O1, which
// bills to NC, giving I1 twice, I2 and I3.
void DialogsTest::stateMustBeChosen()
{
    QWidget* f = drive::openForm("frmSalesByState");
    setPeriod(f, kJan1, kFeb29);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(p.texts(), QStringList{QStringLiteral("You must select a Location and State")});
    QCOMPARE(p.lastTitle(), QStringLiteral("Required Information"));
    QVERIFY(!shownReport());
    p.clear();
    drive::choose(f, "cmbState", QStringLiteral("NC"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(shownReport()->text(QStringLiteral("txtTitle")), QStringLiteral("Sales By State Report (NC)"));
    shootViewer(QStringLiteral("Viewer-SalesByState"));
    QCOMPARE(shownInvoices(), (QStringList{"I1", "I1", "I2", "I3"}));
}

void DialogsTest::salesByRepKeysAndCost()
{
    QWidget* f = drive::openForm("frmSalesByRep");
    // The hidden key list runs parallel to cmbSalesRep. Its first key is "0" for all reps, and
    // choosing Sam Seller moves it to Sam's user ID.
    auto* keys = drive::child<QComboBox>(f, "cmbSalesRepID");
    QVERIFY(keys->isHidden());
    QCOMPARE(keys->itemText(0), QStringLiteral("0"));
    QVERIFY(drive::child<QRadioButton>(f, "optAccrual")->isChecked());
    setPeriod(f, kJan1, kFeb29);
    drive::choose(f, "cmbSalesRep", QStringLiteral("Sam Seller"));
    QCOMPARE(keys->currentText(), QString::number(ids.sam));
    drive::child<QCheckBox>(f, "chkHideCost")->setChecked(true);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    auto r = shownReport();
    QCOMPARE(r->name(), QStringLiteral("crptSalesByRep"));
    // Only O2 is Sam's in Jan–Feb 2024, since O7 falls in 2023.
    QCOMPARE(shownInvoices(), QStringList{"I4"});
    QVERIFY(r->isSuppressed(QStringLiteral("CostField")));

    // Opened and confirmed at once: every rep, accrual, costs shown.
    f = drive::openForm("frmSalesByRep");
    setPeriod(f, kJan1, kFeb29);
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    // Every rep in Jan–Feb: I5 of Ghost Buyer, who has no rep, comes first, then Rita's I1 to I3
    // and Sam's I4.
    QCOMPARE(shownInvoices(), (QStringList{"I5", "I1", "I2", "I3", "I4"}));
    QVERIFY(!shownReport()->isSuppressed(QStringLiteral("CostField")));
    shootViewer(QStringLiteral("Viewer-SalesByRep"));
}

void DialogsTest::repSummaryPassesTheSentinelText()
{
    QWidget* f = drive::openForm("frmSalesRepSummaryReport");
    auto* keys = drive::child<QComboBox>(f, "cmbSalesRepID");
    // Unlike frmSalesByRep, the first key here is the sentinel text itself, not "0".
    QCOMPARE(keys->itemText(0), QStringLiteral("**All Sales Reps**"));
    setPeriod(f, QDate(2024, 2, 1), kFeb29);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(shownReport()->name(), QStringLiteral("crptSalesRepSummaryReportDetail"));
    QCOMPARE(shownReport()->rows().rowCount(), 3);  // the open order and the partly shipped one's two lines
    f = drive::openForm("frmSalesRepSummaryReport");
    setPeriod(f, QDate(2024, 2, 1), kFeb29);
    drive::choose(f, "cmbSalesRep", QStringLiteral("Rita Rep"));
    keys = drive::child<QComboBox>(f, "cmbSalesRepID");
    QCOMPARE(keys->currentText(), QString::number(ids.rita));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    // With Rita chosen, only O1's two lines remain.
    QCOMPARE(shownReport()->rows().rowCount(), 2);
}

void DialogsTest::categoryAndCustomerWithNothingChecked()
{
    QWidget* f = drive::openForm("frmSalesByCategoryAndCustomer");
    setPeriod(f, kJan1, kFeb29);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    // With no category checked, only the cutting charge is shown, whose category is empty.
    QCOMPARE(shownInvoices(), QStringList{"I1"});  // the cutting charge, whose category is empty
    QCOMPARE(shownReport()->rows().value(0, QStringLiteral("ItemName")).toString(), QStringLiteral("Cutting Charge"));
    f = drive::openForm("frmSalesByCategoryAndCustomer");
    setPeriod(f, kJan1, kFeb29);
    // Twill is checked and "Twi" typed, giving Men's Twill on I1, I5, I2 and I3. The Canvas of I4
    // drops out.
    check(f, "lstCategory", {"Twill"});
    drive::type(f, "txtSearch", QStringLiteral("Twi"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(shownInvoices(), (QStringList{"I1", "I5", "I2", "I3"}));
}

void DialogsTest::previousYearDates()
{
    // A leap day maps to February 28 of the year before, and other dates keep their month and day,
    // written as M/d/yyyy.
    QCOMPARE(dialoglists::previousYear(QDate(2024, 2, 29)), QStringLiteral("2/28/2023"));
    QCOMPARE(dialoglists::previousYear(QDate(2024, 3, 5)), QStringLiteral("3/5/2023"));
    QCOMPARE(dialoglists::previousYear(QDate(2024, 12, 31)), QStringLiteral("12/31/2023"));
    QWidget* f = drive::openForm("frmPrevYearSalesComparison");
    setPeriod(f, QDate(2024, 1, 1), QDate(2024, 2, 29));
    drive::child<QCheckBox>(f, "chkDetails")->setChecked(true);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    auto r = shownReport();
    QCOMPARE(r->name(), QStringLiteral("crptPrevYearSalesComparisonReport"));
    double previous = 0;
    for (int i = 0; i < r->rows().rowCount(); ++i)
        previous += r->rows().value(i, QStringLiteral("PreviousYearDollars")).toDouble();
    // The previous-year period, 1/1/2023 to 2/28/2023, holds only I6. I7 of 3/10/2023 lies outside
    // it.
    QCOMPARE(previous, 50.0);  // I6 of 1/12/2023
    QVERIFY(!r->isSuppressed(QStringLiteral("Section10")));
    shootViewer(QStringLiteral("Viewer-PrevYear"));
}

// Cancel closes the dialog, and reopening it restores every default. The "&&" shows as one literal
// ampersand in a Qt label.
void DialogsTest::reopeningStartsAfresh()
{
    QWidget* f = drive::openForm("frmSalesByItemOnly");
    drive::choose(f, "cmbItem", QStringLiteral("Men's Twill"));
    drive::type(f, "txtSearch", QStringLiteral("Men"));
    drive::click(f, "btnCancel");
    fixture::flushClosedWindows();
    QVERIFY(!forms::find(QStringLiteral("frmSalesByItemOnly")));
    f = drive::openForm("frmSalesByItemOnly");
    QCOMPARE(drive::child<QComboBox>(f, "cmbItem")->currentText(), QStringLiteral("**All Items**"));
    QVERIFY(drive::child<QLineEdit>(f, "txtSearch")->text().isEmpty());
    QVERIFY(!drive::child<QCheckBox>(f, "chkHideZero")->isChecked());
    QCOMPARE(drive::child<QCheckBox>(f, "chkHideZero")->text(), QStringLiteral("Hide 0 Ordered && Shipped"));
}

void DialogsTest::selectAllAndNone()
{
    frmFrameProbe probe;
    drive::click(&probe, "btnSelectAll");
    // The category list is sorted and holds the three named categories: Canvas, Denim and Twill.
    // The empty category of Cutting Charge has no entry.
    QCOMPARE(ReportDialog::checkedEntries(probe.lstCategory), (QStringList{"Canvas", "Denim", "Twill"}));
    drive::click(&probe, "btnSelectNone");
    QVERIFY(ReportDialog::checkedEntries(probe.lstCategory).isEmpty());
    // A dialog without a permission name runs for anyone.
    gUserID = salesfixture::addUser(QStringLiteral("carl"), {});
    gUserType = QStringLiteral("User");
    ScriptedPrompter p;
    drive::click(&probe, "btnOK");
    QCOMPARE(probe.runs, 1);
    QVERIFY(p.messages.isEmpty());
}

INVDESK_TEST(DialogsTest)

#include "tst_dialogs.moc"
