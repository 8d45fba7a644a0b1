/*
 * Shows the program's prompts as modal message boxes over the active window. Each box is titled
 * with the caller's title or, when that is empty, the application title. tell offers OK only, ask
 * offers Yes/No, and choose offers Yes/No/Cancel; both questions default to Yes.
 * installMessageBoxPrompter hands one static instance to the prompter setup as its default.
 */
#include "MessageBoxPrompter.h"

#include <QApplication>
#include <QMessageBox>

QString applicationTitle()
{
    return QStringLiteral("Inventory Management Software");
}

void MessageBoxPrompter::tell(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool MessageBoxPrompter::ask(const QString& text, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box.setText(text);
    // The program's confirmations carry no icon.
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Any result but Yes answers false, and that includes closing the box.
    return box.exec() == QMessageBox::Yes;
}

Prompter::Choice MessageBoxPrompter::choose(const QString& text, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the close button answer Cancel rather than No, and the default branch below also
    // maps any other result to Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Choice::Yes;
    case QMessageBox::No: return Choice::No;
    default: return Choice::Cancel;
    }
}

void installMessageBoxPrompter()
{
    // A function-local static lives until the program ends, so the registered pointer stays valid;
    // a repeat call registers the same object again.
    static MessageBoxPrompter boxes;
    setDefaultPrompter(&boxes);
}
