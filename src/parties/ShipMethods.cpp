/*
 * Ship methods are read, saved and deleted against the ShipMethod table. Each save or delete runs
 * in a single transaction that also updates the ship-method text held by orders and shipments.
 */
#include "ShipMethods.h"

#include "Db.h"
#include "PartyText.h"

QStringList ShipMethods::names()
{
    QStringList out;
    db::Query q(QStringLiteral("SELECT Name FROM ShipMethod ORDER BY Name"));
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void ShipMethods::save(const QString& chosen, const QString& typedName)
{
    const QString name = parties::cleanName(typedName);
    if (name.isEmpty())
        throw db::DbError(kRequired);
    db::Transaction tx;
    // found is false when nothing was chosen, or when the chosen name is no longer stored; in both
    // cases the typed name is inserted as a new method.
    const bool found = !chosen.isEmpty()
                       && db::exists(QStringLiteral("SELECT Name FROM ShipMethod WHERE Name = ?"), {chosen});
    if (found)
        db::execute(QStringLiteral("UPDATE ShipMethod SET Name = ? WHERE Name = ?"), {name, chosen});
    else
        db::execute(QStringLiteral("INSERT INTO ShipMethod (Name) VALUES (?)"), {name});
    // The compare counts letter case, so changing "ups" to "UPS" still carries the new name into
    // orders and shipments. This runs whether the chosen row was updated or a new one inserted.
    if (!chosen.isEmpty() && name.compare(chosen, Qt::CaseSensitive) != 0) {
        db::execute(QStringLiteral("UPDATE Orders SET ShipMethod = ? WHERE ShipMethod = ?"), {name, chosen});
        db::execute(QStringLiteral("UPDATE Shipment SET ShipMethod = ? WHERE ShipMethod = ?"), {name, chosen});
    }
    tx.commit();
}

void ShipMethods::remove(const QString& name)
{
    if (name.isEmpty())
        return;
    db::Transaction tx;
    // Orders and shipments are emptied before the method row is deleted, inside the same
    // transaction.
    db::execute(QStringLiteral("UPDATE Orders SET ShipMethod = '' WHERE ShipMethod = ?"), {name});
    db::execute(QStringLiteral("UPDATE Shipment SET ShipMethod = '' WHERE ShipMethod = ?"), {name});
    db::execute(QStringLiteral("DELETE FROM ShipMethod WHERE Name = ?"), {name});
    tx.commit();
}
