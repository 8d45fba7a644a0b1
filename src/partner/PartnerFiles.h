#pragma once
// The two files the partner receives: its available inventory per part number and the status of its orders.
// Both are written with every field quoted and CRLF line ends.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace report {
class RowSet;
}

namespace partner {

inline constexpr int kPartnerCustomerId = 645;

// One row of the availability query: a customer part-number row with one open purchase order line of its
// item at the location (or none).
struct AvailSource {
    int itemId = 0;
    QString part1, part2, part3;
    double qtyAvail = 0;      // on hand less reserved at "KVL - MS", at least 0
    double inProduction = 0;  // the line's ordered less received
    QDate dueDate2;           // null without a line
    double addSpokenFor = 0;  // on hand less reserved when that is negative, else 0
};

// One row of the work table `tmpOstrelAvailInv`.
struct AvailRow {
    int itemId = 0;
    QString part1, part2, part3;
    QString uom = QStringLiteral("YARD");
    QString runLotNumber;
    double qtyAvail = 0;
    double inProduction = 0;
    QDate dueDate2;
    bool operator==(const AvailRow&) const = default;
};

// The walk over the source rows in their order (part numbers, then due date): a part's stock goes on its
// first row; yards reserved beyond the stock are taken from its purchase order lines, earliest first; a
// carry left at the end of a part is dropped. Rows whose two figures both round to 0 are left out.
std::vector<AvailRow> carryWalk(const std::vector<AvailSource>& source);

// Computes the availability of the customer's part numbers (for the partner: first and second part number
// both given), stock at "KVL - MS", purchase orders shipping to `location`; refills the work table and
// returns this run's rows (another workstation's run does not mix into them).
std::vector<AvailRow> computeAvailability(int customerId, const QString& location, bool partnerFile);

// The available-inventory file: the nine columns in the work table's order, no caption row, figures with 2
// decimals, dates mm/dd/yyyy.
QByteArray availInventoryCsv(const std::vector<AvailRow>& rows);

// The order-status rows: the caption row first, then one row per partner order line and shipment of it, for
// lines still to ship on "Open" orders and for line shipments made `today`, ordered by order and line
// number as texts; equal rows once.
std::vector<QStringList> orderStatusRows(const QDate& today);
QByteArray orderStatusCsv(const std::vector<QStringList>& rows);
// The order-status rows as the report takes them: the twelve columns, all texts; the caption row heads the
// report's columns and is not one of its rows.
report::RowSet orderStatusSet(const std::vector<QStringList>& rows);
// The rows of the order-status report, read as `orderStatusRows` reads them, with the report's
// field-definition file OstrelOrderStatus.ttx written from them first. A file that cannot be written stops
// nothing: the report is previewed or sent all the same.
std::vector<QStringList> readOrderStatus(const QDate& today);

// "dd-mmm-yyyy" with English month names, whatever the workstation's language: 05-Jan-2009.
QString fileDay(const QDate& day);
QString orderFileName(const QDate& day);   // Ostrel_to_vendor_05-Jan-2009.csv
QString statusFileName(const QDate& day);  // Vendor_to_ostrel_05-Jan-2009.csv
inline const QString kAvailFileName = QStringLiteral("ostrel_available_inventory.csv");

} // namespace partner
