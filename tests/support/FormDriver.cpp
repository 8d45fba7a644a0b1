/*
 * Test helpers that act on forms as a user would: pictures saved into the folder
 * INVDESK_SCREENSHOTS names, combo entries picked with the box's report of the choice, focus
 * walked with Tab, and forms opened by name once closed windows are deleted.
 */
#include "FormDriver.h"

#include "Forms.h"
#include "Rows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMdiSubWindow>

namespace drive {

void shoot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("INVDESK_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    // A form inside an MDI sub-window is pictured with its window frame.
    QWidget* window = qobject_cast<QMdiSubWindow*>(widget->parentWidget()) ? widget->parentWidget() : widget;
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void shootShown(QWidget* form, const QString& name)
{
    const QString dir = qEnvironmentVariable("INVDESK_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    form->resize(form->sizeHint());
    form->show();
    // A short wait so the newly shown form is laid out and painted before the grab.
    QTest::qWait(50);
    form->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void pick(QWidget* form, const char* combo, const QString& text)
{
    auto* c = child<QComboBox>(form, combo);
    const int i = c->findText(text);
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("%1 lacks %2").arg(QLatin1String(combo), text)));
    c->setCurrentIndex(i);
    // activated is emitted by hand because setCurrentIndex alone does not report a user's choice.
    emit c->activated(i);
}

QStringList tabThrough(QWidget* form)
{
    QWidget* window = form->window();
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return {};
    form->setFocus(Qt::TabFocusReason);
    // When the form itself took the focus, one Tab moves it into its first control.
    if (QApplication::focusWidget() == form)
        QTest::keyClick(form, Qt::Key_Tab); // into the first control
    QWidget* first = QApplication::focusWidget();
    QStringList passed;
    // The walk stops when the focus comes back to the first control, when no widget has focus, or
    // after 500 controls, so a cycle that never returns to the first still ends.
    for (QWidget* at = first; at && passed.size() < 500;) {
        passed << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first)
            break;
    }
    return passed;
}

QWidget* openForm(const char* form)
{
    fixture::flushClosedWindows();
    return forms::open(QString::fromLatin1(form));
}

} // namespace drive

// Here, not beside the rest of Rows.h, so that a test folder with value() and count() of its own can use it.
namespace fixture {

void flushClosedWindows()
{
    // Deferred deletes go out first, so closed windows are destroyed before the remaining events
    // run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace fixture
