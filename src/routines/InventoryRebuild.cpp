#include "InventoryRebuild.h"

#include "Db.h"
#include "OrderStatus.h"
#include "RollItems.h"
#include "SchemaDef.h"
#include "SqlRound.h"

#include <QSqlError>
#include <QSqlQuery>

#include <array>

namespace inventoryrebuild {

namespace {

const QString kVoid = orderstatus::kVoid; // the same word on sales and purchase orders

// Work tables of one run: the open quantities summed once per item and location, so that each stock row
// looks its figure up instead of summing the order lines again (private to the connection).
schema::Table workTable(const char* name, const char* index)
{
    return {name,
            {{"Item", schema::Type::Int}, {"Location", schema::Type::Text, 255}, {"Qty", schema::Type::Decimal}},
            {{index, {"Item", "Location"}}}};
}

enum WorkTable { SpokenFor, OnOrder, OnHand };

const std::array<schema::Table, 3>& workTables()
{
    static const std::array<schema::Table, 3> t{workTable("tmpRebuildSpokenFor", "IX_tmpRebuildSpokenFor"),
                                                 workTable("tmpRebuildOnOrder", "IX_tmpRebuildOnOrder"),
                                                 workTable("tmpRebuildOnHand", "IX_tmpRebuildOnHand")};
    return t;
}

void addWorkTable(std::vector<Statement>& s, const db::Dialect& d, const schema::Table& table, const QString& fill,
                  const QVariantList& values)
{
    const QString name = QString::fromUtf8(table.name);
    const QStringList create = d.createWorkTable(table);
    s.push_back({QStringLiteral("work table %1").arg(name), create.first(), {}});
    s.push_back({QStringLiteral("fill %1").arg(name),
                 QStringLiteral("INSERT INTO %1 (Item, Location, Qty) %2").arg(d.workTable(name), fill), values});
    // Indexed once filled: one sort instead of an index kept up row by row.
    for (qsizetype i = 1; i < create.size(); ++i)
        s.push_back({QStringLiteral("index %1").arg(name), create[i], {}});
}

// The work table's figure of the stock row being updated.
QString lookup(const QString& table, const QString& value = QStringLiteral("Qty"))
{
    return QStringLiteral("(SELECT %2 FROM %1 WHERE %1.Item = ItemLocation.Item AND %1.Location = ItemLocation.Location)")
        .arg(table, value);
}

} // namespace

std::vector<Statement> statements()
{
    return statements(db::dialect());
}

std::vector<Statement> statements(const db::Dialect& d)
{
    const auto& tables = workTables();
    const auto named = [&](WorkTable t) { return d.workTable(QString::fromUtf8(tables[t].name)); };
    const QString tmpSpokenFor = named(SpokenFor);
    const QString tmpOnOrder = named(OnOrder);
    const QString tmpOnHand = named(OnHand);

    std::vector<Statement> s;
    for (const schema::Table& t : tables)
        s.push_back({QStringLiteral("drop leftover %1").arg(QString::fromUtf8(t.name)),
                     d.dropWorkTableIfExists(QString::fromUtf8(t.name)), {}});

    s.push_back({QStringLiteral("shipment line yards"),
                 QStringLiteral("UPDATE ShipmentItems SET Qty = (SELECT ROUND(SUM(COALESCE(ShipmentItemsDetail.Rolls, 0) "
                                "* COALESCE(ShipmentItemsDetail.YardsPerRoll, 0)), 4) FROM ShipmentItemsDetail "
                                "WHERE ShipmentItemsDetail.ShipmentID = ShipmentItems.ShipmentID "
                                "AND ShipmentItemsDetail.OrderLineItem = ShipmentItems.OrderLineItem) "
                                // A line shipped without roll detail (a direct sale) keeps its yards.
                                "WHERE EXISTS (SELECT 1 FROM ShipmentItemsDetail "
                                "WHERE ShipmentItemsDetail.ShipmentID = ShipmentItems.ShipmentID "
                                "AND ShipmentItemsDetail.OrderLineItem = ShipmentItems.OrderLineItem)"),
                 {}});

    // Rows whose figure is already right are not written again.
    const QString shipped = QStringLiteral("COALESCE((SELECT ROUND(SUM(ShipmentItems.Qty), 4) FROM ShipmentItems "
                                           "WHERE ShipmentItems.OrderID = OrderItems.OrderID "
                                           "AND ShipmentItems.OrderLineItem = OrderItems.ItemNumber), 0)");
    s.push_back({QStringLiteral("order line shipped"),
                 QStringLiteral("UPDATE OrderItems SET Shipped = %1 WHERE Shipped IS NULL OR Shipped <> %1").arg(shipped),
                 {}});

    const QString received = QStringLiteral(
        "COALESCE((SELECT ROUND(SUM(COALESCE(PurchaseOrderReceiptHistory.Received, 0)), 4) "
        "FROM PurchaseOrderReceiptHistory WHERE PurchaseOrderReceiptHistory.PO = PurchaseOrderItems.PO "
        "AND PurchaseOrderReceiptHistory.ItemNumber = PurchaseOrderItems.ItemNumber), 0)");
    s.push_back({QStringLiteral("purchase order line received"),
                 QStringLiteral("UPDATE PurchaseOrderItems SET Received = %1 WHERE Received IS NULL OR Received <> %1")
                     .arg(received),
                 {}});

    // Orders are the outer side of the join: each order's lines are read together, in the order stored.
    addWorkTable(s, d, tables[SpokenFor],
                 QStringLiteral("SELECT OrderItems.Item, Orders.Location, "
                                "SUM(COALESCE(OrderItems.Quantity, 0) - COALESCE(OrderItems.Shipped, 0)) "
                                "FROM Orders CROSS JOIN OrderItems WHERE OrderItems.OrderID = Orders.ID "
                                "AND Orders.Status <> ? AND OrderItems.Item IS NOT NULL AND Orders.Location IS NOT NULL "
                                "GROUP BY OrderItems.Item, Orders.Location"),
                 {kVoid});
    addWorkTable(s, d, tables[OnOrder],
                 QStringLiteral("SELECT PurchaseOrderItems.Item, PurchaseOrder.ShipToLocation, "
                                "SUM(COALESCE(PurchaseOrderItems.Quantity, 0) - COALESCE(PurchaseOrderItems.Received, 0)) "
                                "FROM PurchaseOrder CROSS JOIN PurchaseOrderItems "
                                "WHERE PurchaseOrderItems.PO = PurchaseOrder.PO AND PurchaseOrder.Status <> ? "
                                "AND PurchaseOrderItems.Item IS NOT NULL AND PurchaseOrder.ShipToLocation IS NOT NULL "
                                "GROUP BY PurchaseOrderItems.Item, PurchaseOrder.ShipToLocation"),
                 {kVoid});
    addWorkTable(s, d, tables[OnHand],
                 QStringLiteral("SELECT RollSN.ItemID, RollSN.Location, SUM(RollSN.Yards) FROM RollSN "
                                "WHERE RollSN.Received = 1 AND RollSN.Shipped = 0 AND RollSN.Deleted = 0 "
                                "AND RollSN.ItemID IS NOT NULL AND RollSN.Location IS NOT NULL "
                                "GROUP BY RollSN.ItemID, RollSN.Location"),
                 {});

    // Stock rows that saving the orders and purchase orders, or receiving the rolls, would have added.
    const QString missing = QStringLiteral("NOT EXISTS (SELECT 1 FROM ItemLocation WHERE ItemLocation.Item = %1 "
                                           "AND ItemLocation.Location = %2)");
    const QString open = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %1.Item = Item.ID AND %1.Location = Location.Name "
                                        "AND %1.Qty <> 0)");
    s.push_back({QStringLiteral("stock rows for open orders"),
                 QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity, SpokenFor, OnOrder) "
                                "SELECT Item.ID, Location.Name, 0, 0, 0 FROM Item CROSS JOIN Location WHERE %1 "
                                "AND (%2 OR %3)")
                     .arg(missing.arg(QStringLiteral("Item.ID"), QStringLiteral("Location.Name")), open.arg(tmpSpokenFor),
                          open.arg(tmpOnOrder)),
                 {}});
    s.push_back({QStringLiteral("stock rows for rolls on hand"),
                 QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity, SpokenFor, OnOrder) "
                                "SELECT %1.Item, %1.Location, 0, 0, 0 FROM %1 WHERE %2")
                     .arg(tmpOnHand, missing.arg(tmpOnHand + QStringLiteral(".Item"), tmpOnHand + QStringLiteral(".Location"))),
                 {}});

    const QString spokenFor = QStringLiteral("COALESCE(%1, 0)").arg(lookup(tmpSpokenFor));
    s.push_back({QStringLiteral("spoken for"),
                 QStringLiteral("UPDATE ItemLocation SET SpokenFor = %1 WHERE SpokenFor IS NULL OR SpokenFor <> %1")
                     .arg(spokenFor),
                 {}});
    const QString onOrder = QStringLiteral("COALESCE(%1, 0)").arg(lookup(tmpOnOrder));
    s.push_back({QStringLiteral("on order"),
                 QStringLiteral("UPDATE ItemLocation SET OnOrder = %1 WHERE OnOrder IS NULL OR OnOrder <> %1").arg(onOrder),
                 {}});
    // Roll items (NonRoll empty or 0, or the item missing) take the yards of their rolls on hand, 0 without
    // any; items kept without rolls keep their quantity unless they have rolls on hand there.
    const QString onHand = QStringLiteral("COALESCE(%1, 0)")
                               .arg(lookup(tmpOnHand, sqlround::rounded(d, tmpOnHand + QStringLiteral(".Qty"), 2,
                                                                      sqlround::Ties::ToEven)));
    s.push_back({QStringLiteral("on hand"),
                 QStringLiteral("UPDATE ItemLocation SET Quantity = %1 "
                                "WHERE (Quantity IS NULL OR Quantity <> %1) "
                                "AND (NOT %2 OR EXISTS %3)")
                     .arg(onHand, rollitems::keptWithoutRolls("ItemLocation.Item"),
                          lookup(tmpOnHand, QStringLiteral("1"))),
                 {}});

    s.push_back({QStringLiteral("empty figures"),
                 QStringLiteral("UPDATE ItemLocation SET Quantity = COALESCE(Quantity, 0), SpokenFor = COALESCE(SpokenFor, 0), "
                                "OnOrder = COALESCE(OnOrder, 0) "
                                "WHERE Quantity IS NULL OR SpokenFor IS NULL OR OnOrder IS NULL"),
                 {}});

    for (const schema::Table& t : tables)
        s.push_back({QStringLiteral("drop %1").arg(QString::fromUtf8(t.name)), d.dropWorkTable(QString::fromUtf8(t.name)), {}});
    return s;
}

