#include "ControlKit.h"

#include "CurrencyBox.h"
#include "FormHelpers.h"

#include <QDateEdit>
#include <QLineEdit>

namespace ui {

QDateEdit* datePicker(QWidget* parent, const char* name, const QDate& shown)
{
    auto* d = shown.isValid() ? new QDateEdit(shown, parent) : new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(kDateFormat);
    return d;
}

CurrencyBox* moneyBox(QWidget* parent, const char* name, Entry entry, int minimumWidth)
{
    auto* b = new CurrencyBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(entry == Entry::ReadOnly);
    b->setEnabled(entry != Entry::Disabled);
    b->setAlignment(Qt::AlignRight);
    b->setMinimumWidth(minimumWidth);
    return b;
}

QLineEdit* hiddenBox(QWidget* parent, const char* name, const QString& text, bool enabled)
{
    auto* e = textBox(parent, name);
    e->setText(text);
    e->setVisible(false);
    e->setEnabled(enabled);
    return e;
}

} // namespace ui
