/*
 * Fills a new order draft from a requisition row and its item rows. Header text, the delivery
 * date, addresses, memo and sales rep are copied first. Each item line then goes through the
 * ordinary line entry, at the requisition's price and quantity. Lines whose item name matches no
 * item are skipped and returned for the window to report.
 */
#include "Requisition.h"

#include "Db.h"
#include "Helpers.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderPricing.h"
#include "Values.h"

namespace orders {

RequisitionLoad loadRequisition(OrderDraft& d, qint64 id)
{
    RequisitionLoad out;
    db::Query q(QStringLiteral("SELECT OrderReqs.*, [User].Name AS SalesRepName FROM OrderReqs "
                               "LEFT JOIN [User] ON OrderReqs.SalesRep = [User].ID WHERE OrderReqs.ID = ?"),
                {id});
    q.exec();
    // An unknown ID returns with found false and leaves the draft untouched.
    if (!q.next())
        return out;
    out.found = true;
    // Reads a column of the requisition row by name as text. readAddresses uses the same reader.
    const auto t = [&](const char* column) { return db::text(q.value(QString::fromLatin1(column))); };
    OrderHeader& h = d.header;
    h.customer = t("Customer"); // only chosen: leaving the box takes the customer's row
    h.orderNumber = t("OrderNumber");
    h.salesType = t("SalesType");
    const QDate delivery = db::toDate(q.value(QStringLiteral("ReqDelDate")));
    h.reqDeliveryDate = delivery.isValid() ? ShortDate(delivery) : QString();
    h.terms = t("Terms");
    detail::readAddresses(h, t);
    h.memo = t("Memo");
    if (!db::isNull(q.value(QStringLiteral("SalesRep")))) {
        h.salesRepId = db::numberText(q.value(QStringLiteral("SalesRep")));
        h.salesRep = t("SalesRepName");
    }
    // Recording the requisition's ID on the draft is what lets the later save of this order
    // approve the requisition.
    d.requisitionId = QString::number(id);

    struct Line {
        QString item;
        QString price;
        QString qty;
    };
    // All item rows are read into memory first, so the item lookups and line inserts below run
    // only after this query is finished.
    std::vector<Line> lines;
    db::Query l(QStringLiteral("SELECT ItemName, PriceEach, Quantity FROM OrderReqItems WHERE ReqID = ? "
                               "ORDER BY ItemNumber"),
                {id});
    l.exec();
    while (l.next())
        lines.push_back({db::text(l.value(0)), db::numberText(l.value(1)), db::numberText(l.value(2))});
    for (const Line& line : lines) {
        chooseItem(d, line.item, true);
        // No item ID after chooseItem means the name matched no item. The line is recorded as
        // missing, and applyPartnerLineDefaults runs on the entry before the next line.
        if (d.entry.itemId.isEmpty()) {
            out.missingItems << line.item;
            applyPartnerLineDefaults(d);
            continue;
        }
        // The price is set after chooseItem, so the requisition's price replaces whatever
        // chooseItem put in the entry.
        d.entry.priceEach = line.price;
        d.entry.qty = line.qty;
        // Run as when the quantity box is left on the window, so the entry's figures follow the
        // new quantity before the line is inserted.
        quantityChanged(d.entry);
        insertLine(d);
    }
    updateTotals(d);
    return out;
}

} // namespace orders
