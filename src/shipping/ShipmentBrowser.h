#pragma once
// The shipment browser's rules: the search its fields make (every value bound; texts typed into the
// "contains" boxes are matched as text, % and _ included), the rows of its two grids, and the test that
// several shipments can go on one bill of lading.

#include "Outcome.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace shipping {

namespace browse {
inline const QString kTitle = QStringLiteral("Shipment Navigator");
inline const QString kCustomerMismatch = QStringLiteral("All selected shipments must have the same Customer.");
inline const QString kCustomerMismatchTitle = QStringLiteral("Customers Do Not Match");
inline const QString kFreightMismatch = QStringLiteral("All selected shipments must have the same Freight Terms.");
inline const QString kFreightMismatchTitle = QStringLiteral("Freight Terms Do Not Match");
inline const QString kShipToMismatch = QStringLiteral("All selected shipments must have the same Ship To");
inline const QString kShipToMismatchTitle = QStringLiteral("Ship To Does Not Match");
inline const QString kNoResults = QStringLiteral("There are no results to print.");
inline const QString kNoResultsTitle = QStringLiteral("No Results");
inline const QString kNoSelection = QStringLiteral("You must select a Shipment.");
inline const QString kNoSelectionTitle = QStringLiteral("Invalid Selection");
inline const QString kNotWholeNumber = QStringLiteral("The %1 must be a whole number.");
inline const QString kNotWholeNumberTitle = QStringLiteral("Invalid Entry");
} // namespace browse

// The shipments grid, in the order of headings(). Actions find their columns by heading, so a column the
// user has moved is still found.
struct ShipmentColumn {
    enum : int { Customer, OrderNumber, ShipmentID, ShipDate, OrderID, FreightTerms, ShipTo, TrackNumber, InvoiceID,
                 Invoiced, Count };
};
// The line-items grid.
struct ShipmentLineColumn {
    enum : int { ItemNumber, QtyOrdered, QtyShipped, Item, Description, PriceEach, PriceExt, Roll, PO, WeightEach,
                 WeightExt, Count };
};

// The search fields; an empty text adds no condition.
struct ShipmentSearch {
    QString customer;
    QString orderNumber; // contained
    QString orderId;     // a whole number
    QString shipmentId;  // a whole number
    QString trackingNo;  // contained
    QString vendorPo;    // contained in a shipped roll's PO number
    QString pattern;     // contained in a shipped line's item name
    bool byShipDate = false;
    QDate start;
    QDate end;
};

// One shipment chosen for a bill of lading, as its grid row shows it.
struct BolShipment {
    QString customer;
    QString freightTerms;
    QString shipTo;
    QString shipmentId;
};

class ShipmentBrowser {
public:
    static QStringList headings();
    static QStringList lineHeadings();
    static QStringList customers();

    // Refuses a shipment ID or order ID that is not a whole number (naming the box).
    static Outcome check(const ShipmentSearch& search);
    // The lower bound of the ship dates: the start date (checked box) or nothing, raised to the user's access
    // date when earlier.
    static QDate lowerBound(const ShipmentSearch& search);
    // The search's query and its values (the benchmark runs it bare).
    static QString query(const ShipmentSearch& search, QVariantList* values);
    // The shipments the search finds, one row of texts per shipment and invoice, by customer and order number.
    static std::vector<QStringList> rows(const ShipmentSearch& search);
    // The lines of a shipment: one row per roll detail row of each shipped line (one for a line without).
    static std::vector<QStringList> lines(qint64 shipmentId);

    // The shipments of one bill of lading, in the order given: refused when their customers, freight terms
    // or ship-to addresses differ (in that order of precedence); else their IDs joined by ",".
    static Outcome billOfLading(const std::vector<BolShipment>& chosen, QString* keys);

};

} // namespace shipping
