#pragma once
// The sales order browser's rules: the search its filters make (every value bound; a typed order number is
// matched as text, % and _ included), the rows of the orders grid with their warning colours, the lines of
// one order with the stock warning, and the status a shipment is judged by.

#include "GridCell.h"
#include "Money.h"
#include "Outcome.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

namespace order_browse {

inline const QString kTitle = QStringLiteral("Sales Order Navigator");
inline const QString kBadId = QStringLiteral("The Order ID must be a whole number.");
inline const QString kBadIdTitle = QStringLiteral("Invalid Entry");
inline const QString kInactiveCustomer = QStringLiteral("This customer is set to InActive Status.");
inline const QString kInactiveCustomerTitle = QStringLiteral("Inactive Customer");
inline const QString kOrderClosed =
    QStringLiteral("No shipments can be made for this order.  This order has either been closed or voided.");
inline const QString kOrderClosedTitle = QStringLiteral("Order Closed");
inline const QString kNoResults = QStringLiteral("There are no search results to print.");
inline const QString kNoResultsTitle = QStringLiteral("No Results");

// The warning colours of the grids.
inline const QColor kPink = QColor(0xFF, 0xC0, 0xC0);   // a flagged order; a line its location cannot cover
inline const QColor kYellow = QColor(0xFF, 0xFF, 0x00); // past due, or at or over a positive credit limit
inline const QColor kRed = QColor(0xFF, 0x00, 0x00);    // a negative credit limit

// The six order status words, in list order.
QStringList statusWords();

// The active sales reps of the sales rep filters (of orders and of requisitions), by name: their names and,
// index for index, their IDs.
struct SalesReps {
    QStringList names;
    QStringList ids;
};
SalesReps activeSalesReps();

// The filters as the user set them; an empty text or list adds no condition.
struct OrderSearch {
    QString customer;
    QStringList statuses;
    bool byOrderDate = false;
    QDate start;
    QDate end;
    bool pickTicketNotPrinted = false;
    QString orderNumber; // contained
    QString zone;
    QString state;
    std::optional<qint64> salesRepId;
    QString location;
    QString orderType;
    QString id; // a whole number
    bool showPaid = false;
};

// The orders grid's headings, with or without "Amount Paid".
QStringList headings(bool showPaid);
// The column of "OrderID" (13, or 14 with the paid column).
int idColumn(bool showPaid);
constexpr int kStatusColumn = 6;
constexpr int kOrderNumberColumn = 0;

// Refuses an order ID that is not a whole number.
Outcome check(const OrderSearch& search);
// The lower bound of the order dates: the start date (box checked) or the access date, whichever is later.
QDate lowerBound(const OrderSearch& search);
// The search's query and its values (the benchmark runs it bare).
QString query(const OrderSearch& search, QVariantList* values);

// A text as the grid shows it on one line: line breaks and tabs removed, blanks trimmed.
QString cleaned(const QString& text);
// The "Ship To" cell from name, address 1, address 2, city, state and zip.
QString shipToCell(const QStringList& parts);

// The row colour of an order: flag, then past due, then credit limit; a later rule wins. An invalid colour
// means none. creditLimit is empty when the order's customer has no row.
QColor rowColour(bool flagged, Money pastDue, std::optional<Money> creditLimit, Money balance);

struct OrderRow {
    GridRow cells;
    QColor colour;
};
// The customer figures a search looks up (past due, balance), replaceable by tests to count the look-ups.
struct CustomerFigures {
    std::function<Money(const QString&)> pastDue;
    std::function<Money(const QString&)> balance;
};
// Each customer's figures looked up on their own (GetCustomerPastDue, GetCustomerBalance).
CustomerFigures defaultFigures();
// The same figures for every customer at once, from one pass over the invoices; for a search that finds the
// orders of many customers.
CustomerFigures everyCustomersFigures();
// The orders the search finds, one row per order, sorted by customer and order number, coloured. Without
// figures given, a search that finds more than kFiguresOneByOne customers reads every customer's at once.
std::vector<OrderRow> rows(const OrderSearch& search);
std::vector<OrderRow> rows(const OrderSearch& search, const CustomerFigures& figures);
constexpr int kFiguresOneByOne = 20;
// The first `count` rows of the same search (fewer when it finds fewer): a long search shows them at once.
std::vector<OrderRow> firstRows(const OrderSearch& search, int count);
constexpr int kFirstScreen = 100;

// The lines grid.
QStringList lineHeadings();
// Whether a line's open quantity is more than its location can still give it (fully shipped never).
bool lineShort(double quantity, double shipped, double onHand, double spokenFor);
struct LineRow {
    QStringList cells;
    bool isShort = false;
};
std::vector<LineRow> lines(qint64 orderId);

// The status the database holds for the order now (empty when the order is gone), and whether it can ship.
QString currentStatus(qint64 orderId);
bool canShip(const QString& status);

// An order ID cell as a number; empty for a cell that is not one.
std::optional<qint64> orderKey(const QString& cell);

} // namespace order_browse
