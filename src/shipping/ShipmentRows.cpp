/*
 * Writes shipment rows and their lines with plain inserts. insertShipment builds one Shipment row
 * from a ShipmentRow, stamps EnteredBy with gUserName and returns the new identity.
 * insertShipmentLines turns each ShipmentLineRow into a value list in a fixed column order and
 * passes the lists to insertRows, which batches any table's rows into multi-row INSERT statements.
 * No function here opens a transaction.
 */
#include "ShipmentRows.h"

#include "Db.h"
#include "MainMod.h"
#include "Row.h"

#include <QStringList>

#include <algorithm>

namespace shipping {

qint64 insertShipment(const ShipmentRow& r)
{
    db::Row row(QStringLiteral("Shipment"));
    // FOB and InvoiceDate are left out of the insert when empty or invalid, so the table's
    // defaults apply to them; the memo is cut to 250 characters.
    row.set(QStringLiteral("OrderID"), r.orderId)
        .set(QStringLiteral("Customer"), r.customer)
        .set(QStringLiteral("Location"), r.location)
        .set(QStringLiteral("ShipDate"), r.shipDate)
        .setIf(!r.fob.isEmpty(), QStringLiteral("FOB"), r.fob)
        .set(QStringLiteral("Freight"), r.freight.toVariant())
        .set(QStringLiteral("Miscellaneous"), r.miscellaneous.toVariant())
        .set(QStringLiteral("EnteredBy"), gUserName)
        .set(QStringLiteral("ShipTo"), r.shipTo)
        .set(QStringLiteral("ShipToAddress1"), r.shipToAddress1)
        .set(QStringLiteral("ShipToAddress2"), r.shipToAddress2)
        .set(QStringLiteral("ShipToCity"), r.shipToCity)
        .set(QStringLiteral("ShipToState"), r.shipToState)
        .set(QStringLiteral("ShipToZip"), r.shipToZip)
        .set(QStringLiteral("BillTo"), r.billTo)
        .set(QStringLiteral("BillToAddress1"), r.billToAddress1)
        .set(QStringLiteral("BillToAddress2"), r.billToAddress2)
        .set(QStringLiteral("BillToCity"), r.billToCity)
        .set(QStringLiteral("BillToState"), r.billToState)
        .set(QStringLiteral("BillToZip"), r.billToZip)
        .set(QStringLiteral("TaxPercent"), r.taxPercent)
        .set(QStringLiteral("DiscountPercent"), r.discountPercent)
        .set(QStringLiteral("SubTotal"), r.subTotal.toVariant())
        .set(QStringLiteral("Total"), r.total.toVariant())
        .set(QStringLiteral("TotalCost"), r.totalCost.toVariant())
        .set(QStringLiteral("Memo"), r.memo.left(250))
        .set(QStringLiteral("Weight"), r.weight)
        .set(QStringLiteral("Invoiced"), r.invoiced ? 1 : 0)
        .setIf(r.invoiceDate.isValid(), QStringLiteral("InvoiceDate"), r.invoiceDate);
    return row.insert();
}

void insertShipmentLines(qint64 shipmentId, qint64 orderId, const std::vector<ShipmentLineRow>& lines)
{
    std::vector<QVariantList> rows;
    rows.reserve(lines.size());
    for (const ShipmentLineRow& l : lines)
        rows.push_back({shipmentId, orderId, l.orderLine, l.qty, l.item, l.itemName, l.costExt.toVariant()});
    insertRows(QStringLiteral("ShipmentItems"),
               {QStringLiteral("ShipmentID"), QStringLiteral("OrderID"), QStringLiteral("OrderLineItem"), QStringLiteral("Qty"),
                QStringLiteral("Item"), QStringLiteral("ItemName"), QStringLiteral("CostExt")},
               rows);
}

void insertRows(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows)
{
    // Each statement holds at most 40 rows; e.g. 95 rows become statements of 40, 40 and 15, which
    // with 7 columns is at most 280 bound values per statement.
    constexpr int kRowsPerStatement = 40;
    // One placeholder group, e.g. "(?, ?, ?)" for three columns, repeated once per row of the
    // batch.
    const QString marks = QStringLiteral("(") + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                          + QStringLiteral(")");
    const QString head = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
                         + QStringLiteral(") VALUES ");
    // An empty rows vector runs no statement.
    for (size_t first = 0; first < rows.size(); first += kRowsPerStatement) {
        const size_t last = std::min(rows.size(), first + kRowsPerStatement);
        QStringList parts;
        QVariantList values;
        for (size_t i = first; i < last; ++i) {
            parts << marks;
            // Each row must carry exactly as many values as there are columns, or the placeholders
            // and values no longer line up.
            values += rows[i];
        }
        db::execute(head + parts.join(QStringLiteral(", ")), values);
    }
}

} // namespace shipping
