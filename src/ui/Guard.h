#pragma once
// Runs a screen handler's work and tells the user plainly when the database refused it. Any transaction the
// work had begun is rolled back before the message shows.

#include <functional>

// Returns true when the work ran to its end.
bool guarded(const std::function<void()>& work);

struct Outcome;
class QWidget;

// Shows a rule's refusal and puts the focus into the box it names (its text selected); does nothing for a
// done outcome. Returns outcome.ok.
bool showOutcome(QWidget* form, const Outcome& outcome);
