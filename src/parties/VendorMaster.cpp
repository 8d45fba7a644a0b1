#include "VendorMaster.h"

#include "Db.h"
#include "Row.h"
#include "Values.h"
#include "PartyText.h"

#include <utility>
#include <vector>

QStringList VendorMaster::names()
{
    return db::column(QStringLiteral("SELECT Name FROM Vendor ORDER BY Name"));
}

QStringList VendorMaster::states()
{
    return db::column(QStringLiteral("SELECT State FROM State ORDER BY State"));
}

std::optional<VendorRecord> VendorMaster::load(const QString& name)
{
    const QString key = parties::cleanName(name);
    if (key.isEmpty())
        return std::nullopt;
    db::Query q(QStringLiteral("SELECT * FROM Vendor WHERE Name = ?"), {key});
    q.exec();
    if (!q.next())
        return std::nullopt;
    auto t = [&q](const char* c) { return db::text(q.value(QString::fromLatin1(c))); };
    VendorRecord v;
    v.id = q.value(QStringLiteral("ID"));
    v.name = t("Name");
    v.email = t("Email");
    v.website = t("Website");
    v.address1 = t("Address1");
    v.address2 = t("Address2");
    v.city = t("City");
    v.state = t("State");
    v.zip = t("Zip");
    v.phone = t("Phone");
    v.country = t("Country");
    v.fax = t("Fax");
    return v;
}

QString VendorMaster::save(const VendorRecord& v)
{
    const QString name = parties::cleanName(v.name);
    if (name.isEmpty())
        throw db::DbError(kRequired);
    // A box left empty keeps what the row holds.
    db::Row row(QStringLiteral("Vendor"));
    row.keepIfEmpty(QStringLiteral("Address1"), v.address1)
        .keepIfEmpty(QStringLiteral("Address2"), v.address2)
        .keepIfEmpty(QStringLiteral("City"), v.city)
        .keepIfEmpty(QStringLiteral("State"), v.state)
        .keepIfEmpty(QStringLiteral("Zip"), v.zip)
        .keepIfEmpty(QStringLiteral("Phone"), v.phone)
        .keepIfEmpty(QStringLiteral("Fax"), v.fax)
        .keepIfEmpty(QStringLiteral("Email"), v.email)
        .keepIfEmpty(QStringLiteral("Website"), v.website)
        .keepIfEmpty(QStringLiteral("Country"), v.country);

    db::Transaction tx;
    const QVariant id = db::scalar(QStringLiteral("SELECT ID FROM Vendor WHERE Name = ?"), {name});
    QString stored = name;
    if (!id.isValid()) {
        row.set(QStringLiteral("Name"), name).insert();
    } else {
        stored = db::scalar(QStringLiteral("SELECT Name FROM Vendor WHERE ID = ?"), {id}).toString();
        row.update(id);
    }
    tx.commit();
    return stored;
}

void VendorMaster::remove(const QString& name)
{
    const QString key = parties::cleanName(name);
    if (key.isEmpty())
        return;
    db::Transaction tx;
    db::execute(QStringLiteral("UPDATE PurchaseOrder SET Vendor = ? WHERE Vendor = ?"), {kOther, key});
    db::execute(QStringLiteral("UPDATE Item SET Vendor = ? WHERE Vendor = ?"), {kOther, key});
    db::execute(QStringLiteral("DELETE FROM Vendor WHERE Name = ?"), {key});
    tx.commit();
}
