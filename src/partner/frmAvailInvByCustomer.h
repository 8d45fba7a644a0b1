#pragma once
// The availability of one customer's part numbers (menu Sales Orders > "Available Inventory By Customer
// Cross Reference"): customer and location, OK previews and the dialog stays open for the next choice.

#include "ReportDialog.h"

class QComboBox;

class frmAvailInvByCustomer : public ReportDialog {
    Q_OBJECT
public:
    explicit frmAvailInvByCustomer(QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool runReport() override;
    bool staysOpen() const override { return true; }

private:
    QComboBox* cmbCustomer;
    QComboBox* cmbCustomerID;
    QComboBox* cmbLocation;
};
