/*
 * Runs a screen's work under a catch-all and turns whatever stopped it into one message for the
 * user. guarded hands any exception to tellFailure, which picks the title, text and icon by the
 * kind thrown. showOutcome handles a refusal that comes back as a value rather than being thrown.
 */
#include "Guard.h"

#include "Db.h"
#include "Prompter.h"

#include "FormHelpers.h"
#include "Outcome.h"

#include <QApplication>

bool guarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        tellFailure(std::current_exception());
        return false;
    }
}

void tellFailure(std::exception_ptr failure)
{
    // Override cursors stack and each restore pops one, so a single restore could leave a nested
    // busy pointer showing.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QString text;
    QString title = QStringLiteral("Database Error");
    Prompter::Icon icon = Prompter::Icon::Critical;
    try {
        // Rethrowing lets the first matching catch set the message; the defaults above stand for a
        // database error.
        std::rethrow_exception(failure);
    } catch (const Refused& r) {
        text = r.outcome().text;
        title = r.outcome().title;
        icon = r.outcome().icon;
    } catch (const db::DbError& e) {
        text = e.userText();
    } catch (const std::exception& e) {
        title = QStringLiteral("Error");
        const QString what = QString::fromLocal8Bit(e.what()).trimmed();
        // An exception with an empty what() still gets a reason line.
        text = QStringLiteral("This action was stopped by an error the program did not expect. Whatever it was "
                              "saving was not saved.\n\n%1")
                   .arg(what.isEmpty() ? QStringLiteral("No reason was given.") : what);
    } catch (...) {
        title = QStringLiteral("Error");
        text = QStringLiteral("This action was stopped by an error the program did not expect. Whatever it was "
                              "saving was not saved.");
    }
    // Showing the message may itself throw, and nothing is left to catch it, so it is swallowed
    // here.
    try {
        prompter().tell(text, title, icon);
    } catch (...) {
        // Nothing more can be told.
    }
}

bool showOutcome(QWidget* form, const Outcome& outcome)
{
    if (outcome.ok)
        return true;
    tell(outcome);
    // With no form, only the message is shown.
    if (form)
        ui::focusBox(form, outcome.field);
    return false;
}
