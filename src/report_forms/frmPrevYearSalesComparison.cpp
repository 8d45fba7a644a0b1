/*
 * Runs the previous-year comparison dialog, whose widgets all come from CustomerSalesDialog. It
 * sends the chosen period as text, then the same period again through previousYear.
 */
#include "frmPrevYearSalesComparison.h"

#include "DialogLists.h"
#include "SalesReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using dialoglists::previousYear;

frmPrevYearSalesComparison::frmPrevYearSalesComparison(QWidget* parent)
    : CustomerSalesDialog(QStringLiteral("Previous Year Sales Comparison Report"), "chkDetails",
                          QStringLiteral("Show Details"), parent)
{
}

bool frmPrevYearSalesComparison::runReport()
{
    // The earlier bounds come from each edit's QDate, not from its text, so the report gets four
    // bounds in this order: the chosen start and end, then the two previousYear results.
    return ShowPrevYearSalesComparisonReport(cmbCustomer->currentText(), cmbLocation->currentText(), checkedEntries(lstType),
                                             txtSearch->text(), cmbOrderType->currentText(), dateText(dtStart),
                                             dateText(dtEnd), previousYear(dtStart->date()), previousYear(dtEnd->date()),
                                             chkOption->isChecked());
}
