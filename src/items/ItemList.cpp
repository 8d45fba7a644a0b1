/*
 * Builds the text rows of the item list and of one item's stock-by-location grid from the Item and
 * ItemLocation tables. rows() picks its filter from the vendor and inactive options, then formats
 * the money columns, the weight and the counts of each row. stock() turns each location row into
 * cells and adds up the four figure columns into a Total row laid out like the data rows.
 */
#include "ItemList.h"

#include "Db.h"
#include "Helpers.h"
#include "Values.h"

namespace items {

namespace {

QString formatted(const QVariant& v, const QString& pattern)
{
    // A null value shows as an empty cell rather than as a formatted zero.
    if (db::isNull(v))
        return {};
    return FormatNumber(db::numberText(v).toDouble(), pattern);
}

} // namespace

QStringList ItemList::headings()
{
    return {QStringLiteral("ID"), QStringLiteral("Item"), QStringLiteral("Description"), QStringLiteral("Status"),
            QStringLiteral("Category"), QStringLiteral("Vendor"), QStringLiteral("Vendor Part No."),
            QStringLiteral("Factory Cost"), QStringLiteral("Landed Cost"), QStringLiteral("FOB Price"),
            QStringLiteral("Warehouse Price"), QStringLiteral("Weight"), QStringLiteral("Yards Per Roll"),
            QStringLiteral("Reorder Point")};
}

std::vector<ItemListRow> ItemList::rows(const std::optional<QString>& vendor, bool showInactives)
{
    QString sql = QStringLiteral("SELECT * FROM Item");
    // A vendor filter always hides inactive items, whatever showInactives says.
    if (vendor)
        sql += QStringLiteral(" WHERE Vendor = ? AND Inactive <> 1 ORDER BY Name");
    else if (!showInactives)
        sql += QStringLiteral(" WHERE Inactive <> 1 ORDER BY Name");
    else
        sql += QStringLiteral(" ORDER BY Name");
    db::Query q(sql);
    if (vendor)
        q.bind(*vendor);
    q.exec();
    const QString money = QStringLiteral("$#,##0.00");
    std::vector<ItemListRow> out;
    while (q.next()) {
        ItemListRow r;
        // A null Inactive counts as active, so the Status cell reads "Active".
        r.inactive = !db::isNull(q.value("Inactive")) && q.value("Inactive").toInt() != 0;
        r.cells = QStringList{
            db::text(q.value("ID")),
            db::text(q.value("Name")),
            db::text(q.value("Description")),
            r.inactive ? QStringLiteral("Inactive") : QStringLiteral("Active"),
            db::text(q.value("Category")),
            db::text(q.value("Vendor")),
            db::text(q.value("VendorPartNumber")),
            formatted(q.value("FactoryCost"), money),
            formatted(q.value("LandedCost"), money),
            formatted(q.value("FOBPrice"), money),
            formatted(q.value("WarehousePrice"), money),
            formatted(q.value("Weight"), QStringLiteral("#,##0.##")),
            db::numberText(q.value("YardsPerRoll")),
            db::numberText(q.value("ReorderPoint")),
        };
        out.push_back(std::move(r));
    }
    return out;
}

QStringList ItemList::stockHeadings()
{
    return {QStringLiteral("Location"), QStringLiteral("Quantity"), QStringLiteral("Spoken For"),
            QStringLiteral("Avail."), QStringLiteral("On Order")};
}

double ItemList::available(const QString& quantity, const QString& spokenFor)
{
    return ValueOrZero(quantity) - ValueOrZero(spokenFor);
}

StockTable ItemList::stock(int itemId)
{
    StockTable t;
    db::Query q(QStringLiteral("SELECT * FROM ItemLocation WHERE Item = ?"), {itemId});
    q.exec();
    // Running sums of Quantity, Spoken For, Avail. and On Order, in the grid's column order after
    // Location.
    double sums[4] = {0, 0, 0, 0};
    while (q.next()) {
        const QString quantity = db::numberText(q.value("Quantity"));
        const QString spokenFor = db::numberText(q.value("SpokenFor"));
        const QString onOrder = db::numberText(q.value("OnOrder"));
        // For example, quantity 10 and spoken-for 4 give 6; an empty quantity with spoken-for 4
        // gives -4.
        const double avail = available(quantity, spokenFor);
        sums[0] += ValueOrZero(quantity);
        sums[1] += ValueOrZero(spokenFor);
        sums[2] += avail;
        sums[3] += ValueOrZero(onOrder);
        t.rows.push_back({db::text(q.value("Location")), quantity, spokenFor, db::numberText(avail), onOrder});
    }
    // The "Total" label fills the Location column, so with the four sums appended the row has five
    // cells like each data row.
    t.total = QStringList{QStringLiteral("Total")};
    for (double s : sums)
        t.total << FormatNumber(s, QStringLiteral("0"));
    return t;
}

} // namespace items
