#pragma once
// Small builders of stock rows for the stock report tests: items, stock figures, sales orders, purchase orders,
// receipts, shipments, journal rows and rolls, each one statement.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace stockfixture {

inline const QString kMain = QStringLiteral("Main Warehouse");
inline const QString kEast = QStringLiteral("East Dock");

// The locations Main Warehouse, East Dock and Old Annex (inactive), vendors Loomworks and Millhouse.
void addReferenceRows();

struct ItemSpec {
    QString name;
    QString description = {};
    QString vendor = QStringLiteral("Loomworks");
    bool inactive = false;
    bool nonRoll = false;
    QString category = QStringLiteral("Twill");
};
qint64 addItem(const ItemSpec& spec);
void setStock(qint64 item, const QString& location, double quantity, double spokenFor = 0, double onOrder = 0);

struct Line {
    qint64 item;
    double quantity;
    double shipped = 0;
};
// A sales order at a location with its lines (line numbers from 1); returns its ID.
qint64 addOrder(const QDate& orderDate, const QString& location, const QString& status, const QList<Line>& lines,
                const QDate& requestedShipDate = {}, const QString& customer = QStringLiteral("Acme Fabrics"));
// A shipment of an order's lines (line number, item, yards); returns its ID.
qint64 addShipment(qint64 order, const QString& location, const QDate& shipDate, const QList<std::tuple<int, qint64, double>>& lines,
                   const QString& customer = QStringLiteral("Acme Fabrics"));
// A purchase order for a location with one line; returns its number.
qint64 addPurchaseOrder(const QString& location, const QString& status, qint64 item, double quantity, double received,
                        const QDate& poDate = QDate(2024, 4, 1));
void addReceipt(qint64 po, qint64 item, double received, const QDate& date);
void addJournal(qint64 item, const QString& location, double adjQty, const QDate& date, const QVariant& notes);
void addRoll(qint64 item, const QString& location, double yards, bool received, bool shipped, bool deleted);

} // namespace stockfixture
