#pragma once
// Rebuilding the stock figures from the detail rows, the weights of open order lines from the items, and
// clearing the roll scans of the last count. Each runs in one transaction; none writes journal rows
// (`Adjustments`): a rebuilt figure simply replaces the old one. Callers on a screen show the busy pointer.

#include <QString>
#include <QVariantList>

#include <vector>

namespace db {
class Dialect;
}

// Rebuilds, in this order:
//   ShipmentItems.Qty           sum of Rolls x YardsPerRoll of its roll detail (empty factors count as 0);
//                               a line without detail (a direct sale ships without rolls) keeps its yards
//   OrderItems.Shipped          sum of the Qty of its shipment lines; 0 when none
//   PurchaseOrderItems.Received sum of the Received of its receipts; 0 when none
//   ItemLocation.SpokenFor      sum of Quantity - Shipped over the lines of orders not "Void" shipping from
//                               the location; 0 when none
//   ItemLocation.OnOrder        sum of Quantity - Received over the lines of purchase orders not "Void"
//                               (closed ones included) shipping to the location; 0 when none
//   ItemLocation.Quantity       roll items: the yards of the rolls on hand there (received, not shipped, not
//                               deleted), rounded to cents (a tie to even); 0 when none. Items marked NonRoll
//                               keep theirs unless they have rolls on hand there.
// An order or purchase order line whose header is missing or has no status adds nothing. A stock row is
// added (all figures 0 before the rebuild fills them) where rolls are on hand, and where an existing item
// has a non-zero reservation or a non-zero quantity on order at an existing location, as saving the order
// or the purchase order would have added it. Running it twice changes nothing the second time. It holds the
// stock table against every other writer while it runs (db::kLockOrder), so a save at another workstation
// waits for it and then moves the rebuilt figures.
void RecomputeInventoryNumbers();

// Copies each item's current Weight and YardsPerRoll into the lines of every "Open" or "Partially
// Shipped" order: WeightEach = Weight, WeightExt = Weight x Quantity, YardsPerRoll. A line whose item no
// longer exists gets empty values. Other orders' lines are not touched.
void UpdateOpenOrderWeights();

// Marks every roll scan of the inventory counts deleted (no longer part of a count).
void ClearPreviousInventoryScans();

namespace inventoryrebuild {

// One statement of the rebuild, as RecomputeInventoryNumbers runs it (the benchmark times them bare).
struct Statement {
    QString name;
    QString sql; // "[Reserved]" identifiers not yet translated, as db::Query takes it
    QVariantList values;
};

// The statements in the text of the connection's engine, or of the given one (the SQL Server text is
// checked without a server).
std::vector<Statement> statements();
std::vector<Statement> statements(const db::Dialect& dialect);

// Runs one statement: prepared with its values, or as it stands when it has none.
void run(const Statement& statement);

// RecomputeInventoryNumbers inside the caller's transaction, for a save whose own changes and the rebuild
// land together or not at all: a failure throws db::DbError and the caller's transaction rolls back whole.
// Takes the stock table (ItemLocation) against every other writer; a caller that writes rolls locks them
// before (db::kLockOrder) and writes the journal after. Throws when no transaction is open.
void rebuildInTransaction();

} // namespace inventoryrebuild
