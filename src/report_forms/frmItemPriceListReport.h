#pragma once
// The item price list dialog (Reports > Inventory > "Item Price List"): the prices of the checked items.

#include "ReportDialog.h"

class frmItemPriceListReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmItemPriceListReport(QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool runReport() override;

private:
    QString checkedIds() const;

    QListWidget* lstItem;
    QListWidget* lstID;
};
