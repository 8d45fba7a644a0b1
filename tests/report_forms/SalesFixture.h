#pragma once
// A small sales history for the sales report tests (dates in M/d/yyyy):
//
//  Customers (type, state, rep): Acme Fabrics (Retail, NC, Rita), O'Brien Mills (Wholesale, SC, Sam),
//  Zephyr Textiles (Retail, GA, none); orders of "Ghost Buyer", who has no Customer row.
//  Customer types: Contract, Retail, Trade, Wholesale. Order types: Container, REGULAR, Stock.
//  Items (category, vendor, price/cost on the orders): Men's Twill (Twill, Loomworks), Canvas 10oz (Canvas,
//  Millhouse), Cutting Charge (empty category), Denim Blue (Denim), Plain Muslin (Twill, never sold).
//  Locations: Main Warehouse, East Dock, Old Annex (inactive).
//
//  Order O1 Acme, Stock, 1/5/2024, Partially Shipped, rep Rita, bills to NC:
//      line 1 Men's Twill 100 yd @ 5.00 (cost 3.00); line 2 Cutting Charge 1 @ 10.00 (cost 0)
//      shipment S1 Main Warehouse: line 1 60 yd, line 2 1   -> invoice I1 1/10/2024, subtotal 310
//      shipment S2 East Dock:      line 1 40 yd             -> invoice I2 2/5/2024,  subtotal 200
//      shipment S3 Main Warehouse: line 1 -10 yd (return)   -> invoice I3 2/20/2024, subtotal -50
//  Order O2 O'Brien, Container, 1/15/2024, Fully Shipped, rep Sam, SC: Canvas 10oz 50 @ 8.00 (cost 4.00)
//      shipment S4 Main: 50                                 -> invoice I4 1/20/2024, subtotal 400
//  Order O3 Ghost Buyer, Stock, 1/25/2024, Fully Shipped, no rep, GA: Men's Twill 20 @ 6.00 (cost 3.00)
//      shipment S5 Main: 20                                 -> invoice I5 1/25/2024, subtotal 120
//  Order O4 Zephyr, Stock, 1/8/2024, Open: Denim Blue 30 @ 7.00, not shipped
//  Order O5 Acme, Stock, 1/9/2024, Void: Men's Twill 5 @ 5.00
//  Order O6 Acme, Stock, 1/2/2023, Paid, rep Rita: Men's Twill 10 @ 5.00 -> invoice I6 1/12/2023, subtotal 50
//  Order O7 O'Brien, Stock, 3/1/2023, Paid, rep Sam: Canvas 10oz 15 @ 8.00 -> invoice I7 3/10/2023, 120
//
//  Payments: I1 100 on 1/15/2024 and 210 on 3/15/2024; I4 400 on 2/1/2024; I6 50 on 1/20/2024.

#include <QHash>
#include <QString>

namespace salesfixture {

struct Ids {
    int rita = 0;
    int sam = 0;
    QHash<QString, qint64> invoices;  // "I1" ... "I7" -> Invoice.ID
    QHash<QString, qint64> orders;    // "O1" ... "O7" -> Orders.ID
};

// Fills the fixture into an emptied database and returns the keys the database gave its rows.
Ids load();

// A user of type "User" holding the given permissions; returns its ID.
int addUser(const QString& username, const QStringList& grants);

} // namespace salesfixture
