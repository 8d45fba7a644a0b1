/*
 * Seeds the order entry tests' database and gives helpers that drive order drafts the way the
 * entry window does. addStandardRows writes terms, two customers, two locations, four fabric
 * items, Canvas stock, a kit and a retained price. It must run before the other helpers, because
 * itemId, spokenFor and stockRowExists look items up by name. addLine and changeQty go through
 * chooseItem, quantityChanged and insertLine, so the line rules of order entry apply to every
 * draft. The read-back helpers turn ItemLocation and Adjustments rows into plain numbers and
 * strings that tests compare.
 */
#include "OrdersFixture.h"

#include "Db.h"
#include "Helpers.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderPricing.h"
#include "OrderSave.h"
#include "Rows.h"
#include "TestDb.h"
#include "Values.h"

#include <QTest>

using namespace orders;

namespace ordfix {

namespace {

// Inserts one Fabric item with NonRoll 1, NonInventory 0 and Discontinued 0. VendorPartNumber is
// "VP-" plus the first letter of the name, so Canvas gets "VP-C". Figures are QVariants so kNull
// can leave a column empty.
void addItem(const QString& name, const QVariant& warehouse, const QVariant& landed, const QVariant& fob,
             const QVariant& factory, const QVariant& weight, const QVariant& yardsPerRoll, const QString& description,
             bool inactive = false)
{
    db::execute(QStringLiteral("INSERT INTO Item (Name, Category, VendorPartNumber, Description, Inactive, NonRoll, "
                               "NonInventory, Discontinued, WarehousePrice, LandedCost, FOBPrice, FactoryCost, Weight, "
                               "YardsPerRoll) VALUES (?, 'Fabric', ?, ?, ?, 1, 0, 0, ?, ?, ?, ?, ?, ?)"),
                {name, QStringLiteral("VP-") + name.left(1), description, inactive ? 1 : 0, warehouse, landed, fob,
                 factory, weight, yardsPerRoll});
}

// A null QVariant of double type, bound for Denim's FOB price, factory cost, weight and yards per
// roll.
const QVariant kNull = QVariant(QMetaType(QMetaType::Double));

} // namespace

void addStandardRows()
{
    testdb::loginAs(QStringLiteral("ann"));
    db::execute(QStringLiteral("INSERT INTO Term (Name, DueDays, DiscountDays, Discount) VALUES ('Net 30', 30, 10, 2)"));
    // The main customer has Net 30 terms, discount 5, tax rate 8, credit limit 5000, and full
    // ship-to and bill-to addresses.
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive, RetainItemPrice, Terms, Discounts, TaxRate, ShipTo, "
                               "ShipAddress1, ShipCity, ShipState, ShipZip, BillTo, BillAddress1, BillCity, BillState, "
                               "BillZip, Memo, CreditLimit) VALUES (?, 0, 0, 'Net 30', 5, 8, 'Harbor Plant', '77 Mill Lane', "
                               "'Wilmington', 'NC', '28401', 'Harbor Upholstery', '5 Harbor Way', 'Wilmington', 'NC', "
                               "'28401', 'Dock 3', 5000)"),
                {kCustomer});
    // The retaining customer sets only its name and RetainItemPrice 1; freshOrder turns
    // priceHistory on for this name alone.
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive, RetainItemPrice) VALUES (?, 0, 1)"), {kKeeper});
    fixture::addLocation(kMain);
    fixture::addLocation(kNorth);
    addItem(QStringLiteral("Canvas"), 10, 6, 8, 5, 1, 0, QStringLiteral("Canvas 60in"));
    addItem(QStringLiteral("Twill"), 4, 2, 3, 1.5, 0.5, 100, QStringLiteral("Twill 60in"));
    addItem(QStringLiteral("Denim"), 7, 4, kNull, kNull, kNull, kNull, QString());
    addItem(QStringLiteral("Retired"), 1, 1, 1, 1, 1, 0, QStringLiteral("Gone"), true);
    // Canvas is the only item given a stock row here: 200 at Main, with nothing reserved.
    fixture::addStock(itemId(QStringLiteral("Canvas")), kMain, 200, 0, 0);
    db::execute(QStringLiteral("INSERT INTO Kit (KitName, Status) VALUES (?, 'Active')"), {kKit});
    // The kit holds all four items, including the inactive Retired and Denim without an FOB price,
    // so kit tests meet both cases.
    for (const QString& member : {QStringLiteral("Twill"), QStringLiteral("Canvas"), QStringLiteral("Denim"),
                                  QStringLiteral("Retired")})
        db::execute(QStringLiteral("INSERT INTO KitItems (KitName, ItemID) VALUES (?, ?)"), {kKit, itemId(member)});
    // Canvas's retained warehouse price of 7.25 belongs to the retaining customer only.
    db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, WarehousePrice) VALUES (?, ?, 7.25)"),
                {kKeeper, itemId(QStringLiteral("Canvas"))});
}

