#pragma once
// The prompter of the running program: modal message boxes over the active window.

#include "Prompter.h"

class MessageBoxPrompter : public Prompter {
public:
    void tell(const QString& text, const QString& title, Icon icon = Icon::None) override;
    bool ask(const QString& text, const QString& title) override;
    Choice choose(const QString& text, const QString& title) override;
};

// The title a message box shows when it is given none of its own.
QString applicationTitle();

// Makes message boxes the default prompter of the program.
void installMessageBoxPrompter();
