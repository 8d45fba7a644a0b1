/*
 * Binds the shared rename form to customers; after a rename, an open customer entry screen refills
 * its name list and shows the new name.
 */
#include "frmCustomerNameChange.h"

#include "Forms.h"
#include "frmCustomerEntry.h"

#include <QComboBox>

frmCustomerNameChange::frmCustomerNameChange(QWidget* parent) : NameChangeForm(PartyRename::customer(), parent) {}

void frmCustomerNameChange::showOnMaster(const QString& newName) const
{
    if (auto* master = forms::find<frmCustomerEntry>()) {
        master->BindCustomers();
        master->findChild<QComboBox*>(QStringLiteral("cmbCustomer"))->setEditText(newName);
    }
}
