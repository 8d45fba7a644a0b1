/*
 * Gives each test a reset database, the standard rows registered by INVDESK_TEST_STANDARD_ROWS if
 * any, and a new scripted prompter; cleanup closes every form before the prompter goes.
 */
#include "PromptedTest.h"

#include "Forms.h"
#include "TestDb.h"

namespace {
void (*standardRows)() = nullptr;
}

testdb::StandardRowsRegistrar::StandardRowsRegistrar(void (*rows)())
{
    standardRows = rows;
}

void PromptedTest::init()
{
    testdb::reset();
    if (standardRows)
        standardRows();
    prompter_ = std::make_unique<ScriptedPrompter>();
}

void PromptedTest::cleanup()
{
    forms::closeAll();
    prompter_.reset();
}
