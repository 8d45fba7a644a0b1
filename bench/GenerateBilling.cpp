/*
 * Adds billing data to a generated database in one transaction. It copies each customer's name and
 * address into the bill-to fields, with a street derived from the ID. It moves two percent of
 * every twentieth payment into Adjustment. Then it sets each invoice's Paid from its payments,
 * which reads the adjusted values, so that update must come last.
 */
#include "GenerateBilling.h"

#include "BenchDatabase.h"
#include "Db.h"

namespace bench {

void generateBilling(const Volume&)
{
    db::Transaction tx;
    db::execute(QStringLiteral("UPDATE Customer SET BillTo = Name, BillAddress1 = (ID + 100) || ' Trade Street', "
                               "BillCity = City, BillState = State, BillZip = '27401', BillPhone = '(336) 555-0100', "
                               "BillContact = 'Accounts Payable'"));
    // Amount shrinks by the same rounded figure, so Amount plus Adjustment keeps the original:
    // 100.00 becomes 98.00 plus 2.00.
    db::execute(QStringLiteral("UPDATE Payments SET Adjustment = ROUND(Amount * 0.02, 2), Amount = Amount - ROUND(Amount * 0.02, 2) "
                               "WHERE ID % 20 = 0"));
    // An invoice with no payments gets NULL, because SUM over no rows is NULL.
    db::execute(QStringLiteral("UPDATE Invoice SET Paid = (SELECT ROUND(SUM(Amount + Adjustment), 2) FROM Payments "
                               "WHERE Payments.Invoice = Invoice.ID)"));
    tx.commit();
}

} // namespace bench
