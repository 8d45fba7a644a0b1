/*
 * Purchasing test helpers that insert a vendor, two locations, items and rolls directly with SQL,
 * drive a purchase-order draft through the same choose/changed/insert calls that editing uses, and
 * read stored figures back. changeRoll edits one roll column and then moves the roll's on-hand
 * yards in ItemLocation by hand, taking them off where the roll was and adding them where it is
 * now. stockAgainstRolls checks that on-hand quantities equal the yards of on-hand rolls and that
 * received yards equal receipt history, both before and after RecomputeInventoryNumbers. It also
 * checks that the rebuild left the stored figures unchanged, and it returns an empty string or a
 * sentence naming the first mismatch.
 */
#include "PurchasingFixture.h"

#include "Db.h"
#include "InventoryRebuild.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderOpen.h"
#include "PurchaseOrderSave.h"
#include "Receiving.h"
#include "TestDb.h"
#include "Values.h"

#include <QTest>

using namespace purchasing;

namespace fixture {

void addStandardRows()
{
    testdb::loginAs(QStringLiteral("ann"));
    db::execute(QStringLiteral("INSERT INTO Vendor (Name, Address1, City, State, Zip, Phone) "
                               "VALUES (?, '12 Mill Road', 'Greenville', 'SC', '29601', '(864) 555-0101')"),
                {kVendor});
    db::execute(QStringLiteral("INSERT INTO Location (Name, Address1, City, State, Zip, InActive) "
                               "VALUES (?, '1 Dock Street', 'Charlotte', 'NC', '28202', 0)"),
                {kMain});
    db::execute(QStringLiteral("INSERT INTO Location (Name, Address1, Address2, City, State, Zip, InActive) "
                               "VALUES (?, '9 North Road', 'Bay 4', 'Raleigh', 'NC', '27601', 0)"),
                {kNorth});
    addItem(QStringLiteral("Canvas"));
    addItem(QStringLiteral("Denim"));
    // Twill is given the vendor and nonRoll = false explicitly; Canvas and Denim use addItem's
    // default arguments.
    addItem(QStringLiteral("Twill"), kVendor, false);
}

// Derives part number and description from the name, for example Denim gives "VP-Denim" and "Denim
// 60in", always stores NonInventory and Discontinued as 0, and returns the new ID narrowed to int.
int addItem(const QString& name, const QString& vendor, bool nonRoll, bool inactive, const QVariant& factoryCost,
            const QVariant& weight)
{
    return static_cast<int>(db::insert(
        QStringLiteral("INSERT INTO Item (Name, Category, Vendor, VendorPartNumber, Description, Inactive, NonRoll, "
                       "FactoryCost, Weight, NonInventory, Discontinued) VALUES (?, 'Fabric', ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
        {name, vendor, QStringLiteral("VP-") + name, name + QStringLiteral(" 60in"), inactive ? 1 : 0, nonRoll ? 1 : 0,
         factoryCost, weight}));
}

int itemId(const QString& name)
{
    return db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name}).toInt();
}

