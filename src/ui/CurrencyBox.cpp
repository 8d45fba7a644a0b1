/*
 * Keeps the typed text in raw_ and switches the box between it and the formatted amount as the
 * focus comes and goes. display marks its own writes, so the textChanged handler leaves raw_
 * alone.
 */
#include "CurrencyBox.h"

#include "Helpers.h"

#include <cmath>

CurrencyBox::CurrencyBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(64);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!showing_)
            raw_ = t;
    });
}

QString CurrencyBox::formatted(const QString& raw)
{
    double value = 0;
    if (!IsNumber(raw, &value))
        return raw;
    const QString amount = FormatNumber(std::abs(value), QStringLiteral("$#,##0.00"));
    // Negative amounts are shown in parentheses: -1234.5 becomes "($1,234.50)".
    return value < 0 ? QStringLiteral("(") + amount + QStringLiteral(")") : amount;
}

void CurrencyBox::setRawText(const QString& text)
{
    raw_ = text;
    // A box that has the focus shows the raw text, as the user would edit it.
    display(hasFocus() ? raw_ : formatted(raw_));
}

void CurrencyBox::display(const QString& text)
{
    showing_ = true;
    setText(text);
    showing_ = false;
}

void CurrencyBox::focusInEvent(QFocusEvent* event)
{
    display(raw_);
    QLineEdit::focusInEvent(event);
}

void CurrencyBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    display(formatted(raw_));
}
