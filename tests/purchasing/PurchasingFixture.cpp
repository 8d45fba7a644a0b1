#include "PurchasingFixture.h"

#include "Db.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderOpen.h"
#include "PurchaseOrderSave.h"
#include "Receiving.h"
#include "TestDb.h"
#include "Values.h"

#include <QTest>

using namespace purchasing;

namespace fixture {

void addStandardRows()
{
    testdb::loginAs(QStringLiteral("ann"));
    db::execute(QStringLiteral("INSERT INTO Vendor (Name, Address1, City, State, Zip, Phone) "
                               "VALUES (?, '12 Mill Road', 'Greenville', 'SC', '29601', '(864) 555-0101')"),
                {kVendor});
    db::execute(QStringLiteral("INSERT INTO Location (Name, Address1, City, State, Zip, InActive) "
                               "VALUES (?, '1 Dock Street', 'Charlotte', 'NC', '28202', 0)"),
                {kMain});
    db::execute(QStringLiteral("INSERT INTO Location (Name, Address1, Address2, City, State, Zip, InActive) "
                               "VALUES (?, '9 North Road', 'Bay 4', 'Raleigh', 'NC', '27601', 0)"),
                {kNorth});
    addItem(QStringLiteral("Canvas"));
    addItem(QStringLiteral("Denim"));
    addItem(QStringLiteral("Twill"), kVendor, false);
}

int addItem(const QString& name, const QString& vendor, bool nonRoll, bool inactive, const QVariant& factoryCost,
            const QVariant& weight)
{
    return static_cast<int>(db::insert(
        QStringLiteral("INSERT INTO Item (Name, Category, Vendor, VendorPartNumber, Description, Inactive, NonRoll, "
                       "FactoryCost, Weight, NonInventory, Discontinued) VALUES (?, 'Fabric', ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
        {name, vendor, QStringLiteral("VP-") + name, name + QStringLiteral(" 60in"), inactive ? 1 : 0, nonRoll ? 1 : 0,
         factoryCost, weight}));
}

int itemId(const QString& name)
{
    return db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name}).toInt();
}

qint64 addRoll(qint64 po, int line, const QString& item, double yards, const QString& receiver, bool received,
               bool deleted, const QString& location)
{
    return db::insert(QStringLiteral("INSERT INTO RollSN (ItemID, ItemName, Yards, ReceiverNumber, POID, PORow, Location, "
                                     "Received, Deleted, Shipped) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                      {itemId(item), item, yards, receiver, po, line, location, received ? 1 : 0, deleted ? 1 : 0});
}

PurchaseOrderDraft newOrder(const QString& location)
{
    PurchaseOrderDraft d;
    d.header.vendor = kVendor;
    resetForVendor(d, QDate::currentDate());
    chooseLocation(d, location);
    return d;
}

bool addLine(PurchaseOrderDraft& d, const QString& item, const QString& qty, const QString& price)
{
    chooseItem(d.entry, item);
    d.entry.qty = qty;
    quantityChanged(d.entry);
    d.entry.priceEach = price;
    priceChanged(d.entry);
    return insertLine(d);
}

void typeReceived(PurchaseOrderDraft& d, int index, const QString& received)
{
    d.lines[static_cast<size_t>(index)][Col::Received] = received;
    checkExcessReceipt(d, index);
}

qint64 save(const PurchaseOrderDraft& d)
{
    const SaveResult r = savePurchaseOrder(d);
    if (!r.outcome.ok)
        qWarning("save refused: %s", qPrintable(r.outcome.text));
    return r.outcome.ok ? r.po : 0;
}

PurchaseOrderDraft open(qint64 po)
{
    return openPurchaseOrder(po, false, QDate::currentDate());
}

Figures figures(const QString& item, const QString& location)
{
    db::Query q(QStringLiteral("SELECT Quantity, OnOrder FROM ItemLocation WHERE Item = ? AND Location = ?"),
                {itemId(item), location});
    q.exec();
    if (!q.next())
        return {};
    return {true, db::number(q.value(0)), db::number(q.value(1))};
}

QString value(const QString& sql, std::initializer_list<QVariant> params)
{
    const QVariant v = db::scalar(sql, params);
    return db::numberText(v);
}

int count(const QString& sql, std::initializer_list<QVariant> params)
{
    return db::scalar(sql, params).toInt();
}

} // namespace fixture
