#include "PartnerFixture.h"

#include "Db.h"
#include "PartnerImport.h"
#include "Rows.h"
#include "TestDb.h"

#include <QFile>

namespace partnerfix {

namespace {
void addItem(const QString& name, double landed, double weight, const QString& p1, const QString& p2)
{
    db::execute(QStringLiteral("INSERT INTO Item (Name, Category, VendorPartNumber, Inactive, NonRoll, NonInventory, "
                               "Discontinued, LandedCost, Weight, YardsPerRoll) VALUES (?, 'Fabric', ?, 0, 1, 0, 0, ?, ?, 50)"),
                {name, QStringLiteral("VP-") + name, landed, weight});
    db::execute(QStringLiteral("INSERT INTO ItemCustomerPartNumber (ItemID, CustomerID, CustomerPartNumber1, "
                               "CustomerPartNumber2, CustomerPartNumber3) VALUES (?, 645, ?, ?, '')"),
                {itemId(name), p1, p2});
}
} // namespace

void addStandardRows(bool withPlaceholder)
{
    testdb::loginAs(QStringLiteral("ann"));
    db::execute(QStringLiteral("INSERT INTO Customer (ID, Name, Inactive) VALUES (645, ?, 0)"), {partner::kCustomer});
    fixture::addLocation(partner::kLocation);
    if (withPlaceholder)
        db::execute(QStringLiteral("INSERT INTO Item (ID, Name, Category, Inactive) VALUES (3833, 'Ostrel Item Not Found', 'OTHER', 0)"));
    addItem(QStringLiteral("Canvas"), 3, 1, QStringLiteral("CANV"), QStringLiteral("60"));
    addItem(QStringLiteral("Twill"), 1.5, 0.5, QStringLiteral("TWIL"), QStringLiteral("45"));
    fixture::addStock(itemId(QStringLiteral("Canvas")), partner::kLocation, 100, 0, 0);
}

int itemId(const QString& name)
{
    return db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name}).toInt();
}

QByteArray sample(const QString& name)
{
    QFile f(QStringLiteral(PARTNER_SAMPLES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("sample file %s missing", qPrintable(name));
    return f.readAll();
}

double spokenFor(const QString& item)
{
    return fixture::value(QStringLiteral("SELECT SpokenFor FROM ItemLocation WHERE Item = ? AND Location = ?"),
                          {itemId(item), partner::kLocation})
        .toDouble();
}

} // namespace partnerfix
