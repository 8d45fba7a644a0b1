#include "GenerateOrderBrowse.h"

#include "BenchDatabase.h"
#include "Db.h"

namespace bench {

void generateOrderBrowse(const Volume&)
{
    db::Transaction tx;
    const char* const zones[] = {"Piedmont", "Coast", "Mountains", "Upstate", "Tidewater"};
    for (const char* z : zones)
        db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QString::fromLatin1(z)});
    // Most customers have no limit (0); one in ten a limit of 5,000 to 50,000, one in a hundred a negative one
    // (held), and one in fifty a limit their balance has reached.
    db::execute(QStringLiteral(
        "UPDATE Customer SET ShipState = State, "
        "Zone = CASE ID % 5 WHEN 0 THEN 'Piedmont' WHEN 1 THEN 'Coast' WHEN 2 THEN 'Mountains' WHEN 3 THEN 'Upstate' "
        "ELSE 'Tidewater' END, "
        "CreditLimit = CASE WHEN ID % 100 = 7 THEN -1 WHEN ID % 10 = 3 THEN 5000 * (1 + ID % 10) ELSE 0 END"));
    db::execute(QStringLiteral(
        "UPDATE Customer SET CreditLimit = (SELECT ROUND(SUM(i.Total) - COALESCE(SUM(i.Paid), 0), 2) FROM Invoice i "
        "WHERE i.Customer = Customer.Name) WHERE ID % 50 = 11"));
    // Requested ship dates two weeks after the order, ship-to phones; one order in fifty flagged; the pick
    // tickets of the orders that shipped printed.
    db::execute(QStringLiteral(
        "UPDATE Orders SET RequestedShipDate = date(OrderDate, '+14 days'), ShipToPhone = '(336) 555-' || printf('%04d', ID % 10000), "
        "Flagged = CASE WHEN ID % 50 = 0 THEN 1 ELSE 0 END, "
        "PickTicketPrinted = CASE WHEN Status IN ('Open', 'Void') THEN 0 ELSE 1 END"));
    tx.commit();
}

} // namespace bench
