#pragma once
// How a rule talks to the user in the middle of its work. Screens pass the message-box implementation
// (ui/MessageBoxPrompter.h); tests pass a scripted one that records every text and title.

#include <QString>

class Prompter {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    virtual ~Prompter() = default;
    // A message with an OK button.
    virtual void tell(const QString& text, const QString& title, Icon icon = Icon::None) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(const QString& text, const QString& title) = 0;
};

// The prompter screens use: message boxes in the program, a scripted one in tests.
Prompter& prompter();
void setPrompter(Prompter* p); // nullptr restores the message boxes
