#pragma once
// The stock reports: what needs attention at a location (inventory and order status), the stock now and as of
// a past date, the reorder list, the item continuity listings and their summary, and the item sales summary.
// Each previews in the viewer window and returns whether it was shown (false when it failed or was refused;
// the user has been told why).
//
// Filters: a name equal to its list's "all" entry (report::sentinel) adds no condition; dates are texts in the
// screens' short format; lists of locations, items and customers are bound, one value each.

#include "ReportFrame.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the inventory and order status report is asked for.
struct InventoryStatusOptions {
    QString location;
    int average1 = 4;        // week counts of the three sales periods of the first sub-report
    int average2 = 8;
    int average3 = 12;
    bool zeroQuantity = false;  // "Show Zero Quantity Items": the items with 60 yards or fewer that sold
    int reorderWeeks = 8;    // the reorder period (rule c and the EightWeekSales column)
    QString vendor;          // a vendor name, or "***All Vendors***"
    bool showAll = false;    // every item, no attention rules
    bool includeInactives = false;
    QString startDate;       // the order dates counted in QTYOrderedForDateRange, both included
    QString endDate;
    bool omitNonRoll = false;
};

// The items that need attention at one location, with their sales periods (sub-report 1) and their open
// purchase order lines for the location (sub-report 2).
bool ShowInventoryAndOrderStatusReport(const InventoryStatusOptions& options);

// Each item's reserved, on-hand and on-order yards summed over the locations, with its rolls in stock there.
bool ShowAvailableInventoryReport(const QStringList& locations, bool showZero, bool orderByName, bool activeOnly);
// Each stock row of the locations with its on-hand yards as they stood at the end of the as-of day.
bool ShowAvailableInventoryAsOfReport(const QStringList& locations, bool showZero, bool orderByName, bool activeOnly,
                                      const QString& asOfDate);
// Every item with its reorder point and its figures at one location.
bool ShowReorderReport(const QString& location);

// The continuity periods still running at a date (their end text read as the screens read dates), by
// customer or by item. The location is accepted and not used.
bool ShowItemContinuityByCustomerReport(const QString& item, const QString& category, const QString& customer,
                                        const QString& location, bool includeInactive, const QString& runningAt);
bool ShowItemContinuityByItemReport(const QString& item, const QString& category, const QString& customer,
                                    const QString& location, bool includeInactive, const QString& runningAt);
// The number of periods per active item running at the fixed cut-off 8/27/2015.
bool ShowItemContinuitySummaryReport();
// The chosen items' yards shipped from the location to the chosen customers in a period, beside their stock
// figures there now.
bool ShowItemSalesSummaryReport(const QList<qint64>& items, const QStringList& customers, const QString& location,
                                const QString& startDate, const QString& endDate);

// The requests the procedures run, for the tests and the benchmark. A list that is empty or a date that is
// no date throws report::ReportError.
namespace inventoryreports {
report::Request inventoryAndOrderStatus(const InventoryStatusOptions& options, const QDate& today);
report::Request availableInventory(const QStringList& locations, bool showZero, bool orderByName, bool activeOnly);
report::Request availableInventoryAsOf(const QStringList& locations, bool showZero, bool orderByName, bool activeOnly,
                                       const QString& asOfDate);
report::Request reorder(const QString& location);
report::Request itemContinuity(bool byItem, const QString& item, const QString& category, const QString& customer,
                               bool includeInactive, const QString& runningAt);
report::Request itemContinuitySummary();
report::Request itemSalesSummary(const QList<qint64>& items, const QStringList& customers, const QString& location,
                                 const QString& startDate, const QString& endDate);

// The day the continuity summary counts periods at.
inline const QDate kContinuitySummaryCutOff{2015, 8, 27};
} // namespace inventoryreports
