/*
 * Runs a party rename screen. Change checks permission and validates the names through the
 * PartyRename description, then asks for confirmation and applies the rename under a busy cursor.
 * It reports the outcome and hands the new name to the subclass's master screen before closing.
 * Both the check and the apply read the old name from the disabled box, so setOldName must fill it
 * before Change can succeed. Enter in the new-name box acts as Change.
 */
#include "NameChangeForm.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Permissions.h"
#include "Prompter.h"
#include "SelectOnFocus.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

// rename_ keeps a reference, so the PartyRename passed in must outlive the form; customer() and
// vendor() return function statics, which do.
NameChangeForm::NameChangeForm(const PartyRename& rename, QWidget* parent) : QWidget(parent), rename_(rename)
{
    setWindowTitle(rename_.caption);
    txtOldName = textBox(this, "txtOldName");
    txtOldName->setEnabled(false);
    txtNewName = textBox(this, "txtNewName");
    txtOldName->setMinimumWidth(280);
    selectAllOnFocus(txtNewName);
    btnChange = button(this, "btnChange", QStringLiteral("Change"));
    btnExit = button(this, "btnExit", QStringLiteral("Exit"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Old Name"), txtOldName);
    fields->addRow(QStringLiteral("New Name"), txtNewName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnChange);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setTabOrder(txtNewName, btnChange);
    setTabOrder(btnChange, btnExit);

    connect(btnChange, &QPushButton::clicked, this, &NameChangeForm::btnChange_Click);
    connect(btnExit, &QPushButton::clicked, this, &NameChangeForm::btnExit_Click);
    connect(txtNewName, &QLineEdit::returnPressed, this, &NameChangeForm::btnChange_Click);
    setFocusProxy(txtNewName);
}

void NameChangeForm::setOldName(const QString& name)
{
    txtOldName->setText(name);
    txtNewName->setFocus();
}

void NameChangeForm::btnChange_Click()
{
    // Permission is asked before any database read, so a user without it sees only the refusal.
    if (!HasPermission(rename_.permission)) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    const QString oldName = txtOldName->text();
    const QString newName = txtNewName->text();
    using Check = renames::Check;
    Check result = Check::Ok;
    // When guarded reports failure, the click ends here and nothing is renamed.
    if (!guarded([&] { result = rename_.check(oldName, newName); }))
        return;
    switch (result) {
    case Check::Empty:
        prompter().tell(rename_.required, rename_.requiredTitle);
        txtNewName->setFocus();
        return;
    case Check::Apostrophe:
        prompter().tell(rename_.apostrophe, rename_.apostropheTitle);
        txtNewName->setFocus();
        return;
    case Check::Exists:
        prompter().tell(rename_.exists, rename_.existsTitle);
        txtNewName->setFocus();
        // The taken name is selected so that typing replaces it at once.
        txtNewName->selectAll();
        return;
    // NotFound leaves the focus where it is: the old name is at fault, not the typed one.
    case Check::NotFound:
        prompter().tell(rename_.notFound.arg(oldName), rename_.notFoundTitle);
        return;
    case Check::Ok:
        break;
    }
    if (!prompter().ask(rename_.confirmation.arg(newName), rename_.confirmTitle))
        return;
    PartyRename::Result done;
    bool ran = false;
    {
        BusyCursor busy;
        ran = guarded([&] { done = rename_.apply(oldName, newName); });
    }
    if (!ran)
        return;
    if (done.renamed == 0) {
        // Another workstation renamed or deleted the record since the check.
        prompter().tell(rename_.notFound.arg(oldName), rename_.notFoundTitle);
        return;
    }
    prompter().tell(rename_.done, rename_.doneTitle);
    if (done.pricesReplaced > 0)
        prompter().tell(kPricesReplaced.arg(done.pricesReplaced), rename_.doneTitle);
    // The master is given the trimmed name, which is the form apply stored.
    guarded([&] { showOnMaster(newName.trimmed()); });
    forms::close(this);
}

void NameChangeForm::btnExit_Click()
{
    forms::close(this);
}
