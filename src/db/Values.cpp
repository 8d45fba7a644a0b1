/*
 * Reads column values the same way on every engine, checking for null first and then falling back
 * to empty text, 0 or false instead of failing. numberText and numberCell share one path: integers
 * print exactly, doubles go to four decimals, and other types are trimmed text with trailing zeros
 * dropped.
 */
#include "Values.h"

#include "Db.h"
#include "Helpers.h"
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace db {

QString text(const QVariant& v)
{
    return isNull(v) ? QString() : v.toString();
}

QString dateText(const QVariant& v)
{
    const QDate d = toDate(v);
    return d.isValid() ? ShortDate(d) : QString();
}

QString numberText(const QVariant& v)
{
    if (isNull(v))
        return {};
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        // 24 chars holds any qint64, whose longest text is 20 chars with its sign.
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v.toLongLong()).ptr;
        return QString::fromLatin1(buffer, end - buffer);
    }
    if (v.typeId() == QMetaType::Double) {
        const QString s = DecimalText(v.toDouble(), 4);
        return s == QLatin1String("-0") ? QStringLiteral("0") : s;
    }
    QString s;
    if (v.typeId() == QMetaType::Float)
        s = QString::number(v.toDouble(), 'f', 4);
    else
        s = v.toString().trimmed();
    // Zeros are chopped only after a decimal point, so "12.5000" gives "12.5" and "3.000" gives
    // "3", while "100" keeps its zeros; exponent text is left whole.
    if (s.contains('.') && !s.contains('e') && !s.contains('E')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

GridCell numberCell(const QVariant& v)
{
    if (isNull(v))
        return {};
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return GridCell::integer(v.toLongLong());
    if (v.typeId() == QMetaType::Double)
        return GridCell::decimal(v.toDouble(), 4);
    return GridCell(numberText(v));
}

double number(const QVariant& v)
{
    if (isNull(v))
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

qint64 integer(const QVariant& v)
{
    if (isNull(v))
        return 0;
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    if (ok)
        return i;
    // Text that is not a whole number, such as "12.7", falls back to number() and the cast
    // truncates it toward zero to 12.
    return static_cast<qint64>(number(v));
}

Money money(const QVariant& v)
{
    return isNull(v) ? Money() : Money::fromVariant(v);
}

bool flag(const QVariant& v)
{
    if (isNull(v))
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toLongLong() != 0;
    case QMetaType::Double:
        return v.toDouble() != 0;
    default:
        break;
    }
    // Other types are read as text: "true" in any case is true, numeric text is true when nonzero,
    // and anything else is false.
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && d != 0;
}

} // namespace db
