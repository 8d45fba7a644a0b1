#pragma once
// A table taken away for the length of a block, apart from Rows.h, so that a test folder with value() and
// count() of its own can use it.

#include <QString>

namespace fixture {

// Takes a table out of the way (renamed aside) so that the statements of a rule that use it fail, and
// puts it back with its rows when the block ends, however the test ends.
class TableAway {
public:
    explicit TableAway(const QString& table);
    ~TableAway();
    TableAway(const TableAway&) = delete;
    TableAway& operator=(const TableAway&) = delete;

private:
    QString table_;
};

} // namespace fixture
