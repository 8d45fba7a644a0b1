#pragma once
// The texts of the generated rolls that the roll screens show: item name, description and category copied
// from the item, a bin, a receiver number and who printed the label when. generate() leaves them empty.
// And a physical count in progress at a location of its own, for the count's benchmarks.

#include <QList>
#include <QString>

namespace bench {

// Fills the roll texts of every RollSN row of a generated database, in one transaction.
void fillRollTexts();

// A count in progress: `rolls` rolls on hand are moved to the location `location` (added), the previous
// count is cleared, and every roll there is scanned but one in `missingEvery`; `unknown` scans name numbers
// that are no roll. Returns the numbers of the rolls not scanned. One transaction.
QList<qint64> prepareCount(const QString& location, int rolls, int missingEvery, int unknown);

} // namespace bench
