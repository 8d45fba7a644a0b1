/*
 * Steps a date back one year and returns it as short date text.
 */
#include "DialogLists.h"

#include "Helpers.h"

namespace dialoglists {

QString previousYear(const QDate& date)
{
    return ShortDate(date.addYears(-1));
}

} // namespace dialoglists
