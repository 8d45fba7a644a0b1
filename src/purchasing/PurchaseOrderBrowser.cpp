/*
 * Runs the purchase order browser's two searches and turns each row into the display text of its
 * grid. findPurchaseOrders builds its SQL from the filter, adding one bound parameter for each
 * condition, so the statement text and the parameter list grow in step. purchaseOrderLineRows
 * reads the lines of one order. Both hand a db::Query and a row formatter to db::textRows, and
 * each formatter's column order must match its headings list and the column constants in the
 * header.
 */
#include "PurchaseOrderBrowser.h"

#include "Db.h"
#include "Helpers.h"
#include "SqlLike.h"
#include "Values.h"

namespace purchasing {

const QStringList& orderHeadings()
{
    static const QStringList h{QStringLiteral("PO Number"), QStringLiteral("Vendor"),  QStringLiteral("PO Date"),
                               QStringLiteral("Ship Date"), QStringLiteral("ETA"),     QStringLiteral("Track #"),
                               QStringLiteral("Status"),    QStringLiteral("Total"),   QStringLiteral("Location"),
                               QStringLiteral("Cubes"),     QStringLiteral("Weight")};
    return h;
}

const QStringList& lineHeadings()
{
    static const QStringList h{QStringLiteral("#"),           QStringLiteral("Item"),        QStringLiteral("Vendor Part No."),
                               QStringLiteral("Quantity"),    QStringLiteral("Received"),    QStringLiteral("Price Each"),
                               QStringLiteral("Price Ext."),  QStringLiteral("Weight Each"), QStringLiteral("Weight Ext."),
                               QStringLiteral("Due Date"),    QStringLiteral("Notes"),       QStringLiteral("ETA")};
    return h;
}

// The PODate lower bound is always present. With the date range ticked, its value is the later of
// the start and the access date, as CompareDates orders them, and an upper bound is added. Without
// the range there is no upper bound.
std::vector<QStringList> findPurchaseOrders(const PurchaseOrderFilter& f, const QDate& accessDate)
{
    QString sql = QStringLiteral("SELECT PO, Vendor, PODate, ShipDate, ETA, TrackNumber, Status, Total, ShipToLocation, "
                                 "TotalCubes, TotalWeight FROM PurchaseOrder WHERE PODate >= ?");
    QVariantList params;
    if (f.byDate) {
        const QDate start = CompareDates(f.start, accessDate) < 0 ? accessDate : f.start;
        params << start;
        sql += QStringLiteral(" AND PODate <= ?");
        params << f.end;
    } else {
        params << accessDate;
    }
    if (!f.vendor.isEmpty()) {
        sql += QStringLiteral(" AND Vendor = ?");
        params << f.vendor;
    }
    if (!f.status.isEmpty()) {
        sql += QStringLiteral(" AND Status = ?");
        params << f.status;
    }
    if (!f.poNumber.isEmpty()) {
        // The number is cast to text so a fragment can match anywhere in it. The ESCAPE '!' named
        // here must be the escape character in the pattern LikeContains builds, or its "%" and "_"
        // stop matching literally.
        sql += QStringLiteral(" AND CAST(PO AS VARCHAR(20)) LIKE ? ESCAPE '!'");
        params << LikeContains(f.poNumber);
    }
    sql += QStringLiteral(" ORDER BY Vendor, PO");
    return db::textRows(db::Query(sql, params), [](const db::Query& q) {
        // Value i fills heading i of orderHeadings, so Total sits at index 7 (kOrderTotalColumn).
        // Reordering the SELECT columns means reordering this list too.
        return QStringList{db::numberText(q.value(0)), db::text(q.value(1)),       db::dateText(q.value(2)),
                           db::dateText(q.value(3)),   db::text(q.value(4)),       db::text(q.value(5)),
                           db::text(q.value(6)),       db::numberText(q.value(7)), db::text(q.value(8)),
                           db::numberText(q.value(9)), db::numberText(q.value(10))};
    });
}

std::vector<QStringList> purchaseOrderLineRows(qint64 po)
{
    return db::textRows(
        db::Query(QStringLiteral("SELECT ItemNumber, Item, VendorPartNumber, Quantity, Received, PriceEach, PriceExt, "
                                 "WeightEach, WeightExt, DueDate, Note, DueDate2 FROM PurchaseOrderItems "
                                 "WHERE PO = ? ORDER BY ItemNumber"),
                  {po}),
        [](const db::Query& q) {
            QStringList r;
            // Columns 0 to 8 are numbers except column 2, the vendor part number, which stays
            // text. Price Each and Price Ext land at 5 and 6 (kLinePriceEachColumn,
            // kLinePriceExtColumn).
            for (int c = 0; c <= 8; ++c)
                r << (c == 2 ? db::text(q.value(c)) : db::numberText(q.value(c)));
            // DueDate is free text, while DueDate2 is a date shown under the ETA heading.
            r << db::text(q.value(9)) << db::text(q.value(10)) << db::dateText(q.value(11));
            return r;
        });
}

} // namespace purchasing
