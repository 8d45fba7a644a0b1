#pragma once
// Cutting one roll into up to three: the roll keeps what is left and up to two new rolls are created, each
// labelled. The scan loads the roll (refusing one that is not received, is shipped or is deleted); the save
// writes the rolls, and when the three parts together differ from the roll's yards, posts the difference
// to on hand at the roll's location with a journal row "Roll Split: SN" + the roll number.
//
// The save is one transaction. It re-reads the roll (locked) and refuses when it changed since the scan;
// it refuses new rolls that together exceed the roll and any quantity below zero. Every part keeps the
// roll's location. Labels are printed by the caller after the commit, in the order the save returns them.

#include "Outcome.h"
#include "RollLabel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace rolls {

// The roll as the scan loaded it.
struct SplitRoll {
    qint64 id = 0;
    int itemId = 0;
    QString itemName;
    QString description;
    QString category;
    QString vendor;
    QString vendorPartNumber;
    double weight = 0;
    double costPerYard = 0;
    double yards = 0;
    QString yardsText; // as stored, for the boxes
    QString receiverNumber;
    QString po;
    QString line;
    QString location;
    QDateTime receivedDate;
    QString receivedBy;
    QString warehouseLocation;
};

// One part of the split as typed: its yards and bin, and the label size.
struct SplitPart {
    QString yards;
    QString bin;
    bool smallLabel = false;
};

struct SplitRequest {
    SplitRoll roll;
    SplitPart existing; // the roll itself: what is left on it
    SplitPart new1;
    SplitPart new2;
};

struct SplitLabel {
    qint64 roll = 0;
    LabelSize size = LabelSize::Large;
};

class RollSplit {
public:
    // Loads the roll of a scan, or refuses it ("Invalid Roll SN Scanned.", "Roll SN Not found.", not
    // received, shipped, deleted; tested in that order).
    static Outcome scan(const QString& text, SplitRoll* roll);

    // What is left on the roll when the new rolls take their yards: old - new1 - new2.
    static double remainder(double old, double new1, double new2);

    // Refuses quantities below zero and new rolls that together exceed the roll.
    static Outcome check(const SplitRequest& request);

    // Writes the split in one transaction. Refused (nothing written) when the check fails or the roll
    // changed since the scan. On success `labels` gets the rolls to label: the roll itself, then each new
    // roll. Throws db::DbError with nothing written.
    static Outcome save(const SplitRequest& request, QList<SplitLabel>* labels);
};

} // namespace rolls
