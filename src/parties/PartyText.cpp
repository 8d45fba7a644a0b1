/*
 * Turns typed text into numbers for the party screens; a whole number must also have no fraction
 * and fit in an int.
 */
#include "PartyText.h"

#include "Helpers.h"

#include <cmath>
#include <limits>

namespace parties {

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
