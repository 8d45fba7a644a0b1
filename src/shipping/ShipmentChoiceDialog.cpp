/*
 * Builds the shipment-choice window: a labelled list above right-aligned OK and Cancel buttons.
 * The list is filled once during construction. OK checks the permission and the choice, hands the
 * ID to the subclass's produce, then closes the window; Cancel only closes it.
 */
#include "ShipmentChoiceDialog.h"

#include "BusyCursor.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Permissions.h"
#include "Prompter.h"
#include "ShipmentBrowser.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ShipmentChoiceDialog::ShipmentChoiceDialog(const QString& caption, const QString& permission, QWidget* parent)
    : QWidget(parent), permission_(permission)
{
    setWindowTitle(caption);
    setProperty("fixedBorder", true);
    cmbShipment = ui::pickList(this, "cmbShipment", true);
    cmbShipment->setMinimumContentsLength(16);
    btnOK = ui::button(this, "btnOK", QStringLiteral("Ok"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Shipment:"), cmbShipment);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &ShipmentChoiceDialog::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &ShipmentChoiceDialog::btnCancel_Click);
    setFocusProxy(cmbShipment);

    guarded([this] { ui::fill(cmbShipment, shipments()); });
    // Clears the current entry after filling, so the window opens with no shipment chosen and OK
    // refuses until one is picked.
    cmbShipment->setCurrentIndex(-1);
}

QStringList ShipmentChoiceDialog::shipments()
{
    const QDate access = ParseShortDate(gAccessDate);
    // When the access date does not parse, every shipment is offered; otherwise the date is bound
    // as a value.
    if (!access.isValid())
        return db::column(QStringLiteral("SELECT ID FROM Shipment ORDER BY ID DESC"));
    return db::column(QStringLiteral("SELECT ID FROM Shipment WHERE ShipDate >= ? ORDER BY ID DESC"), {access});
}

void ShipmentChoiceDialog::btnOK_Click()
{
    // The permission is tested when OK is pressed, so the window opens and lists shipments even
    // for a user who cannot produce the document.
    if (!HasPermission(permission_)) {
        prompter().tell(refusal::kRun, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    const QString chosen = ui::chosenText(cmbShipment);
    if (chosen.isEmpty()) {
        prompter().tell(shipping::browse::kNoSelection, shipping::browse::kNoSelectionTitle);
        return;
    }
    {
        BusyCursor busy;
        produce(chosen);
    }
    forms::close(this);
}

void ShipmentChoiceDialog::btnCancel_Click()
{
    forms::close(this);
}
