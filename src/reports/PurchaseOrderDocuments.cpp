/*
 * Builds and prints two purchase-order documents: the order itself and one receipt against it.
 * Both select by a PO key parsed from text, share the same vendor column list and permission name,
 * and use no company lines. A fill callback hides money objects when the user lacks Item Entry
 * permission, and for the order itself also when redact is set. The Print functions only hand the
 * built Request to report::run.
 */
#include "PurchaseOrderDocuments.h"

#include "Helpers.h"
#include "Permissions.h"
#include "PurchaseOrderLayouts.h"
#include "Report.h"

using report::Request;
using report::Sql;

namespace {

// The permission name shared by both documents' requests.
const QString kPermission = QStringLiteral("Purchase Order Report");

// Ends with a comma and space because it is spliced between the leading PO column and each
// document's own columns.
const QString kVendorColumns = QStringLiteral(
    "PurchaseOrder.Vendor, Vendor.Address1, Vendor.Address2, Vendor.City, Vendor.State, Vendor.Zip, Vendor.Country, "
    "Vendor.Phone, Vendor.Fax, Vendor.Email, Vendor.Website, PurchaseOrder.PODate, PurchaseOrder.TrackNumber, "
    "PurchaseOrder.ShipDate, PurchaseOrder.ShipToLocation, ");

// For each name, hides the object, an "hdr"-prefixed heading if one exists, and a caption whose
// first three characters become "cap". For example, "txtTotal" also hides "hdrtxtTotal" and
// "capTotal".
void suppressAll(report::Report& r, const QStringList& objects)
{
    for (const QString& name : objects) {
        r.setSuppressed(name);
        const QString heading = QStringLiteral("hdr") + name;
        if (r.hasObject(heading))
            r.setSuppressed(heading);
        QString caption = name;
        // QString::replace with a count past the end replaces through the end of the string, so a
        // name of two characters becomes just "cap".
        caption.replace(0, 3, QStringLiteral("cap"));
        if (r.hasObject(caption))
            r.setSuppressed(caption);
    }
}

// A key passed as text: the number it holds, or -1 (which matches no purchase order).
qint64 keyOf(const QString& text)
{
    double v = 0;
    // A number accepted by IsNumber is truncated toward zero by the cast, so 12.7 becomes 12.
    return IsNumber(text, &v) ? static_cast<qint64>(v) : -1;
}

} // namespace

