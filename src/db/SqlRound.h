#pragma once
// Rounding written into query text that gives the same result on every engine. The engines' own ROUND
// differs: SQLite rounds a binary double (so 10.005 may become 10.00), PostgreSQL an exact decimal. These
// expressions first take the value to whole ten-thousandths (the precision of every stored amount and
// quantity) and then round in integer arithmetic, where a tie is a tie on every engine.

#include <QString>

namespace db {
class Dialect;
}

namespace sqlround {

enum class Ties {
    ToEven,        // the program's own rule
    AwayFromZero,  // the rule of the database's ROUND
};

// `expr` (a number, possibly NULL) rounded to `places` decimals (0 to 3). NULL stays NULL.
// The expression names `expr` several times: pass a column or a derived-table value, not a subquery.
QString rounded(const QString& expr, int places, Ties ties);
// The same in the text of the given engine (the connection's need not be it).
QString rounded(const db::Dialect& dialect, const QString& expr, int places, Ties ties);

} // namespace sqlround
