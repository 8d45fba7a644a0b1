#pragma once
// Runs a screen handler's work and tells the user plainly when the database refused it. Any transaction the
// work had begun is rolled back before the message shows.

#include <functional>

// Returns true when the work ran to its end.
bool guarded(const std::function<void()>& work);
