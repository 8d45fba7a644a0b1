/*
 * Computes invoice subtotals and totals in exact integer arithmetic and writes them to the Invoice
 * table. Amounts are read as Money in ten-thousandths and multiplied in 128-bit integers, so
 * nothing is rounded on the way; divRound turns each result into cents once. readParts collects an
 * invoice's stored components, the line sums come from shipment lines joined to their order lines'
 * prices, and invoiceTotalFromUnits turns parts and subtotal into the total. RecalcInvoiceTotal
 * opens no transaction, so inside UpdateInvoiceTotals its writes share that one.
 */
#include "InvoiceTotals.h"

#include "Db.h"
#include "SqlRound.h"

#include <QHash>

#include <vector>

namespace {

using Wide = __int128;

// value / step, rounded to a whole number of steps.
Wide divRound(Wide value, Wide step, bool evenTies)
{
    // Division truncates toward zero, so the remainder carries value's sign, and twice its
    // magnitude compares with half a step without fractions. With step 100, 250 gives 2 with
    // evenTies (2 is even) and 3 without, -250 gives -2 or -3, and 260 gives 3 either way.
    Wide q = value / step;
    const Wide r = value % step;
    const Wide twice = (r < 0 ? -r : r) * 2;
    if (twice > step || (twice == step && (!evenTies || q % 2 != 0)))
        q += value < 0 ? -1 : 1;
    return q;
}

// Stored amounts and quantities in ten-thousandths (four decimal places); an empty value is 0.
std::int64_t units(const QVariant& v)
{
    return Money::fromVariant(v).units();
}

// One billed line: yards x price each, pushed by 0.001 in the direction `push` (+1 or -1), to cents.
Money lineAmount(std::int64_t yardUnits, Money priceEach, int push, bool evenTies)
{
    // yards (1e-4) x price (1e-4) is in 1e-8; 0.001 is 100000 of those, a cent 1000000.
    const Wide exact = Wide(yardUnits) * Wide(priceEach.units()) + Wide(push) * 100000;
    // Worked: 12.5 yards (125000) x 3.99 (39900) is 4987500000, pushed up to 4987600000, which is
    // 4987 cents with remainder 600000, over half, so 4988 cents (49.88). The exact half cent goes
    // up without reaching the tie rule.
    return Money::fromCents(static_cast<std::int64_t>(divRound(exact, 1000000, evenTies)));
}

Money invoiceTotalFromUnits(Money subtotal, Money freight, Money miscellaneous, std::int64_t discountUnits,
                            std::int64_t taxUnits)
{
    // Money and percentages are in 1e-4; the discounted base is in 1e-10 and the total in 1e-16.
    const Wide s = subtotal.units();
    // The discount is subtotal x percent / 100, and subtotal (1e-4) x percent (1e-4) is already in
    // 1e-10 of that amount, so the other parts are scaled by 1e6 to match.
    const Wide base = (s + freight.units() + miscellaneous.units()) * Wide(1000000) - s * Wide(discountUnits);
    // 1e6 is 100 percent in tax units. Worked: subtotal 100, discount 10, tax 5 gives base 1e12 -
    // 1e11 = 9e11, times 1050000 is 9.45e17, and divided by 1e14 that is 9450 cents, 94.50.
    const Wide total = base * (Wide(1000000) + Wide(taxUnits));
    const Wide cent = Wide(100000000000000LL); // 1e14
    return Money::fromCents(static_cast<std::int64_t>(divRound(total, cent, true)));
}

// readParts leaves subtotal at its default, and the recompute adds the billed lines to it.
struct InvoiceParts {
    int id = 0;
    Money freight;
    Money miscellaneous;
    std::int64_t taxUnits = 0;
    std::int64_t discountUnits = 0;
    Money subtotal;
};

InvoiceParts readParts(const db::Query& q)
{
    InvoiceParts p;
    p.id = q.value("ID").toInt();
    p.freight = Money::fromVariant(q.value("Freight"));
    p.miscellaneous = Money::fromVariant(q.value("Miscellaneous"));
    p.taxUnits = units(q.value("Tax"));
    p.discountUnits = units(q.value("Discount"));
    return p;
}

} // namespace

Money InvoiceTotal(Money subtotal, Money freight, Money miscellaneous, double discountPercent, double taxPercent)
{
    return invoiceTotalFromUnits(subtotal, freight, miscellaneous, Money::fromDouble(discountPercent).units(),
                                 Money::fromDouble(taxPercent).units());
}

