#include "Prompter.h"

#include <QtGlobal>

namespace {

// Until a program or test installs its own, messages go to the log and every question is answered No.
class LogPrompter : public Prompter {
public:
    void tell(const QString& text, const QString& title, Icon) override
    {
        qWarning("%s: %s", qPrintable(title), qPrintable(text));
    }
    bool ask(const QString& text, const QString& title) override
    {
        qWarning("%s: %s (answered No)", qPrintable(title), qPrintable(text));
        return false;
    }
};

Prompter* g_default = nullptr;
Prompter* g_current = nullptr;

} // namespace

Prompter& prompter()
{
    static LogPrompter log;
    if (g_current)
        return *g_current;
    return g_default ? *g_default : log;
}

void setPrompter(Prompter* p)
{
    g_current = p;
}

void setDefaultPrompter(Prompter* p)
{
    g_default = p;
}
