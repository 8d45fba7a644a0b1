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
    } catch (const db::DbError& e) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        prompter().tell(QStringLiteral("The database reported an error, and nothing of this change was saved.\n\n%1")
                            .arg(e.message()),
                        QStringLiteral("Database Error"), Prompter::Icon::Critical);
        return false;
    }
}

bool showOutcome(QWidget* form, const Outcome& outcome)
{
    if (outcome.ok)
        return true;
    tell(outcome);
    if (form)
        ui::focusBox(form, outcome.field);
    return false;
}
