#pragma once
// The texts of the generated rolls that the roll screens show: item name, description and category copied
// from the item, a bin, a receiver number and who printed the label when. generate() leaves them empty.

namespace bench {

// Fills the roll texts of every RollSN row of a generated database, in one transaction.
void fillRollTexts();

} // namespace bench
