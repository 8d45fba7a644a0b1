#pragma once
// Change Vendor Name: gives the vendor shown on the vendor screen a new name, carried into every record
// that holds it. Asks "Vendor Name Change" when Change is pressed.

#include "NameChangeForm.h"

class frmVendorNameChange : public NameChangeForm {
    Q_OBJECT
public:
    explicit frmVendorNameChange(QWidget* parent = nullptr);

protected:
    void showOnMaster(const QString& newName) const override;
};
