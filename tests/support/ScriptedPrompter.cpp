#include "ScriptedPrompter.h"

#include <QList>
#include <QTest>

namespace {

// Between scripted prompters, any message at all is one the test did not expect: it fails the test at once
// (a question is answered No) instead of waiting for an answer nobody will give.
class UnexpectedMessages : public Prompter {
public:
    void tell(const QString& text, const QString& title, Icon) override { fail(text, title); }
    bool ask(const QString& text, const QString& title) override
    {
        fail(text, title);
        return false;
    }
    Choice choose(const QString& text, const QString& title) override
    {
        fail(text, title);
        return Choice::Cancel;
    }

private:
    static void fail(const QString& text, const QString& title)
    {
        const QByteArray what = QStringLiteral("unexpected message \"%1\": %2").arg(title, text).toUtf8();
        QTest::qFail(what.constData(), __FILE__, __LINE__);
    }
};

UnexpectedMessages g_unexpected;
QList<ScriptedPrompter*> g_scripted; // the prompters of the tests, innermost last

void useInnermost()
{
    setPrompter(g_scripted.isEmpty() ? static_cast<Prompter*>(&g_unexpected) : g_scripted.last());
}

} // namespace

void installUnexpectedMessagePrompter()
{
    useInnermost();
}

ScriptedPrompter::ScriptedPrompter()
{
    g_scripted << this;
    useInnermost();
}

ScriptedPrompter::~ScriptedPrompter()
{
    g_scripted.removeOne(this);
    useInnermost();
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

Prompter::Choice ScriptedPrompter::choose(const QString& text, const QString& title)
{
    messages << Message{text, title, true};
    return choices_.isEmpty() ? defaultChoice : choices_.takeFirst();
}

QStringList ScriptedPrompter::texts() const
{
    QStringList t;
    for (const auto& m : messages)
        t << m.text;
    return t;
}