// Inserts the roll row only, with Shipped = 0; ItemLocation is not touched, so callers must keep
// on-hand figures in step themselves.
qint64 addRoll(qint64 po, int line, const QString& item, double yards, const QString& receiver, bool received,
               bool deleted, const QString& location)
{
    return db::insert(QStringLiteral("INSERT INTO RollSN (ItemID, ItemName, Yards, ReceiverNumber, POID, PORow, Location, "
                                     "Received, Deleted, Shipped) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                      {itemId(item), item, yards, receiver, po, line, location, received ? 1 : 0, deleted ? 1 : 0});
}

// Sets the vendor, resets the draft for it with today's date, then chooses the location.
PurchaseOrderDraft newOrder(const QString& location)
{
    PurchaseOrderDraft d;
    d.header.vendor = kVendor;
    resetForVendor(d, QDate::currentDate());
    chooseLocation(d, location);
    return d;
}

// Fills the entry in the order of typing: item, then quantity, then price, each followed by its
// change handler, and returns whether insertLine accepted the line.
bool addLine(PurchaseOrderDraft& d, const QString& item, const QString& qty, const QString& price)
{
    chooseItem(d.entry, item);
    d.entry.qty = qty;
    quantityChanged(d.entry);
    d.entry.priceEach = price;
    priceChanged(d.entry);
    return insertLine(d);
}

void typeReceived(PurchaseOrderDraft& d, int index, const QString& received)
{
    // index is not range-checked; it must name an existing line of d.
    d.lines[static_cast<size_t>(index)][Col::Received] = received;
    checkExcessReceipt(d, index);
}

// A refused save is logged with its reason and gives 0, so a caller's check on the id fails while
// the reason stays in the output.
qint64 save(const PurchaseOrderDraft& d)
{
    const SaveResult r = savePurchaseOrder(d);
    if (!r.outcome.ok)
        qWarning("save refused: %s", qPrintable(r.outcome.text));
    return r.outcome.ok ? r.po : 0;
}

PurchaseOrderDraft open(qint64 po)
{
    return openPurchaseOrder(po, false, QDate::currentDate());
}

// Without an ItemLocation row this gives a default Figures; otherwise it gives true followed by
// Quantity and OnOrder.
Figures figures(const QString& item, const QString& location)
{
    db::Query q(QStringLiteral("SELECT Quantity, OnOrder FROM ItemLocation WHERE Item = ? AND Location = ?"),
                {itemId(item), location});
    q.exec();
    if (!q.next())
        return {};
    return {true, db::number(q.value(0)), db::number(q.value(1))};
}

QString value(const QString& sql, std::initializer_list<QVariant> params)
{
    const QVariant v = db::scalar(sql, params);
    return db::numberText(v);
}

int count(const QString& sql, std::initializer_list<QVariant> params)
{
    return db::scalar(sql, params).toInt();
}

namespace {

// onHand is true only for a roll that is received, not shipped and not deleted.
struct RollPlace {
    int item = 0;
    QString location;
    double yards = 0;
    bool onHand = false;
};

RollPlace rollPlace(qint64 roll)
{
    db::Query q(QStringLiteral("SELECT ItemID, Location, Yards, Received, Shipped, Deleted FROM RollSN WHERE ID = ?"), {roll});
    q.exec();
    // A missing roll gives a default RollPlace whose onHand is false, so post ignores it.
    if (!q.next())
        return {};
    return {static_cast<int>(db::integer(q.value(0))), db::text(q.value(1)), db::number(q.value(2)),
            db::flag(q.value(3)) && !db::flag(q.value(4)) && !db::flag(q.value(5))};
}

// Adds sign × yards to the place's Quantity and, when no row was updated, inserts one with that
// quantity and zero SpokenFor and OnOrder; for example, a 40-yard roll posted with -1 to a place
// with no row leaves Quantity -40 there.
void post(const RollPlace& p, double sign)
{
    if (!p.onHand)
        return;
    if (db::execute(QStringLiteral("UPDATE ItemLocation SET Quantity = Quantity + ? WHERE Item = ? AND Location = ?"),
                    {sign * p.yards, p.item, p.location}) == 0)
        db::execute(QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity, SpokenFor, OnOrder) "
                                   "VALUES (?, ?, ?, 0, 0)"),
                    {p.item, p.location, sign * p.yards});
}

// Each row becomes its values joined by '|', for example "3|Main|120.5".
QStringList rows(const QString& sql)
{
    QStringList out;
    db::Query q(sql);
    q.exec();
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i).toString();
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

// Every figure the rebuild writes, as stored now.
QStringList storedFigures()
{
    // Figures are rounded and ordered so that two calls over the same data give equal lists;
    // ItemLocation rows with zero Quantity and zero OnOrder are left out.
    return rows(QStringLiteral("SELECT Item, Location, ROUND(Quantity, 2), ROUND(OnOrder, 2) FROM ItemLocation "
                               "WHERE Quantity <> 0 OR OnOrder <> 0 ORDER BY Item, Location"))
           + rows(QStringLiteral("SELECT PO, ItemNumber, ROUND(Received, 3) FROM PurchaseOrderItems ORDER BY PO, ItemNumber"));
}

QString rollsAndReceipts()
{
    // Rolls' places are joined in with a zero quantity so a place that has on-hand rolls but no
    // ItemLocation row is still checked; roll-less items are skipped, and gaps up to 0.005 yards
    // are allowed.
    const QStringList stock = rows(QStringLiteral(
        "SELECT s.Item, s.Location FROM (SELECT Item, Location, Quantity FROM ItemLocation UNION ALL "
        "SELECT ItemID, Location, 0 FROM RollSN WHERE Received <> 0 AND Shipped = 0 AND Deleted = 0) s "
        "INNER JOIN Item ON Item.ID = s.Item WHERE COALESCE(Item.NonRoll, 0) = 0 GROUP BY s.Item, s.Location "
        "HAVING ABS(COALESCE(SUM(s.Quantity), 0) - COALESCE((SELECT SUM(r.Yards) FROM RollSN r WHERE r.ItemID = s.Item "
        "AND r.Location = s.Location AND r.Received <> 0 AND r.Shipped = 0 AND r.Deleted = 0), 0)) > 0.005"));
    if (!stock.isEmpty())
        return QStringLiteral("on hand is not the rolls' yards at (item|location): ") + stock.join(QStringLiteral(", "));
    // Each line's Received must match the sum of its receipt history to within 0.0005.
    const QStringList lines = rows(QStringLiteral(
        "SELECT l.PO, l.ItemNumber FROM PurchaseOrderItems l WHERE ABS(COALESCE(l.Received, 0) - (SELECT "
        "COALESCE(SUM(h.Received), 0) FROM PurchaseOrderReceiptHistory h WHERE h.PO = l.PO "
        "AND h.ItemNumber = l.ItemNumber)) > 0.0005"));
    if (!lines.isEmpty())
        return QStringLiteral("received yards are not the receipts' at (po|line): ") + lines.join(QStringLiteral(", "));
    return {};
}

} // namespace

