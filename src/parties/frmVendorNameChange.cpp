#include "frmVendorNameChange.h"

#include "Forms.h"
#include "VendorRename.h"
#include "frmVendorEntry.h"

#include <QComboBox>

namespace {
NameChangeForm::Texts texts()
{
    using R = VendorRename;
    return {QStringLiteral("Change Vendor Name"), QStringLiteral("Vendor Name Change"), R::kRequired,
            R::kRequiredTitle, R::kApostrophe, R::kApostropheTitle, R::kExists, R::kExistsTitle, R::kNotFoundTitle,
            R::kConfirmTitle, R::kDone, R::kDoneTitle};
}
} // namespace

frmVendorNameChange::frmVendorNameChange(QWidget* parent) : NameChangeForm(texts(), parent) {}

NameChangeForm::Check frmVendorNameChange::check(const QString& oldName, const QString& newName) const
{
    return VendorRename::check(oldName, newName);
}

QString frmVendorNameChange::confirmation(const QString& newName) const
{
    return VendorRename::confirmation(newName);
}

QString frmVendorNameChange::notFound(const QString& oldName) const
{
    return VendorRename::notFound(oldName);
}

void frmVendorNameChange::apply(const QString& oldName, const QString& newName) const
{
    VendorRename::apply(oldName, newName);
}

void frmVendorNameChange::showOnMaster(const QString& newName) const
{
    if (auto* master = forms::find<frmVendorEntry>()) {
        master->BindVendors();
        master->findChild<QComboBox*>(QStringLiteral("cmbName"))->setEditText(newName);
    }
}
