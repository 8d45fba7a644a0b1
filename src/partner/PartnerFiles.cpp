/*
 * Builds the contents of the two files sent to the partner. For inventory, computeAvailability
 * reads one row per customer part-number row and open purchase order line, splits negative net
 * stock off as reserved excess, sorts the rows, runs carryWalk over that order and refills the
 * work table; availInventoryCsv then formats the returned rows. For order status, orderStatusRows
 * builds sorted, deduplicated text rows under a caption row, which orderStatusCsv writes as a file
 * and orderStatusSet hands to the report, with readOrderStatus writing the report's
 * field-definition file from them. fileDay supplies the date part of both exchanged file names.
 */
#include "PartnerFiles.h"

#include "Csv.h"
#include "Db.h"
#include "FieldDefFile.h"
#include "OrderDraft.h"
#include "PartnerImport.h"
#include "RowSet.h"
#include "Values.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace partner {

namespace {

double round2(double v)
{
    // Rounds half away from zero to cents, e.g. 0.125 gives round(12.5) = 13, so 0.13; -0.001
    // gives -0.0, which compares equal to 0 and so comes back as +0.0.
    const double r = std::round(v * 100.0) / 100.0;
    return r == 0 ? 0.0 : r; // no "-0.00"
}

QString mdy(const QDate& d)
{
    // An invalid or null date, such as a row with no purchase order line, gives empty text.
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString numberText(const QVariant& v)
{
    // A database null stays an empty cell; any other value is formatted by orders::numberText.
    return v.isNull() ? QString() : orders::numberText(db::number(v));
}

} // namespace

std::vector<AvailRow> carryWalk(const std::vector<AvailSource>& source)
{
    std::vector<AvailRow> out;
    // Part numbers of the previous source row, updated for dropped rows too, so grouping follows
    // the input order and not the output.
    QString prev1, prev2, prev3;
    // Makes the very first row open a part even when its part numbers equal the empty starting
    // values.
    bool first = true;
    double carry = 0;
    for (const AvailSource& s : source) {
        double onHand = 0;
        // A new part restarts the carry at its reserved excess (addSpokenFor is at most 0, so
        // carry is at least 0) and puts the part's stock on this row only; later rows of the same
        // part show 0 on hand.
        if (first || s.part1 != prev1 || s.part2 != prev2 || s.part3 != prev3) {
            carry = -s.addSpokenFor;
            onHand = s.qtyAvail;
        }
        first = false;
        double inProduction = s.inProduction;
        // The carry eats into the purchase order lines in sort order: with 30 yards reserved
        // beyond stock and lines of 20 and 50, the first row gets 0 in production with 10 carried,
        // the second 40 with 0 carried. A carry equal to the line takes the else branch, giving 0
        // and clearing it.
        if (carry != 0) {
            if (carry > s.inProduction) {
                inProduction = 0;
                carry -= s.inProduction;
            } else {
                inProduction = s.inProduction - carry;
                carry = 0;
            }
        }
        const double a = round2(onHand), p = round2(inProduction);
        // A dropped row still updates prev1..prev3 below, so the part's next row does not restart
        // the carry.
        if (a != 0 || p != 0) {
            AvailRow r;
            r.itemId = s.itemId;
            r.part1 = s.part1;
            r.part2 = s.part2;
            r.part3 = s.part3;
            r.qtyAvail = a;
            r.inProduction = p;
            r.dueDate2 = s.dueDate2;
            out.push_back(r);
        }
        prev1 = s.part1;
        prev2 = s.part2;
        prev3 = s.part3;
    }
    return out;
}

std::vector<AvailRow> computeAvailability(int customerId, const QString& location, bool partnerFile)
{
    // Net stock at the location with missing figures as 0; %1 puts it in the select list and in
    // the last filter.
    const QString avail = QStringLiteral("(COALESCE(ItemLocation.Quantity, 0) - COALESCE(ItemLocation.SpokenFor, 0))");
    // The subquery keeps open purchase order lines shipping to `location` with yards still to
    // receive; the left join gives one row per such line of the item, or one row with no line. A
    // row passes only when net stock or the line's remainder rounds above 0, so negative net stock
    // shows up only beside a purchase order line. With partnerFile, %2 also requires a second part
    // number.
    const QString sql =
        QStringLiteral("SELECT ItemCustomerPartNumber.ItemID, ItemCustomerPartNumber.CustomerPartNumber1, "
                       "ItemCustomerPartNumber.CustomerPartNumber2, ItemCustomerPartNumber.CustomerPartNumber3, "
                       "%1, COALESCE(PO.Quantity, 0) - COALESCE(PO.Received, 0), PO.DueDate2 "
                       "FROM ItemCustomerPartNumber INNER JOIN ItemLocation ON ItemCustomerPartNumber.ItemID = ItemLocation.Item "
                       "LEFT JOIN (SELECT PurchaseOrderItems.Item, PurchaseOrderItems.Quantity, PurchaseOrderItems.Received, "
                       "PurchaseOrderItems.DueDate2 FROM PurchaseOrderItems INNER JOIN PurchaseOrder "
                       "ON PurchaseOrderItems.PO = PurchaseOrder.PO WHERE PurchaseOrder.Status = 'Open' "
                       "AND PurchaseOrder.ShipToLocation = ? "
                       "AND COALESCE(PurchaseOrderItems.Quantity, 0) - COALESCE(PurchaseOrderItems.Received, 0) > 0) PO "
                       "ON ItemCustomerPartNumber.ItemID = PO.Item "
                       "WHERE ItemLocation.Location = ? AND ItemCustomerPartNumber.CustomerID = ? "
                       "AND COALESCE(ItemCustomerPartNumber.CustomerPartNumber1, '') <> '' %2 "
                       "AND (ROUND(%1, 2) > 0 OR ROUND(COALESCE(PO.Quantity, 0) - COALESCE(PO.Received, 0), 2) > 0)")
            .arg(avail, partnerFile ? QStringLiteral("AND COALESCE(ItemCustomerPartNumber.CustomerPartNumber2, '') <> ''")
                                    : QString());
    // Bound in placeholder order: the purchase order ship-to location, the stock location, the
    // customer.
    db::Query q(sql, {location, kLocation, customerId});
    q.exec();
    std::vector<AvailSource> source;
    while (q.next()) {
        AvailSource s;
        s.itemId = q.value(0).toInt();
        s.part1 = db::text(q.value(1)); // a null part number is empty text
        s.part2 = db::text(q.value(2));
        s.part3 = db::text(q.value(3));
        const double net = db::number(q.value(4));
        // Negative net stock is split off: net -12.5 gives qtyAvail 0 and addSpokenFor -12.5,
        // which carryWalk takes from the part's purchase order lines.
        s.qtyAvail = net < 0 ? 0 : net;
        s.addSpokenFor = net < 0 ? net : 0;
        // The select's difference of two COALESCEs is never null, so a row without a line reads 0
        // here.
        s.inProduction = db::number(q.value(5));
        s.dueDate2 = db::toDate(q.value(6));
        source.push_back(s);
    }
    // Part numbers, then due date, the rows without a date first.
    std::stable_sort(source.begin(), source.end(), [](const AvailSource& a, const AvailSource& b) {
        // carryWalk needs each part's rows together and in this order; stable_sort leaves rows
        // with equal keys in the order the query returned them, and QString comparison is
        // case-sensitive by code unit.
        const auto key = [](const AvailSource& s) {
            return std::make_tuple(s.part1, s.part2, s.part3, s.dueDate2.isValid(), s.dueDate2.isValid() ? s.dueDate2.toJulianDay() : 0);
        };
        return key(a) < key(b);
    });
    // Computed before the transaction, so a retry of the block below only rewrites the same rows.
    const std::vector<AvailRow> rows = carryWalk(source);
    // The whole work table is emptied and refilled in one transaction; the caller gets the
    // in-memory rows, so what it sends does not depend on rereading the table.
    db::retrying([&] {
        db::Transaction tx;
        db::execute(QStringLiteral("DELETE FROM tmpOstrelAvailInv"));
        // Each row keeps AvailRow's default unit and empty lot number; a missing due date is bound
        // as a typed null date so the column gets NULL.
        for (const AvailRow& r : rows)
            db::execute(QStringLiteral("INSERT INTO tmpOstrelAvailInv (ItemID, CustomerPartNumber1, CustomerPartNumber2, "
                                       "CustomerPartNumber3, UOM, RunLotNumber, QtyAvail, InProduction, DueDate2) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {r.itemId, r.part1, r.part2, r.part3, r.uom, r.runLotNumber, r.qtyAvail, r.inProduction,
                         r.dueDate2.isValid() ? QVariant(r.dueDate2) : QVariant(QMetaType(QMetaType::QDate))});
        tx.commit();
    });
    return rows;
}

QByteArray availInventoryCsv(const std::vector<AvailRow>& rows)
{
    std::vector<QStringList> records;
    // One record per row in AvailRow's column order; figures always show two decimals, e.g. 12.5
    // as "12.50".
    for (const AvailRow& r : rows)
        records.push_back({QString::number(r.itemId), r.part1, r.part2, r.part3, r.uom, r.runLotNumber,
                           QString::number(r.qtyAvail, 'f', 2), QString::number(r.inProduction, 'f', 2), mdy(r.dueDate2)});
    return csv::write(records);
}

std::vector<QStringList> orderStatusRows(const QDate& today)
{
    // The left joins give one row per order line and each shipment item of it, or one row with
    // empty shipment fields; the filter on Orders.Customer drops lines without an order.
    // Parameters: the customer, then `today` for the ship date.
    db::Query q(QStringLiteral("SELECT Orders.OrderNumber, OrderItems.ItemNumber, OrderItems.ItemStatus, "
                               "OrderItems.ExpectedShipDate, Shipment.ShipDate, ShipmentItems.Qty, Shipment.TrackNumber, "
                               "Invoice.ID, Shipment.ID FROM OrderItems LEFT JOIN Orders ON OrderItems.OrderID = Orders.ID "
                               "LEFT JOIN ShipmentItems ON OrderItems.OrderID = ShipmentItems.OrderID "
                               "AND OrderItems.ItemNumber = ShipmentItems.OrderLineItem "
                               "LEFT JOIN Shipment ON ShipmentItems.ShipmentID = Shipment.ID "
                               "LEFT JOIN Invoice ON Shipment.ID = Invoice.Shipment "
                               "WHERE Orders.Customer = ? AND ((OrderItems.Quantity > OrderItems.Shipped "
                               "AND Orders.Status = 'Open') OR Shipment.ShipDate = ?)"),
                {kCustomer, today});
    q.exec();
    std::vector<QStringList> rows;
    while (q.next()) {
        const QVariant track = q.value(6);
        // Twelve texts per row: shipment number and vendor name are fixed, expected delivery and
        // confirmation stay empty, and a tracking number gets a leading "#", e.g. ABC123 becomes
        // #ABC123.
        rows.push_back({db::text(q.value(0)), numberText(q.value(1)), QStringLiteral("1"), QStringLiteral("QUENLARK"),
                        db::text(q.value(2)), mdy(db::toDate(q.value(3))), mdy(db::toDate(q.value(4))), QString(),
                        numberText(q.value(5)), track.isNull() ? QString() : QStringLiteral("#") + db::text(track),
                        numberText(q.value(7)), QString()});
    }
    // Order and line numbers sort as texts (1000 before 999), as the partner has always received them.
    std::sort(rows.begin(), rows.end());
    // unique removes only neighbours, hence the sort first: rows equal in all twelve texts, such
    // as two shipment items of one line with the same date, quantity, tracking and invoice, become
    // one.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The caption goes in after sorting so it stays first; orderStatusSet skips exactly this row.
    rows.insert(rows.begin(),
                QStringList{QStringLiteral(" PO_NUMBER"), QStringLiteral("LINE_NUMBER"), QStringLiteral("SHIPMENT_NUMBER"),
                            QStringLiteral("VENDOR_NAME"), QStringLiteral("ORDER_STATUS"),
                            QStringLiteral("EXPECTED_SHIP_DATE"), QStringLiteral("DATE_SHIPPED"),
                            QStringLiteral("EXPECTED_DELIVERY_DATE"), QStringLiteral("QUANTITY_SHIPPED"),
                            QStringLiteral("TRAKCING_NUMBER"), QStringLiteral("INVOICE_NUMBER"),
                            QStringLiteral("CONFIRMATION_NUMBER")});
    return rows;
}

QByteArray orderStatusCsv(const std::vector<QStringList>& rows)
{
    return csv::write(rows);
}

report::RowSet orderStatusSet(const std::vector<QStringList>& rows)
{
    // The twelve names follow the order of the row texts, each column typed as a string.
    report::RowSet set({QStringLiteral("OrderNumber"), QStringLiteral("ItemNumber"), QStringLiteral("ShipmentNumber"),
                        QStringLiteral("VendorName"), QStringLiteral("ItemStatus"), QStringLiteral("ExpectedShipDate"),
                        QStringLiteral("ShipDate"), QStringLiteral("ExpectedDeliveryDate"), QStringLiteral("ShipQty"),
                        QStringLiteral("TrackNumber"), QStringLiteral("InvoiceNumber"), QStringLiteral("ConfirmationNumber")},
                       std::vector<QMetaType>(12, QMetaType(QMetaType::QString)));
    // Starts at 1 to skip the caption row; an empty vector gives a set with no rows.
    for (size_t i = 1; i < rows.size(); ++i) {
        QVariantList values;
        for (const QString& v : rows[i])
            values << v;
        set.addRow(values);
    }
    return set;
}

std::vector<QStringList> readOrderStatus(const QDate& today)
{
    std::vector<QStringList> rows = orderStatusRows(today);
    // The field-definition file is written from the same rows that are returned, so the report's
    // definition and data come from one query.
    report::WriteFieldDefinitionFile(orderStatusSet(rows), QStringLiteral("OstrelOrderStatus.ttx"));
    return rows;
}

QString fileDay(const QDate& day)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Month names come from the fixed table, not the locale; the day is padded to 2 digits and the
    // year to 4. The date must be valid, since month() 1 to 12 indexes the table at 0 to 11; day 7
    // of month 3 gives "07-Mar-" and the year.
    return QStringLiteral("%1-%2-%3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(months[day.month() - 1]))
        .arg(day.year(), 4, 10, QLatin1Char('0'));
}

QString orderFileName(const QDate& day)
{
    return QStringLiteral("Ostrel_to_vendor_") + fileDay(day) + QStringLiteral(".csv");
}

QString statusFileName(const QDate& day)
{
    return QStringLiteral("Vendor_to_ostrel_") + fileDay(day) + QStringLiteral(".csv");
}

} // namespace partner
