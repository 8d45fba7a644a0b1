/*
 * Enters and edits payment terms by name. Typing in the name box, through ApostropheGuard, runs
 * ShowTerm, which loads the stored term or blanks the fields for an unknown name. Number boxes
 * start at "0" and go back to "0" when left holding a non-number; the description is cut to 255
 * characters as it is typed. Save And Close checks permission and Terms::check, saves, and closes;
 * closing_ stops the focus filter from acting while the form closes.
 */
#include "frmTermsEntry.h"

#include "ApostropheGuard.h"
#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Helpers.h"
#include "Permissions.h"
#include "Prompter.h"
#include "SelectOnFocus.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

namespace {
constexpr int kDescriptionLength = 255;
}

frmTermsEntry::frmTermsEntry(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    // The number boxes hold "0" before any term is shown.
    setNumbersToZero();
    guarded([this] {
        BusyCursor busy;
        // The line edit's signals are blocked while the list is filled, so the fill's text changes
        // reach no handler connected to that edit.
        const QSignalBlocker block(cmbName->lineEdit());
        fill(cmbName, Terms::names());
    });
    setFocusProxy(cmbName);
}

void frmTermsEntry::buildControls()
{
    setWindowTitle(kCaption);
    cmbName = typedCombo(this, "cmbName");
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    // Tab leaves the description instead of inserting a tab character, keeping the tab order below
    // usable.
    txtDescription->setTabChangesFocus(true);
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The height fits four text lines plus 12 pixels of frame.
    txtDescription->setFixedHeight(txtDescription->fontMetrics().lineSpacing() * 4 + 12);
    txtDueDays = textBox(this, "txtDueDays", 50);
    txtDiscountDays = textBox(this, "txtDiscountDays", 50);
    txtDiscountPercent = textBox(this, "txtDiscountPercent", 50);
    for (QLineEdit* e : {txtDueDays, txtDiscountDays, txtDiscountPercent}) {
        e->setMaximumWidth(100);
        selectAllOnFocus(e);
    }
    btnSave = button(this, "btnSave", QStringLiteral("Save And Close"));
    btnSave->setDefault(true);
    btnExit = button(this, "btnExit", QStringLiteral("Exit"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), cmbName);
    form->addRow(QStringLiteral("Description"), txtDescription);
    form->addRow(QStringLiteral("Due (Days)"), txtDueDays);
    form->addRow(QStringLiteral("Discount (Days)"), txtDiscountDays);
    form->addRow(QStringLiteral("Discount (%)"), txtDiscountPercent);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    const QList<QWidget*> order = {cmbName, txtDescription, txtDueDays, txtDiscountDays, txtDiscountPercent,
                                   btnSave, btnExit};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmTermsEntry::wireSignals()
{
    // The apostrophe test guards typing; a name picked from the list is shown as it is.
    connect(ApostropheGuard::install(cmbName, kNameApostrophe), &ApostropheGuard::textChanged, this,
            [this] { guarded([this] { ShowTerm(); }); });
    connect(btnSave, &QPushButton::clicked, this, &frmTermsEntry::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmTermsEntry::btnExit_Click);
    // Enter in the name box or a number box saves; the description is not connected, so Enter
    // there adds a new line.
    connect(cmbName->lineEdit(), &QLineEdit::returnPressed, this, &frmTermsEntry::btnSave_Click);
    for (QLineEdit* e : {txtDueDays, txtDiscountDays, txtDiscountPercent}) {
        connect(e, &QLineEdit::returnPressed, this, &frmTermsEntry::btnSave_Click);
        // Only the three number boxes get the focus-out filter.
        e->installEventFilter(this);
    }
    connect(txtDescription, &QPlainTextEdit::textChanged, this, [this] {
        // The description takes at most 255 characters.
        const QString t = txtDescription->toPlainText();
        if (t.size() > kDescriptionLength) {
            // The blocker keeps setPlainText from running this slot again. For example, pasting
            // 300 characters keeps the first 255 and moves the cursor to the end.
            const QSignalBlocker block(txtDescription);
            txtDescription->setPlainText(t.left(kDescriptionLength));
            txtDescription->moveCursor(QTextCursor::End);
        }
    });
}

bool frmTermsEntry::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a number box that holds no number sets it to "0".
    // Focus going to a message box or another window is no leaving.
    if (event->type() == QEvent::FocusOut && !closing_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            if (auto* e = qobject_cast<QLineEdit*>(watched); e && !IsNumber(e->text()))
                e->setText(QStringLiteral("0"));
    }
    return QWidget::eventFilter(watched, event);
}

void frmTermsEntry::setNumbersToZero()
{
    for (QLineEdit* e : {txtDueDays, txtDiscountDays, txtDiscountPercent})
        e->setText(QStringLiteral("0"));
}

void frmTermsEntry::ShowTerm()
{
    // An empty name leaves the fields as they are.
    if (cmbName->currentText().isEmpty())
        return;
    const std::optional<TermRecord> t = Terms::load(cmbName->currentText());
    // A name with no stored term blanks the description and zeroes the numbers, ready for a new
    // term.
    if (!t) {
        txtDescription->clear();
        setNumbersToZero();
        return;
    }
    txtDescription->setPlainText(t->description);
    txtDueDays->setText(t->dueDays);
    txtDiscountDays->setText(t->discountDays);
    txtDiscountPercent->setText(t->discount);
}

TermRecord frmTermsEntry::values() const
{
    // The fields go out as raw strings; Terms::check is what validates them.
    return {cmbName->currentText(), txtDescription->toPlainText(), txtDueDays->text(), txtDiscountDays->text(),
            txtDiscountPercent->text()};
}

void frmTermsEntry::btnSave_Click()
{
    if (!HasPermission(QStringLiteral("Terms Entry"))) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    const TermRecord t = values();
    // When showOutcome reports a failed check, the form stays open with the typed values.
    if (!showOutcome(this, Terms::check(t)))
        return;
    if (!guarded([&] { Terms::save(t); }))
        return;
    // closing_ is set only after a successful save, just before the close.
    closing_ = true;
    forms::close(this);
}

void frmTermsEntry::btnExit_Click()
{
    closing_ = true;
    forms::close(this);
}
