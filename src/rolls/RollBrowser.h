#pragma once
// The roll browser's search: the filters its fields make, the query they build (every value bound), and
// the rows of its grid.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace rolls {

// The columns of the roll grid, in the order of RollBrowser::headings(). SN carries the roll number that
// every operation on grid rows reads.
struct RollColumn {
    enum : int { SN, Item, Description, Category, Yards, Received, Shipped, WhseLocation, ReceiverNumber, POLine,
                 Printed, Count };
};

// The search filters; an empty text filters nothing.
struct RollSearch {
    bool onlyWithQty = true;  // chkHasQty: yards above zero
    int itemId = 0;           // 0: any item
    QString category;         // applies only when byCategory
    bool byCategory = false;
    QString location;
    QString receiverNumber;
    QString po;               // read as a number (not a number searches for 0)
    bool shipped = false;     // chkShipped; a shipment ID forces it
    QString warehouseLocation; // contained text
    QString shipmentId;       // read as a number
    QString rollNumber;       // "SN Search:", read as a number
};

struct RollLists {
    QStringList itemNames; // active items by name
    QList<int> itemIds;    // parallel to itemNames
    QStringList categories;
    QStringList locations; // every location, active or not
};

// What picking an item puts into the roll fields.
struct ItemDefaults {
    QString description;
    QString category;
    QString yardsPerRoll;
};

class RollBrowser {
public:
    static QStringList headings();
    static RollLists lists();
    // The rolls the filters find, not deleted, by item name, warehouse location and roll number; one row of
    // texts per roll (flags as "1"/"0"). When asked, `versions` receives each listed roll's RollSN.RowVersion
    // by roll number: what the mass operations compare with the roll as stored when they run.
    static std::vector<QStringList> rows(const RollSearch& search, QHash<qint64, qint64>* versions = nullptr);
    // The item of that name; nothing when there is none.
    static std::optional<ItemDefaults> itemDefaults(const QString& itemName);
    // The query and its values (the benchmark runs it bare).
    static QString query(const RollSearch& search, QVariantList* values);
};

} // namespace rolls
