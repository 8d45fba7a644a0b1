#pragma once
// A customer's retained prices: per item a warehouse price (lines of sale type "Regular") and an FOB price
// (every other sale type), kept in CustomerPriceHistory by the customer's name. The screen works on the
// whole list and saves it back as a whole.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class PriceHistory {
public:
    // One line of the list, as the screen's grid shows it. Prices are plain number text, empty for none.
    struct Line {
        QString itemId;
        QString name;        // empty when the item no longer exists
        QString description;
        QString customerWarehousePrice;
        QString customerFOBPrice;
        QString itemWarehousePrice;
        QString itemFOBPrice;
        QDateTime modified;
    };

    // The customers whose prices are retained (active ones), and the active items, in name order.
    static QStringList customers();
    static QStringList items();

    // The customer's stored lines in item-name order. A line whose item no longer exists keeps its item ID
    // and shows no name, so that it is neither lost nor in the way when the list is saved again.
    static std::vector<Line> load(const QString& customer);

    // A new line for the item of that name: the customer's prices start as the item's own; nothing when
    // there is no such item.
    static std::optional<Line> newLine(const QString& itemName);

    // Replaces all of the customer's lines by these (throws db::DbError; nothing changes then). Every line
    // gets `modified` as its time of change. A price text that is empty is stored as empty.
    static void save(const QString& customer, const std::vector<Line>& lines, const QDateTime& modified);
};
