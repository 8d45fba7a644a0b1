#pragma once
// Documents open on several workstations at once. Each document row (an order, a shipment, a purchase
// order, a roll) carries a version number that every save raises. A window keeps the version it opened; its
// save claims the row first: the version is raised only while it is still the one the window opened, which
// takes the row's lock for the rest of the transaction. A save that finds another version refuses: the
// document changed on another workstation, and what the window shows can no longer be posted as meant.
// (Rolls are claimed through the roll rules' own lock, rolls::detail::lockAndRead.)

#include <QString>
#include <QtGlobal>

namespace db {

// The documents claimed here; each names its table and key in this layer's own statements.
enum class Document { Order, Shipment, PurchaseOrder };

enum class Claim {
    Claimed, // the row was as the window opened it; it is now this transaction's until commit
    Changed, // another save has raised the version since the window opened the row
    Gone,    // the row is no longer in the database
};

// Raises the version of the document's row from `opened` by one, or tells why not.
Claim claimRow(Document document, qint64 id, qint64 opened);

// What a save says when its claim fails: each text takes the document's number as %1.
struct ClaimRefusal {
    QString changed;
    QString gone;
    QString title;
};
// claimRow for a save: a row changed or gone throws Refused (base/Outcome.h) with that case's text, a warning.
void claimForSave(Document document, qint64 id, qint64 opened, const ClaimRefusal& refusal);

// Raises the version whatever it is now (a writer that changes the row without having opened it, such as a
// shipment moving its order's shipped yards), taking the row's lock; false when the row is missing.
bool touchRow(Document document, qint64 id);

// Takes the row's lock for the rest of the transaction without raising its version (a writer that must not
// cross a save of the document, but changes nothing a window of it holds); false when the row is missing.
bool lockRow(Document document, qint64 id);

} // namespace db
