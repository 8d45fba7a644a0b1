#pragma once
// The open purchase orders dialog (Reports > Purchasing > "Open PO Report").

#include "ReportDialog.h"

class frmOpenPOReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmOpenPOReport(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QListWidget* lstVendor;
    QComboBox* cmbLocation;
};
