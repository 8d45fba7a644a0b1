#pragma once
// Bringing a database up to the program's schema.

#include "SchemaDef.h"

namespace schema {

// Creates every table that the database lacks, in one transaction. A database that had none of the
// tables also receives the reference rows (seedRows()). Throws db::DbError.
void apply();

// Inserts the reference rows of seedRows() (a new or emptied database).
void seed();

// The description of one table by name (case-insensitive), or nullptr.
const Table* find(const char* name);

} // namespace schema