void changeRoll(qint64 roll, const QString& column, const QVariant& value)
{
    // Only these names may be used, because the column name is placed into the SQL text itself.
    static const QStringList kColumns{QStringLiteral("Shipped"), QStringLiteral("Deleted"), QStringLiteral("Yards"),
                                      QStringLiteral("Location"), QStringLiteral("ItemID")};
    if (!kColumns.contains(column))
        qFatal("changeRoll: no such roll column");
    // The place is read before the update so its yards can be taken off; a 40-yard roll moved from
    // Main to North gives Main -40 and North +40, and setting Shipped to 1 only takes the 40 off.
    const RollPlace before = rollPlace(roll);
    db::execute(QStringLiteral("UPDATE RollSN SET %1 = ?, RowVersion = RowVersion + 1 WHERE ID = ?").arg(column),
                {value, roll});
    post(before, -1);
    post(rollPlace(roll), 1);
}

QString stockAgainstRolls()
{
    // Checked before the rebuild too, so a mismatch already in the data is reported as such and
    // not blamed on the rebuild.
    if (const QString before = rollsAndReceipts(); !before.isEmpty())
        return QStringLiteral("before the rebuild, ") + before;
    const QStringList figures = storedFigures();
    RecomputeInventoryNumbers();
    if (const QString after = rollsAndReceipts(); !after.isEmpty())
        return QStringLiteral("after the rebuild, ") + after;
    const QStringList rebuilt = storedFigures();
    if (rebuilt != figures)
        return QStringLiteral("the rebuild changed the figures from %1 to %2")
            .arg(figures.join(QStringLiteral("; ")), rebuilt.join(QStringLiteral("; ")));
    return {};
}

} // namespace fixture
