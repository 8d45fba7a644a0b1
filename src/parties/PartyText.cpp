#include "PartyText.h"

#include "Helpers.h"
#include "Money.h"

#include <cmath>
#include <limits>

namespace parties {

QString plainNumber(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    QString s = Money::fromVariant(value).toString(4);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

bool readNumber(const QString& text, double* value)
{
    return IsNumber(text, value);
}

bool readWholeNumber(const QString& text, int* value)
{
    double v = 0;
    if (!IsNumber(text, &v) || v != std::floor(v) || std::fabs(v) > std::numeric_limits<int>::max())
        return false;
    if (value)
        *value = static_cast<int>(v);
    return true;
}

} // namespace parties
