#pragma once
// Counting the rolls of a place with a wired scanner. Each accepted scan stamps the roll with the bin typed
// on the form and the time, user and station of the scan, and records it in the count (InventoryCountRoll)
// in place of the roll's earlier active count row: one transaction, the roll's row locked first, so that
// two workstations scanning the same roll leave one active row. A roll that does not fit a count (not
// received, shipped, deleted) is not counted; the user is asked whether to correct it, and scans it again.
// No stock figure and no journal row is written here.

#include <QString>

namespace rolls {

class RollCount {
public:
    enum class Result {
        Counted,   // the roll is in the count
        Refused,   // not a roll scan, or no such roll (the user was told)
        Corrected, // the user let the roll be corrected; it must be scanned again
        Declined,  // the user kept the roll as it is; nothing written
    };

    // One scan of `text` for the bin `bin`. Refusals and questions go through the prompter.
    static Result scan(const QString& text, const QString& bin);
};

} // namespace rolls
