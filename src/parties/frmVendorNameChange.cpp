/*
 * Renames vendors through NameChangeForm. showOnMaster refills any open vendor screen's list, then
 * puts the new name in its name box.
 */
#include "frmVendorNameChange.h"

#include "Forms.h"
#include "frmVendorEntry.h"

#include <QComboBox>

frmVendorNameChange::frmVendorNameChange(QWidget* parent) : NameChangeForm(PartyRename::vendor(), parent) {}

void frmVendorNameChange::showOnMaster(const QString& newName) const
{
    if (auto* master = forms::find<frmVendorEntry>()) {
        master->BindVendors();
        master->findChild<QComboBox*>(QStringLiteral("cmbName"))->setEditText(newName);
    }
}
