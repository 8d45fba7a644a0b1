/*
 * Reads and writes single rolls in RollSN for the roll maintenance window. load turns a row into
 * RollFields text, check validates the typed fields, save inserts or updates rolls, and remove
 * marks a roll deleted. save and remove each work in one transaction. They lock the stored roll
 * through detail::lockAndRead before writing, refuse a roll whose RowVersion differs from the one
 * the window listed, and collect stock moves that detail::post writes before the commit.
 * dateTimeText and parseDateTime convert between dates and the text the windows show.
 */
#include "RollMaintenance.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Row.h"
#include "RollLabel.h"
#include "RollStock.h"
#include "RollsText.h"
#include "Values.h"

#include <cmath>

namespace rolls {

using detail::RollMove;
using detail::StoredRoll;

namespace {

const QString kDateTimeFormat = QStringLiteral("M/d/yyyy h:mm:ss AP");
const QString kYardsNotNumber = QStringLiteral("Yards On Roll must be a number.");

// A blank or unreadable typed date becomes the moment of the save.
QDateTime typedOrNow(const QString& text, const QDateTime& now)
{
    const QDateTime dt = parseDateTime(text);
    return dt.isValid() ? dt : now;
}

// A window saves the roll it listed, or nothing: another workstation may have shipped, split or re-measured
// it meanwhile, and the window's yards and flags are then no longer the roll's.
void refuseIfChanged(const StoredRoll& stored, qint64 listed)
{
    // A negative listed version skips the check. The refusal is thrown after the lock and before
    // any write in the transaction.
    if (listed >= 0 && stored.version != listed)
        throw Refused(Outcome::refused(kRollChanged.arg(stored.id), kRollChangedTitle, Prompter::Icon::Warning));
}

// The stored roll's yards off where it counted, unless stock is not to be adjusted.
void takeOff(const StoredRoll& r, RollMove::Kind kind, const QString& note, std::vector<RollMove>& moves)
{
    // Nothing is taken off when the stored roll does not count on hand. The note is the given
    // prefix followed by the roll number.
    if (r.countsOnHand())
        moves.push_back({kind, r.itemId, r.location, r.yards, note + QString::number(r.id)});
}

} // namespace

QString dateTimeText(const QDateTime& dt)
{
    // As kDateTimeFormat gives it, built by hand: browsers write one per row.
    if (!dt.isValid())
        return {};
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Hour 0 shows as 12 AM and hour 13 as 1 PM, so 13:05:09 gives "1:05:09 PM".
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    QString s;
    // 22 characters is the longest text this format produces: two-digit month, day and hour, a
    // four-digit year, and the separators.
    s.reserve(22);
    s += QString::number(d.month()) + QLatin1Char('/') + QString::number(d.day()) + QLatin1Char('/')
         + QString::number(d.year()) + QLatin1Char(' ') + QString::number(hour12) + QLatin1Char(':');
    if (t.minute() < 10)
        s += QLatin1Char('0');
    s += QString::number(t.minute()) + QLatin1Char(':');
    if (t.second() < 10)
        s += QLatin1Char('0');
    s += QString::number(t.second()) + (t.hour() < 12 ? QLatin1String(" AM") : QLatin1String(" PM"));
    return s;
}

QDateTime parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // The formats are tried in order: 12-hour with seconds, 12-hour without, 24-hour with seconds,
    // then 24-hour without. The first one that parses wins.
    for (const QString& f : {kDateTimeFormat, QStringLiteral("M/d/yyyy h:mm AP"), QStringLiteral("M/d/yyyy H:mm:ss"),
                             QStringLiteral("M/d/yyyy H:mm")}) {
        const QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid())
            return dt;
    }
    // A date with no time reads as midnight of that day; anything else gives an invalid date-time.
    const QDate d = ParseShortDate(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

std::optional<RollFields> RollMaintenance::load(qint64 rollNumber)
{
    db::Query q(QStringLiteral(
                    "SELECT ID, ALU, ItemID, ItemName, Description, CategoryName, Yards, Location, ReceiverNumber, "
                    "POID, PORow, Shipped, ShipmentID, Received, PrintedDate, PrintedBy, ReceivedDate, ReceivedBy, "
                    "WarehouseLocation, WarehouseScannedDate, WarehouseScannedBy, RowVersion FROM RollSN WHERE ID = ?"),
                {rollNumber});
    q.exec();
    if (!q.next())
        return std::nullopt;
    RollFields f;
    f.sn = db::numberText(q.value(0));
    f.alu = db::text(q.value(1));
    f.itemId = static_cast<int>(db::integer(q.value(2)));
    f.itemName = db::text(q.value(3));
    f.description = db::text(q.value(4));
    f.category = db::text(q.value(5));
    f.yards = db::numberText(q.value(6));
    f.location = db::text(q.value(7));
    f.receiverNumber = db::text(q.value(8));
    f.po = db::numberText(q.value(9));
    f.line = db::numberText(q.value(10));
    f.shipped = db::flag(q.value(11));
    f.shipmentId = db::numberText(q.value(12));
    f.received = db::flag(q.value(13));
    f.printedDate = dateTimeText(db::toDateTime(q.value(14)));
    f.printedBy = db::text(q.value(15));
    f.receivedDate = dateTimeText(db::toDateTime(q.value(16)));
    f.receivedBy = db::text(q.value(17));
    f.warehouseLocation = db::text(q.value(18));
    f.scannedDate = dateTimeText(db::toDateTime(q.value(19)));
    f.scannedBy = db::text(q.value(20));
    // The window keeps this version and passes it back to save or remove, which refuse the roll if
    // it has changed since.
    f.rowVersion = db::integer(q.value(21));
    return f;
}

Outcome RollMaintenance::check(const RollFields& f)
{
    // A blank serial is allowed here: it means a new roll. A blank yards field is allowed too.
    if (f.itemId == 0 || f.itemName.isEmpty() || f.category.isEmpty() || f.location.isEmpty())
        return Outcome::refused(kNotEnoughInfo, kNotEnoughInfoTitle);
    if (!f.sn.isEmpty() && !rollNumberOf(f.sn))
        return Outcome::refused(kNotARollNumber.arg(f.sn), kNotEnoughInfoTitle);
    if (!f.yards.trimmed().isEmpty() && !IsNumber(f.yards))
        return Outcome::refused(kYardsNotNumber, kNotEnoughInfoTitle, Prompter::Icon::None,
                                QStringLiteral("txtYards"));
    return {};
}

QList<qint64> RollMaintenance::save(const RollFields& f, double count, bool dontAdjust)
{
    QList<qint64> saved;
    // More passes than a whole number holds are no count the forms give (rollsAsked refuses them).
    const int passes = count >= 1 && count < 2147483648.0 ? static_cast<int>(std::floor(count)) : 0;
    if (passes == 0)
        return saved;
    const QDateTime now = QDateTime::currentDateTime();
    const double yards = ValueOrZero(f.yards);
    // Yards are put back on stock only for a roll that is received and not shipped.
    const bool countsAfter = f.received && !f.shipped;
    std::vector<RollMove> moves;

    db::Transaction t;
    for (int pass = 1; pass <= passes; ++pass) {
        // Only the first pass edits an existing roll. Each further pass inserts a new roll with
        // the same fields and a blank ALU.
        const bool edit = pass == 1 && !f.sn.isEmpty();
        const QString alu = pass == 1 ? f.alu.trimmed() : QString();
        db::Row row(QStringLiteral("RollSN"));
        row.set(QStringLiteral("ALU"), alu)
            .set(QStringLiteral("ItemID"), f.itemId)
            .set(QStringLiteral("ItemName"), f.itemName)
            .set(QStringLiteral("Description"), f.description)
            .set(QStringLiteral("CategoryName"), f.category)
            .set(QStringLiteral("Yards"), yards)
            .set(QStringLiteral("ReceiverNumber"), f.receiverNumber)
            .set(QStringLiteral("POID"), static_cast<qint64>(ValueOrZero(f.po)))
            .set(QStringLiteral("PORow"), static_cast<qint64>(ValueOrZero(f.line)))
            .set(QStringLiteral("Shipped"), f.shipped)
            .set(QStringLiteral("Location"), f.location)
            .set(QStringLiteral("PrintedDate"), typedOrNow(f.printedDate, now))
            .set(QStringLiteral("PrintedBy"), f.printedBy)
            .set(QStringLiteral("Received"), f.received)
            .set(QStringLiteral("ReceivedDate"), typedOrNow(f.receivedDate, now))
            .set(QStringLiteral("ReceivedBy"), f.receivedBy)
            .set(QStringLiteral("WarehouseLocation"), f.warehouseLocation)
            .set(QStringLiteral("Deleted"), false);
        qint64 id = 0;
        if (edit) {
            id = *rollNumberOf(f.sn);
            StoredRoll stored;
            // A roll that has vanished throws before anything is committed, so the transaction
            // does not commit.
            if (!detail::lockAndRead(id, &stored))
                throw db::DbError(QStringLiteral("Roll %1 is no longer on file.").arg(id));
            // The check runs after the lock, so the version it compares cannot change before the
            // update.
            refuseIfChanged(stored, f.rowVersion);
            if (!dontAdjust)
                takeOff(stored, RollMove::Kind::TakeOff, kNoteEdit, moves);
            row.update(id);
        } else {
            id = row.insert();
        }
        // A roll saved with no ALU gets its own number as its ALU; roll 4711 gets "4711".
        if (alu.isEmpty())
            db::execute(QStringLiteral("UPDATE RollSN SET ALU = ? WHERE ID = ?"), {QString::number(id), id});
        if (countsAfter && !dontAdjust)
            moves.push_back({RollMove::Kind::PutOn, f.itemId, f.location, yards, kNoteEdit + QString::number(id)});
        saved << id;
    }
    // All passes' moves are posted together, inside the same transaction and dated today.
    detail::post(moves, now.date());
    t.commit();
    return saved;
}

bool RollMaintenance::remove(qint64 rollNumber, bool dontAdjust, qint64 listedVersion)
{
    const QDateTime now = QDateTime::currentDateTime();
    db::Transaction t;
    StoredRoll stored;
    if (!detail::lockAndRead(rollNumber, &stored))
        return false;
    refuseIfChanged(stored, listedVersion);
    std::vector<RollMove> moves;
    if (!dontAdjust)
        takeOff(stored, RollMove::Kind::Delete, kNoteDeleted, moves);
    // A roll that is already deleted keeps the deleting user and date it was first given.
    if (!stored.deleted)
        db::execute(QStringLiteral("UPDATE RollSN SET Deleted = 1, DeletedBy = ?, DeletedDate = ? WHERE ID = ?"),
                    {gUserName, now, rollNumber});
    detail::post(moves, now.date());
    t.commit();
    return true;
}

} // namespace rolls
