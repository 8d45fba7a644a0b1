#include "OrderBrowse.h"

#include "CustomerBalance.h"
#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "SqlLike.h"
#include "Values.h"

#include <QHash>

#include <limits>
#include <memory>

namespace order_browse {

namespace {

std::optional<qint64> wholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || t.contains(QLatin1Char('+')) || t.contains(QLatin1Char('-')))
        return std::nullopt;
    return n;
}

GridCell dateCell(const QVariant& v)
{
    return db::isNull(v) ? GridCell() : GridCell::date(db::toDate(v));
}

QString flagText(const QVariant& v)
{
    if (db::isNull(v))
        return {};
    return db::flag(v) ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QStringList statusWords()
{
    return {QStringLiteral("Open"), QStringLiteral("Partially Shipped"), QStringLiteral("Fully Shipped"),
            QStringLiteral("Partially Paid"), QStringLiteral("Paid"), QStringLiteral("Void")};
}

SalesReps activeSalesReps()
{
    SalesReps reps;
    db::Query r(QStringLiteral("SELECT Name, ID FROM [User] WHERE Type = 'Sales Rep' "
                               "AND (Inactive <> 1 OR Inactive IS NULL) ORDER BY Name"));
    r.exec();
    while (r.next()) {
        reps.names << db::text(r.value(0));
        reps.ids << db::numberText(r.value(1));
    }
    return reps;
}

QStringList headings(bool showPaid)
{
    QStringList h{QStringLiteral("Order Number"), QStringLiteral("Customer"),   QStringLiteral("Order Date"),
                  QStringLiteral("Ship Date"),    QStringLiteral("Req. Ship Date"), QStringLiteral("Ship Method"),
                  QStringLiteral("Status"),       QStringLiteral("Total")};
    if (showPaid)
        h << QStringLiteral("Amount Paid");
    h << QStringLiteral("Memo") << QStringLiteral("Ship To") << QStringLiteral("Ship To Phone")
      << QStringLiteral("Ship To Fax") << QStringLiteral("Date Added") << QStringLiteral("OrderID")
      << QStringLiteral("Pict Ticket Printed");
    return h;
}

int idColumn(bool showPaid)
{
    return showPaid ? 14 : 13;
}

Outcome check(const OrderSearch& s)
{
    if (!s.id.trimmed().isEmpty() && !wholeNumber(s.id))
        return Outcome::refused(kBadId, kBadIdTitle, Prompter::Icon::None, QStringLiteral("txtID"));
    return {};
}

QDate lowerBound(const OrderSearch& s)
{
    const QDate access = ParseShortDate(gAccessDate);
    if (!s.byOrderDate)
        return access;
    if (access.isValid() && (!s.start.isValid() || s.start < access))
        return access;
    return s.start;
}

QString query(const OrderSearch& s, QVariantList* values)
{
    // An order's paid amount is every payment applied to its invoices; an empty part counts as 0, and an
    // order without payments has none.
    QString sql = QStringLiteral("SELECT Orders.OrderNumber, Orders.Customer, Orders.OrderDate, Orders.ShipDate, "
                                 "Orders.RequestedShipDate, Orders.ShipMethod, Orders.Status, Orders.Total, "
                                 "Orders.Memo, Orders.ShipTo, Orders.ShipToAddress1, Orders.ShipToAddress2, "
                                 "Orders.ShipToCity, Orders.ShipToState, Orders.ShipToZip, Orders.ShipToPhone, "
                                 "Orders.ShipToFax, Orders.DateAdded, Orders.ID, Orders.PickTicketPrinted, "
                                 "Orders.Flagged, Customer.CreditLimit, Customer.Zone");
    if (s.showPaid)
        sql += QStringLiteral(", (SELECT SUM(COALESCE(Payments.Amount, 0) + COALESCE(Payments.Adjustment, 0)) "
                              "FROM Payments INNER JOIN Invoice ON Payments.Invoice = Invoice.ID "
                              "WHERE Invoice.OrderID = Orders.ID) AS Paid");
    sql += QStringLiteral(" FROM Orders LEFT JOIN Customer ON Orders.Customer = Customer.Name");
    QStringList where;
    auto add = [&](const QString& condition, const QVariant& value) {
        where << condition;
        *values << value;
    };
    if (!s.customer.isEmpty())
        add(QStringLiteral("Orders.Customer = ?"), s.customer);
    if (!s.statuses.isEmpty()) {
        QStringList marks;
        for (const QString& st : s.statuses) {
            marks << QStringLiteral("?");
            *values << st;
        }
        where << QStringLiteral("Orders.Status IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    const QDate from = lowerBound(s);
    // The access date alone passes nearly every order: the orders are read in table order, not through the
    // date index.
    if (from.isValid())
        add((s.byOrderDate ? QStringLiteral("Orders.OrderDate") : db::dialect().unindexed(QStringLiteral("Orders.OrderDate")))
                + QStringLiteral(" >= ?"),
            from);
    if (s.byOrderDate)
        add(QStringLiteral("Orders.OrderDate <= ?"), s.end);
    if (s.pickTicketNotPrinted)
        where << QStringLiteral("Orders.PickTicketPrinted = 0");
    if (!s.orderNumber.isEmpty())
        add(QStringLiteral("Orders.OrderNumber LIKE ? ESCAPE '!'"), LikeContains(s.orderNumber));
    if (!s.zone.isEmpty())
        add(QStringLiteral("Customer.Zone = ?"), s.zone);
    if (!s.state.isEmpty())
        add(QStringLiteral("Customer.Shipstate = ?"), s.state);
    if (s.salesRepId)
        add(QStringLiteral("Orders.SalesRep = ?"), *s.salesRepId);
    if (!s.location.isEmpty())
        add(QStringLiteral("Orders.Location = ?"), s.location);
    if (!s.orderType.isEmpty())
        add(QStringLiteral("Orders.OrderType = ?"), s.orderType);
    if (!s.id.trimmed().isEmpty()) {
        // IDs are 32-bit: a larger number finds nothing.
        const qint64 n = wholeNumber(s.id).value_or(-1);
        add(QStringLiteral("Orders.ID = ?"), n > std::numeric_limits<qint32>::max() ? qint64(-1) : n);
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY Orders.Customer, Orders.OrderNumber, Orders.ID");
    return sql;
}

QString cleaned(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
    return t.trimmed();
}

QString shipToCell(const QStringList& parts)
{
    static const QStringList separators{QStringLiteral(", "), QStringLiteral(", "), QStringLiteral(", "),
                                        QStringLiteral(", "), QStringLiteral(" "), QString()};
    // Made in one piece: a search writes this cell for every order it finds.
    const qsizetype n = std::min(separators.size(), parts.size());
    qsizetype size = 0;
    for (qsizetype i = 0; i < n; ++i)
        size += parts[i].size() + separators[i].size();
    QString cell;
    cell.reserve(size);
    for (qsizetype i = 0; i < n; ++i) {
        if (parts[i].isEmpty())
            continue;
        cell += cleaned(parts[i]);
        cell += separators[i];
    }
    return cell;
}

QColor rowColour(bool flagged, Money pastDue, std::optional<Money> creditLimit, Money balance)
{
    QColor colour;
    if (flagged)
        colour = kPink;
    if (pastDue > Money::fromCents(1))
        colour = kYellow;
    if (creditLimit) {
        if (*creditLimit < Money())
            colour = kRed;
        else if (*creditLimit > Money() && *creditLimit <= balance)
            colour = kYellow;
    }
    return colour;
}

CustomerFigures defaultFigures()
{
    return {[](const QString& c) { return GetCustomerPastDue(c); },
            [](const QString& c) { return GetCustomerBalance(c); }};
}

namespace {

// Every customer's past due and balance as GetCustomerBalance and GetCustomerPastDue sum them: each invoice's
// total less what its payments applied, the past due only of invoices due on or before the cut-off. Made
// from the rows of kEveryInvoice, on the program's connection or beside it (see db::ReadAside): it touches
// nothing but its own figures.
const QString kEveryInvoice = QStringLiteral(
    "SELECT Invoice.Customer, Invoice.DueDate, Invoice.Total AS Billed, Applied.Paid "
    "FROM Invoice LEFT JOIN (SELECT Payments.Invoice, SUM(COALESCE(Payments.Amount, 0) "
    "+ COALESCE(Payments.Adjustment, 0)) AS Paid FROM Payments GROUP BY Payments.Invoice) "
    "Applied ON Applied.Invoice = Invoice.ID");

class FiguresTally {
public:
    // Customer names compare as the engine compares them: SQL Server ignores case and trailing blanks.
    FiguresTally()
        : loose_(db::engine() == db::Engine::SqlServer), cutoff_(QDate::currentDate().addDays(-gPastDueDays)),
          owed_(std::make_shared<QHash<QString, Owed>>())
    {
    }
    template <typename Row>
    void add(const Row& q)
    {
        const Money amount = Money::fromVariant(q.value(2)) - Money::fromVariant(q.value(3));
        Owed& o = (*owed_)[key(loose_, db::text(q.value(0)))];
        o.balance += amount;
        const QVariant due = q.value(1);
        if (!db::isNull(due) && db::toDate(due) <= cutoff_)
            o.pastDue += amount;
    }
    CustomerFigures figures() const
    {
        return {[owed = owed_, loose = loose_](const QString& c) { return owed->value(key(loose, c.trimmed())).pastDue; },
                [owed = owed_, loose = loose_](const QString& c) { return owed->value(key(loose, c.trimmed())).balance; }};
    }

private:
    struct Owed {
        Money pastDue;
        Money balance;
    };
    static QString key(bool loose, const QString& name)
    {
        if (!loose)
            return name;
        QString k = name.toCaseFolded();
        while (k.endsWith(QLatin1Char(' ')))
            k.chop(1);
        return k;
    }

    bool loose_;
    QDate cutoff_;
    std::shared_ptr<QHash<QString, Owed>> owed_;
};

} // namespace

CustomerFigures everyCustomersFigures()
{
    FiguresTally tally;
    db::Query q(kEveryInvoice);
    q.exec();
    while (q.next())
        tally.add(q);
    return tally.figures();
}

namespace {

std::vector<OrderRow> read(const OrderSearch& s, const CustomerFigures& given, int limit);

} // namespace

std::vector<OrderRow> rows(const OrderSearch& s)
{
    return read(s, {}, 0);
}

std::vector<OrderRow> rows(const OrderSearch& s, const CustomerFigures& given)
{
    return read(s, given, 0);
}

std::vector<OrderRow> firstRows(const OrderSearch& s, int count)
{
    // A screenful names few customers: their own look-ups beat a pass over every invoice.
    return read(s, defaultFigures(), count);
}

namespace {

constexpr int kColumnsShared = 6;

// The search's rows, all of them or the first `limit`.
std::vector<OrderRow> read(const OrderSearch& s, const CustomerFigures& given, int limit)
{
    QVariantList values;
    const QString sql = query(s, &values);
    db::Query q(limit > 0 ? db::dialect().firstRows(sql, limit) : sql);
    for (const QVariant& v : values)
        q.bind(v);
    q.exec();
    // Every row is read before the customers' figures are looked up: a statement run while a result is still
    // being fetched would discard the rest of it on some engines (PostgreSQL fetches row by row).
    struct Pending {
        QString customer;
        bool flagged = false;
        std::optional<Money> creditLimit;
    };
    std::vector<OrderRow> out;
    std::vector<Pending> pending;
    // The rows come by customer: a text equal to the row before's shares its storage, so that a search of
    // many rows keeps (and later frees) one copy of each customer's name, ship method, status and phone
    // numbers; the ship-to cell is made again only when one of its parts changes.
    QString previous[kColumnsShared];
    const auto shared = [&previous](int slot, QString text) {
        if (text != previous[slot])
            previous[slot] = std::move(text);
        return previous[slot];
    };
    QStringList shipToParts(6); // name, address 1 and 2, city, state, zip of the row before, and its cell
    QString shipTo;
    // Once the rows name more customers than their own look-ups suit, every customer's figures are read
    // beside the rest of the rows, on a connection of their own where one can be had.
    const bool lookUp = !given.pastDue || !given.balance;
    int customers = 0;
    FiguresTally asideTally;
    std::optional<db::ReadAside> aside;
    while (q.next()) {
        // Dates and numbers stay such until the grid shows them.
        OrderRow row;
        GridRow& c = row.cells;
        c.reserve(s.showPaid ? 16 : 15);
        c.emplace_back(db::text(q.value(0)));
        if (QString customer = db::text(q.value(1)); customers == 0 || customer != previous[0]) {
            previous[0] = std::move(customer);
            if (++customers == kFiguresOneByOne + 1 && lookUp && limit == 0)
                aside.emplace(kEveryInvoice, QVariantList(), [&asideTally](const QSqlQuery& r) { asideTally.add(r); });
        }
        c.emplace_back(previous[0]);
        c.push_back(dateCell(q.value(2)));
        c.emplace_back(shared(1, db::text(q.value(3))));
        c.push_back(dateCell(q.value(4)));
        c.emplace_back(shared(2, db::text(q.value(5))));
        c.emplace_back(shared(3, db::text(q.value(6))));
        c.push_back(db::numberCell(q.value(7)));
        if (s.showPaid)
            c.push_back(db::numberCell(q.value(23)));
        c.emplace_back(db::text(q.value(8)));
        bool sameShipTo = !shipTo.isNull();
        for (int k = 0; k < 6; ++k) {
            QString part = db::text(q.value(9 + k));
            if (part != shipToParts[k]) {
                shipToParts[k] = std::move(part);
                sameShipTo = false;
            }
        }
        if (!sameShipTo)
            shipTo = shipToCell(shipToParts);
        c.emplace_back(shipTo);
        c.emplace_back(shared(4, cleaned(db::text(q.value(15)))));
        c.emplace_back(shared(5, cleaned(db::text(q.value(16)))));
        c.push_back(dateCell(q.value(17)));
        c.push_back(db::numberCell(q.value(18)));
        c.emplace_back(flagText(q.value(19)));
        const QVariant limit = q.value(21);
        pending.push_back({previous[0], db::flag(q.value(20)),
                           db::isNull(limit) ? std::nullopt : std::optional<Money>(db::money(limit))});
        out.push_back(std::move(row));
    }
    CustomerFigures figures = given;
    if (lookUp) {
        if (customers <= kFiguresOneByOne)
            figures = defaultFigures();
        else if (aside && aside->finished())
            figures = asideTally.figures();
        else
            figures = everyCustomersFigures();
    }
    // The rows come sorted by customer: each customer's figures are looked up once, for its run of rows.
    bool haveCustomer = false;
    QString lastCustomer;
    Money pastDue, balance;
    for (size_t i = 0; i < out.size(); ++i) {
        const Pending& p = pending[i];
        if (!haveCustomer || p.customer != lastCustomer) {
            pastDue = figures.pastDue(p.customer);
            balance = figures.balance(p.customer);
            lastCustomer = p.customer;
            haveCustomer = true;
        }
        out[i].colour = rowColour(p.flagged, pastDue, p.creditLimit, balance);
    }
    return out;
}

} // namespace

QStringList lineHeadings()
{
    return {QStringLiteral("Item #"),      QStringLiteral("Item"),        QStringLiteral("Part No."),
            QStringLiteral("Description"), QStringLiteral("Category"),    QStringLiteral("Quantity"),
            QStringLiteral("Shipped"),     QStringLiteral("Price Each"),  QStringLiteral("Price Ext."),
            QStringLiteral("Weight Each"), QStringLiteral("Weight Ext."), QStringLiteral("Promise Date"),
            QStringLiteral("Status")};
}

bool lineShort(double quantity, double shipped, double onHand, double spokenFor)
{
    const double open = quantity - shipped;
    return open != 0 && open > onHand - (spokenFor - open);
}

std::vector<LineRow> lines(qint64 orderId)
{
    db::Query q(QStringLiteral(
                    "SELECT OrderItems.ItemNumber, Item.Name, Item.VendorPartNumber, OrderItems.ItemDescription, "
                    "OrderItems.Category, OrderItems.Quantity, OrderItems.Shipped, OrderItems.PriceEach, "
                    "OrderItems.PriceExt, OrderItems.WeightEach, OrderItems.WeightExt, OrderItems.PromiseDate, "
                    "OrderItems.ItemStatus, ItemLocation.Quantity, ItemLocation.SpokenFor "
                    "FROM ((OrderItems LEFT JOIN Item ON OrderItems.Item = Item.ID) "
                    "LEFT JOIN Orders ON OrderItems.OrderID = Orders.ID) "
                    "LEFT JOIN ItemLocation ON Orders.Location = ItemLocation.Location "
                    "AND OrderItems.Item = ItemLocation.Item "
                    "WHERE OrderItems.OrderID = ? ORDER BY OrderItems.ItemNumber"),
                {orderId});
    q.exec();
    std::vector<LineRow> out;
    while (q.next()) {
        LineRow row;
        for (int i = 0; i <= 12; ++i) {
            const QVariant v = q.value(i);
            if (i == 11)
                row.cells << dateCell(v).text();
            else if (i == 0 || (i >= 5 && i <= 10))
                row.cells << db::numberText(v);
            else
                row.cells << db::text(v);
        }
        row.isShort = lineShort(db::number(q.value(5)), db::number(q.value(6)), db::number(q.value(13)),
                                db::number(q.value(14)));
        out.push_back(std::move(row));
    }
    return out;
}

QString currentStatus(qint64 orderId)
{
    return db::text(db::scalar(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {orderId}));
}

bool canShip(const QString& status)
{
    return status == QLatin1String("Open") || status == QLatin1String("Partially Shipped");
}

std::optional<qint64> orderKey(const QString& cell)
{
    return wholeNumber(cell);
}

} // namespace order_browse
