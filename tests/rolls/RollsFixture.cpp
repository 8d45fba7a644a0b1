/*
 * Sets up and reads back the database rows used by the roll tests. addStandardRows adds the
 * vendor, two categories, two locations and the items Xena and Yarrow, which addRoll and
 * addPurchaseOrder look up by item name. shipRoll marks a roll shipped and takes its yards off the
 * matching ItemLocation quantity; onHand, rebuiltOnHand and journal read the stored totals and the
 * adjustments back for comparison. Printed labels are captured either in numbered files chosen by
 * useFilePrinter or by LoopbackPrinter, whose background thread keeps the bytes of each loopback
 * TCP connection as one job.
 */
#include "RollsFixture.h"

#include "Db.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "TestDb.h"
#include "Values.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fixture {

void addStandardRows()
{
    testdb::loginAs(QStringLiteral("ann"));
    db::execute(QStringLiteral("INSERT INTO Vendor (Name) VALUES ('Acme Mills')"));
    db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES ('Fabric')"));
    db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES ('Trim')"));
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES (?, 0)"), {kMain});
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES (?, 0)"), {kNorth});
    // Xena rolls hold 150 yards each and Yarrow rolls 60.
    addItem(QStringLiteral("Xena"), 150);
    addItem(QStringLiteral("Yarrow"), 60);
}

int addItem(const QString& name, double yardsPerRoll, bool inactive)
{
    // The description is the name plus " 60in", the same text addRoll gives its rolls, so a roll's
    // description matches its item's.
    return static_cast<int>(db::insert(
        QStringLiteral("INSERT INTO Item (Name, Category, Vendor, VendorPartNumber, Description, YardsPerRoll, "
                       "Inactive, NonRoll, NonInventory, Discontinued) VALUES (?, 'Fabric', 'Acme Mills', ?, ?, ?, ?, "
                       "0, 0, 0)"),
        {name, QStringLiteral("VP-") + name, name + QStringLiteral(" 60in"), yardsPerRoll, inactive ? 1 : 0}));
}

int itemId(const QString& name)
{
    return db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name}).toInt();
}

qint64 addRoll(const RollSpec& r)
{
    // Inserts a roll under receiver R1 with no purchase order, printed by ann, and returns its new
    // ID. The item ID is found from the item name.
    return db::insert(QStringLiteral("INSERT INTO RollSN (ItemID, ItemName, Description, CategoryName, Yards, "
                                     "ReceiverNumber, POID, PORow, Location, WarehouseLocation, Received, Shipped, "
                                     "Deleted, PrintedBy) VALUES (?, ?, ?, 'Fabric', ?, 'R1', 0, 0, ?, ?, ?, ?, ?, 'ann')"),
                      {itemId(r.item), r.item, r.item + QStringLiteral(" 60in"), r.yards, r.location, r.warehouse,
                       r.received ? 1 : 0, r.shipped ? 1 : 0, r.deleted ? 1 : 0});
}

QList<rolls::ListedRoll> listed(const QList<qint64>& ids)
{
    QList<rolls::ListedRoll> out;
    // Each ID is paired with its RowVersion as read now. A later change to the row, such as
    // shipRoll incrementing RowVersion, leaves the pair stale.
    for (const qint64 id : ids)
        out << rolls::ListedRoll{id, db::integer(db::scalar(QStringLiteral("SELECT RowVersion FROM RollSN WHERE ID = ?"), {id}))};
    return out;
}

void shipRoll(qint64 id, qint64 shipment)
{
    db::Query q(QStringLiteral("SELECT ItemID, Location, Yards FROM RollSN WHERE ID = ?"), {id});
    q.exec();
    QVERIFY(q.next());
    // The roll is reordered as yards, item, location to match the placeholders of the ItemLocation
    // update below.
    const QVariantList roll{q.value(2), q.value(0), q.value(1)};
    db::execute(QStringLiteral("UPDATE RollSN SET Shipped = 1, ShipmentID = ?, ShipDate = ?, RowVersion = RowVersion + 1 "
                               "WHERE ID = ?"),
                {shipment, QDate::currentDate(), id});
    // The yards come off the roll's own location. Shipping a 150-yard roll from a location holding
    // 300 leaves 150 there.
    db::execute(QStringLiteral("UPDATE ItemLocation SET Quantity = Quantity - ? WHERE Item = ? AND Location = ?"), roll);
}

