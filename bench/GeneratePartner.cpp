/*
 * Seeds a generated database with the partner exchange's data and builds the daily order file that
 * the import reads. generatePartner() works in one transaction. It adds the warehouse and the
 * customer, takes over or adds the fallback item, stamps costs and part numbers, and gives every
 * item a stock row. It then appends the partner's order history after the highest existing order
 * ID. partnerOrderFile() runs no SQL, so its codes match the stored part numbers only when it gets
 * the same item count.
 */
#include "GeneratePartner.h"

#include "BenchDatabase.h"
#include "Db.h"

#include <QList>

#include <algorithm>

namespace bench {

namespace {

// The partner's fixed names, as the import writes and reads them.
const QString kPartner = QStringLiteral("OSTREL CONTRACT");
const QString kPartnerWarehouse = QStringLiteral("KVL - MS");
constexpr int kPartnerCustomerId = 645;
constexpr qint64 kUnknownItem = 3833;

// The partner's code of item `item` (1-based): a style and a width, "CV0001.60".
QByteArray partnerCode(qint64 item)
{
    // Widths cycle through 45, 60, 75 and 90 by item modulo 4: item 1 gives "CV0001.60" and item 4
    // gives "CV0004.45". Items above 9999 take more than four digits.
    return QStringLiteral("CV%1.%2").arg(item, 4, 10, QLatin1Char('0')).arg(45 + (item % 4) * 15).toLatin1();
}

} // namespace

void generatePartner(const Volume& v)
{
    db::Transaction tx;
    // The existence checks allow the location and customer rows to be there already; the bulk
    // inserts below have no such check.
    if (!db::exists(QStringLiteral("SELECT ID FROM Location WHERE Name = ?"), {kPartnerWarehouse}))
        db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES (?, 0)"), {kPartnerWarehouse});
    if (!db::exists(QStringLiteral("SELECT ID FROM Customer WHERE Name = ?"), {kPartner}))
        db::execute(QStringLiteral("INSERT INTO Customer (Name, City, State, Inactive) VALUES (?, 'Dalton', 'GA', 0)"), {kPartner});

    // The item for codes that name no item: the generated item of that ID takes its name, or it is added.
    if (db::exists(QStringLiteral("SELECT ID FROM Item WHERE ID = ?"), {kUnknownItem}))
        db::execute(QStringLiteral("UPDATE Item SET Name = 'Ostrel Item Not Found', Category = 'OTHER' WHERE ID = ?"),
                    {kUnknownItem});
    else
        db::execute(QStringLiteral("INSERT INTO Item (ID, Name, Category, Inactive) VALUES (?, 'Ostrel Item Not Found', "
                                   "'OTHER', 0)"),
                    {kUnknownItem});

    // Item costs and categories the import copies onto its lines.
    db::execute(QStringLiteral("UPDATE Item SET Category = 'Fabric', LandedCost = 1 + (ID % 300) / 100.0, "
                               "VendorPartNumber = 'VP-' || ID WHERE ID <> ?"),
                {kUnknownItem});

    // The partner's part numbers on every item, and four other customers' on a quarter of the items each.
    bulkInsert(QStringLiteral("ItemCustomerPartNumber"),
               {"ItemID", "CustomerID", "CustomerPartNumber1", "CustomerPartNumber2", "CustomerPartNumber3"}, v.items * 2,
               [&](qint64 k, QVariantList& out) {
                   // Rows 0 to items-1 carry the partner's codes and rows items to 2×items-1 carry
                   // the other customers' codes, both walking items 1 to items in order.
                   const qint64 item = k % v.items + 1;
                   if (k < v.items) {
                       const QStringList code = QString::fromLatin1(partnerCode(item)).split('.');
                       out << item << kPartnerCustomerId << code[0] << code[1] << QString();
                   } else {
                       // Customer IDs 1 to 4 go by item modulo 4, so each customer takes a quarter
                       // of the items: item 5 goes to customer 2 as "C2-5".
                       const qint64 customer = 1 + item % 4;
                       out << item << customer << QStringLiteral("C%1-%2").arg(customer).arg(item) << QStringLiteral("STD")
                           << QString();
                   }
               });

    // A stock row at the partner's warehouse for every item.
    bulkInsert(QStringLiteral("ItemLocation"), {"Item", "Location", "Quantity", "SpokenFor", "OnOrder"}, v.items,
               [&](qint64 i, QVariantList& out) { out << i + 1 << kPartnerWarehouse << 2000 + (i % 50) * 40 << 0 << 0; });

    // Ten years of the partner's imported orders: one in twenty of the generated orders' count, numbered
    // from 300000, five lines each, most of them paid.
    const qint64 partnerOrders = std::max<qint64>(1, v.orders / 20);
    // New IDs continue past any existing order, so the date update and the lines below can find
    // these orders by ID alone.
    const qint64 firstId = db::scalar(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM Orders")).toLongLong();
    bulkInsert(QStringLiteral("Orders"), {"ID", "OrderNumber", "Customer", "BillTo", "ShipFrom", "Location", "Status",
                                          "OrderDate", "Terms", "SalesRep", "EnteredBy", "OrderType", "Total"},
               partnerOrders, [&](qint64 i, QVariantList& out) {
                   // When i modulo 10 is zero the order is Open, one in ten; the lines below
                   // repeat the same test on k / 5, so only Paid orders show shipped quantities.
                   out << firstId + i << QString::number(300000 + i) << kPartner << kPartner << kPartner
                       << kPartnerWarehouse << QString::fromLatin1(i % 10 == 0 ? "Open" : "Paid")
                       << QStringLiteral("2014-01-01") << QStringLiteral("Net 60") << 138 << QStringLiteral("OstrelImport")
                       << QStringLiteral("REGULAR") << 0.0;
               });
    // Spreads the orders evenly over 3652 days by their offset from firstId, in integer
    // arithmetic: with 10000 orders, offset 5000 gets 5000 × 3652 / 10000 = 1826 days.
    db::execute(QStringLiteral("UPDATE Orders SET OrderDate = date('2014-01-01', '+' || ((ID - ?) * 3652 / ?) || ' days') "
                               "WHERE ID >= ?"),
                {firstId, partnerOrders, firstId});
    bulkInsert(QStringLiteral("OrderItems"), {"OrderID", "ItemNumber", "Item", "ItemName", "Quantity", "Shipped", "PriceEach",
                                               "PriceExt", "ItemDescription", "ItemStatus"},
               partnerOrders * 5, [&](qint64 k, QVariantList& out) {
                   // Multiplying by 7919 scatters the items across orders instead of walking them
                   // in order; with 5000 items, k = 1 gives item 1 + 7919 % 5000 = 2920.
                   const qint64 item = 1 + (k * 7919) % v.items;
                   const double qty = 10 + static_cast<double>(k % 40) * 5;
                   const bool paid = (k / 5) % 10 != 0;
                   out << firstId + k / 5 << static_cast<int>(k % 5) + 1 << item
                       << QStringLiteral("Item %1").arg(item, 5, 10, QLatin1Char('0')) << qty << (paid ? qty : 0.0) << 2.5
                       << qty * 2.5 << QString::fromLatin1(partnerCode(item)) << QStringLiteral("CONFIRMED-IN STOCK");
               });
    tx.commit();
}

QByteArray partnerOrderFile(const Volume& v, qint64 firstNumber, int orders, int linesPerOrder)
{
    // The caption row names all 35 columns, with empty captions for the unused ones; each data row
    // is built with the same count of cells.
    QByteArray out = "PO_NUMBER,LINE,,,,,SHIP_TO,ADDR1,ADDR2,CITY,STATE,ZIP,,BILL_ADDR1,BILL_ADDR2,BILL_CITY,BILL_STATE,"
                     "BILL_ZIP,DESCRIPTION,,ITEM,,QTY,,PRICE,,NOTE1,,,,,,,,NOTE2\r\n";
    for (int o = 0; o < orders; ++o)
        for (int l = 1; l <= linesPerOrder; ++l) {
            // k starts at 1 because l does, so k = 100, 200 and so on get the unknown code below,
            // one line in a hundred.
            const qint64 k = static_cast<qint64>(o) * linesPerOrder + l;
            const qint64 item = 1 + (k * 104729 + firstNumber) % v.items;
            QList<QByteArray> cells(35);
            cells[0] = QByteArray::number(firstNumber + o);
            cells[1] = QByteArray::number(l);
            if (l == 1) {
                // The quotes keep the comma inside the store name from splitting the cell.
                cells[6] = "\"Store " + QByteArray::number(o % 700) + ", Floor Covering\"";
                cells[7] = QByteArray::number(100 + o % 900) + " Main St";
                cells[9] = "Springfield";
                cells[10] = "MA";
                cells[11] = o % 3 == 0 ? "1104" : "30720";
                cells[13] = "PO Box 100";
                cells[15] = "Dalton";
                cells[16] = "GA";
                cells[17] = "30720";
                cells[26] = "Deliver weekdays";
                cells[34] = "Call ahead";
            }
            cells[18] = "Roll*Goods*" + QByteArray::number(item);
            // Unknown codes look like "ZZ100.99", which partnerCode() never produces because its
            // codes always begin with "CV".
            cells[20] = k % 100 == 0 ? "ZZ" + QByteArray::number(k) + ".99" : partnerCode(item);
            cells[22] = QByteArray::number(10 + k % 40 * 5);
            cells[24] = k % 2 ? "2.5" : "3.75";
            out += cells.join(',') + "\r\n";
        }
    return out;
}

} // namespace bench
