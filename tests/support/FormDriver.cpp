#include "FormDriver.h"

#include <QDir>
#include <QMdiSubWindow>

namespace drive {

void shoot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("INVDESK_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QWidget* window = qobject_cast<QMdiSubWindow*>(widget->parentWidget()) ? widget->parentWidget() : widget;
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace drive
