#include "VendorMaster.h"

#include "Db.h"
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
    auto t = [&q](const char* c) { return parties::plainText(q.value(QString::fromLatin1(c))); };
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
    std::vector<std::pair<QString, QString>> given;
    auto add = [&given](const char* column, const QString& text) {
        if (!text.isEmpty())
            given.emplace_back(QString::fromLatin1(column), text);
    };
    add("Address1", v.address1);
    add("Address2", v.address2);
    add("City", v.city);
    add("State", v.state);
    add("Zip", v.zip);
    add("Phone", v.phone);
    add("Fax", v.fax);
    add("Email", v.email);
    add("Website", v.website);
    add("Country", v.country);

    db::Transaction tx;
    const QVariant id = db::scalar(QStringLiteral("SELECT ID FROM Vendor WHERE Name = ?"), {name});
    QStringList columns;
    QVariantList values;
    for (const auto& [column, text] : given) {
        columns << column;
        values << text;
    }
    QString stored = name;
    if (!id.isValid()) {
        columns.prepend(QStringLiteral("Name"));
        values.prepend(name);
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        db::insert(QStringLiteral("INSERT INTO Vendor (%1) VALUES (%2)")
                       .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
    } else {
        stored = db::scalar(QStringLiteral("SELECT Name FROM Vendor WHERE ID = ?"), {id}).toString();
        if (!columns.isEmpty()) {
            QStringList sets;
            for (const QString& column : std::as_const(columns))
                sets << column + QStringLiteral(" = ?");
            values << id;
            db::execute(QStringLiteral("UPDATE Vendor SET %1 WHERE ID = ?").arg(sets.join(QStringLiteral(", "))),
                        values);
        }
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
