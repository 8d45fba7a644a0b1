#pragma once
// A customer as the customer screen shows and saves it: the main block, the commercial defaults, and the
// bill-to and ship-to blocks. Numbers are carried as the text the screen shows or the user typed.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

struct AddressBlock {
    QString name; // BillTo / ShipTo
    QString address1;
    QString address2;
    QString city;
    QString state; // empty when no entry is chosen
    QString zip;
    QString contact;
    QString phone;
    QString fax;
};

struct CustomerRecord {
    QVariant id; // Customer.ID; invalid for a customer not yet stored
    QString name;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString zip;
    QString contact;
    QString phone;
    QString fax;
    QString email;
    QString taxId;
    QString taxRate;  // percent, as typed
    QString discount; // percent, as typed
    QString terms;
    QVariant salesRep; // a [User].ID; invalid when none is chosen
    QString salesRepName; // shown only: the name of that user
    bool inactive = false;
    QString freightRate; // ocean freight rate, as typed
    QString freightAcct;
    QString memo;
    QString memo2;
    QString zone;
    bool retainPrice = false;
    QString customerType;
    QString creditLimit; // as typed
    QString notes;
    bool sameBill = false; // "Same as Above": the save takes the main block into the bill-to block
    bool sameShip = false;
    AddressBlock bill;
    AddressBlock ship;
};

namespace customers {

// The stored customer of that name (trimmed; compared as the database compares names), with its sales
// rep's name; nothing when there is none.
std::optional<CustomerRecord> load(const QString& name);

// Every customer name (active and inactive), in name order: the customer screen's own list.
QStringList allNames();
// The names of active customers in name order: the pick lists of other screens.
QStringList activeNames();

// A sales rep offered on the customer screen: every user of type "Sales Rep", inactive ones included.
struct SalesRep {
    int id = 0;
    QString name;
};
std::vector<SalesRep> salesReps();

// The values of one reference list in order, by its list statement (states, terms, zones, customer types).
QStringList states();
QStringList terms();
QStringList zones();
QStringList customerTypes();

} // namespace customers
