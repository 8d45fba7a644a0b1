/*
 * Builds the sales rep summary dialog from a keyed sales rep pick list and a period. On a run it
 * passes the chosen rep key, left as text, with both dates to ShowSalesRepSummaryReportDetail.
 */
#include "frmSalesRepSummaryReport.h"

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

frmSalesRepSummaryReport::frmSalesRepSummaryReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales Rep Summary Report"), QStringLiteral("Sales By Customer"), parent)
{
    // The "all" entry's key is the sentinel text itself rather than a number, which is why the key
    // reaches the report unconverted.
    cmbSalesRep = addKeyedPickList("cmbSalesRep", "cmbSalesRepID", QStringLiteral("Sales Rep"), sentinel::kAllSalesReps,
                                   sentinel::kAllSalesReps, kSalesReps, false);
    cmbSalesRepID = findChild<QComboBox*>(QStringLiteral("cmbSalesRepID"));
    addPeriod(dtStart, dtEnd);
    addButtons();
}

bool frmSalesRepSummaryReport::runReport()
{
    return ShowSalesRepSummaryReportDetail(chosenKey(cmbSalesRep, cmbSalesRepID), dateText(dtStart), dateText(dtEnd));
}
