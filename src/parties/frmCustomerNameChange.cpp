#include "frmCustomerNameChange.h"

#include "CustomerRename.h"
#include "Forms.h"
#include "frmCustomerEntry.h"

#include <QComboBox>

namespace {
NameChangeForm::Texts texts()
{
    using R = CustomerRename;
    return {QStringLiteral("Change Customer Name"), QStringLiteral("Customer Name Change"), R::kRequired,
            R::kRequiredTitle, R::kApostrophe, R::kApostropheTitle, R::kExists, R::kExistsTitle, R::kNotFoundTitle,
            R::kConfirmTitle, R::kDone, R::kDoneTitle};
}
} // namespace

frmCustomerNameChange::frmCustomerNameChange(QWidget* parent) : NameChangeForm(texts(), parent) {}

NameChangeForm::Check frmCustomerNameChange::check(const QString& oldName, const QString& newName) const
{
    return CustomerRename::check(oldName, newName);
}

QString frmCustomerNameChange::confirmation(const QString& newName) const
{
    return CustomerRename::confirmation(newName);
}

QString frmCustomerNameChange::notFound(const QString& oldName) const
{
    return CustomerRename::notFound(oldName);
}

void frmCustomerNameChange::apply(const QString& oldName, const QString& newName) const
{
    CustomerRename::apply(oldName, newName);
}

void frmCustomerNameChange::showOnMaster(const QString& newName) const
{
    if (auto* master = forms::find<frmCustomerEntry>()) {
        master->BindCustomers();
        master->findChild<QComboBox*>(QStringLiteral("cmbCustomer"))->setEditText(newName);
    }
}
