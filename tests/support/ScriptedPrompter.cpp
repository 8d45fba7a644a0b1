#include "ScriptedPrompter.h"

ScriptedPrompter::ScriptedPrompter()
{
    setPrompter(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    setPrompter(nullptr);
}

void ScriptedPrompter::tell(const QString& text, const QString& title, Icon)
{
    messages << Message{text, title, false};
}

bool ScriptedPrompter::ask(const QString& text, const QString& title)
{
    messages << Message{text, title, true};
    return answers_.isEmpty() ? defaultAnswer : answers_.takeFirst();
}

QStringList ScriptedPrompter::texts() const
{
    QStringList t;
    for (const auto& m : messages)
        t << m.text;
    return t;
}
