#pragma once
// The item history dialog (Reports > Inventory > "Item History Report"): the stock journal of one location.

#include "ReportDialog.h"

class frmItemHistoryReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmItemHistoryReport(QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool runReport() override;

private:
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QComboBox* cmbLocation;
    QComboBox* cmbItem;
    QComboBox* cmbItemID;
    QComboBox* cmbCategory;
    QLineEdit* txtSearch;
    QCheckBox* chkOnHand;
};
