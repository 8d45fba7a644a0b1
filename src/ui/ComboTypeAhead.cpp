/*
 * Runs the combo type-ahead through one event filter per combo box. The prefix, the time of the
 * last key and the combo it was typed in are kept in one state shared by all combo boxes, so a key
 * in a different box starts the prefix over.
 */
#include "ComboTypeAhead.h"

#include "MainMod.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

struct State {
    qint64 lastKeyMs = -1;
    QString search;
    QPointer<QComboBox> lastCombo;
    // Null means the built-in elapsed-timer clock; setClock lets tests supply their own
    // milliseconds.
    qint64 (*clock)() = nullptr;
};

State& state()
{
    static State s;
    return s;
}

qint64 defaultClock()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t.elapsed();
}

qint64 now()
{
    return state().clock ? state().clock() : defaultClock();
}

} // namespace

void ComboTypeAhead::install(QComboBox* combo)
{
    auto* filter = new ComboTypeAhead(combo);
    combo->installEventFilter(filter);
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}

// The delay is the company setting, read at every key so that a change to it applies at once.
void ComboTypeAhead::setDelay(double seconds) { gKeyPressDelay = seconds; }
double ComboTypeAhead::delay() { return gKeyPressDelay; }
void ComboTypeAhead::setClock(qint64 (*clock)()) { state().clock = clock; }

void ComboTypeAhead::reset()
{
    state().search.clear();
    state().lastKeyMs = -1;
    state().lastCombo = nullptr;
}

bool ComboTypeAhead::handleKey(QComboBox* combo, const QString& text)
{
    State& s = state();
    const qint64 t = now();
    // No key yet (lastKeyMs of -1) counts as an endless pause. With a delay of 0.5, keys 300 ms
    // apart give an elapsed of 0.3 and extend the prefix; keys 600 ms apart start a new one.
    const double elapsed = s.lastKeyMs < 0 ? 1e12 : (t - s.lastKeyMs) / 1000.0;
    // lastCombo is a QPointer, so a destroyed combo reads as null and the next key in any box
    // starts afresh.
    if (s.lastCombo != combo || elapsed >= gKeyPressDelay) {
        s.search = text;
        s.lastCombo = combo;
    } else {
        s.search += text;
    }
    const int found = combo->findText(s.search, Qt::MatchStartsWith);
    if (found >= 0) {
        combo->setCurrentIndex(found);
        if (combo->lineEdit())
            combo->lineEdit()->setText(combo->itemText(found));
        emit combo->activated(found);
    }
    // The time is read again after the activated handlers have run, so time spent in them does not
    // count toward the pause.
    s.lastKeyMs = now();
    // The key is consumed whether or not an entry matched, so the combo box never handles it
    // itself.
    return true;
}

bool ComboTypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    // Navigation, Enter, Escape and Tab keep their meaning; every character (Backspace included) searches.
    const bool backspace = key->key() == Qt::Key_Backspace;
    if (!backspace && (text.isEmpty() || !text[0].isPrint()))
        return false;
    // The filter's parent is the combo box it was made for, even when the key arrives through that
    // combo's line edit.
    auto* combo = qobject_cast<QComboBox*>(parent());
    if (!combo || !combo->isEnabled())
        return false;
    Q_UNUSED(watched);
    return handleKey(combo, backspace ? QStringLiteral("\b") : text);
}
