#pragma once
// Reading a roll scan: the scanner types "SN" followed by the roll number (any case, leading zeros, ended
// by Enter), read as every scan door reads its digits (ReadScannedNumber). Shared by the roll split and the
// count forms; also the count of rolls a form is asked to make.

#include "Outcome.h"

#include <QString>

#include <optional>

namespace rolls {

// The roll number of a scan; nothing when the text is not "SN" followed by digits only (no sign, blank or
// tab) reading above 0. A number beyond a roll number's 32 bits is returned as read: it names no roll, which
// mayBeRoll tells without asking the database.
std::optional<qint64> scannedRollNumber(const QString& scan);
bool mayBeRoll(qint64 rollNumber);

// The number of rolls a count box asks for: the whole part of the number its text denotes, 0 for a number
// below 1 or a text that is no number; nothing for more rolls than can be numbered (32 bits).
std::optional<int> rollsAsked(const QString& text);
// Refuses a count text rollsAsked gives nothing for, titled `title`, focusing `field`.
Outcome checkRollsAsked(const QString& text, const QString& title, const QString& field);

} // namespace rolls