int itemId(const QString& name)
{
    // Looks the item up by its name. A name with no row gives a null scalar, which toInt turns
    // into 0.
    return db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name}).toInt();
}

OrderDraft freshOrder(const QString& customer, const QString& location, const QString& salesType)
{
    OrderDraft d = orders::newOrder();
    d.header.customer = customer;
    d.customerTaken = customer;
    // Price history is set only for the retaining customer, as the window does when that customer
    // is chosen.
    d.header.priceHistory = customer == kKeeper;
    d.header.location = location;
    d.header.salesType = salesType;
    d.header.freightTerms = QStringLiteral("Prepay");
    d.header.freight = QStringLiteral("0");
    return d;
}

bool addLine(OrderDraft& d, const QString& item, const QString& qty, const QString& price)
{
    chooseItem(d, item, true);
    d.entry.qty = qty;
    // The default argument {} is a null QString, so the price chooseItem filled in stays in place.
    // A non-null empty string would overwrite it.
    if (!price.isNull())
        d.entry.priceEach = price;
    // Called after both quantity and price are typed, so the entry reflects them before insertLine
    // checks the line.
    quantityChanged(d.entry);
    return insertLine(d);
}

bool changeQty(OrderDraft& d, int index, const QString& qty)
{
    // Loads the 0-based line into the entry, so the insert below writes over that line and does
    // not add a new one.
    selectLine(d, index);
    d.entry.qty = qty;
    quantityChanged(d.entry);
    return insertLine(d);
}

qint64 save(const OrderDraft& d)
{
    const SaveResult r = saveOrder(d);
    // qFail records the failure with the refusal text, but this function still returns the
    // result's orderId to the caller.
    if (!r.outcome.ok)
        QTest::qFail(qPrintable(QStringLiteral("save refused: ") + r.outcome.text), __FILE__, __LINE__);
    return r.orderId;
}

OrderDraft open(qint64 id)
{
    return openOrder(id, false);
}

double spokenFor(const QString& item, const QString& location)
{
    return db::number(db::scalar(QStringLiteral("SELECT SpokenFor FROM ItemLocation WHERE Item = ? AND Location = ?"),
                                 {itemId(item), location}));
}

bool stockRowExists(const QString& item, const QString& location)
{
    return db::exists(QStringLiteral("SELECT 1 FROM ItemLocation WHERE Item = ? AND Location = ?"), {itemId(item), location});
}

QStringList journal()
{
    QStringList out;
    // The LEFT JOIN keeps adjustment rows whose item has no Item row. Ordering by ID lists the
    // rows oldest first.
    db::Query q(QStringLiteral("SELECT Item.Name, Adjustments.Location, Adjustments.AdjAcFor, Adjustments.Notes, "
                               "Adjustments.AdjQty, Adjustments.AdjOrder FROM Adjustments LEFT JOIN Item ON "
                               "Adjustments.Item = Item.ID ORDER BY Adjustments.ID"));
    q.exec();
    while (q.next()) {
        const QString note = db::text(q.value(3));
        // Notes are cut to their last space-separated word, and AdjAcFor is formatted by
        // numberText, giving rows such as "Canvas Main 10 Entry".
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(db::text(q.value(0)), db::text(q.value(1)), orders::numberText(db::number(q.value(2))),
                        note.section(QLatin1Char(' '), -1));
        // Marks rows that also set AdjQty or AdjOrder, so tests can tell a reservation-only row
        // from one that moved other figures.
        if (!db::isNull(q.value(4)) || !db::isNull(q.value(5)))
            out.last() += QStringLiteral(" (other figures written)");
    }
    return out;
}

bool agreesWithRebuild()
{
    return fixture::rebuildKeepsStock();
}

QString value(const QString& sql, std::initializer_list<QVariant> params)
{
    return fixture::value(sql, params);
}

int count(const QString& sql, std::initializer_list<QVariant> params)
{
    return fixture::count(sql, params);
}

} // namespace ordfix
