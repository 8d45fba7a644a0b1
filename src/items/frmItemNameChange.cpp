/*
 * Renames a stored item. The item form calls ShowItem with the item's current name and ID, the
 * user types the new name, and Change (or Enter in the new name box) hands the hidden ID and the
 * typed name to ItemRename::rename. A successful rename clears any open item form and closes this
 * window. A failed one keeps the window open with the cursor back in the new name box.
 */
#include "frmItemNameChange.h"

#include "Forms.h"
#include "Guard.h"
#include "ItemRename.h"
#include "SelectOnFocus.h"
#include "frmItemEntry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmItemNameChange::frmItemNameChange(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    setProperty("fixedBorder", true);
}

void frmItemNameChange::buildControls()
{
    setWindowTitle(QStringLiteral("Change Item Name"));
    txtOldName = new QLineEdit(this);
    txtOldName->setObjectName(QStringLiteral("txtOldName"));
    txtOldName->setEnabled(false);
    txtNewName = new QLineEdit(this);
    txtNewName->setObjectName(QStringLiteral("txtNewName"));
    txtNewName->setMaxLength(50); // as long as the item form's name box takes
    txtNewName->setMinimumWidth(260);
    selectAllOnFocus(txtNewName);
    txtID = new QLineEdit(this);
    txtID->setObjectName(QStringLiteral("txtID"));
    // Holds the item's ID as text, written by ShowItem and turned back into an int by
    // btnChange_Click.
    txtID->hide();
    btnChange = new QPushButton(QStringLiteral("Change"), this);
    btnChange->setObjectName(QStringLiteral("btnChange"));
    btnChange->setDefault(true);
    btnExit = new QPushButton(QStringLiteral("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));

    auto* form = new QFormLayout;
    auto* Label1 = new QLabel(QStringLiteral("Old Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Label2 = new QLabel(QStringLiteral("New Name"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    form->addRow(Label1, txtOldName);
    form->addRow(Label2, txtNewName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnChange);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    setTabOrder(txtNewName, btnChange);
    setTabOrder(btnChange, btnExit);
    // Focus given to the window goes straight to the new name box.
    setFocusProxy(txtNewName);
}

void frmItemNameChange::wireSignals()
{
    connect(btnChange, &QPushButton::clicked, this, &frmItemNameChange::btnChange_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmItemNameChange::btnExit_Click);
    connect(txtNewName, &QLineEdit::returnPressed, this, &frmItemNameChange::btnChange_Click);
}


void frmItemNameChange::ShowItem(const QString& name, int id)
{
    txtOldName->setText(name);
    txtID->setText(QString::number(id));
    txtNewName->setFocus();
}

void frmItemNameChange::btnChange_Click()
{
    // Starts false, so a call that never sets it counts as a failed rename and keeps the window
    // open.
    bool renamed = false;
    guarded([&] { renamed = items::ItemRename::rename(txtID->text().toInt(), txtNewName->text()); });
    if (!renamed) {
        txtNewName->setFocus();
        return;
    }
    // The item form is cleared so that it no longer holds the record it showed before the rename.
    // Without an open item form, nothing is cleared.
    if (auto* itemForm = forms::find<frmItemEntry>())
        itemForm->ClearForm();
    forms::close(this);
}

void frmItemNameChange::btnExit_Click()
{
    forms::close(this);
}
