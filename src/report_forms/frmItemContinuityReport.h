#pragma once
// The item continuity dialog (Reports > Inventory > "Item Continuity Report"): the periods still running at a
// date, by item or by customer. It stays open after a run.

#include "ReportDialog.h"

class frmItemContinuityReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmItemContinuityReport(QWidget* parent = nullptr);

protected:
    bool runReport() override;
    bool staysOpen() const override { return true; }

private:
    QDateEdit* dtEndDate;
    QComboBox* cmbLocation;
    QComboBox* cmbCustomer;
    QComboBox* cmbCategory;
    QComboBox* cmbItem;
    QCheckBox* chkInActives;
    QRadioButton* optSortByItem;
    QRadioButton* optSortByCustomer;
};
