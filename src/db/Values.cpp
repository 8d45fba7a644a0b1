#include "Values.h"

#include "Db.h"

namespace db {

QString text(const QVariant& v)
{
    return isNull(v) ? QString() : v.toString();
}

QString numberText(const QVariant& v)
{
    if (isNull(v))
        return {};
    QString s;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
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
