#pragma once
// The program's application object. Every event reaches its handler through notify(); an exception that a
// handler lets out (a database error in a permission check, a report that fails while it is built, anything
// else) stops there: the busy pointer goes back, the user reads a plain message, and the window stays open.
// It also sets the program's look: the platform's own, with pick lists that drop down below their box.

#include <QApplication>

#include <functional>

class SafeApplication : public QApplication {
public:
    SafeApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

namespace ui {
// Runs one delivery of an event as SafeApplication::notify does: an exception is told to the user and the
// delivery answers false. (Tests call it directly.)
bool deliverSafely(const std::function<bool()>& deliver);
} // namespace ui
