/*
 * Builds the requisition browser's search over OrderReqs and its line grid from OrderReqItems.
 * Each row becomes display strings in the column order of headings() and lineHeadings(). query()
 * collects each condition together with its value, and rows() binds those values in the same order
 * before running the query. Settling first goes through checkStatus() on the grid's cell. deny()
 * or stillOpen() then check the database again, so a requisition settled on another workstation
 * after the grid loaded is refused.
 */
#include "ReqBrowse.h"

#include "Db.h"
#include "Helpers.h"
#include "SqlLike.h"
#include "Values.h"

namespace req_browse {

namespace {

// A null date cell becomes an empty string rather than a formatted date.
QString dateText(const QVariant& v)
{
    return db::isNull(v) ? QString() : ShortDate(db::toDate(v));
}

// Deny and convert share the same message when the database no longer holds the requisition as
// open; only the title differs.
Outcome settledElsewhere(bool deny)
{
    return Outcome::refused(kSettledElsewhere, deny ? kCannotDenyTitle : kCannotConvertTitle);
}

} // namespace

QStringList statusWords()
{
    return {kRequisition, kApproved, kDenied};
}

QStringList headings()
{
    return {QStringLiteral("Order Number"), QStringLiteral("Customer"), QStringLiteral("Req Date"),
            QStringLiteral("Req. Del. Date"), QStringLiteral("Status"), QStringLiteral("Total"),
            QStringLiteral("Sale Type"), QStringLiteral("Terms"), QStringLiteral("Memo"), QStringLiteral("Req ID"),
            QStringLiteral("User")};
}

QStringList lineHeadings()
{
    return {QStringLiteral("Item #"),      QStringLiteral("Item"),        QStringLiteral("Part No."),
            QStringLiteral("Description"), QStringLiteral("Quantity"),    QStringLiteral("Price Each"),
            QStringLiteral("Price Ext."),  QStringLiteral("Weight Each"), QStringLiteral("Weight Ext."),
            QStringLiteral("Cubes Each"),  QStringLiteral("Cubes Ext.")};
}

QString query(const ReqSearch& s, QVariantList* values)
{
    QString sql = QStringLiteral("SELECT OrderNumber, Customer, ReqDate, ReqDelDate, Status, Total, SalesType, "
                                 "Terms, Memo, ID, EnteredBy FROM OrderReqs");
    QStringList where;
    // Each condition is pushed with its value so the placeholders and the values stay in step;
    // rows() binds the values in this order, so a condition must never be added without its value.
    auto add = [&](const QString& condition, const QVariant& value) {
        where << condition;
        *values << value;
    };
    if (!s.customer.isEmpty())
        add(QStringLiteral("OrderReqs.Customer = ?"), s.customer);
    if (!s.status.isEmpty())
        add(QStringLiteral("Status = ?"), s.status);
    if (s.byDate) {
        // Both date bounds are inclusive and apply only when byDate is set.
        add(QStringLiteral("ReqDate >= ?"), s.start);
        add(QStringLiteral("ReqDate <= ?"), s.end);
    }
    if (!s.orderNumber.isEmpty())
        add(QStringLiteral("OrderNumber LIKE ? ESCAPE '!'"), LikeContains(s.orderNumber));
    // The optional is tested, not its value, so an id of 0 still filters.
    if (s.salesRepId)
        add(QStringLiteral("SalesRep = ?"), *s.salesRepId);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // Ending on ID gives requisitions of the same customer and date a fixed order.
    sql += QStringLiteral(" ORDER BY Customer, ReqDate, ID");
    return sql;
}

std::vector<QStringList> rows(const ReqSearch& s)
{
    QVariantList values;
    db::Query q(query(s, &values));
    for (const QVariant& v : values)
        q.bind(v);
    q.exec();
    std::vector<QStringList> out;
    while (q.next())
        out.push_back({db::text(q.value(0)), db::text(q.value(1)), dateText(q.value(2)), dateText(q.value(3)),
                       db::text(q.value(4)), db::numberText(q.value(5)), db::text(q.value(6)), db::text(q.value(7)),
                       db::text(q.value(8)), db::numberText(q.value(9)), db::text(q.value(10))});
    return out;
}

std::vector<QStringList> lines(qint64 reqId)
{
    db::Query q(QStringLiteral("SELECT ItemNumber, Item, ItemName, Description, Quantity, PriceEach, PriceExt, "
                               "WeightEach, WeightExt, CubesEach, CubesExt FROM OrderReqItems WHERE ReqID = ? "
                               "ORDER BY ItemNumber"),
                {reqId});
    q.exec();
    std::vector<QStringList> out;
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < 11; ++i)
            r << (i == 2 || i == 3 ? db::text(q.value(i)) : db::numberText(q.value(i)));
        out.push_back(r);
    }
    return out;
}

Outcome checkStatus(const QString& statusCell, bool deny)
{
    // The comparison is exact: "requisition" or a status with a trailing space is refused.
    if (statusCell == kRequisition)
        return {};
    return deny ? Outcome::refused(kCannotDeny, kCannotDenyTitle) : Outcome::refused(kCannotConvert, kCannotConvertTitle);
}

Outcome deny(qint64 reqId)
{
    // The status test in the WHERE makes the check and the change one statement. If another
    // workstation settled the requisition after the grid loaded, no row changes and changed is 0.
    const int changed = db::execute(QStringLiteral("UPDATE OrderReqs SET Status = ? WHERE ID = ? AND Status = ?"),
                                    {kDenied, reqId, kRequisition});
    // Any count other than 1, including 0 when the id no longer exists, is reported as settled
    // elsewhere.
    return changed == 1 ? Outcome{} : settledElsewhere(true);
}

Outcome stillOpen(qint64 reqId, bool deny)
{
    const QString status = db::text(db::scalar(QStringLiteral("SELECT Status FROM OrderReqs WHERE ID = ?"), {reqId}));
    // This only reads the status; deny decides which title a refusal carries.
    return status == kRequisition ? Outcome{} : settledElsewhere(deny);
}

} // namespace req_browse
