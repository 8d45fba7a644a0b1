/*
 * Builds the shared window for a simple name list. An editable combo box shows the names of a
 * NameList and also takes the typed name, and Save, Delete and Exit act on that typed text. Every
 * call into the list runs through guarded, so a failure there ends the handler before the combo
 * box is touched. A refused Outcome is shown with showOutcome and the typing stays in place. After
 * each accepted change, bindNames reloads the names and the entry is emptied.
 */
#include "NameListForm.h"

#include "BusyCursor.h"
#include "Forms.h"
#include "Guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace items;

NameListForm::NameListForm(const NameListKind& kind, const QString& caption, const QString& label,
                           const char* comboName, QWidget* parent)
    : QWidget(parent), list_(kind)
{
    setWindowTitle(caption);
    setProperty("fixedBorder", true);
    auto* Label1 = new QLabel(label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QString::fromLatin1(comboName));
    combo_->setEditable(true);
    // NoInsert keeps Enter from adding the typed text as an item by itself; names reach the list
    // only through a save and the reload that follows it.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMinimumWidth(260);
    btnSave = new QPushButton(QStringLiteral("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnDelete = new QPushButton(QStringLiteral("Delete"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnExit = new QPushButton(QStringLiteral("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(combo_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    setTabOrder(combo_, btnSave);
    setTabOrder(btnSave, btnDelete);
    setTabOrder(btnDelete, btnExit);
    setFocusProxy(combo_);

    connect(btnSave, &QPushButton::clicked, this, &NameListForm::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &NameListForm::btnDelete_Click);
    connect(btnExit, &QPushButton::clicked, this, &NameListForm::btnExit_Click);
    // Enter in the name saves it, as Save does.
    connect(combo_->lineEdit(), &QLineEdit::returnPressed, this, &NameListForm::btnSave_Click);

    guarded([this] {
        BusyCursor busy;
        bindNames();
    });
}


void NameListForm::bindNames()
{
    const QString typed = combo_->currentText();
    // The typed text is read before clear, which would wipe it, and is put back after the reload
    // with no item selected.
    combo_->clear();
    combo_->addItems(list_.names());
    combo_->setCurrentIndex(-1);
    combo_->setEditText(typed);
}

void NameListForm::btnSave_Click()
{
    Outcome o;
    if (!guarded([&] { o = list_.save(combo_->currentText()); }))
        return;
    if (!o) {
        showOutcome(this, o);
        return;
    }
    // A failed reload is ignored here, so the entry text is emptied either way.
    guarded([this] { bindNames(); });
    combo_->setEditText(QString());
}

void NameListForm::btnDelete_Click()
{
    // The name is read once, so the check, the question and the removal all use the same text.
    const QString typed = combo_->currentText();
    bool ask = false;
    Outcome o;
    if (!guarded([&] { o = list_.mayDelete(typed, &ask); }))
        return;
    if (!o) {
        showOutcome(this, o);
        return;
    }
    if (!ask || !prompter().ask(list_.kind().deleteQuestion, QStringLiteral("Delete Confirmation")))
        return;
    if (!guarded([&] { o = list_.remove(typed); }))
        return;
    if (!o) {
        showOutcome(this, o);
        return;
    }
    guarded([this] { bindNames(); });
    combo_->setEditText(QString());
}

void NameListForm::btnExit_Click()
{
    forms::close(this);
}
