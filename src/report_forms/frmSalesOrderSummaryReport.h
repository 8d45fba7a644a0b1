#pragma once
// The sales order summary dialog: the orders of a period, per order or per line.

#include "ReportDialog.h"

class frmSalesOrderSummaryReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesOrderSummaryReport(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbOrderType;
    QListWidget* lstType;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkShowDetail;
    QCheckBox* chkOpenOrders;
};
