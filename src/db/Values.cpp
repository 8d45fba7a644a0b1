#include "Values.h"

#include "Db.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace db {

QString decimalText(double v, int decimals)
{
    // Below these sizes two neighbouring doubles lie closer than half the last decimal kept, so the shortest
    // text that reads back as v, when it has no more decimals than are kept, is v rounded to those decimals:
    // the same text the locale-free formatter gives, without its buffers.
    static constexpr double kExactBelow[] = {1e14, 1e13, 1e12, 1e12, 1e11, 1e10, 1e9, 1e8, 1e7};
    if (decimals >= 0 && decimals <= 8 && std::isfinite(v) && std::abs(v) < kExactBelow[decimals]) {
        if (v == 0)
            return QStringLiteral("0"); // the formatter drops the sign of -0
        char buffer[64];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
        if (error == std::errc()) {
            const char* point = static_cast<const char*>(std::memchr(buffer, '.', static_cast<size_t>(end - buffer)));
            if (!point || end - point - 1 <= decimals)
                return QString::fromLatin1(buffer, end - buffer);
        }
    }
    QString s = QString::number(v, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s;
}

QString text(const QVariant& v)
{
    return isNull(v) ? QString() : v.toString();
}

QString numberText(const QVariant& v)
{
    if (isNull(v))
        return {};
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v.toLongLong()).ptr;
        return QString::fromLatin1(buffer, end - buffer);
    }
    if (v.typeId() == QMetaType::Double) {
        const QString s = decimalText(v.toDouble(), 4);
        return s == QLatin1String("-0") ? QStringLiteral("0") : s;
    }
    QString s;
    if (v.typeId() == QMetaType::Float)
        s = QString::number(v.toDouble(), 'f', 4);
    else
        s = v.toString().trimmed();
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
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && d != 0;
}

} // namespace db
