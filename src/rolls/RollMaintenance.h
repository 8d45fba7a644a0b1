#pragma once
// One roll in the roll browser's fields: loading it, saving the fields as one roll or as several new rolls
// of the same kind, and deleting it. Every save and delete is one transaction: the roll rows, their stock
// postings and journal rows land together or not at all. Labels are printed by the caller after the commit.
//
// Stock: a roll counts in on hand while it is received, not shipped and not deleted. A save takes the
// stored roll's yards off where it counted (as stored at the moment of the save, not as the window loaded
// it) and puts the saved yards on where the saved roll counts; a delete takes the stored roll's yards off
// where it counted. "Don't Adjust Inventory" suppresses every posting. Journal notes "Roll Edit:" and
// "Roll Deleted: " with the roll number.

#include "Outcome.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace rolls {

// The roll fields of the browser, as typed.
struct RollFields {
    QString sn;  // the roll shown; empty for a new roll
    QString alu;
    int itemId = 0; // 0: no item chosen
    QString itemName;
    QString description;
    QString category;
    QString yards;
    QString receiverNumber;
    QString po;
    QString line;
    bool shipped = false;
    QString shipmentId; // shown only
    QString location;
    QString printedDate;
    QString printedBy;
    bool received = false;
    QString receivedDate;
    QString receivedBy;
    QString warehouseLocation;
    QString scannedDate; // shown only
    QString scannedBy;   // shown only
    qint64 rowVersion = -1; // RollSN.RowVersion as listed; -1 for a roll typed in, not listed
};

// Dates and times as the roll fields show and read them ("M/d/yyyy h:mm:ss AP").
QString dateTimeText(const QDateTime& dt);
// The text of a date field read back; an invalid date for a text that is no date.
QDateTime parseDateTime(const QString& text);

class RollMaintenance {
public:
    // The roll of that number as the fields show it; nothing when there is no such roll.
    static std::optional<RollFields> load(qint64 rollNumber);

    // Refuses a save without an item, a category or a location, and one whose roll number or yards (when
    // typed) are not numbers.
    static Outcome check(const RollFields& fields);
    // Saves the fields `count` times (a fraction rounds down; below 1 saves nothing): the roll shown is
    // updated in the first pass, every further pass adds a new roll with the same values. Returns the
    // numbers of the rolls saved, in order. Throws db::DbError with nothing written, and Refused when the
    // roll listed has changed since (fields.rowVersion).
    static QList<qint64> save(const RollFields& fields, double count, bool dontAdjust);

    // Marks the roll deleted, taking its stored yards off where it counted. A roll already deleted is not
    // taken off again. Returns false when there is no such roll; throws Refused when the roll has changed
    // since it was listed at `listedVersion` (-1: not listed, not compared).
    static bool remove(qint64 rollNumber, bool dontAdjust, qint64 listedVersion = -1);
};

} // namespace rolls
