/*
 * Edits ship methods through a pick list of names and a separate name box; picking an entry copies
 * its name into the box. New clears the selection and the box and focuses the box; Enter in the
 * box or in the list runs New. Save checks permission and a non-empty cleaned name, passes the
 * selected entry and the typed text to ShipMethods::save, then refills the list. Delete asks for
 * confirmation and removes the selected entry.
 */
#include "frmShipMethodEntry.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "PartyText.h"
#include "Permissions.h"
#include "Prompter.h"
#include "ShipMethods.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

frmShipMethodEntry::frmShipMethodEntry(QWidget* parent) : QWidget(parent)
{
    // Controls must exist before wireSignals connects them and before the list is filled.
    buildControls();
    wireSignals();
    guarded([this] {
        BusyCursor busy;
        FillNameList();
    });
    setFocusProxy(cmbName);
}

void frmShipMethodEntry::buildControls()
{
    setWindowTitle(kCaption);
    cmbName = pickList(this, "cmbName", true);
    // The list is kept wide enough for 28 characters.
    cmbName->setMinimumContentsLength(28);
    txtName = textBox(this, "txtName");
    btnNew = button(this, "btnNew", QStringLiteral("New"));
    btnNew->setDefault(true);
    btnDelete = button(this, "btnDelete", QStringLiteral("Delete"));
    btnSave = button(this, "btnSave", QStringLiteral("Save"));
    btnExit = button(this, "btnExit", QStringLiteral("Exit"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Select:"), cmbName);
    form->addRow(QStringLiteral("Name:"), txtName);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    const QList<QWidget*> order = {cmbName, txtName, btnNew, btnDelete, btnSave, btnExit};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmShipMethodEntry::wireSignals()
{
    // Index -1, set by New, is ignored, so clearing the selection does not write over the emptied
    // name box.
    connect(cmbName, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            txtName->setText(cmbName->currentText());
    });
    connect(btnNew, &QPushButton::clicked, this, &frmShipMethodEntry::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmShipMethodEntry::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmShipMethodEntry::btnDelete_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmShipMethodEntry::btnExit_Click);
    // New is the default button: Enter in the name box or the list presses it.
    connect(txtName, &QLineEdit::returnPressed, this, &frmShipMethodEntry::btnNew_Click);
    // The filter catches Enter on the list itself, which the name box's returnPressed connection
    // does not cover.
    cmbName->installEventFilter(this);
}

bool frmShipMethodEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmbName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnNew_Click();
            // Returning true consumes the key, so the combo box does not handle Enter as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmShipMethodEntry::FillNameList()
{
    fill(cmbName, ShipMethods::names());
}

void frmShipMethodEntry::btnNew_Click()
{
    // The selection is cleared first, then the box; the index -1 guard keeps the box from being
    // refilled between the two steps.
    cmbName->setCurrentIndex(-1);
    txtName->clear();
    txtName->setFocus();
}

void frmShipMethodEntry::btnSave_Click()
{
    if (!HasPermission(QStringLiteral("Shipmethod Entry"))) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    // Only the emptiness test uses the cleaned name; the raw text is what gets saved.
    if (parties::cleanName(txtName->text()).isEmpty()) {
        prompter().tell(ShipMethods::kRequired, ShipMethods::kRequiredTitle);
        txtName->setFocus();
        return;
    }
    const QString chosen = chosenText(cmbName);
    const QString typed = txtName->text();
    // The list is refilled and the box cleared only when the save reports success; on failure the
    // typed name stays.
    if (!guarded([&] { ShipMethods::save(chosen, typed); }))
        return;
    guarded([this] { FillNameList(); });
    txtName->clear();
    cmbName->setFocus();
}

void frmShipMethodEntry::btnDelete_Click()
{
    const QString chosen = chosenText(cmbName);
    // With nothing selected, Delete does nothing and shows no message.
    if (chosen.isEmpty())
        return;
    if (!prompter().ask(ShipMethods::kDeleteConfirm, ShipMethods::kDeleteConfirmTitle))
        return;
    // Remove and refill run in one guarded call, with the refill after the removal.
    guarded([&] {
        ShipMethods::remove(chosen);
        FillNameList();
    });
}

void frmShipMethodEntry::btnExit_Click()
{
    forms::close(this);
}
