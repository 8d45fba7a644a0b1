#include "Forms.h"

#include "FormHelpers.h"

#include <QApplication>
#include <QHash>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace forms {

namespace {

struct Registry {
    QPointer<QMdiArea> area;
    QHash<QString, Factory> factories;
    QHash<QString, QPointer<QWidget>> open;
};

Registry& reg()
{
    static Registry r;
    return r;
}

// Sizes and places a new window inside the work area. Every window opens inside the area whatever its size:
// a window larger than the area is made as large as the area (its content scrolls or shrinks). A navigator
// (property "navigatorWidth", its width in pixels) sits at the top left, nine tenths of the main window's
// height high and as wide as it asks where the area allows; a window with the property "centered" opens in
// the middle; every other window at the top left.
void place(QMdiSubWindow* sub, QWidget* form, QSize area)
{
    if (const int width = form->property("navigatorWidth").toInt(); width > 0) {
        const int wanted = std::max(width + sub->width() - form->width(), sub->minimumSizeHint().width());
        sub->resize(std::min(wanted, area.width()), area.height() * 9 / 10);
    } else if (!form->property("fixedBorder").toBool()) {
        sub->resize(sub->size().boundedTo(area));
    }
    if (form->property("centered").toBool())
        sub->move(std::max(0, (area.width() - sub->width()) / 2), std::max(0, (area.height() - sub->height()) / 3));
    else
        sub->move(0, 0);
}

} // namespace

void setArea(QMdiArea* area) { reg().area = area; }
QMdiArea* area() { return reg().area; }

void registerForm(const QString& className, Factory factory)
{
    reg().factories.insert(className, std::move(factory));
}

bool isRegistered(const QString& className)
{
    return reg().factories.contains(className);
}

QStringList registeredForms()
{
    QStringList names = reg().factories.keys();
    names.sort();
    return names;
}

QWidget* find(const QString& className)
{
    auto it = reg().open.find(className);
    if (it == reg().open.end() || it->isNull())
        return nullptr;
    return it->data();
}

QWidget* open(const QString& className)
{
    if (QWidget* w = find(className))
        return w;
    auto f = reg().factories.find(className);
    if (f == reg().factories.end())
        return nullptr;
    QWidget* form = (*f)();
    if (!form)
        return nullptr;
    form->setObjectName(className);
    ui::nameBoxesByCaptions(form);
    form->setAttribute(Qt::WA_DeleteOnClose);
    reg().open.insert(className, form);
    if (QMdiArea* a = reg().area) {
        // A form with a fixed border (property "fixedBorder") has no minimise or maximise button and keeps
        // its size.
        const bool fixed = form->property("fixedBorder").toBool();
        Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (!fixed)
            flags |= Qt::WindowMinMaxButtonsHint;
        QMdiSubWindow* sub = a->addSubWindow(form, flags);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowIcon(QApplication::windowIcon());
        sub->adjustSize();
        if (fixed) {
            if (form->layout())
                form->layout()->setSizeConstraint(QLayout::SetFixedSize);
            if (sub->layout())
                sub->layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
        place(sub, form, a->viewport()->size());
        sub->show();
        // The control the form chose for the first entry (its focus widget) takes the focus.
        if (QWidget* first = form->focusWidget())
            first->setFocus();
        else
            form->setFocus();
    } else {
        form->show();
    }
    return form;
}

QList<QWidget*> openForms()
{
    QList<QWidget*> out;
    if (QMdiArea* a = reg().area) {
        for (QMdiSubWindow* sub : a->subWindowList(QMdiArea::CreationOrder))
            if (QWidget* w = sub->widget(); w && reg().open.value(w->objectName()) == w)
                out << w;
    }
    for (const auto& w : reg().open)
        if (w && !out.contains(w.data()))
            out << w.data();
    return out;
}

void bringToFront(QWidget* form)
{
    if (!form)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    if (!sub) {
        form->raise();
        return;
    }
    if (sub->isMinimized())
        sub->showNormal();
    if (sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

void close(QWidget* form)
{
    if (!form)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->close();
    else
        form->close();
}

void closeAll()
{
    const auto open = reg().open;
    for (const auto& w : open) {
        if (w.isNull())
            continue;
        QWidget* top = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w.data();
        top->setAttribute(Qt::WA_DeleteOnClose, false);
        delete top;
    }
    reg().open.clear();
}

bool closeAllWindows()
{
    bool allClosed = true;
    const auto open = reg().open;
    for (auto it = open.begin(); it != open.end(); ++it) {
        QWidget* w = it.value().data();
        if (!w)
            continue;
        QWidget* top = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
        if (top->close())
            reg().open.remove(it.key()); // gone for good, even before its deferred deletion
        else
            allClosed = false;
    }
    return allClosed;
}

} // namespace forms

namespace commands {

namespace {
QHash<QString, Command>& table()
{
    static QHash<QString, Command> t;
    return t;
}
} // namespace

void registerCommand(const QString& target, Command command)
{
    table().insert(target, std::move(command));
}

bool isRegistered(const QString& target)
{
    return table().contains(target);
}

bool run(const QString& target)
{
    auto it = table().find(target);
    if (it == table().end())
        return false;
    (*it)();
    return true;
}

} // namespace commands
