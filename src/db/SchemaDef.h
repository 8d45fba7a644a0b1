#pragma once
// The database schema, described once as data. The dialect turns each table into DDL for its engine
// (see Schema.cpp). Table and column names are the program's own names as the queries spell them.

#include <vector>

namespace schema {

enum class Type {
    Id,        // identity primary key, assigned by the database (never reused)
    Int,       // 32-bit integer
    BigInt,    // 64-bit integer
    Flag,      // small integer holding 0 or 1
    Money,     // exact decimal with four places (numeric(19,4) on the servers)
    Decimal,   // exact decimal with four places for quantities: yards, weights, rates, percentages
    Real,      // binary double, only where the program itself reads a double (e.g. a delay in seconds)
    Text,      // text compared without regard to case; `size` is the longest value (0 = unbounded)
    ExactText, // text compared exactly, case included (passwords)
    Memo,      // long text (notes), compared without regard to case
    Date,      // calendar date, no time of day
    DateTime,  // date with time of day
    Blob,      // binary data (pictures)
};

struct Column {
    const char* name;
    Type type;
    int size = 0;                        // Text/ExactText: maximum length; 0 = unbounded
    bool notNull = false;
    const char* defaultValue = nullptr;  // SQL literal, e.g. "0" or "'Open'"
};

struct Index {
    const char* name;
    std::vector<const char*> columns;
    bool unique = false;
    const char* where = nullptr; // a partial index: only the rows meeting this condition (query text)
};

struct Table {
    const char* name;
    std::vector<Column> columns;
    std::vector<Index> indexes = {};
};

// Every table of the program, in an order in which they can be created.
const std::vector<Table>& tables();

// Pieces of the table list, one per group of subsystems; tables() joins them.
void appendCoreAndItemTables(std::vector<Table>& out);      // users, company, items, locations, kits ...
void appendPartyTables(std::vector<Table>& out);            // customers, vendors, reference lists
void appendOrderShippingBillingTables(std::vector<Table>& out); // orders, shipments, invoices, payments
void appendPurchasingRollTables(std::vector<Table>& out);   // purchase orders, rolls, stock, counts
void appendWorkTables(std::vector<Table>& out);             // report and partner work tables, requisitions

// Reference rows applied to a new, empty database: lists the program reads but never fills
// (permission names, user types, sale types, item statuses, order types, states ...).
struct SeedRows {
    const char* table;
    std::vector<const char*> columns;
    std::vector<std::vector<const char*>> rows;  // values as text, bound as parameters; nullptr = NULL
};
const std::vector<SeedRows>& seedRows();

} // namespace schema
