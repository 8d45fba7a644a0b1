#include "SafeApplication.h"

#include "Guard.h"

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool SafeApplication::notify(QObject* receiver, QEvent* event)
{
    return ui::deliverSafely([&] { return QApplication::notify(receiver, event); });
}

namespace ui {

bool deliverSafely(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (...) {
        tellFailure(std::current_exception());
        return false;
    }
}

} // namespace ui
