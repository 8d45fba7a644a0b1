/*
 * Turns a database value into the shortest plain text of its number.
 */
#include "Outcome.h"

#include "Db.h"

namespace items {

QString plainNumber(const QVariant& v)
{
    if (db::isNull(v))
        return {};
    QString s;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        s = QString::number(v.toDouble(), 'f', 4);
    else
        s = v.toString().trimmed();
    // Zeros are stripped only after a point and outside exponent form: 12.5000 becomes 12.5, and
    // 3.000 becomes 3.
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

} // namespace items
