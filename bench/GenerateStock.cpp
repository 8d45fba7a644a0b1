/*
 * Dates purchase orders, receipts and requested ship dates, and adds years of count adjustments to
 * a generated database, in one transaction.
 */
#include "GenerateStock.h"

#include "BenchDatabase.h"
#include "Db.h"
#include "GenerateSales.h"

#include <QDate>

namespace bench {

void generateStockMovements(const Volume& v)
{
    db::Transaction tx;
    // Forty items share each description, as colours of one cloth do.
    db::execute(QStringLiteral("UPDATE Item SET Description = 'Poly blend, 60 inch, style ' || CAST(ID / 40 AS TEXT), "
                               "ReorderPoint = 100 + ID % 400"));
    // Requested ship dates fall 0 to 29 days after the order date, by ID modulo 30.
    db::execute(QStringLiteral("UPDATE Orders SET RequestedShipDate = date(OrderDate, '+' || (ID % 30) || ' days')"));
    db::execute(QStringLiteral("UPDATE PurchaseOrder SET PODate = date('%1-01-01', '+' || ((PO * 4001) % 3652) || ' days')")
                    .arg(kFirstSalesYear));
    // Must run after the PO dates are set: each receipt is dated 20 plus its line number days
    // after its PO, and takes the item of the matching PO line.
    db::execute(QStringLiteral("UPDATE PurchaseOrderReceiptHistory SET "
                               "ReceiptDate = (SELECT date(p.PODate, '+' || (20 + PurchaseOrderReceiptHistory.ItemNumber) || ' days') "
                               "FROM PurchaseOrder p WHERE p.PO = PurchaseOrderReceiptHistory.PO), "
                               "Item = (SELECT i.Item FROM PurchaseOrderItems i WHERE i.PO = PurchaseOrderReceiptHistory.PO AND "
                               "i.ItemNumber = PurchaseOrderReceiptHistory.ItemNumber)"));
    // Counts: about one a week per item and location over the ten years.
    const qint64 rows = v.items * v.locations * 50;
    const QDate first(kFirstSalesYear, 1, 1);
    bulkInsert(QStringLiteral("Adjustments"), {"EntryDate", "Item", "Location", "AdjQty", "AdjAcFor", "AdjOrder", "Notes", "AdjBy"},
               rows, [&](qint64 i, QVariantList& out) {
                   const qint64 item = 1 + i % v.items;
                   // Items vary fastest and the location changes every `items` rows, so each item
                   // and location pair gets 50 rows.
                   const qint64 loc = (i / v.items) % v.locations;
                   // Count differences run from -20 to 20; for example, i = 1 gives 37 - 20 = 17.
                   out << first.addDays((i * 7919) % 3652) << item << locationName(loc)
                       << static_cast<double>((i * 37) % 41) - 20.0 << 0.0 << 0.0
                       << QStringLiteral("INV. ADJ: counted %1").arg(i % 997) << QStringLiteral("clerk");
               });
    tx.commit();
}

} // namespace bench