void RecalcOrderInvoices(int orderId)
{
    db::Transaction tx;
    std::vector<InvoiceParts> invoices;
    // Maps an invoice ID to its slot in invoices, so each joined line row finds the invoice it
    // adds to.
    QHash<int, size_t> byId;
    {
        db::Query q(QStringLiteral("SELECT ID, Freight, Miscellaneous, Tax, Discount FROM Invoice WHERE OrderID = ? "
                                   "ORDER BY ID"),
                    {orderId});
        q.exec();
        while (q.next()) {
            byId.insert(q.value("ID").toInt(), invoices.size());
            invoices.push_back(readParts(q));
        }
    }
    if (invoices.empty()) {
        tx.commit(); // a save running this inside its own transaction goes on
        return;
    }
    {
        // One row per line of each invoice's shipment that has its order line (same order, same line).
        db::Query q(QStringLiteral(
                        "SELECT Invoice.ID AS InvoiceID, ShipmentItems.Qty, OrderItems.PriceEach FROM Invoice "
                        "JOIN ShipmentItems ON ShipmentItems.ShipmentID = Invoice.Shipment "
                        "JOIN OrderItems ON OrderItems.OrderID = ShipmentItems.OrderID "
                        "AND OrderItems.ItemNumber = ShipmentItems.OrderLineItem "
                        "WHERE Invoice.OrderID = ? AND OrderItems.PriceEach IS NOT NULL"),
                    {orderId});
        q.exec();
        while (q.next()) {
            const auto it = byId.constFind(q.value("InvoiceID").toInt());
            if (it == byId.constEnd())
                continue;
            const std::int64_t yards = units(q.value("Qty"));
            // The push follows the sign of the yards, so a negative line is rounded away from zero
            // just as a positive one is.
            invoices[*it].subtotal += lineAmount(yards, Money::fromVariant(q.value("PriceEach")), yards >= 0 ? 1 : -1,
                                                 true);
        }
    }
    for (const InvoiceParts& p : invoices) {
        const Money total = invoiceTotalFromUnits(p.subtotal, p.freight, p.miscellaneous, p.discountUnits, p.taxUnits);
        db::execute(QStringLiteral("UPDATE Invoice SET Subtotal = ?, Total = ?, Revision = COALESCE(Revision, 0) + 1 "
                                   "WHERE ID = ?"),
                    {p.subtotal.toVariant(), total.toVariant(), p.id});
    }
    tx.commit();
}

void RecalcInvoiceTotal(int invoiceId)
{
    InvoiceParts p;
    QVariant shipment;
    {
        db::Query q(QStringLiteral("SELECT ID, Shipment, Freight, Miscellaneous, Tax, Discount FROM Invoice WHERE ID = ?"),
                    {invoiceId});
        q.exec();
        if (!q.next())
            return;
        p = readParts(q);
        shipment = q.value("Shipment");
    }
    Money pushedUp;   // every line with 0.001 added
    Money pushedDown; // every line with 0.001 subtracted
    if (!db::isNull(shipment)) {
        db::Query q(QStringLiteral("SELECT ShipmentItems.Qty, OrderItems.PriceEach FROM ShipmentItems "
                                   "JOIN OrderItems ON OrderItems.OrderID = ShipmentItems.OrderID "
                                   "AND OrderItems.ItemNumber = ShipmentItems.OrderLineItem "
                                   "WHERE ShipmentItems.ShipmentID = ? AND ShipmentItems.Qty IS NOT NULL "
                                   "AND OrderItems.PriceEach IS NOT NULL"),
                    {shipment});
        q.exec();
        while (q.next()) {
            const std::int64_t yards = units(q.value("Qty"));
            const Money price = Money::fromVariant(q.value("PriceEach"));
            pushedUp += lineAmount(yards, price, 1, false);
            pushedDown += lineAmount(yards, price, -1, false);
        }
    }
    // One direction holds for the whole invoice: the pushed-up sum unless it is negative. A lone
    // line of -2 yards at 0.0025 is exactly -0.005, and pushed up it is -0.004, which rounds to
    // 0.00; that is not negative, so 0.00 is kept.
    const Money subtotal = pushedUp.sign() >= 0 ? pushedUp : pushedDown;
    const Money total = invoiceTotalFromUnits(subtotal, p.freight, p.miscellaneous, p.discountUnits, p.taxUnits);
    db::execute(QStringLiteral("UPDATE Invoice SET Subtotal = ?, Total = ? WHERE ID = ?"),
                {subtotal.toVariant(), total.toVariant(), invoiceId});
}

void MarkInvoicePrinted(int invoiceId)
{
    db::execute(QStringLiteral("UPDATE Invoice SET Printed = 1 WHERE ID = ?"), {invoiceId});
}

int UpdateInvoiceTotals()
{
    db::Transaction tx;
    std::vector<int> stale;
    {
        db::Query q(QStringLiteral(
            "SELECT ID, Total, (SELECT SUM(COALESCE(Payments.Amount, 0) + COALESCE(Payments.Adjustment, 0)) "
            "FROM Payments WHERE Payments.Invoice = Invoice.ID) AS Paid "
            "FROM Invoice ORDER BY Customer, InvoiceDate, ID"));
        q.exec();
        while (q.next()) {
            // Both sides are compared in cents, so an invoice whose total is 0 and which has no
            // payments counts as paid.
            const Money total = Money::fromVariant(q.value("Total")).rounded(2);
            const Money paid = Money::fromVariant(q.value("Paid")).rounded(2);
            if (total != paid)
                stale.push_back(q.value("ID").toInt());
        }
    }
    // The IDs are gathered first and recomputed once the reading query has closed.
    for (int id : stale)
        RecalcInvoiceTotal(id);
    tx.commit();
    return static_cast<int>(stale.size());
}

void UpdateInvoicePayments()
{
    const QString cents = sqlround::rounded(QStringLiteral("Applied.Amount"), 2, sqlround::Ties::AwayFromZero);
    // With no payment rows SUM yields NULL, so Paid is left empty.
    db::execute(QStringLiteral("UPDATE Invoice SET Paid = (SELECT %1 FROM (SELECT SUM(COALESCE(Payments.Amount, 0) "
                               "+ COALESCE(Payments.Adjustment, 0)) AS Amount FROM Payments "
                               "WHERE Payments.Invoice = Invoice.ID) Applied)")
                    .arg(cents));
}
