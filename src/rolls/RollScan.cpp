#include "RollScan.h"

#include "Helpers.h"
#include "NumberReading.h"
#include "RollsText.h"

#include <cmath>

namespace rolls {

std::optional<qint64> scannedRollNumber(const QString& scan)
{
    if (scan.size() < 3 || scan.left(2).toUpper() != QLatin1String("SN"))
        return std::nullopt;
    // Up to 18 significant digits are read, so a number beyond 32 bits is told as no roll (mayBeRoll)
    // rather than as a misread scan; longer ones are refused as misread.
    return ReadScannedNumber(scan.mid(2), NumberRange{0.0, 1e18, true});
}

bool mayBeRoll(qint64 rollNumber)
{
    return column::kId.holds(static_cast<double>(rollNumber));
}

std::optional<int> rollsAsked(const QString& text)
{
    if (IsOutOfRange(text, column::kAmount))
        return std::nullopt; // 15 digits and more: not 0 as ValueOrZero would read it
    const double count = ValueOrZero(text);
    if (count < 1)
        return 0;
    if (!column::kId.holds(std::floor(count)))
        return std::nullopt;
    return static_cast<int>(std::floor(count));
}

Outcome checkRollsAsked(const QString& text, const QString& title, const QString& field)
{
    if (rollsAsked(text))
        return {};
    return Outcome::refused(kTooManyRolls.arg(text), title, Prompter::Icon::None, field);
}

} // namespace rolls
