/*
 * Asks only for a period and passes both dates, as dateText gives them, to the stored callback,
 * whose result runReport returns.
 */
#include "DateRangeReportDialog.h"

#include <QDateEdit>

DateRangeReportDialog::DateRangeReportDialog(const QString& caption, const QString& permission, Run run, QWidget* parent)
    : ReportDialog(caption, permission, parent), run_(std::move(run))
{
    addPeriod(dtStart, dtEnd);
    addButtons();
}

bool DateRangeReportDialog::runReport()
{
    return run_(dateText(dtStart), dateText(dtEnd));
}
