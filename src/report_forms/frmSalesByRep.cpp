/*
 * Builds the sales by rep dialog around a keyed sales rep pick list paired with an ID combo, plus
 * state and order type lists, a customer type list, a period, a search box, accrual and cash
 * options and two checks. runReport turns the chosen rep's key into an int and passes it with the
 * other values to ShowSalesByRep.
 */
#include "frmSalesByRep.h"

#include "DialogLists.h"
#include "ReportQuery.h"
#include "SalesReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace dialoglists;
namespace sentinel = report::sentinel;

frmSalesByRep::frmSalesByRep(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By Rep Report"), QStringLiteral("Sales By Rep"), parent)
{
    // The "all" sentinel is given the key "0", and the call returns only the name combo.
    cmbSalesRep = addKeyedPickList("cmbSalesRep", "cmbSalesRepID", QStringLiteral("Sales Rep"), sentinel::kAllSalesReps,
                                   QStringLiteral("0"), kSalesReps, true);
    // The ID combo is found by the object name passed above, so the two strings must stay equal;
    // if they differ, findChild returns null.
    cmbSalesRepID = findChild<QComboBox*>(QStringLiteral("cmbSalesRepID"));
    cmbState = addPickList("cmbState", QStringLiteral("State"), sentinel::kAllStates, kStates, false);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), {}, kOrderTypes, false);
    addPeriod(dtStart, dtEnd);
    txtSearch = addSearch();
    optAccrual = addOption("optAccrual", QStringLiteral("Accrual Basis"), true);
    optCash = addOption("optCash", QStringLiteral("Cash Basis"));
    chkSummary = addCheck("chkSummary", QStringLiteral("Summarize Accounts"));
    chkHideCost = addCheck("chkHideCost", QStringLiteral("Hide Cost Information"));
    addButtons();
}

bool frmSalesByRep::runReport()
{
    // QString::toInt gives 0 for a key that is not a number, the same value the "all" entry
    // carries. Only optCash is read, so the cash flag alone carries the basis choice.
    return ShowSalesByRep(chosenKey(cmbSalesRep, cmbSalesRepID).toInt(), dateText(dtStart), dateText(dtEnd),
                          optCash->isChecked(), checkedEntries(lstType), chkSummary->isChecked(), txtSearch->text(),
                          cmbState->currentText(), cmbOrderType->currentText(), chkHideCost->isChecked());
}
