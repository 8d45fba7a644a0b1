/*
 * Fills the Adjustments table with journal rows derived only from each row's index, in one
 * transaction through bulkInsert, so every run writes the same rows. The index picks a tag from
 * kTags in turn, plus an item, a day in the ten years from 2014, an amount and a location. The tag
 * decides which one of the three quantity columns gets the amount; the other two stay NULL.
 */
#include "GenerateJournal.h"

#include "BenchDatabase.h"
#include "Db.h"

#include <QDate>

namespace bench {

namespace {

// Which figure a tag changes.
enum class Figure { OnHand, Committed, OnOrder, OnHandOrCommitted, OnOrderOrOnHand };

// before and after wrap a generated number to form the Notes text.
struct Tag {
    const char* before;  // the tag, then the document or roll number
    const char* after;   // after the number
    Figure figure;
};

// Every tag of the journal, postings first (their notes begin "Orde", "Ship", "Purc"), then the manual ones.
const Tag kTags[] = {
    {"Order ", " Entry", Figure::Committed},
    {"Order ", " Edit", Figure::Committed},
    {"Shipment ", " Entry", Figure::OnHandOrCommitted},
    {"Shipment ", " Edit", Figure::OnHandOrCommitted},
    {"Shipment ", " Entry (Direct Sale)", Figure::OnHandOrCommitted},
    {"Purchase Order ", " Entry", Figure::OnOrderOrOnHand},
    {"Purchase Order ", " Edit", Figure::OnOrderOrOnHand},
    {"Roll Edit:", "", Figure::OnHand},
    {"Roll Deleted: ", "", Figure::OnHand},
    {"Roll Deleted Mass: ", "", Figure::OnHand},
    {"Roll Edit Mass Update:", "", Figure::OnHand},
    {"Roll Split: SN", "", Figure::OnHand},
    {"INV. ADJ: ", "", Figure::OnHand},
    {"Spring count SN: ", " Date: ", Figure::OnHand},  // the count reconciliation: the user's description first
};
// Fourteen tags; row i uses tag i % 14.
constexpr qint64 kTagCount = sizeof(kTags) / sizeof(kTags[0]);

} // namespace

void generateJournal(const Volume& v, qint64 rows)
{
    db::Transaction tx;
    const QDate first(2014, 1, 1);
    bulkInsert(QStringLiteral("Adjustments"), {"EntryDate", "Item", "Location", "AdjQty", "AdjAcFor", "AdjOrder", "Notes", "AdjBy"},
               rows, [&](qint64 i, QVariantList& out) {
                   const Tag& tag = kTags[i % kTagCount];
                   // The fixed step spreads neighbouring rows over items: with 500 items, rows 1
                   // and 2 give items 420 and 339.
                   const qint64 item = 1 + (i * 7919) % v.items;
                   // 3652 days run from 2014-01-01 to 2023-12-31; row 1 lands on day 104729 % 3652
                   // = 2473.
                   const QDate day = first.addDays((i * 104729) % 3652);
                   // (i*37) % 401 runs from 0 to 400, so amounts go from -50.00 to +50.00 in
                   // quarter steps; row 1 gives 37/4 - 50 = -40.75.
                   const double amount = static_cast<double>((i * 37) % 401) / 4.0 - 50.0;
                   Figure figure = tag.figure;
                   // Shipment and purchase order tags split by row parity. Odd rows post on hand
                   // or on order; even rows post committed or on hand.
                   if (figure == Figure::OnHandOrCommitted)
                       figure = i % 2 ? Figure::OnHand : Figure::Committed;
                   else if (figure == Figure::OnOrderOrOnHand)
                       figure = i % 2 ? Figure::OnOrder : Figure::OnHand;
                   QString notes;
                   // The last two tags are recognised by their position in kTags, so reordering
                   // the array changes which rows get these texts.
                   if (i % kTagCount == kTagCount - 1)
                       notes = QStringLiteral("Spring count SN: %1 Date: %2 10:15:00 AM").arg(1 + i % v.rolls).arg(day.toString(u"M/d/yyyy"));
                   else if (i % kTagCount == kTagCount - 2)
                       notes = QStringLiteral("INV. ADJ: damaged in storage %1").arg(i % 997);
                   else
                       notes = QLatin1String(tag.before) + QString::number(1 + (i * 31) % 200000) + QLatin1String(tag.after);
                   // An empty QVariant binds as NULL for the figures the tag does not change.
                   const QVariant none;
                   // The location changes every three rows: rows 0-2 get the first, rows 3-5 the
                   // second, wrapping after v.locations.
                   out << day << item << locationName((i / 3) % v.locations)
                       << (figure == Figure::OnHand ? QVariant(amount) : none)
                       << (figure == Figure::Committed ? QVariant(amount) : none)
                       << (figure == Figure::OnOrder ? QVariant(amount) : none) << notes
                       << QStringLiteral("clerk%1").arg(i % 12);
               });
    tx.commit();
}

} // namespace bench
