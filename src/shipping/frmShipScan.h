#pragma once
// Shipments > "Shipment Roll Scan": the shipping scan station. A wired bar-code scanner types into the one
// input box and ends each scan with Enter: first the order's pick ticket, then the rolls pulled for it. The
// grid shows the order's lines with the yards scanned against each. The rules are ShipScan.h.

#include "ShipScan.h"

#include <QWidget>

class Grid;
class QLineEdit;

class frmShipScan : public QWidget {
    Q_OBJECT
public:
    explicit frmShipScan(QWidget* parent = nullptr);

    // Enter in the scan box: the scan is read, the box emptied and the focus put back into it.
    void txtScan_Enter();
    const shipping::ScanStation& station() const { return station_; }
    QSize sizeHint() const override { return {820, 480}; }

private:
    void buildControls();
    void wireSignals();
    void LoadOrderLines();

    shipping::ScanStation station_;
    QLineEdit* txtScan;
    QLineEdit* txtOrderID;
    Grid* vsfgItems;
};
