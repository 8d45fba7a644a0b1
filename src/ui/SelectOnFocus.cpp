/*
 * Selects a line edit's whole text each time it takes focus. The selection is queued to the next
 * event-loop pass, so it comes after the focusing click has placed the cursor.
 */
#include "SelectOnFocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {
class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* e = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, e, [e] { e->selectAll(); });
        return false;
    }
};
} // namespace

void selectAllOnFocus(QLineEdit* edit)
{
    edit->installEventFilter(new SelectAllFilter(edit));
}
