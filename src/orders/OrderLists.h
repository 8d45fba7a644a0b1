#pragma once
// The pick lists of the order window, read when it loads (and the customer and item lists again after a
// record was added from their "(Add New ...)" entry).

#include <QString>
#include <QStringList>

#include <vector>

namespace orders {

// Active customers by name, headed by "(Add New Customer)" for a user holding "Customer Entry".
QStringList customerList();
// Active items by name, headed by "(Add New Item)" for a user holding "Item Entry".
QStringList itemList();
QStringList kitList();            // active kits
QStringList paymentTypeList();
QStringList orderTypeList();      // an empty entry first
QStringList productCategoryList();
QStringList freightTermsList();   // "Prepay", "Collect", "3rd Party", "Other"
QStringList stateList();
QStringList shipMethodList();
QStringList locationList();       // active locations
QStringList termsList();
QStringList salesTypeList();
QStringList itemStatusList();

struct SalesRep {
    QString id;
    QString name;
};
std::vector<SalesRep> salesRepList(); // active users of type "Sales Rep", by name

} // namespace orders
