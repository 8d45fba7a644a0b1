#pragma once
// What stands in the way of giving a customer or vendor a new name.

enum class RenameCheck {
    Ok,
    Empty,      // no new name (blanks only count as none)
    Apostrophe, // the new name holds an apostrophe
    Exists,     // a stored record has the new name already (its own included)
    NotFound,   // no stored record has the old name
};
