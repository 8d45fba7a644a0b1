#include "UnsavedChanges.h"

#include "CurrencyBox.h"
#include "Forms.h"
#include "Grid.h"
#include "Helpers.h"
#include "Prompter.h"

#include <QAbstractButton>
#include <QEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace unsaved {

namespace {

const QString kWatchName = QStringLiteral("unsavedChangesWatch");
const char* const kIgnored = "unsavedChangesIgnored";

// Rides on the form as a small child object, so it goes when the form goes. It sees the form's close
// events before the form does: closing (the close box, Exit, Log Off) settles the form first.
class Watch : public QObject {
public:
    Watch(QWidget* form, std::function<QString()> question, std::function<bool()> save)
        : QObject(form), question(std::move(question)), save(std::move(save)), form_(form)
    {
        setObjectName(kWatchName);
        form->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == form_ && event->type() == QEvent::Close && !settle(form_)) {
            event->ignore();
            return true;
        }
        return false;
    }
    std::function<QString()> question;
    std::function<bool()> save;
    std::function<bool()> changed; // the form's own account; none: the controls against `clean`
    QStringList clean;
    bool givenUp = false;

private:
    QWidget* form_;
};

Watch* watchOf(const QWidget* form)
{
    return form ? form->findChild<Watch*>(kWatchName, Qt::FindDirectChildrenOnly) : nullptr;
}

bool ignored(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->property(kIgnored).toBool())
            return true;
    return false;
}

// What a money box holds: its amount as it reads ("5", "5.00" and "$5.00" alike), not the text shown, which
// changes with the focus; an empty box holds 0, as a save takes it (the program writes "0" into a box left
// empty). Text that is no amount counts as typed.
QString amountOf(const QString& raw)
{
    if (raw.trimmed().isEmpty())
        return QStringLiteral("0");
    double amount = 0;
    if (!IsNumber(raw, &amount))
        return raw;
    return amount == 0 ? QStringLiteral("0") : QString::number(amount, 'g', 17);
}

// What the form's named controls hold, one entry per control.
QStringList contents(const QWidget* form)
{
    QStringList out;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || ignored(w))
            continue;
        QString value;
        if (auto* m = qobject_cast<const CurrencyBox*>(w)) {
            value = amountOf(m->rawText());
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (qobject_cast<const QComboBox*>(w->parentWidget()))
                continue; // the box's own text is read from the combo box
            value = e->text();
        } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
            value = c->currentText();
        } else if (auto* d = qobject_cast<const QDateTimeEdit*>(w)) {
            value = d->dateTime().toString(Qt::ISODate);
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (!b->isCheckable())
                continue;
            value = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        } else if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) {
            value = s->text();
        } else if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
            value = t->toPlainText();
        } else if (auto* t = qobject_cast<const QTextEdit*>(w)) {
            value = t->toPlainText();
        } else if (auto* l = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < l->count(); ++i)
                value += l->item(i)->text() + QLatin1Char('\n');
        } else if (auto* g = qobject_cast<const Grid*>(w)) {
            for (int r = 0; r < g->rowCount(); ++r)
                value += g->rowCells(r).join(QLatin1Char('\t')) + QLatin1Char('\n');
        } else {
            continue;
        }
        out << name + QLatin1Char('=') + value;
    }
    return out;
}

} // namespace

void watch(QWidget* form, std::function<QString()> question, std::function<bool()> save)
{
    delete watchOf(form);
    auto* w = new Watch(form, std::move(question), std::move(save));
    w->clean = contents(form);
}

void watchRecord(QWidget* form, const QString& kind, std::function<QString()> name, std::function<void()> save)
{
    watch(
        form,
        [kind, name = std::move(name)] {
            const QString n = name().trimmed();
            return n.isEmpty() ? QStringLiteral("Save the new %1?").arg(kind)
                               : QStringLiteral("Save changes to %1 %2?").arg(kind, n);
        },
        [form, save = std::move(save)] {
            save();
            return !isDirty(form);
        });
}

void watch(QWidget* form, std::function<QString()> question, std::function<bool()> save,
           std::function<bool()> changed)
{
    delete watchOf(form);
    auto* w = new Watch(form, std::move(question), std::move(save));
    w->changed = std::move(changed);
}

bool watched(const QWidget* form)
{
    return watchOf(form) != nullptr;
}

void markClean(QWidget* form)
{
    if (Watch* w = watchOf(form)) {
        if (!w->changed)
            w->clean = contents(form);
        w->givenUp = false;
    }
}

bool isDirty(const QWidget* form)
{
    const Watch* w = watchOf(form);
    if (!w || w->givenUp)
        return false;
    return w->changed ? w->changed() : contents(form) != w->clean;
}

bool settle(QWidget* form)
{
    if (!isDirty(form))
        return true;
    Watch* w = watchOf(form);
    forms::bringToFront(form);
    switch (prompter().choose(w->question(), QString())) {
    case Prompter::Choice::Yes:
        // A save that is refused has told the user why; the window stays with what was typed.
        return w->save();
    case Prompter::Choice::No:
        w->givenUp = true;
        return true;
    case Prompter::Choice::Cancel:
        break;
    }
    return false;
}

bool settleAll(const QList<QWidget*>& forms)
{
    for (QWidget* form : forms) {
        if (settle(form))
            continue;
        for (QWidget* other : forms)
            if (Watch* w = watchOf(other))
                w->givenUp = false;
        return false;
    }
    return true;
}

void ignore(QWidget* control)
{
    control->setProperty(kIgnored, true);
}

} // namespace unsaved
