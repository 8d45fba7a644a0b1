#pragma once
// Documents open on several workstations at once. Each document row (an order, a shipment, a purchase
// order, a roll) carries a version number that every save raises. A window keeps the version it opened; its
// save claims the row first: the version is raised only while it is still the one the window opened, which
// takes the row's lock for the rest of the transaction. A save that finds another version refuses: the
// document changed on another workstation, and what the window shows can no longer be posted as meant.
//
// Table and key names are the program's own constants, never user text.

#include <QString>

namespace db {

enum class Claim {
    Claimed, // the row was as the window opened it; it is now this transaction's until commit
    Changed, // another save has raised the version since the window opened the row
    Gone,    // the row is no longer in the database
};

// The version of the row now (0 when the row is missing).
qint64 rowVersion(const QString& table, const QString& key, qint64 id);

// Raises the version of the row from `opened` by one, or tells why not.
Claim claimRow(const QString& table, const QString& key, qint64 id, qint64 opened);

// Raises the version whatever it is now (a writer that changes the row without having opened it, such as a
// shipment moving its order's shipped yards), taking the row's lock; false when the row is missing.
bool touchRow(const QString& table, const QString& key, qint64 id);

} // namespace db
