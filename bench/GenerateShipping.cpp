/*
 * Adds customers, terms, shipment details, freight terms, invoices, used roll scans and down
 * payments to a generated database in one transaction. Values come from row IDs, not from random
 * numbers. Ship dates use ID × 7919 modulo 3652 days from 2014-01-01, and tracking numbers pad the
 * ID to eight digits, so ID 42 gives "1Z00000042". Each invoice total of 561.75 equals (500 + 25)
 * × 1.07.
 */
#include "GenerateShipping.h"

#include "BenchDatabase.h"
#include "Db.h"

namespace bench {

void generateShipping(const Volume& v)
{
    db::Transaction tx;
    bulkInsert(QStringLiteral("Term"), {"Name", "DueDays", "DiscountDays", "Discount"}, 3, [](qint64 i, QVariantList& out) {
        // This yields Net 30, Net 60 and Net 90; only Net 30 carries a 2 percent discount, within
        // 10 days.
        out << QStringLiteral("Net %1").arg(30 * (i + 1)) << 30 * (i + 1) << (i == 0 ? 10 : 0) << (i == 0 ? 2 : 0);
    });
    bulkInsert(QStringLiteral("Customer"), {"Name", "Address1", "City", "State", "Zip", "Inactive"}, 3000,
               [](qint64 i, QVariantList& out) {
                   // Names run from "Customer 0" to "Customer 2999", with street numbers from 100
                   // upward.
                   out << QStringLiteral("Customer %1").arg(i) << QStringLiteral("%1 Trade Street").arg(100 + i)
                       << QStringLiteral("Greensboro") << QStringLiteral("NC") << QStringLiteral("27401") << 0;
               });
    // Every order gets the same terms, tax percent and freight.
    db::execute(QStringLiteral("UPDATE Orders SET Terms = 'Net 30', DiscountPercent = 0, TaxPercent = 7, Freight = 25"));
    // Shipments spread over the ten years, each with its address and tracking number; freight terms on the orders.
    db::execute(QStringLiteral("UPDATE Shipment SET ShipDate = date('2014-01-01', '+' || ((ID * 7919) % 3652) || ' days'), "
                               "TrackNumber = '1Z' || printf('%08d', ID), ShipTo = Customer, "
                               "ShipToAddress1 = (100 + ID % 900) || ' Trade Street', ShipToCity = 'Greensboro', "
                               "ShipToState = 'NC', ShipToZip = '27401'"));
    // ID modulo 3 cycles through Prepaid, Collect, and Prepaid & Add.
    db::execute(QStringLiteral("UPDATE Orders SET FreightTerms = CASE ID % 3 WHEN 0 THEN 'Prepaid' WHEN 1 THEN 'Collect' "
                               "ELSE 'Prepaid & Add' END"));
    // One invoice per shipment, dated with it.
    db::execute(QStringLiteral("INSERT INTO Invoice (Shipment, OrderID, Customer, InvoiceDate, DueDate, Subtotal, Freight, "
                               "Miscellaneous, Tax, Discount, Total, TermName, TermDueDays, TermDiscountDays, TermDiscount, "
                               "Revision, Printed, Paid) "
                               "SELECT ID, OrderID, Customer, ShipDate, ShipDate, 500, 25, 0, 7, 0, 561.75, 'Net 30', 30, 10, 2, "
                               "0, 1, 0 FROM Shipment"));
    // The scans the shipped rolls went out with, used.
    db::execute(QStringLiteral("INSERT INTO BCScanShipment (OrderID, OrderRow, SN, ScannedBy, Scanner, Deleted) "
                               "SELECT 1 + ID % ?, 1 + ID % ?, ID, 'clerk', 'clerk', 1 FROM RollSN WHERE Shipped = 1"),
                {v.orders, v.linesPerOrder});
    // Down payments on every tenth order.
    bulkInsert(QStringLiteral("SODownPayment"), {"OrderID", "Amount", "PaymentMethod", "CheckNo", "MovedToPayment"},
               v.orders / 10, [](qint64 i, QVariantList& out) {
                   // Row i goes to order 1 + 10i (orders 1, 11, 21 and so on) with 100 and a check
                   // number from 5000 upward, and every row is flagged as moved.
                   out << 1 + i * 10 << 100 << QStringLiteral("Check") << QString::number(5000 + i) << 1;
               });
    tx.commit();
}

} // namespace bench
