#pragma once
// Driving a form in a test as a person would: find its controls by name, type, choose and click.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace drive {

// The control of that name; the test stops when the form has none.
template <class T>
T* child(QWidget* form, const char* name)
{
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Chooses the entry with that text (none when the list lacks it).
inline void choose(QWidget* form, const char* combo, const QString& text)
{
    auto* c = child<QComboBox>(form, combo);
    c->setCurrentIndex(c->findText(text));
}

inline void click(QWidget* form, const char* button)
{
    child<QPushButton>(form, button)->click();
}

// Picks an entry as a user does: the entry becomes the box's choice and the box reports the choice. Fails the
// test when the list lacks it.
void pick(QWidget* form, const char* combo, const QString& text);

// Empties a text box and types the text into it key by key.
inline void type(QWidget* form, const char* box, const QString& text)
{
    auto* e = child<QLineEdit>(form, box);
    e->clear();
    QTest::keyClicks(e, text);
}

// Shows the form as the active window and moves the focus through its controls with Tab, as a user who
// types nothing does, until the focus comes back to where it started; returns the controls passed, by name.
QStringList tabThrough(QWidget* form);

// Saves a picture of the widget into the folder INVDESK_SCREENSHOTS names (nothing when it is not set).
void shoot(QWidget* widget, const QString& name);
// The same for a form not shown yet: shown at the size it asks for first.
void shootShown(QWidget* form, const QString& name);

// Opens a form by name as the menu does, once the windows closed so far are gone.
QWidget* openForm(const char* form);

} // namespace drive
