/*
 * Recomputes an order's status word from three readings of its stored rows and writes it back: the
 * order total, the payments on its invoices, and each line's quantity against its shipped sum.
 * When only an invoice is given, its OrderID is looked up first. The other two routines each set a
 * single column of the order row.
 */
#include "OrderStatus.h"

#include "Db.h"
#include "Money.h"

namespace {

// Yards in ten-thousandths (the stored precision), so that equal quantities compare equal on every engine.
std::int64_t yardUnits(const QVariant& v)
{
    return Money::fromVariant(v).units();
}

} // namespace

void UpdateOrderStatus(int orderId, int invoiceId)
{
    if (orderId <= 0) {
        if (invoiceId <= 0)
            return;
        // An invoice row that is missing, or has no OrderID, reads as null and stops here with
        // nothing written.
        const QVariant v = db::scalar(QStringLiteral("SELECT OrderID FROM Invoice WHERE ID = ?"), {invoiceId});
        if (db::isNull(v))
            return;
        orderId = v.toInt();
    }

    Money orderTotal;
    {
        db::Query q(QStringLiteral("SELECT Total FROM Orders WHERE ID = ?"), {orderId});
        q.exec();
        if (!q.next())
            return;
        // Rounded to cents like `paid`, so 100.004 and a payment of 100.00 compare equal.
        orderTotal = Money::fromVariant(q.value(0)).rounded(2);
    }

    const Money paid = Money::fromVariant(db::scalar(
                           QStringLiteral("SELECT SUM(COALESCE(Payments.Amount, 0) + COALESCE(Payments.Adjustment, 0)) "
                                          "FROM Payments JOIN Invoice ON Payments.Invoice = Invoice.ID "
                                          "WHERE Invoice.OrderID = ?"),
                           {orderId}))
                           .rounded(2);

    // Starts true, so an order without lines reads as shipped in full and goes on to the payment
    // tests.
    bool allShipped = true;
    bool anyShipped = false;
    {
        db::Query q(QStringLiteral("SELECT OrderItems.Quantity, (SELECT SUM(ShipmentItems.Qty) FROM ShipmentItems "
                                   "WHERE ShipmentItems.OrderID = OrderItems.OrderID "
                                   "AND ShipmentItems.OrderLineItem = OrderItems.ItemNumber) AS Shipped "
                                   "FROM OrderItems WHERE OrderItems.OrderID = ?"),
                    {orderId});
        q.exec();
        while (q.next()) {
            const std::int64_t shipped = yardUnits(q.value("Shipped"));
            if (yardUnits(q.value("Quantity")) != shipped)
                allShipped = false;
            if (shipped != 0)
                anyShipped = true;
        }
    }

    QString word;
    // Example: lines of 10 and 5 yards, with 10 and 0 shipped, leave allShipped false and
    // anyShipped true, giving "Partially Shipped". Lines shipped in full with paid 50.00 against a
    // total of 80.00 give "Partially Paid".
    if (!allShipped)
        word = anyShipped ? orderstatus::kPartiallyShipped : orderstatus::kOpen;
    else if (paid.isZero())
        word = orderstatus::kFullyShipped;
    else if (paid == orderTotal)
        word = orderstatus::kPaid;
    else
        word = orderstatus::kPartiallyPaid;

    // The word is written even when it equals the stored one.
    db::execute(QStringLiteral("UPDATE Orders SET Status = ? WHERE ID = ?"), {word, orderId});
}

void MarkPickTicketPrinted(int orderId)
{
    db::execute(QStringLiteral("UPDATE Orders SET PickTicketPrinted = 1 WHERE ID = ?"), {orderId});
}

void ToggleOrderFlag(int orderId)
{
    db::execute(QStringLiteral("UPDATE Orders SET Flagged = CASE WHEN Flagged <> 0 THEN 0 ELSE 1 END WHERE ID = ?"),
                {orderId});
}
