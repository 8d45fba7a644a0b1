#pragma once
// The dialogs that ask for a period alone ("Begin Date", "End Date") and run one report with it: orders
// entered by user, customer payments, customers and items entered by date. One form, registered under each
// dialog's name with its caption, permission and report.

#include "ReportDialog.h"

#include <functional>

class DateRangeReportDialog : public ReportDialog {
    Q_OBJECT
public:
    using Run = std::function<bool(const QString& start, const QString& end)>;
    DateRangeReportDialog(const QString& caption, const QString& permission, Run run, QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    Run run_;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
