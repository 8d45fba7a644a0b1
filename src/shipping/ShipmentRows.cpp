#include "ShipmentRows.h"

#include "Db.h"
#include "MainMod.h"
#include "Row.h"

#include <QStringList>

namespace shipping {

qint64 insertShipment(const ShipmentRow& r)
{
    db::Row row(QStringLiteral("Shipment"));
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
    for (const ShipmentLineRow& l : lines)
        db::Row(QStringLiteral("ShipmentItems"))
            .set(QStringLiteral("ShipmentID"), shipmentId)
            .set(QStringLiteral("OrderID"), orderId)
            .set(QStringLiteral("OrderLineItem"), l.orderLine)
            .set(QStringLiteral("Qty"), l.qty)
            .set(QStringLiteral("Item"), l.item)
            .set(QStringLiteral("ItemName"), l.itemName)
            .set(QStringLiteral("CostExt"), l.costExt.toVariant())
            .insertPlain();
}

} // namespace shipping
