#pragma once
// The program's windows: every form is a child window of the main window and exists at most once.
// Opening a form that is already open does nothing: no second window, no second load, no reload.
//
// A subsystem registers each of its forms by class name once at start-up (registerForm), and each command
// of the menu that is not a form (a report, a maintenance routine) by its target text (registerCommand).

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace forms {

using Factory = std::function<QWidget*()>;

void setArea(QMdiArea* area);
QMdiArea* area();

void registerForm(const QString& className, Factory factory);
bool isRegistered(const QString& className);
// Every registered form's class name, sorted.
QStringList registeredForms();

// Opens the form's one instance; returns it (the existing one when it was open already), or nullptr when
// no such form is registered.
QWidget* open(const QString& className);
// The open instance, or nullptr.
QWidget* find(const QString& className);

template <class T>
T* open()
{
    return qobject_cast<T*>(open(QString::fromLatin1(T::staticMetaObject.className())));
}

template <class T>
T* find()
{
    return qobject_cast<T*>(find(QString::fromLatin1(T::staticMetaObject.className())));
}

// Every open form, in the order they were opened.
QList<QWidget*> openForms();

// Brings an open form's window to the front, restored when it was minimised: for a form that another window
// fills for the user, so that what was put there (or asked about it) is seen.
void bringToFront(QWidget* form);

// Closes a form's window (its close handling runs); used by forms that close themselves.
void close(QWidget* form);
// Closes every open form without asking them anything (File > Exit, tests).
void closeAll();
// Closes every open form as its close box would, so that each one's close handling runs (File > Log Off).
// Returns false when a form kept itself open (it asked and the user chose to stay); the others are closed.
bool closeAllWindows();

} // namespace forms

namespace commands {

using Command = std::function<void()>;

// Commands of the menu that are not forms: report procedures ("ShowCustomerListing(true)"), maintenance
// routines ("RecomputeInventoryNumbers"), ...
void registerCommand(const QString& target, Command command);
bool isRegistered(const QString& target);
bool run(const QString& target);

} // namespace commands
