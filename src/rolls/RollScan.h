#pragma once
// Reading a roll scan: the scanner types "SN" followed by the roll number (any case, leading zeros, ended
// by Enter). Shared by the roll split and the count forms.

#include <QString>

#include <optional>

namespace rolls {

// The roll number of a scan; nothing when the text is not "SN" followed by a whole positive number.
std::optional<qint64> scannedRollNumber(const QString& scan);

} // namespace rolls
