#pragma once
// Item continuity: which customer carries an item, and for which period (the item form's "Continuity" tab).

#include "Outcome.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace items {

struct ContinuityEntry {
    int id = 0; // 0 for a new period
    QString customer, startDate, endDate, notes;
};

// The columns of the continuity grid, in the order of ContinuityPeriods::headings().
struct ContinuityColumn {
    enum : int { ID, Customer, StartDate, EndDate, Notes, Entered, Edited, Count };
};

class ContinuityPeriods {
public:
    static QStringList headings();
    // The item's periods: ID, Customer, Start Date, End Date, Notes, Entered, Edited.
    static std::vector<QStringList> rows(int itemId);
    // Inserts or rewrites one period of a saved item; dates are kept as typed.
    static Outcome save(int itemId, const ContinuityEntry& entry);
    static void remove(int id);
};

inline const QString kContinuityTitle = QStringLiteral("Required Information");
inline const QString kContinuityItemFirst = QStringLiteral("You must save the Item before adding Continuity.");
inline const QString kContinuityRequired =
    QStringLiteral("You must enter a Customer, Start Date, and End Date before saving.");
inline const QString kContinuityGone = QStringLiteral(
    "This continuity period is no longer in the database; another workstation may have deleted it. Nothing was saved.");
inline const QString kContinuityGoneTitle = QStringLiteral("Continuity Not Found");
inline const QString kContinuityDeleteText = QStringLiteral("Are you sure you want to delete the selected Continuity?");
inline const QString kContinuityDeleteTitle = QStringLiteral("Delete Comfirmation");

} // namespace items
