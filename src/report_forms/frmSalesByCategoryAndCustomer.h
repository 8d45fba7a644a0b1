#pragma once
// The sales by category and customer dialog: the checked categories (none checked: the items without a category).

#include "ReportDialog.h"

class frmSalesByCategoryAndCustomer : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByCategoryAndCustomer(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbOrderType;
    QComboBox* cmbCustomer;
    QComboBox* cmbLocation;
    QListWidget* lstCategory;
    QListWidget* lstType;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
