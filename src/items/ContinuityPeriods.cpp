/*
 * Reads, writes and deletes an item's continuity periods in the ItemContinuity table for the item
 * form's grid. rows() returns one string list per period, in the column order of headings(), with
 * the entered and edited cells built by stamp(). save() refuses before any write unless the item
 * has an ID and the customer and both dates are filled, then rewrites the period by its ID or
 * inserts a new one. remove() deletes one period by its ID.
 */
#include "ContinuityPeriods.h"

#include "Db.h"
#include "Values.h"
#include "Helpers.h"
#include "MainMod.h"

namespace items {

using db::text;

namespace {

// "user - date time" as the grid shows who entered or edited a period.
QString stamp(const QVariant& user, const QVariant& when)
{
    const QDateTime t = db::toDateTime(when);
    // A null or unreadable date leaves the moment empty, so the cell shows only the user followed
    // by " - ".
    const QString moment = t.isValid() ? ShortDate(t.date()) + ' ' + t.time().toString(QStringLiteral("h:mm:ss AP"))
                                       : QString();
    return text(user) + QStringLiteral(" - ") + moment;
}

} // namespace

QStringList ContinuityPeriods::headings()
{
    return {QStringLiteral("ID"), QStringLiteral("Customer"), QStringLiteral("Start Date"), QStringLiteral("End Date"),
            QStringLiteral("Notes"), QStringLiteral("Entered"), QStringLiteral("Edited")};
}

std::vector<QStringList> ContinuityPeriods::rows(int itemId)
{
    db::Query q(QStringLiteral("SELECT * FROM ItemContinuity WHERE ItemID = ? ORDER BY ID"), {itemId});
    q.exec();
    std::vector<QStringList> out;
    while (q.next())
        out.push_back({text(q.value("ID")), text(q.value("Customer")), text(q.value("StartDate")),
                       text(q.value("EndDate")), text(q.value("Notes")),
                       stamp(q.value("EnteredBy"), q.value("EnteredDate")),
                       stamp(q.value("EditedBy"), q.value("EditedDate"))});
    return out;
}

Outcome ContinuityPeriods::save(int itemId, const ContinuityEntry& e)
{
    // An item not yet saved (ID 0) cannot own periods, so nothing is written.
    if (itemId <= 0)
        return Outcome::refused(kContinuityItemFirst, kContinuityTitle);
    // Fields holding only spaces count as missing; the notes may stay empty.
    if (e.customer.trimmed().isEmpty() || e.startDate.trimmed().isEmpty() || e.endDate.trimmed().isEmpty())
        return Outcome::refused(kContinuityRequired, kContinuityTitle);
    const QDateTime now = QDateTime::currentDateTime();
    if (e.id > 0) {
        const int changed = db::execute(QStringLiteral("UPDATE ItemContinuity SET EditedBy = ?, EditedDate = ?, ItemID = ?, "
                                                       "Customer = ?, StartDate = ?, EndDate = ?, Notes = ? WHERE ID = ?"),
                                        {gUserName, now, itemId, e.customer, e.startDate, e.endDate, e.notes, e.id});
        // Another workstation deleted the period since the grid was filled: the typing stays on the form.
        if (changed == 0)
            return Outcome::refused(kContinuityGone, kContinuityGoneTitle, Prompter::Icon::Warning);
    } else {
        // A new period starts with its edited stamp equal to its entered stamp.
        db::execute(QStringLiteral("INSERT INTO ItemContinuity (ItemID, Customer, StartDate, EndDate, Notes, EnteredBy, "
                                   "EnteredDate, EditedBy, EditedDate) VALUES (?,?,?,?,?,?,?,?,?)"),
                    {itemId, e.customer, e.startDate, e.endDate, e.notes, gUserName, now, gUserName, now});
    }
    return Outcome::done();
}

void ContinuityPeriods::remove(int id)
{
    // An ID of 0 or less, as for a period never saved, deletes nothing.
    if (id > 0)
        db::execute(QStringLiteral("DELETE FROM ItemContinuity WHERE ID = ?"), {id});
}

} // namespace items
