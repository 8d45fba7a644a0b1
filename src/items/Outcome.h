#pragma once
// What a rule of the item side answers: done, or refused with the message the screen shows (and the control
// that should take the focus). Rules decide; screens only show.

#include "Prompter.h"

#include <QString>

namespace items {

struct Outcome {
    bool ok = true;
    QString text;
    QString title;
    Prompter::Icon icon = Prompter::Icon::None;
    QString control; // object name of the control to focus, or empty

    static Outcome done() { return {}; }
    static Outcome refused(const QString& text, const QString& title, Prompter::Icon icon = Prompter::Icon::None,
                           const QString& control = {})
    {
        return Outcome{false, text, title, icon, control};
    }
    explicit operator bool() const { return ok; }
};

// Shows a refusal through the program's prompter; does nothing for a done outcome.
inline void show(const Outcome& o)
{
    if (!o.ok)
        prompter().tell(o.text, o.title, o.icon);
}

// A database value as the plain text of a number ("12.5", not "12.5000"); empty for null.
QString plainNumber(const QVariant& v);

} // namespace items
