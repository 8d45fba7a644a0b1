/*
 * Runs one window for a PickList description: the caption, label, combo box, buttons and message
 * texts all come from list_, and the combo is filled from list_.values(). Save passes the combo
 * text to list_.save and, on a good outcome, refills the combo. Delete asks list_.mayDelete first,
 * then confirms and calls list_.remove only when it sets its ask flag, refilling afterwards. Lists
 * with a positive maxLength also check the text's length when focus leaves the box.
 */
#include "frmPickList.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Permissions.h"
#include "Prompter.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

frmPickList::frmPickList(const PickList& list, QWidget* parent) : QWidget(parent), list_(list)
{
    setWindowTitle(QString::fromLatin1(list_.caption));
    box_ = typedCombo(this, list_.box);
    auto* label = new QLabel(QString::fromLatin1(list_.label), this);
    // Item-window lists get inline, case-insensitive completion drawn from the combo's own items.
    if (list_.itemWindow) {
        setProperty("fixedBorder", true);
        label->setObjectName(QStringLiteral("Label1"));
        box_->setMinimumWidth(260);
        box_->setCompleter(new QCompleter(box_->model(), box_));
        box_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        box_->completer()->setCompletionMode(QCompleter::InlineCompletion);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QList<QWidget*> order = {box_};
    // The buttons come from a comma list; "Save" and "Delete" get their own members and any other
    // caption becomes btnExit. Each object name is "btn" plus the caption. Save and one other
    // button must be listed, since both are connected below without a check.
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
    // Tab order runs from the box through the buttons in the order the list names them.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, &frmPickList::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmPickList::btnExit_Click);
    if (btnDelete)
        connect(btnDelete, &QPushButton::clicked, this, &frmPickList::btnDelete_Click);
    if (list_.saveOnEnter) {
        // Only lists without an item window make Save the default button; in both kinds Enter in
        // the box saves through returnPressed.
        btnSave->setDefault(!list_.itemWindow);
        connect(box_->lineEdit(), &QLineEdit::returnPressed, this, &frmPickList::btnSave_Click);
    }
    if (list_.maxLength > 0)
        box_->lineEdit()->installEventFilter(this);

    guarded([this] {
        BusyCursor busy;
        FillNameList();
    });
    setFocusProxy(box_);
}

void frmPickList::FillNameList()
{
    fill(box_, list_.values());
}

bool frmPickList::eventFilter(QObject* watched, QEvent* event)
{
    // The state list: a value longer than the column is refused when the box is left.
    if (event->type() == QEvent::FocusOut && !closing_) {
        // Focus moving to another window or to a popup such as the drop-down does not count as
        // leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkLength();
    }
    return QWidget::eventFilter(watched, event);
}

bool frmPickList::checkLength()
{
    // With maxLength 2, a text of three characters fails: the message is shown and focus returns
    // to the box.
    if (list_.maxLength <= 0 || box_->currentText().size() <= list_.maxLength)
        return true;
    prompter().tell(QString::fromLatin1(list_.tooLong), QString::fromLatin1(list_.tooLongTitle));
    box_->setFocus();
    return false;
}

void frmPickList::btnSave_Click()
{
    Outcome o;
    // A failed guarded call or a refused outcome stops here, leaving the combo unrefilled and its
    // text as typed.
    if (!guarded([&] { o = list_.save(box_->currentText()); }))
        return;
    if (!showOutcome(this, o))
        return;
    guarded([this] { FillNameList(); });
    box_->setFocus();
}

void frmPickList::btnDelete_Click()
{
    const QString text = box_->currentText();
    bool ask = false;
    Outcome o;
    if (!guarded([&] { o = list_.mayDelete(text, &ask); }))
        return;
    // Deleting goes ahead only when mayDelete's outcome passes and it has set ask; otherwise the
    // shown outcome is the only result.
    if (!showOutcome(this, o) || !ask)
        return;
    if (!prompter().ask(QString::fromLatin1(list_.deleteConfirm), QStringLiteral("Delete Confirmation")))
        return;
    if (!guarded([&] { o = list_.remove(text); }))
        return;
    if (!o) {
        tell(o);
        return;
    }
    guarded([this] { FillNameList(); });
}

void frmPickList::btnExit_Click()
{
    // Set before closing so that the focus leaving the box during the close does not run the
    // length check.
    closing_ = true;
    forms::close(this);
}

void registerPickList(const QString& form)
{
    const PickList* list = PickList::find(form);
    Q_ASSERT(list);
    // The factory keeps the pointer and dereferences it each time the form is created.
    forms::registerForm(form, [list] { return new frmPickList(*list); });
}
