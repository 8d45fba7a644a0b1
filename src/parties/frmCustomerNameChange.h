#pragma once
// Change Customer Name: gives the customer shown on the customer screen a new name, carried into every
// record that holds it. Asks "Customer Name Change" when Change is pressed.

#include "NameChangeForm.h"

class frmCustomerNameChange : public NameChangeForm {
    Q_OBJECT
public:
    explicit frmCustomerNameChange(QWidget* parent = nullptr);

protected:
    void showOnMaster(const QString& newName) const override;
};
