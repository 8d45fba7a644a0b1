/*
 * Runs one screen for any reference list from its ReferenceList description. The constructor
 * builds the label, the editable box and the buttons from that description, wires the buttons, and
 * fills the box from list_.values(). Save checks permission, a non-empty cleaned name and the
 * length limit, then calls list_.add and refills the box. Delete checks in an order set by
 * list_.deletion, asks for confirmation and calls list_.remove; a non-empty list of users is
 * reported and the box is not refilled. The length test runs on focus-out only when maxLength is
 * positive, and closing_ turns it off once Exit is pressed.
 */
#include "frmReferenceList.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "PartyText.h"
#include "Permissions.h"
#include "Prompter.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

// list_ is kept as a reference, so the ReferenceList passed in must outlive this form.
frmReferenceList::frmReferenceList(const ReferenceList& list, QWidget* parent) : QWidget(parent), list_(list)
{
    setWindowTitle(QString::fromLatin1(list_.caption));
    box_ = typedCombo(this, list_.box);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromLatin1(list_.label), this));
    row->addWidget(box_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QList<QWidget*> order = {box_};
    // The button captions are one comma-separated string. For example, "Save,Delete,Exit" makes
    // btnSave, btnDelete and btnExit in that order. Any caption other than Save or Delete is taken
    // as the exit button.
    for (const QString& caption : QString::fromLatin1(list_.buttons).split(QLatin1Char(','))) {
        QPushButton* b = button(this, ("btn" + caption.toLatin1()).constData(), caption);
        if (caption == QLatin1String("Save"))
            btnSave = b;
        else if (caption == QLatin1String("Delete"))
            btnDelete = b;
        else
            btnExit = b;
        buttons->addWidget(b);
        order << b;
    }
    // Tab moves from the box through the buttons in caption order.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, &frmReferenceList::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmReferenceList::btnExit_Click);
    // Delete is optional; lists whose description has no Delete caption get no delete handler.
    if (btnDelete)
        connect(btnDelete, &QPushButton::clicked, this, &frmReferenceList::btnDelete_Click);
    // Enter in the box saves only for lists that ask for it; otherwise Enter does nothing special
    // here.
    if (list_.saveOnEnter) {
        btnSave->setDefault(true);
        connect(box_->lineEdit(), &QLineEdit::returnPressed, this, &frmReferenceList::btnSave_Click);
    }
    // The focus filter is installed only for length-limited lists. checkLength also passes at once
    // when maxLength is zero or less.
    if (list_.maxLength > 0)
        box_->lineEdit()->installEventFilter(this);

    guarded([this] {
        BusyCursor busy;
        FillNameList();
    });
    setFocusProxy(box_);
}

void frmReferenceList::FillNameList()
{
    fill(box_, list_.values());
}

bool frmReferenceList::eventFilter(QObject* watched, QEvent* event)
{
    // The state list: a value longer than the column is refused when the box is left.
    if (event->type() == QEvent::FocusOut && !closing_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Window switches and popups, such as the message checkLength itself shows, do not count
        // as leaving the box. This keeps the check from firing again while its own message is up.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkLength();
    }
    return QWidget::eventFilter(watched, event);
}

bool frmReferenceList::checkLength()
{
    // With maxLength 2, "TX" passes. "TXS" (3 characters) shows the tooLong message, returns focus
    // to the box and returns false.
    if (list_.maxLength <= 0 || box_->currentText().size() <= list_.maxLength)
        return true;
    prompter().tell(QString::fromLatin1(list_.tooLong), QString::fromLatin1(list_.tooLongTitle));
    box_->setFocus();
    return false;
}

void frmReferenceList::btnSave_Click()
{
    if (!HasPermission(QString::fromLatin1(list_.permission))) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    // The cleaned name is used both for the emptiness test and as the value stored.
    const QString value = parties::cleanName(box_->currentText());
    if (value.isEmpty()) {
        prompter().tell(QString::fromLatin1(list_.required), QStringLiteral("Required Fields"));
        box_->setFocus();
        return;
    }
    // Saving with Enter does not leave the box, so the length is tested again here.
    if (!checkLength())
        return;
    guarded([&] {
        list_.add(value);
        FillNameList();
    });
    box_->setFocus();
}

void frmReferenceList::btnDelete_Click()
{
    const QString text = box_->currentText();
    const QString refusalText = QString::fromLatin1(list_.deleteRefusal);
    // Unguarded lists check permission first and report an empty name. Other lists skip an empty
    // name silently, before permission is checked.
    if (list_.deletion == ReferenceList::Delete::Unguarded) {
        if (!HasPermission(QString::fromLatin1(list_.permission))) {
            prompter().tell(refusalText, refusal::kTitle, Prompter::Icon::Warning);
            return;
        }
        if (parties::cleanName(text).isEmpty()) {
            prompter().tell(QString::fromLatin1(list_.required), QStringLiteral("Required Fields"));
            return;
        }
    } else {
        if (parties::cleanName(text).isEmpty())
            return;
        if (!HasPermission(QString::fromLatin1(list_.permission))) {
            prompter().tell(refusalText, refusal::kTitle, Prompter::Icon::Warning);
            return;
        }
    }
    if (!prompter().ask(QString::fromLatin1(list_.deleteConfirm), QStringLiteral("Delete Confirmation")))
        return;
    QStringList users;
    // The text as typed, not the cleaned name, is passed to remove. A non-empty result names what
    // still uses the value.
    if (!guarded([&] { users = list_.remove(text); }))
        return;
    if (!users.isEmpty()) {
        prompter().tell(list_.inUseMessage(users), QString());
        return;
    }
    guarded([this] { FillNameList(); });
}

void frmReferenceList::btnExit_Click()
{
    // closing_ is set before closing, so the focus loss during the close does not run the length
    // check.
    closing_ = true;
    forms::close(this);
}
