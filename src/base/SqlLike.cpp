/*
 * Builds a LIKE pattern for "anywhere in the column": the text is wrapped in %.
 */
#include "SqlLike.h"

QString LikeContains(const QString& part)
{
    QString out;
    out.reserve(part.size() + 4);
    out += QLatin1Char('%');
    for (const QChar c : part) {
        // Each !, %, _ and [ gets a "!" in front of it, so under ESCAPE '!' "50%" matches the
        // three characters themselves, not "50" followed by anything.
        if (c == u'!' || c == u'%' || c == u'_' || c == u'[')
            out += QLatin1Char('!');
        out += c;
    }
    out += QLatin1Char('%');
    return out;
}
