#include "Locations.h"

#include "Db.h"
#include "Row.h"
#include "Values.h"
#include "Permissions.h"

namespace items {

using db::text;

QStringList Locations::names()
{
    db::Query q(QStringLiteral("SELECT Name FROM Location ORDER BY Name"));
    q.exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<LocationValues> Locations::load(const QString& name)
{
    const QString key = name.trimmed();
    if (key.isEmpty())
        return std::nullopt;
    db::Query q(QStringLiteral("SELECT * FROM Location WHERE Name = ?"), {key});
    q.exec();
    if (!q.next())
        return std::nullopt;
    LocationValues v;
    v.name = text(q.value("Name"));
    v.description = text(q.value("Description"));
    v.address1 = text(q.value("Address1"));
    v.address2 = text(q.value("Address2"));
    v.city = text(q.value("City"));
    v.state = text(q.value("State"));
    v.zip = text(q.value("Zip"));
    v.inactive = !db::isNull(q.value("InActive")) && q.value("InActive").toInt() != 0;
    return v;
}

Outcome Locations::save(const LocationValues& v)
{
    if (!HasPermission(QStringLiteral("Location Entry")))
        return Outcome::refused(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
    const QString name = v.name.trimmed();
    if (name.isEmpty())
        return Outcome::refused(kLocationRequired, kLocationRequiredTitle);

    // A box left empty keeps what the row holds.
    db::Row row(QStringLiteral("Location"));
    row.keepIfEmpty(QStringLiteral("Description"), v.description)
        .keepIfEmpty(QStringLiteral("Address1"), v.address1)
        .keepIfEmpty(QStringLiteral("Address2"), v.address2)
        .keepIfEmpty(QStringLiteral("City"), v.city)
        .keepIfEmpty(QStringLiteral("State"), v.state)
        .keepIfEmpty(QStringLiteral("Zip"), v.zip)
        .set(QStringLiteral("InActive"), v.inactive ? 1 : 0);

    db::Transaction tx;
    const QVariant id = db::scalar(QStringLiteral("SELECT ID FROM Location WHERE Name = ?"), {name});
    if (id.isValid())
        row.update(id);
    else
        row.set(QStringLiteral("Name"), name).insert();
    tx.commit();
    return Outcome::done();
}

Outcome Locations::mayDelete()
{
    if (!HasPermission(QStringLiteral("Delete Location")))
        return Outcome::refused(refusal::kDenied, refusal::kDeniedTitle);
    return Outcome::done();
}

bool Locations::remove(const QString& name)
{
    const QString key = name.trimmed();
    if (key.isEmpty())
        return false;
    bool removed = false;
    db::retrying([&] {
        db::Transaction tx;
        const QVariant stored = db::scalar(QStringLiteral("SELECT Name FROM Location WHERE Name = ?"), {key});
        const QString n = stored.isValid() ? stored.toString() : key;
        // Without a Location row the cascade still runs for the rows that name the location: the repair of a
        // delete that an earlier failure left half done.
        int changed = 0;
        changed += db::execute(QStringLiteral("UPDATE Orders SET Location = ? WHERE Location = ?"), {kDeletedLocation, n});
        changed += db::execute(QStringLiteral("UPDATE Shipment SET Location = ? WHERE Location = ?"), {kDeletedLocation, n});
        changed += db::execute(QStringLiteral("UPDATE PurchaseOrder SET ShipToLocation = ? WHERE ShipToLocation = ?"),
                               {kDeletedLocation, n});
        // The rolls and the stock rows, in the writers' order: a roll received, moved or shipped meanwhile on
        // another workstation has committed, or waits for this delete, before the rolls are counted.
        db::lockTablesExclusive({QStringLiteral("RollSN"), QStringLiteral("ItemLocation")});
        // Rolls on hand keep the stock figures of the location: deleting them would leave the rolls on hand at
        // a name no list offers, and the next rebuild would put the figures back there.
        const qint64 onHand = db::scalar(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Location = ? AND Received = 1 "
                                                        "AND Shipped = 0 AND Deleted = 0"),
                                         {n})
                                  .toLongLong();
        if (onHand > 0)
            throw Refused(Outcome::refused(
                kLocationHasRolls.arg(n, onHand == 1 ? QStringLiteral("1 roll is")
                                                     : QStringLiteral("%1 rolls are").arg(onHand)),
                kLocationHasRollsTitle, Prompter::Icon::Warning));
        changed += db::execute(QStringLiteral("DELETE FROM ItemLocation WHERE Location = ?"), {n});
        changed += db::execute(QStringLiteral("UPDATE Adjustments SET Location = ? WHERE Location = ?"), {kDeletedLocation, n});
        changed += db::execute(QStringLiteral("DELETE FROM Location WHERE Name = ?"), {n});
        removed = changed > 0;
        if (removed)
            tx.commit();
    });
    return removed;
}

} // namespace items
