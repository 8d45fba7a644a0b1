#pragma once
// The lists the report dialogs offer, and the dates they derive.

#include <QDate>
#include <QString>

namespace dialoglists {

inline const QString kCustomers = QStringLiteral("SELECT Name FROM Customer ORDER BY Name");
inline const QString kLocations = QStringLiteral("SELECT Name FROM Location WHERE InActive=0 ORDER BY Name");
inline const QString kItems = QStringLiteral("SELECT Name FROM Item ORDER BY Name");
inline const QString kVendors = QStringLiteral("SELECT Name FROM Vendor ORDER BY Name");
inline const QString kCustomerTypes = QStringLiteral("SELECT Name FROM CustomerType ORDER BY Name");
inline const QString kOrderTypes = QStringLiteral("SELECT Name FROM OrderType ORDER BY Name");
inline const QString kSalesReps =
    QStringLiteral("SELECT Name, ID FROM [User] WHERE Type = 'Sales Rep' AND Inactive <> 1 ORDER BY Name");
inline const QString kStates = QStringLiteral("SELECT State FROM State ORDER BY State");
inline const QString kCategories = QStringLiteral("SELECT Name FROM Category ORDER BY Name");

// The same day a year earlier, as the reports take dates ("M/d/yyyy"); 29 February gives 28 February.
QString previousYear(const QDate& date);

} // namespace dialoglists
