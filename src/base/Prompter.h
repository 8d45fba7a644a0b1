#pragma once
// How a rule talks to the user in the middle of its work. The running program installs the message-box
// implementation (ui/MessageBoxPrompter.h) as the default; tests pass a scripted one that records every text
// and title.

#include <QString>

class Prompter {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    virtual ~Prompter() = default;
    // A message with an OK button.
    virtual void tell(const QString& text, const QString& title, Icon icon = Icon::None) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(const QString& text, const QString& title) = 0;
    // A Yes/No/Cancel question ("Save changes to order 123?"). A prompter that has no Cancel asks Yes/No.
    enum class Choice { Yes, No, Cancel };
    virtual Choice choose(const QString& text, const QString& title)
    {
        return ask(text, title) ? Choice::Yes : Choice::No;
    }
};

// The prompter rules and screens use: the one set by setPrompter, else the default one.
Prompter& prompter();
void setPrompter(Prompter* p); // nullptr restores the default
// The prompter used when none is set: message boxes in the program (installed at start-up).
void setDefaultPrompter(Prompter* p);
