#pragma once
// Runs a screen handler's work and tells the user plainly when the database refused it. Any transaction the
// work had begun is rolled back before the message shows.

#include <exception>
#include <functional>

// Returns true when the work ran to its end. A database error is told with db::DbError::userText() (a plain
// sentence, the engine's text below it) titled "Database Error"; anything else the work throws is told as an
// unexpected error. Either way the busy pointer goes back and the window stays as it was.
bool guarded(const std::function<void()>& work);

// Tells the user about an exception that stopped an action (the busy pointer goes back first). Used by
// guarded() and by the application's last-resort catch (ui/SafeApplication.h).
void tellFailure(std::exception_ptr failure);

struct Outcome;
class QWidget;

// Shows a rule's refusal and puts the focus into the box it names (its text selected); does nothing for a
// done outcome. Returns outcome.ok.
bool showOutcome(QWidget* form, const Outcome& outcome);
