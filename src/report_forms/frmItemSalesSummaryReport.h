#pragma once
// The item sales summary dialog (Reports > Sales > "Sales By Item Summary"): chosen items' yards shipped to
// chosen customers from one location, beside their stock there. It stays open after a run.

#include "ReportDialog.h"

class frmItemSalesSummaryReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmItemSalesSummaryReport(QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool runReport() override;
    bool staysOpen() const override { return true; }

private:
    QList<qint64> checkedItems() const;

    QComboBox* cmbLocation;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QListWidget* lstItem;
    QListWidget* lstID;
    QListWidget* lstCustomer;
};
