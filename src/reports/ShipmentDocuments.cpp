/*
 * Builds the report requests for a shipment's invoice, packing slip and bill of lading, and hands
 * each to report::run. Each builder turns its keys from text into numbers with keyOf or keysOf. It
 * fills a report::Request with a layout from ShipmentLayouts, one parameterised query, and
 * callbacks: before runs ahead of the report, fill sets the named texts the layout leaves empty,
 * and after runs once the report was shown or printed. The callbacks capture their keys by value,
 * so they still work after the builder has returned. The packing slip and bill of lading share the
 * roll joins and the filter on shown items.
 */
#include "ShipmentDocuments.h"

#include "Db.h"
#include "Helpers.h"
#include "InvoiceTotals.h"
#include "MainMod.h"
#include "Report.h"
#include "ShipmentLayouts.h"
#include "Values.h"

using report::Request;
using report::Sql;

namespace {

// A key passed as text: the number it holds, or -1 (which matches nothing).
qint64 keyOf(const QString& text)
{
    // IsNumber writes the parsed number into v, and the cast drops any fraction it has.
    double v = 0;
    return IsNumber(text, &v) ? static_cast<qint64>(v) : -1;
}

// Splits on commas, drops empty parts and trims each remaining part. A part that is not a number
// stays in the list as -1 rather than being dropped, so "12, x" gives 12 and -1.
QList<qint64> keysOf(const QString& list)
{
    QList<qint64> keys;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        keys << keyOf(part.trimmed());
    return keys;
}

// Makes the bind values for an IN list. An empty key list becomes the single value -1, so the
// count of values always equals the max(size, 1) placeholders that billOfLading builds.
QVariantList variants(const QList<qint64>& keys)
{
    QVariantList v;
    for (qint64 k : keys)
        v << k;
    if (v.isEmpty())
        v << -1;
    return v;
}

// A shipment line yields one row for each of its ShipmentItemsDetail rows, or one row with null
// detail columns when it has none. The order line is matched on both its order and its line
// number.
const QString kRollJoins = QStringLiteral(
    "FROM ((((((Shipment LEFT JOIN Orders ON Shipment.OrderID = Orders.ID) "
    "LEFT JOIN [User] ON Orders.SalesRep = [User].ID) "
    "LEFT JOIN ShipmentItems ON Shipment.ID = ShipmentItems.ShipmentID) "
    "LEFT JOIN OrderItems ON ShipmentItems.OrderID = OrderItems.OrderID AND ShipmentItems.OrderLineItem = OrderItems.ItemNumber) "
    "LEFT JOIN Item ON OrderItems.Item = Item.ID) "
    "LEFT JOIN ShipmentItemsDetail ON ShipmentItems.ShipmentID = ShipmentItemsDetail.ShipmentID "
    "AND ShipmentItems.OrderLineItem = ShipmentItemsDetail.OrderLineItem)");

// Packing slips and bills of lading leave out non-inventory items and items hidden on packing slips.
const QString kShownOnSlip = QStringLiteral("COALESCE(Item.NonInventory, 0) = 0 AND COALESCE(Item.HideOnPS, 0) = 0");

} // namespace

