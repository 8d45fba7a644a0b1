#pragma once

#include "FormDriver.h"
#include "Rows.h"
// Small fixtures of the item tests: rows written straight into the tables the item side reads.

#include <QDate>
#include <QString>

class QWidget;

namespace fixture {

int addVendor(const QString& name);
void addCategory(const QString& name);
int addCustomer(const QString& name, bool inactive = false);
// An item with the required fields; the vendor and category names are taken as they are.
int addItem(const QString& name, const QString& vendor = QStringLiteral("Acme Mills"),
            const QString& category = QStringLiteral("Fabric"), bool inactive = false);
int addOrder(const QString& location, const QString& salesType, const QDate& date,
             const QString& status = QStringLiteral("Open"));
void addOrderLine(int orderId, int line, int itemId, const QString& itemName, const QVariant& quantity);
// A user of type "User" holding the named permissions, logged in.
void loginUserWith(const QStringList& permissions);
// Saves the form's window as a PNG when INVDESK_SCREENSHOTS names a folder.
inline void snapshot(QWidget* form, const QString& name) { drive::shoot(form, name); }

} // namespace fixture