int shippedAndDeleted()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped = 1 AND Deleted = 1"));
}

qint64 addPurchaseOrder(const QList<QPair<QString, double>>& lines, const QString& location)
{
    const qint64 po = db::insert(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status, PODate, ShipToLocation) "
                                                "VALUES ('Acme Mills', 'Open', ?, ?)"),
                                 {QDate::currentDate(), location}, QStringLiteral("PO"));
    // The lines are numbered from 1 in the given order, at a price of 2.25 and a weight of 0.5
    // each, with nothing received.
    int n = 0;
    for (const auto& [item, qty] : lines)
        db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item, ItemName, Quantity, Received, "
                                   "PriceEach, WeightEach) VALUES (?, ?, ?, ?, ?, 0, 2.25, 0.5)"),
                    {po, ++n, itemId(item), item, qty});
    return po;
}

QString useFilePrinter()
{
    // The folder and the counter are static, so they live until the process ends. Each call names
    // a new file, labels1.zpl, then labels2.zpl, and so on.
    static QTemporaryDir dir;
    static int n = 0;
    const QString path = dir.filePath(QStringLiteral("labels%1.zpl").arg(++n));
    gLabelPrinterName = QStringLiteral("file:") + path;
    return path;
}

QByteArray printed(const QString& path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened, as when nothing has been printed to it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int labelCount(const QByteArray& jobs)
{
    // Each ZPL label begins with "^XA", so the count of that text is the number of labels.
    return static_cast<int>(jobs.count("^XA"));
}

QMap<QString, double> onHand()
{
    QMap<QString, double> m;
    db::Query q(QStringLiteral("SELECT Item.Name, ItemLocation.Location, ItemLocation.Quantity FROM ItemLocation "
                               "JOIN Item ON Item.ID = ItemLocation.Item ORDER BY Item.Name, ItemLocation.Location"));
    q.exec();
    while (q.next()) {
        const double v = db::number(q.value(2));
        // Zero quantities are left out, so maps compare equal whether a zero row exists or not.
        if (v != 0)
            m.insert(db::text(q.value(0)) + QLatin1Char('@') + db::text(q.value(1)), v);
    }
    return m;
}

QMap<QString, double> rebuiltOnHand()
{
    // Recomputes the totals and reads them back. Comparing this with onHand taken beforehand shows
    // whether the stored quantities match a rebuild.
    RecomputeInventoryNumbers();
    return onHand();
}

QStringList journal()
{
    QStringList out;
    db::Query q(QStringLiteral("SELECT Notes, AdjQty, Location FROM Adjustments ORDER BY ID"));
    q.exec();
    while (q.next())
        out << db::text(q.value(0)) + QLatin1Char('=') + db::numberText(q.value(1)) + QLatin1Char('@')
                   + db::text(q.value(2));
    return out;
}

LoopbackPrinter::LoopbackPrinter()
{
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The address is zero-initialised, so its port is 0 and the system picks a free port, which
    // getsockname then reads back.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // The thread starts last, after fd_ and port_ are set.
    thread_ = std::thread([this] { serve(); });
}

LoopbackPrinter::~LoopbackPrinter()
{
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    // Shutting down the listening socket makes the blocked accept fail, so serve returns and this
    // join can finish.
    thread_.join();
}

QList<QByteArray> LoopbackPrinter::jobs()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy taken under the lock, so the serving thread can keep adding jobs.
    return jobs_;
}

void LoopbackPrinter::serve()
{
    for (;;) {
        const int c = ::accept(fd_, nullptr, nullptr);
        // accept fails once the destructor has shut the socket down, which ends the loop.
        if (c < 0)
            return;
        QByteArray job;
        char buf[4096];
        ssize_t n;
        // The loop reads until the sender closes its side, so one connection gives exactly one
        // job.
        while ((n = ::recv(c, buf, sizeof buf, 0)) > 0)
            job.append(buf, n);
        ::close(c);
        // The lock is held only while the finished job is appended.
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_ << job;
    }
}

QString value(const QString& sql, std::initializer_list<QVariant> params)
{
    db::Query q(sql, params);
    q.exec();
    // Returns the first column of the first row as text, or an empty string when there is no row.
    return q.next() ? db::text(q.value(0)) : QString();
}

int count(const QString& sql, std::initializer_list<QVariant> params)
{
    return db::scalar(sql, params).toInt();
}

} // namespace fixture
