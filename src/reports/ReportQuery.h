#pragma once
// The query of a report, built from fixed text and conditions whose values are always bound parameters.
//
//   report::Sql q("SELECT ... FROM (Invoice LEFT JOIN Orders ON Invoice.OrderID = Orders.ID)");
//   q.equalsUnlessAll("Invoice.Customer", customer, sentinel::kAllCustomers)
//    .in("Customer.CustomerType", types, WhenEmpty::NoFilter)
//    .dateFrom("Invoice.InvoiceDate", start).dateTo("Invoice.InvoiceDate", end)
//    .tail("ORDER BY Invoice.ID");
//
// Conditions are joined by AND after one WHERE, in the order they are added; the tail (GROUP BY, ORDER BY)
// follows them.

#include "ReportError.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace report {

class RowSet;

// The "all" entries of the pick lists: a filter equal to one of them (exactly, case included) adds no
// condition. Any other text, the same words in lower case included, is a name.
namespace sentinel {
inline const QString kAllCustomers = QStringLiteral("**All Customers**");
inline const QString kAllLocations = QStringLiteral("**All Locations**");
inline const QString kAllItems = QStringLiteral("**All Items**");
inline const QString kAllTypes = QStringLiteral("**All Types**");
inline const QString kAllVendors = QStringLiteral("**All Vendors**");
inline const QString kAllVendors3 = QStringLiteral("***All Vendors***");  // a different list's entry
inline const QString kAllSalesReps = QStringLiteral("**All Sales Reps**");
inline const QString kAllStates = QStringLiteral("**All States**");
inline const QString kAllCategories = QStringLiteral("**All Categories**");
} // namespace sentinel

// Whether a filter value is its list's "all" entry.
bool isAll(const QString& value, const QString& sentinel);

// What an empty multi-selection means for a report: no filter at all, or no rows.
enum class WhenEmpty { NoFilter, NoRows };

class Sql {
public:
    explicit Sql(const QString& select = {});
    // A select text that carries `?` marks of its own (a sub-query's dates, a join's search), with their
    // values; they are bound before the values of the conditions.
    Sql(const QString& select, const QVariantList& selectValues);

    // A condition of the program's own text, with its values for its `?` marks.
    Sql& where(const QString& condition, const QVariantList& values = {});
    Sql& equals(const QString& column, const QVariant& value);
    // `column = value`, unless the value is the list's "all" entry.
    Sql& equalsUnlessAll(const QString& column, const QString& value, const QString& sentinel);
    // `column IN (?, ?, ...)` over the chosen entries.
    Sql& in(const QString& column, const QStringList& values, WhenEmpty whenEmpty);
    Sql& in(const QString& column, const QList<qint64>& values, WhenEmpty whenEmpty);
    // `column LIKE '%' + part + '%'`; an empty part matches every value that is not NULL.
    Sql& contains(const QString& column, const QString& part);
    // `column >= date` / `column <= date`; the date text in the screens' short format. Throws ReportError
    // when the text is no date.
    Sql& dateFrom(const QString& column, const QString& dateText);
    Sql& dateTo(const QString& column, const QString& dateText);
    // GROUP BY / ORDER BY, after the conditions.
    Sql& tail(const QString& text);

    QString text() const;
    const QVariantList& values() const { return values_; }

    // Runs the query and reads all its rows. Throws db::DbError.
    RowSet fetch() const;

private:
    QString select_;
    QStringList conditions_;
    QString tail_;
    QVariantList values_;
};

// Where a report floors its start date: a start date earlier than the user's access date (gAccessDate) is
// replaced, in place, by the access date, before it is used in the query or in any header text. Returns
// whether it was replaced.
bool floorToAccessDate(QString& startDate);

// The navigators' period on `column`: with `byDate`, from `start` (the access date when that is later or
// `start` is empty) to `end`; without, from the access date on (no condition when the user has none).
void navigatorPeriod(Sql& q, const QString& column, bool byDate, const QDate& start, const QDate& end);

} // namespace report
