#pragma once
// What a rule answers when it may refuse: done, or refused with the message the screen shows and the box
// that should take the focus. Rules decide; screens only show (ui/Guard.h: showOutcome tells it and focuses `field`).
//
//   Outcome OrderSave::check(...) { if (customer.isEmpty()) return Outcome::refused(kNoCustomer, kTitle,
//                                   Prompter::Icon::None, QStringLiteral("cmbCustomer")); return {}; }

#include "Prompter.h"

#include <QString>

#include <exception>
#include <utility>

struct Outcome {
    bool ok = true;
    QString text;
    QString title;
    Prompter::Icon icon = Prompter::Icon::None;
    QString field; // object name of the control to focus, or empty

    static Outcome done() { return {}; }
    static Outcome refused(const QString& text, const QString& title, Prompter::Icon icon = Prompter::Icon::None,
                           const QString& field = {})
    {
        return Outcome{false, text, title, icon, field};
    }
    explicit operator bool() const { return ok; }
};

// Tells a refusal through the program's prompter; does nothing for a done outcome. Returns outcome.ok.
bool tell(const Outcome& outcome);

// A refusal found in the middle of a rule's transaction (a document changed on another workstation since the
// window opened it): thrown, it rolls the transaction back, and guarded() (ui/Guard.h) tells its outcome as
// the rule's refusal, not as a failure.
class Refused : public std::exception {
public:
    explicit Refused(Outcome outcome) : outcome_(std::move(outcome)) {}
    const Outcome& outcome() const { return outcome_; }
    const char* what() const noexcept override { return "refused"; }

private:
    Outcome outcome_;
};
