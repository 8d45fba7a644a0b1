#include "SafeApplication.h"

#include "Guard.h"

#include <QProxyStyle>

namespace {

// The platform's look, but a pick list's entries drop down below the box. Laid over the box (the look's own
// way), the one entry of a list with nothing chosen seemed to stand in the box, chosen, while it was not.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returned) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setStyle(new ProgramStyle);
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
