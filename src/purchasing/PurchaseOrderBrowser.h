#pragma once
// The purchase order browser's searches: the purchase orders that match the filters, and the lines of one.
// Every value typed or chosen is a bound parameter; the number fragment matches anywhere in the number, its
// "%" and "_" as the characters themselves.

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace purchasing {

struct PurchaseOrderFilter {
    QString vendor;   // empty: every vendor
    QString status;   // empty: every status
    QString poNumber; // a fragment of the number; empty: every number
    bool byDate = false;
    QDate start;
    QDate end;
};

// The order grid's headings, and its rows ordered by vendor, then number. Never an order dated before the
// access date: with the date range ticked, a start before it is raised to it.
const QStringList& orderHeadings();
std::vector<QStringList> findPurchaseOrders(const PurchaseOrderFilter& f, const QDate& accessDate);
inline constexpr int kOrderTotalColumn = 7;

// The lines grid's headings, and the lines of the purchase order `po` in line order.
const QStringList& lineHeadings();
std::vector<QStringList> purchaseOrderLineRows(qint64 po);
inline constexpr int kLinePriceEachColumn = 5;
inline constexpr int kLinePriceExtColumn = 6;

} // namespace purchasing