namespace documents {

// Reads the invoice's payments in ID order. A null amount leaves only "Method:CheckNum " on its
// line. An invoice without payments gives an empty string.
QString invoicePaymentLines(qint64 invoiceId)
{
    QString out;
    db::Query q(QStringLiteral("SELECT Method, CheckNum, Amount FROM Payments WHERE Invoice = ? ORDER BY ID"), {invoiceId});
    q.exec();
    while (q.next()) {
        QString line = db::text(q.value(0)) + QStringLiteral(":") + db::text(q.value(1)) + QStringLiteral(" ");
        if (!db::isNull(q.value(2)))
            line += FormatMoney(db::money(q.value(2)), QStringLiteral("$#,##0.00"));
        out += line + QStringLiteral("\r\n");
    }
    return out;
}

Request invoice(const QString& invoiceId, int previewFlag, int copies, int noPrompt)
{
    const qint64 id = keyOf(invoiceId);
    Request r;
    r.layout = layouts::crptInvoiceReport2;
    r.companyLines = report::CompanyLines::None;
    // Runs before the query, so the Subtotal and Total the query reads come from the recomputed
    // invoice. The key is narrowed to int for RecalcInvoiceTotal.
    r.before = [id] { RecalcInvoiceTotal(static_cast<int>(id)); };
    // Gives one row per shipped line of the invoice's shipment, each repeating the invoice, order
    // and address columns. AmountPaid and AmountAdj sum all of the invoice's payments, so every
    // row carries the same two totals. Every join is a LEFT JOIN, so an invoice without shipment
    // lines still gives one row, with null line columns.
    r.query = Sql(QStringLiteral(
                      "SELECT Invoice.ID, Invoice.Customer, Orders.InvoiceMemo, Orders.BillToPhone, Orders.BillToContact, "
                      "Orders.ShipToPhone, Orders.ShipToContact, Invoice.InvoiceDate, Invoice.DueDate, Invoice.Freight, "
                      "Invoice.Miscellaneous, Invoice.Discount, Invoice.Tax, Invoice.Subtotal, Invoice.Total, "
                      "Invoice.TermName, Invoice.MemoField, "
                      "(SELECT SUM(Amount) FROM Payments WHERE Payments.Invoice = Invoice.ID) AS AmountPaid, "
                      "(SELECT SUM(Adjustment) FROM Payments WHERE Payments.Invoice = Invoice.ID) AS AmountAdj, "
                      "Shipment.FOB, Shipment.ShipTo, Shipment.ShipToAddress1, Shipment.ShipToAddress2, Shipment.ShipToCity, "
                      "Shipment.ShipToState, Shipment.ShipToZip, Shipment.BillTo, Shipment.BillToAddress1, "
                      "Shipment.BillToAddress2, Shipment.BillToCity, Shipment.BillToState, Shipment.BillToZip, "
                      "Shipment.Location, Shipment.ShipDate, Shipment.ShipMethod, Shipment.TrackNumber, Orders.ID AS OrderID, "
                      "Orders.OrderNumber, Orders.OrderDate, Orders.SalesType, [User].Name, OrderItems.ItemName, "
                      "OrderItems.ItemDescription AS Description, OrderItems.Quantity AS QtyOrdered, OrderItems.Shipped AS TS, "
                      "ShipmentItems.Qty AS QtyShipped, OrderItems.PriceEach, OrderItems.PriceExt, OrderItems.WeightEach, "
                      "OrderItems.WeightExt, Orders.FreightTerms "
                      "FROM (((((Invoice LEFT JOIN Shipment ON Invoice.Shipment = Shipment.ID) "
                      "LEFT JOIN Orders ON Invoice.OrderID = Orders.ID) "
                      "LEFT JOIN [User] ON Orders.SalesRep = [User].ID) "
                      "LEFT JOIN ShipmentItems ON Invoice.Shipment = ShipmentItems.ShipmentID) "
                      "LEFT JOIN OrderItems ON ShipmentItems.OrderID = OrderItems.OrderID "
                      "AND ShipmentItems.OrderLineItem = OrderItems.ItemNumber)"))
                  .where(QStringLiteral("Invoice.ID = ?"), {id})
                  .tail(QStringLiteral("ORDER BY OrderItems.ItemNumber"));
    r.output = report::outputFor(previewFlag);
    r.copies = copies;
    // Only -1 skips the printer setup; any other value, 0 included, shows the setup first.
    r.printerSetup = noPrompt != -1;
    // txtFooter and txtPayments are named texts of crptInvoiceReport2 that have no data source of
    // their own, so they stay empty unless set here.
    r.fill = [id](report::Report& rep) {
        rep.setText(QStringLiteral("txtFooter"), gInvoiceFooter);
        rep.setText(QStringLiteral("txtPayments"), invoicePaymentLines(id));
    };
    r.after = [id] { MarkInvoicePrinted(static_cast<int>(id)); };
    return r;
}

Request packingSlip(const QString& shipmentId, int previewFlag, int copies)
{
    Request r;
    r.layout = layouts::crptPackingSlipReport2;
    r.companyLines = report::CompanyLines::None;
    // Gives the roll rows of one shipment, with the invoice ID joined on. Because the
    // shown-on-slip filter wraps the Item flags in COALESCE, a line with no matching Item reads as
    // 0 and is kept. Rows are ordered by line number, then by detail row ID.
    r.query = Sql(QStringLiteral(
                      "SELECT Shipment.ID, Shipment.ShipTo, Shipment.ShipToAddress1, Shipment.ShipToAddress2, "
                      "Shipment.ShipToCity, Shipment.ShipToState, Shipment.ShipToZip, Orders.ShipToPhone, Shipment.BillTo, "
                      "Shipment.BillToAddress1, Shipment.BillToAddress2, Shipment.BillToCity, Shipment.BillToState, "
                      "Shipment.BillToZip, Orders.BillToPhone, Shipment.Location, Shipment.ShipDate, Shipment.ShipMethod, "
                      "Shipment.TrackNumber, Shipment.FOB, Shipment.Memo, Orders.ID AS OrderID, Orders.OrderNumber, "
                      "Orders.OrderDate, Orders.SalesType, Orders.ShipFrom, Orders.ShipFromAddress, Orders.ShipFromCity, "
                      "Orders.ShipFromState, Orders.ShipFromZip, [User].Name, OrderItems.ItemNumber, OrderItems.ItemName, "
                      "OrderItems.ItemDescription AS Description, OrderItems.Quantity AS QtyOrdered, "
                      "ShipmentItems.Qty AS QtyShipped, OrderItems.PriceEach, OrderItems.PriceExt, OrderItems.WeightEach, "
                      "OrderItems.WeightExt, ShipmentItemsDetail.Rolls, ShipmentItemsDetail.YardsPerRoll, "
                      "ShipmentItemsDetail.RollNumber, Invoice.ID AS InvoiceID ")
                  + kRollJoins + QStringLiteral(" LEFT JOIN Invoice ON Shipment.ID = Invoice.Shipment"))
                  .where(QStringLiteral("Shipment.ID = ?"), {keyOf(shipmentId)})
                  .where(kShownOnSlip)
                  .tail(QStringLiteral("ORDER BY OrderItems.ItemNumber, ShipmentItemsDetail.ID"));
    r.output = report::outputFor(previewFlag);
    r.copies = copies;
    // The packing slip always shows the printer setup first; it takes no noPrompt value.
    r.printerSetup = true;
    r.fill = [](report::Report& rep) { rep.setText(QStringLiteral("txtFooter"), gPackingSlipFooter); };
    return r;
}

Request billOfLading(const QString& shipmentIds, int previewFlag, int copies)
{
    // Keys 12 and 15 give two placeholders, bound below to 12 and 15. An empty list still gets one
    // placeholder, which matches the single -1 from variants.
    const QList<qint64> keys = keysOf(shipmentIds);
    const QString in = db::placeholders(std::max<qsizetype>(keys.size(), 1)); // never "IN ()"
    Request r;
    r.layout = layouts::crptBOLReport;
    r.companyLines = report::CompanyLines::None;
    r.fieldDefinitionFile = QStringLiteral("BOLReport.ttx");
    // Gives the rows of all listed shipments together, ordered by order, then line, then detail
    // row. Location is joined by its name, not its ID. RollNumber is coalesced to an empty string.
    r.query = Sql(QStringLiteral(
                      "SELECT Shipment.ID, Shipment.ShipTo, Shipment.ShipToAddress1, Shipment.ShipToAddress2, "
                      "Shipment.ShipToCity, Shipment.ShipToState, Shipment.ShipToZip, Orders.ShipToPhone, Shipment.BillTo, "
                      "Shipment.BillToAddress1, Shipment.BillToAddress2, Shipment.BillToCity, Shipment.BillToState, "
                      "Shipment.BillToZip, Shipment.Location, Location.Address1 AS LocA1, Location.City AS LocCity, "
                      "Location.State AS LocState, Location.Zip AS LocZip, Shipment.ShipDate, Shipment.ShipMethod, "
                      "Shipment.TrackNumber, Shipment.FOB, Shipment.Memo, Shipment.Skids, Orders.ID AS OrderID, "
                      "Orders.OrderNumber, Orders.OrderDate, Orders.SalesType, [User].Name, OrderItems.ItemNumber, "
                      "OrderItems.ItemName, OrderItems.ItemDescription AS Description, OrderItems.Quantity AS QtyOrdered, "
                      "ShipmentItems.Qty AS QtyShipped, OrderItems.PriceEach, OrderItems.PriceExt, OrderItems.WeightEach, "
                      "OrderItems.WeightExt, ShipmentItemsDetail.Rolls, ShipmentItemsDetail.YardsPerRoll, "
                      "Orders.FreightTerms, Orders.TPBillTo, Orders.TPBillToA1, Orders.TPBillToA2, Orders.TPBillToCity, "
                      "Orders.TPBillToState, Orders.TPBillToZip, Orders.TPContact, Orders.TPPhone, Orders.TPFax, "
                      "Orders.ShipFrom, Orders.ShipFromAddress, Orders.ShipFromCity, Orders.ShipFromState, "
                      "Orders.ShipFromZip, COALESCE(ShipmentItemsDetail.RollNumber, '') AS RollNumber ")
                  + kRollJoins + QStringLiteral(" LEFT JOIN Location ON Shipment.Location = Location.Name"))
                  .where(QStringLiteral("Shipment.ID IN (%1)").arg(in), variants(keys))
                  .where(kShownOnSlip)
                  .tail(QStringLiteral("ORDER BY Orders.ID, OrderItems.ItemNumber, ShipmentItemsDetail.ID"));
    r.output = report::outputFor(previewFlag);
    r.copies = copies;
    r.printerSetup = true;
    // Runs three queries on the same IN list. Each sits in its own block, so its Query object is
    // destroyed before the next one is built. Each binds the values in the same order, one for
    // each placeholder.
    r.fill = [keys, in, shipmentIds](report::Report& rep) {
        const QVariantList values = variants(keys);
        QStringList orders;
        {
            db::Query q(QStringLiteral("SELECT DISTINCT Orders.OrderNumber FROM Shipment LEFT JOIN Orders "
                                       "ON Shipment.OrderID = Orders.ID WHERE Shipment.ID IN (%1) ORDER BY Orders.OrderNumber")
                            .arg(in));
            for (const QVariant& v : values)
                q.bind(v);
            q.exec();
            // Empty order numbers are skipped, so they add no blank entry between the "/"
            // separators.
            while (q.next())
                if (!db::text(q.value(0)).isEmpty())
                    orders << db::text(q.value(0));
        }
        QStringList invoices;
        double skids = 0;
        {
            db::Query q(QStringLiteral("SELECT DISTINCT ID FROM Invoice WHERE Shipment IN (%1) ORDER BY ID").arg(in));
            for (const QVariant& v : values)
                q.bind(v);
            q.exec();
            // DISTINCT keeps an invoice once even when several listed shipments share it.
            while (q.next())
                invoices << db::numberText(q.value(0));
        }
        {
            db::Query q(QStringLiteral("SELECT Skids FROM Shipment WHERE ID IN (%1)").arg(in));
            for (const QVariant& v : values)
                q.bind(v);
            q.exec();
            // Adds up the Skids of every listed shipment; for example, shipments with 2 and 3
            // skids give 5.
            while (q.next())
                skids += ValueOrZero(db::text(q.value(0)));
        }
        // Shows the ID list exactly as the caller passed it, not the parsed keys.
        rep.setText(QStringLiteral("txtShipments"), shipmentIds);
        rep.setText(QStringLiteral("txtOrderNumbers"), orders.join(QLatin1Char('/')));
        rep.setText(QStringLiteral("txtSkids"), QString::number(skids));
        // Fills SkidWeight, which crptBOLReport inserts as its seventh formula, at 40 per skid;
        // for example, 5 skids give "200".
        rep.setFormulaText(7, QString::number(skids * 40));
        rep.setText(QStringLiteral("txtInvoiceNumbers"), invoices.join(QLatin1Char('/')));
    };
    return r;
}

} // namespace documents

// Each Print function only builds its request and runs it. The builders in documents can be called
// on their own to get a request without running it.
void PrintInvoice(const QString& invoiceId, int previewFlag, int copies, int noPrompt)
{
    report::run(documents::invoice(invoiceId, previewFlag, copies, noPrompt));
}

void PrintPackingSlip(const QString& shipmentId, int previewFlag, int copies)
{
    report::run(documents::packingSlip(shipmentId, previewFlag, copies));
}

void PrintBOL(const QString& shipmentIds, int previewFlag, int copies)
{
    report::run(documents::billOfLading(shipmentIds, previewFlag, copies));
}
