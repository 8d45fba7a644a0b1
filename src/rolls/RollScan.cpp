#include "RollScan.h"

#include "RollLabel.h"

namespace rolls {

std::optional<qint64> scannedRollNumber(const QString& scan)
{
    if (scan.size() < 3 || scan.left(2).toUpper() != QLatin1String("SN"))
        return std::nullopt;
    return rollNumberOf(scan.mid(2));
}

} // namespace rolls
