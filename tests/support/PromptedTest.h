#pragma once
// A test class whose tests each start from an emptied database with the executable's standard rows and a fresh
// scripted prompter (`prompter_`), and end with every window closed and the prompter gone. The executable names
// its standard rows once with INVDESK_TEST_STANDARD_ROWS(function). A class that does more around its tests
// declares its own init() / cleanup() slots and calls PromptedTest::init() first and PromptedTest::cleanup()
// last in them.

#include "ScriptedPrompter.h"

#include <QObject>

#include <memory>

class PromptedTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<ScriptedPrompter> prompter_;

protected slots:
    void init();
    void cleanup();
};

namespace testdb {
struct StandardRowsRegistrar {
    explicit StandardRowsRegistrar(void (*rows)());
};
} // namespace testdb

#define INVDESK_TEST_STANDARD_ROWS(rows) static testdb::StandardRowsRegistrar standardRows_(rows);
