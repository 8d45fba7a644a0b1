#pragma once
// Shipments > "Shipment Navigator": finds saved shipments by customer, ship dates, order number or ID,
// shipment ID, tracking number, a shipped roll's PO and a shipped item's name; shows the lines and rolls of
// the shipment the user moves to; opens a shipment in shipment entry on a double-click; starts a new one;
// and prints one bill of lading for several shipments, a packing slip, two list reports and, through the
// batch print dialog (frmShipPrint), the documents of every selected shipment.
//
// Every action reads the shipments grid's cells by their column's heading.

#include "NavigatorFrame.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace shipping {
struct ShipmentSearch;
}

class frmShipmentNavigator : public NavigatorFrame {
    Q_OBJECT
public:
    explicit frmShipmentNavigator(QWidget* parent = nullptr);

    void UpdateGrids();
    void ShowShipmentItems(int row);

    void btnFind_Click();
    void btnClear_Click();
    void btnNewShipment_Click();
    void btnBOL_Click();
    void btnPackingSlip_Click();
    void btnPrintSearch_Click();
    void btnPrintShort_Click();
    void btnPrint_Click();
    void btnClipboard_Click();
    void vsfgShipments_DblClick(int row);

    // What the batch print dialog reads besides the selected rows and the current row: a cell of a row by
    // heading.
    QString cell(int row, const QString& heading) const;

private:
    void buildControls();
    void wireSignals();
    void FillFilterLists();
    shipping::ShipmentSearch search() const;

    QGroupBox* Frame1;
    QComboBox* cmbCustomer;
    QLineEdit* txtOrderNumber;
    QLineEdit* txtOrderID;
    QLineEdit* txtID;
    QLineEdit* txtTrackingNo;
    QLineEdit* txtVendorPO;
    QLineEdit* txtPattern;
    QCheckBox* chkShipDate;
    QDateEdit* dtStartDate;
    QDateEdit* dtEndDate;
    QPushButton* btnFind;
    QPushButton* btnClear;
    QPushButton* btnNewShipment;
    QPushButton* btnExit;
    QPushButton* btnBOL;
    QPushButton* btnPackingSlip;
    QPushButton* btnPrintSearch;
    QPushButton* btnPrintShort;
    QPushButton* btnPrint;
    QPushButton* btnClipboard;
    QGroupBox* Frame2;
    Grid* vsfgShipments;
    QGroupBox* Frame3;
    Grid* vsfgItems;
};