void run(const Statement& statement)
{
    if (!statement.values.isEmpty()) {
        db::execute(statement.sql, statement.values);
        return;
    }
    // Without values the text runs as it stands: work-table DDL cannot be prepared on every engine.
    db::executeUnprepared(statement.sql);
}

void rebuildInTransaction()
{
    // The stock table against every other writer: the rebuild waits for each save that has moved a stock row,
    // and every later save waits for the rebuild, so no change committed meanwhile is lost and two rebuilds
    // run one after the other. A caller that has locked its rolls already keeps the order of every writer.
    db::lockTablesExclusive({QStringLiteral("ItemLocation")});
    for (const auto& st : statements())
        run(st);
}

} // namespace inventoryrebuild

void RecomputeInventoryNumbers()
{
    db::retrying([] {
        db::Transaction tx;
        inventoryrebuild::rebuildInTransaction();
        tx.commit();
    });
}

void UpdateOpenOrderWeights()
{
    const QString item = QStringLiteral("(SELECT Item.%1 FROM Item WHERE Item.ID = OrderItems.Item)");
    db::Transaction tx;
    db::execute(QStringLiteral("UPDATE OrderItems SET WeightEach = %1, WeightExt = ROUND(%1 * OrderItems.Quantity, 4), "
                               "YardsPerRoll = %2 "
                               "WHERE OrderItems.OrderID IN (SELECT Orders.ID FROM Orders "
                               "WHERE Orders.Status = ? OR Orders.Status = ?)")
                    .arg(item.arg(QStringLiteral("Weight")), item.arg(QStringLiteral("YardsPerRoll"))),
                {orderstatus::kOpen, orderstatus::kPartiallyShipped});
    tx.commit();
}

void ClearPreviousInventoryScans()
{
    db::execute(QStringLiteral("UPDATE InventoryCountRoll SET Deleted = 1 WHERE Deleted <> 1 OR Deleted IS NULL"));
}
