#include "GenerateSales.h"

#include "BenchDatabase.h"
#include "Db.h"

namespace bench {

void generateSales(const Volume& v)
{
    db::Transaction tx;
    const char* const types[] = {"Contract", "Jobber", "Retail", "Trade", "Wholesale"};
    for (const char* t : types)
        db::execute(QStringLiteral("INSERT INTO CustomerType (Name) VALUES (?)"), {QString::fromLatin1(t)});
    for (const char* t : {"Stock", "Container", "Drop Ship"})
        db::execute(QStringLiteral("INSERT INTO OrderType (Name) VALUES (?)"), {QString::fromLatin1(t)});
    const int reps = 20;
    for (int i = 0; i < reps; ++i)
        db::execute(QStringLiteral("INSERT INTO [User] (Name, Username, Type, Inactive) VALUES (?, ?, 'Sales Rep', 0)"),
                    {QStringLiteral("Rep %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("rep%1").arg(i)});
    const int firstRep = db::scalar(QStringLiteral("SELECT MIN(ID) FROM [User] WHERE Type = 'Sales Rep'")).toInt();
    const char* const states[] = {"NC", "SC", "GA", "VA", "TN", "FL", "AL", "NY", "PA", "TX"};

    // The order generator names 3,000 customers "Customer 0" ... "Customer 2999"; one in fifty has no
    // Customer row, as names of deleted customers stay on old orders.
    bulkInsert(QStringLiteral("Customer"), {"Name", "City", "State", "CustomerType", "SalesRep", "InActive"}, 3000,
               [&](qint64 i, QVariantList& out) {
                   out << (i % 50 == 49 ? QStringLiteral("Former Customer %1").arg(i) : QStringLiteral("Customer %1").arg(i))
                       << QStringLiteral("Greensboro") << QString::fromLatin1(states[i % 10])
                       << QString::fromLatin1(types[i % 5]) << firstRep + static_cast<int>(i % reps) << 0;
               });

    // Ten years of order dates; reps, order types and bill-to states as the customers have them.
    db::execute(QStringLiteral("UPDATE Orders SET OrderDate = date('%1-01-01', '+' || ((ID * 7919) % 3652) || ' days'), "
                               "SalesRep = ? + ID % ?, SalesType = 'Regular', "
                               "OrderType = CASE WHEN ID % 7 = 0 THEN 'Container' WHEN ID % 11 = 0 THEN 'Drop Ship' ELSE 'Stock' END, "
                               "BillToState = CASE ID % 10 WHEN 0 THEN 'NC' WHEN 1 THEN 'SC' WHEN 2 THEN 'GA' WHEN 3 THEN 'VA' "
                               "WHEN 4 THEN 'TN' WHEN 5 THEN 'FL' WHEN 6 THEN 'AL' WHEN 7 THEN 'NY' WHEN 8 THEN 'PA' ELSE 'TX' END")
                    .arg(kFirstSalesYear),
                {firstRep, reps});
    db::execute(QStringLiteral("UPDATE OrderItems SET CostEach = ROUND(PriceEach * 0.6, 2), CostExt = ROUND(PriceExt * 0.6, 2), "
                               "Category = 'Category ' || (Item % 12)"));
    db::execute(QStringLiteral("UPDATE Item SET Category = 'Category ' || (ID % 12), Vendor = 'Vendor ' || (ID % 200), "
                               "Description = 'Poly blend, 60 inch, color ' || (ID % 40)"));

    // What each shipment line shipped (the roll detail), when and from where each shipment left.
    db::execute(QStringLiteral("UPDATE ShipmentItems SET Qty = (SELECT SUM(d.Rolls * d.YardsPerRoll) FROM ShipmentItemsDetail d "
                               "WHERE d.ShipmentID = ShipmentItems.ShipmentID AND d.OrderLineItem = ShipmentItems.OrderLineItem)"));
    db::execute(QStringLiteral("UPDATE Shipment SET ShipDate = (SELECT date(o.OrderDate, '+5 days') FROM Orders o WHERE o.ID = "
                               "Shipment.OrderID), Location = CASE ID % 4 WHEN 0 THEN 'Main Warehouse' WHEN 1 THEN 'East' "
                               "WHEN 2 THEN 'West' ELSE 'South' END"));

    // Returns: one shipment in forty comes half back on its first line two weeks later, as a shipment of its own.
    const qint64 lastShipment = db::scalar(QStringLiteral("SELECT MAX(ID) FROM Shipment")).toLongLong();
    db::execute(QStringLiteral("INSERT INTO Shipment (OrderID, Customer, Location, ShipDate, Invoiced) "
                               "SELECT OrderID, Customer, Location, date(ShipDate, '+15 days'), 1 FROM Shipment WHERE ID % 40 = 0"));
    db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Item, ItemName, Qty) "
                               "SELECT s.ID, si.OrderID, si.OrderLineItem, si.Item, si.ItemName, -ROUND(si.Qty / 2, 2) "
                               "FROM Shipment s JOIN ShipmentItems si ON si.OrderID = s.OrderID AND si.OrderLineItem = 1 "
                               "AND si.ShipmentID <= ? WHERE s.ID > ?"),
                {lastShipment, lastShipment});

    // One invoice per shipment, its subtotal the shipped yards at the lines' prices.
    db::execute(QStringLiteral(
        "INSERT INTO Invoice (Shipment, OrderID, Customer, InvoiceDate, DueDate, Subtotal, Freight, Miscellaneous, Tax, "
        "Discount, Total, TotalCost) "
        "SELECT s.ID, s.OrderID, s.Customer, s.ShipDate, date(s.ShipDate, '+30 days'), t.Sales, 25, 0, 0, 0, t.Sales + 25, t.Cost "
        "FROM Shipment s JOIN (SELECT si.ShipmentID, ROUND(SUM(si.Qty * oi.PriceEach), 2) AS Sales, "
        "ROUND(SUM(si.Qty * oi.CostEach), 2) AS Cost FROM ShipmentItems si JOIN OrderItems oi ON oi.OrderID = si.OrderID "
        "AND oi.ItemNumber = si.OrderLineItem GROUP BY si.ShipmentID) t ON t.ShipmentID = s.ID"));
    db::execute(QStringLiteral("UPDATE Shipment SET InvoiceDate = ShipDate"));

    // Payments: paid orders in full twenty days after the invoice, partly paid ones half.
    db::execute(QStringLiteral(
        "INSERT INTO Payments (Invoice, Amount, Adjustment, EntryDate, Method, Customer) "
        "SELECT i.ID, CASE o.Status WHEN 'Paid' THEN i.Total ELSE ROUND(i.Total / 2, 2) END, 0, date(i.InvoiceDate, '+20 days'), "
        "'Check', i.Customer FROM Invoice i JOIN Orders o ON o.ID = i.OrderID WHERE o.Status IN ('Paid', 'Partially Paid')"));
    tx.commit();
    (void)v;
}

} // namespace bench