namespace documents {

Request purchaseOrder(const QString& po, int copies, int previewFlag, bool redact)
{
    Request r;
    r.permission = kPermission;
    r.layout = layouts::crptPurchaseOrderReport;
    // Both documents print without company lines.
    r.companyLines = report::CompanyLines::None;
    r.query = Sql(QStringLiteral("SELECT PurchaseOrder.PO, ") + kVendorColumns
                  + QStringLiteral("PurchaseOrder.ShipTo, PurchaseOrder.ShipToAddress1, PurchaseOrder.ShipToAddress2, "
                                   "PurchaseOrder.ShipToCity, PurchaseOrder.ShipToState, PurchaseOrder.ShipToZip, "
                                   "PurchaseOrder.ETA, PurchaseOrder.SubTotal AS Subtotal, PurchaseOrder.Freight, "
                                   "PurchaseOrder.Misc, PurchaseOrder.Total, PurchaseOrder.TotalWeight, "
                                   "PurchaseOrder.Status, PurchaseOrder.Memo, PurchaseOrderItems.ItemNumber, "
                                   "PurchaseOrderItems.ItemName, Item.Description, PurchaseOrderItems.VendorPartNumber, "
                                   "PurchaseOrderItems.Quantity, PurchaseOrderItems.Received, PurchaseOrderItems.PriceEach, "
                                   "PurchaseOrderItems.PriceExt, PurchaseOrderItems.WeightEach, PurchaseOrderItems.WeightExt "
                                   "FROM (((PurchaseOrder LEFT JOIN Vendor ON PurchaseOrder.Vendor = Vendor.Name) "
                                   "LEFT JOIN PurchaseOrderItems ON PurchaseOrder.PO = PurchaseOrderItems.PO) "
                                   "LEFT JOIN Item ON PurchaseOrderItems.Item = Item.ID)"))
                  .where(QStringLiteral("PurchaseOrder.PO = ?"), {keyOf(po)})
                  .tail(QStringLiteral("ORDER BY PurchaseOrderItems.ItemNumber"));
    // outputFor turns the caller's previewFlag into the output target.
    r.output = report::outputFor(previewFlag);
    r.copies = copies;
    r.printerSetup = false;
    // redact is captured by value. Money objects are hidden when it is set or when the user lacks
    // Item Entry permission.
    r.fill = [redact](report::Report& rep) {
        if (redact || !HasPermission(QStringLiteral("Item Entry")))
            suppressAll(rep, layouts::purchaseOrderMoneyObjects());
    };
    return r;
}

Request purchaseOrderReceipt(const QString& po, const QString& receiptDate, int receiptCount, int previewFlag)
{
    Request r;
    r.permission = kPermission;
    r.layout = layouts::crptPurchaseOrderReceiptReport;
    r.companyLines = report::CompanyLines::None;
    // An unparsable receipt date binds a null QDate, and SQL equality with NULL is never true, so
    // no rows match.
    const QDate date = ParseShortDate(receiptDate);
    r.query = Sql(QStringLiteral("SELECT PurchaseOrderReceiptHistory.PO, ") + kVendorColumns
                  + QStringLiteral("PurchaseOrder.ShipToAddress1, PurchaseOrder.ShipToAddress2, PurchaseOrder.ShipToCity, "
                                   "PurchaseOrder.ShipToState, PurchaseOrder.ShipToZip, PurchaseOrder.ETA, "
                                   "PurchaseOrder.Status, PurchaseOrder.Memo, PurchaseOrderReceiptHistory.ReceiptDate, "
                                   "PurchaseOrderReceiptHistory.PODateCount, PurchaseOrderReceiptHistory.ItemNumber, "
                                   "PurchaseOrderReceiptHistory.ItemName, Item.Description, "
                                   "PurchaseOrderReceiptHistory.VendorPartNumber, PurchaseOrderReceiptHistory.Received, "
                                   "PurchaseOrderReceiptHistory.PriceEach, PurchaseOrderReceiptHistory.PriceExt, "
                                   "PurchaseOrderReceiptHistory.WeightEach, PurchaseOrderReceiptHistory.WeightExt "
                                   "FROM (((PurchaseOrderReceiptHistory "
                                   "LEFT JOIN PurchaseOrder ON PurchaseOrderReceiptHistory.PO = PurchaseOrder.PO) "
                                   "LEFT JOIN Vendor ON PurchaseOrder.Vendor = Vendor.Name) "
                                   "LEFT JOIN Item ON PurchaseOrderReceiptHistory.Item = Item.ID)"))
                  .where(QStringLiteral("PurchaseOrderReceiptHistory.PO = ?"), {keyOf(po)})
                  .where(QStringLiteral("PurchaseOrderReceiptHistory.ReceiptDate = ?"),
                         {date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate))})
                  .where(QStringLiteral("PurchaseOrderReceiptHistory.PODateCount = ?"), {receiptCount})
                  .tail(QStringLiteral("ORDER BY PurchaseOrderReceiptHistory.ItemNumber"));
    r.output = report::outputFor(previewFlag);
    // A receipt always prints one copy, whatever the order's copy count.
    r.copies = 1;
    r.printerSetup = false;
    // Receipts have no redact option; only the Item Entry permission decides whether money objects
    // are hidden.
    r.fill = [](report::Report& rep) {
        if (!HasPermission(QStringLiteral("Item Entry")))
            suppressAll(rep, layouts::receiptMoneyObjects());
    };
    return r;
}

} // namespace documents

// Builds the request and runs it; nothing is returned to the caller.
void PrintPurchaseOrder(const QString& po, int copies, int previewFlag, bool redact)
{
    report::run(documents::purchaseOrder(po, copies, previewFlag, redact));
}

void PrintPurchaseOrderReceipt(const QString& po, const QString& receiptDate, int receiptCount, int previewFlag)
{
    report::run(documents::purchaseOrderReceipt(po, receiptDate, receiptCount, previewFlag));
}
