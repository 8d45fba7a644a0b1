#pragma once
// Small fixtures of the roll tests: items kept in rolls, two locations, rolls written straight into RollSN,
// a purchase order with lines, a file label printer, and the stock figures next to what the inventory
// rebuild makes of them.

#include "RollMassUpdate.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <mutex>
#include <thread>

namespace fixture {

inline const QString kMain = QStringLiteral("Main");
inline const QString kNorth = QStringLiteral("North");

// Vendor "Acme Mills"; category "Fabric"; roll items "Xena" (150 yards a roll) and "Yarrow"; locations
// Main and North; user "ann" logged in as Admin.
void addStandardRows();
int itemId(const QString& name);
int addItem(const QString& name, double yardsPerRoll = 0, bool inactive = false);

struct RollSpec {
    QString item;
    double yards = 0;
    QString location = kMain;
    bool received = true;
    bool shipped = false;
    bool deleted = false;
    QString warehouse;
};
qint64 addRoll(const RollSpec& r);

// The rolls with the versions they have now, as the roll browser lists them.
QList<rolls::ListedRoll> listed(const QList<qint64>& ids);
// Books the roll on a shipment as the shipment save does: shipped, its version raised, its yards taken off on
// hand at its item and location.
void shipRoll(qint64 id, qint64 shipment = 77);
// Rolls that are both shipped and deleted: none, whatever ran.
int shippedAndDeleted();

// A purchase order of "Acme Mills" to `location` with the lines (item name, yards ordered), numbered 1..n.
qint64 addPurchaseOrder(const QList<QPair<QString, double>>& lines, const QString& location = kMain);

// A file printer in a fresh temporary file, set as the label printer; returns the file's path.
QString useFilePrinter();
QByteArray printed(const QString& path);
int labelCount(const QByteArray& jobs);

// On hand by "item@location" (roll items only; rows of zero left out).
QMap<QString, double> onHand();
// Runs the rebuild and returns on hand as it made it (the figures then stay rebuilt).
QMap<QString, double> rebuiltOnHand();
// The journal as "notes=amount" texts in entry order.
QStringList journal();

// A raw label printer listening on 127.0.0.1: takes connections until destroyed, one job per connection.
class LoopbackPrinter {
public:
    LoopbackPrinter();
    ~LoopbackPrinter();
    int port() const { return port_; }
    QList<QByteArray> jobs();

private:
    void serve();
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    QList<QByteArray> jobs_;
};

QString value(const QString& sql, std::initializer_list<QVariant> params = {});
int count(const QString& sql, std::initializer_list<QVariant> params = {});

} // namespace fixture
