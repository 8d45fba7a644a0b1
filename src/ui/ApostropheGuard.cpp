/*
 * Installs the header's guard on a line edit: refuse handles the user's own edits and pass
 * forwards each change once. The guard is made a child of the box, so it is deleted along with the
 * box.
 */
#include "ApostropheGuard.h"

#include "Prompter.h"

#include <QComboBox>
#include <QLineEdit>

ApostropheGuard::ApostropheGuard(QLineEdit* edit, const QString& message)
    : QObject(edit), edit_(edit), message_(message)
{
    // The box tells of the user's edit first, then of the change itself.
    connect(edit, &QLineEdit::textEdited, this, &ApostropheGuard::refuse);
    connect(edit, &QLineEdit::textChanged, this, &ApostropheGuard::pass);
}

ApostropheGuard* ApostropheGuard::install(QLineEdit* edit, const QString& message)
{
    return new ApostropheGuard(edit, message);
}

ApostropheGuard* ApostropheGuard::install(QComboBox* combo, const QString& message)
{
    Q_ASSERT(combo->lineEdit());
    return new ApostropheGuard(combo->lineEdit(), message);
}

// Chops characters from the end, not only the apostrophe: "ab'c" loses "c" and then the
// apostrophe, leaving "ab" with *removed 2. A text with no apostrophe comes back whole, with 0.
QString ApostropheGuard::withoutApostrophe(const QString& text, int* removed)
{
    QString s = text;
    int n = 0;
    while (s.contains(QLatin1Char('\''))) {
        s.chop(1);
        ++n;
    }
    if (removed)
        *removed = n;
    return s;
}

void ApostropheGuard::refuse(const QString& edited)
{
    int removed = 0;
    const QString kept = withoutApostrophe(edited, &removed);
    if (removed == 0)
        return;
    for (int i = 0; i < removed; ++i)
        prompter().tell(message_, kTitle);
    edit_->setText(kept);
}

// When refuse has reset the text, that reset's own textChanged carries the box's current text and
// is passed on. The user's original change arrives afterwards, no longer matches the box, and is
// dropped.
void ApostropheGuard::pass(const QString& text)
{
    // A change that the refusal has already replaced is not passed on.
    if (text == edit_->text())
        emit textChanged(text);
}
