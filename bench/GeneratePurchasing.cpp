#include "GeneratePurchasing.h"

#include "BenchDatabase.h"
#include "Db.h"

namespace bench {

QString vendorName(int k)
{
    return QStringLiteral("Vendor %1").arg(k);
}

void generatePurchasing(const Volume& v)
{
    db::Transaction tx;
    bulkInsert(QStringLiteral("Vendor"), {"Name", "Address1", "City", "State", "Zip", "Phone"}, kVendors,
               [](qint64 i, QVariantList& out) {
                   out << vendorName(static_cast<int>(i)) << QStringLiteral("%1 Mill Road").arg(10 + i)
                       << QStringLiteral("Greenville") << QStringLiteral("SC") << QStringLiteral("29601")
                       << QStringLiteral("(864) 555-%1").arg(1000 + i);
               });
    // Every item is bought from one of the first 40 vendors; the purchase orders of generate() name all 200.
    db::execute(QStringLiteral("UPDATE Item SET Vendor = 'Vendor ' || CAST(ID % 40 AS TEXT), "
                               "FactoryCost = 1 + (ID % 500) / 100.0, VendorPartNumber = 'VP-' || CAST(ID AS TEXT)"));
    // The journal of ten years: two rows per purchase order line and per order line.
    const qint64 rows = 2 * (v.purchaseOrders * v.linesPerPurchaseOrder + v.orders * v.linesPerOrder);
    bulkInsert(QStringLiteral("Adjustments"), {"EntryDate", "Item", "Location", "AdjQty", "AdjOrder", "Notes", "AdjBy"},
               rows, [&](qint64 i, QVariantList& out) {
                   const bool onHand = i % 2 == 0;
                   out << QDate(2016, 1, 1).addDays(i % 3650) << 1 + i % v.items << QStringLiteral("Main Warehouse")
                       << (onHand ? QVariant(25.0 + i % 50) : QVariant()) << (onHand ? QVariant() : QVariant(-25.0 - i % 50))
                       << QStringLiteral("Purchase Order %1 Edit").arg(1 + i % qMax<qint64>(1, v.purchaseOrders))
                       << QStringLiteral("clerk");
               });
    tx.commit();
}

} // namespace bench
