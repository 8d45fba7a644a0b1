#pragma once
// The partner form (menu Sales Orders > "Ostrel Data"): send the available inventory, send the order
// status (each with its "Preview & Do Not Send" box), import the partner's orders of the picked day.

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QPushButton;

class frmOstrelDataTxfr : public QWidget {
    Q_OBJECT
public:
    explicit frmOstrelDataTxfr(QWidget* parent = nullptr);

    void btnAvailInventory_Click();
    void btnExportOrderStatus_Click();
    void btnImportOrders_Click();

private:
    QPushButton* btnAvailInventory;
    QCheckBox* chkPreviewAvailInv;
    QPushButton* btnExportOrderStatus;
    QCheckBox* chkPreviewOrderStatus;
    QPushButton* btnImportOrders;
    QDateEdit* dtDownloadFileDate;
};
