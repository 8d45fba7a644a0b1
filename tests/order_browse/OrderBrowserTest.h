#pragma once
// A test class of the order browser and its hand-overs: besides what PromptedTest does, each test ends with
// no order navigator open and no order copy under way, as a new session starts.

#include "MainMod.h"
#include "PromptedTest.h"

class OrderBrowserTest : public PromptedTest {
    Q_OBJECT
protected slots:
    void cleanup()
    {
        PromptedTest::cleanup();
        gOrderNavigatorOpen = false;
        gCopyingOrder = false;
    }
};
