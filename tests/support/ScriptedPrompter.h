#pragma once
// A prompter for tests: records every message and answers questions from a script. While no scripted
// prompter lives, every test executable has one that fails the test on any message (the test main installs it).

#include "Prompter.h"

#include <QList>
#include <QStringList>

class ScriptedPrompter : public Prompter {
public:
    struct Message {
        QString text;
        QString title;
        bool question = false;
    };

    ScriptedPrompter();  // installs itself as the program's prompter
    ~ScriptedPrompter() override;

    void tell(const QString& text, const QString& title, Icon icon = Icon::None) override;
    bool ask(const QString& text, const QString& title) override;
    Choice choose(const QString& text, const QString& title) override;

    // Answers for the next questions, in order; when the script runs out, `defaultAnswer` is given.
    void answer(std::initializer_list<bool> answers) { for (bool a : answers) answers_ << a; }
    bool defaultAnswer = true;
    // Answers for the next Yes/No/Cancel questions, in order; when the script runs out, `defaultChoice`.
    void answerChoices(std::initializer_list<Choice> choices) { for (Choice c : choices) choices_ << c; }
    Choice defaultChoice = Choice::No;

    QList<Message> messages;
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
    QString lastTitle() const { return messages.isEmpty() ? QString() : messages.last().title; }
    QStringList texts() const;
    void clear() { messages.clear(); answers_.clear(); choices_.clear(); }

private:
    QList<bool> answers_;
    QList<Choice> choices_;
};

// Makes any message shown outside a ScriptedPrompter's life fail the running test.
void installUnexpectedMessagePrompter();
