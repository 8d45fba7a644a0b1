// The partner's order file: fixed values, totals, skipped rows, re-sent files, refused orders, reservations
// as an order save makes them, and a failure mid-file that leaves nothing.

#include "Db.h"
#include "InventoryRebuild.h"
#include "PartnerFixture.h"
#include "PartnerImport.h"
#include "Rows.h"
#include "TestDb.h"

#include <QtTest>

using fixture::count;
using fixture::value;

namespace {
// Only the city reaches the order, as ShipFromCity; the ShipFrom column itself is set to
// partner::kCustomer rather than to this street.
const partner::ShipFrom kShipFrom{QStringLiteral("1 Partner Road"), QStringLiteral("Dalton"), QStringLiteral("GA"),
                                  QStringLiteral("30720")};
// Passed to every import so that OrderDate can be compared exactly; the order date comes from this
// argument, not from the file.
const QDate kToday(2026, 3, 5);

// The column name is spliced into the SQL text with arg while the order number is bound, so
// callers pass only literal column names.
QString orderValue(const QString& orderNumber, const QString& column)
{
    return value(QStringLiteral("SELECT %1 FROM Orders WHERE OrderNumber = ?").arg(column), {orderNumber});
}
// Orders are matched by the partner's order number and lines by ItemNumber. For example,
// lineValue("7001", 2, "PriceExt") reads the extension of 7001's second line.
QString lineValue(const QString& orderNumber, int line, const QString& column)
{
    return value(QStringLiteral("SELECT OrderItems.%1 FROM OrderItems INNER JOIN Orders ON Orders.ID = OrderItems.OrderID "
                                "WHERE Orders.OrderNumber = ? AND OrderItems.ItemNumber = ?")
                     .arg(column),
                 {orderNumber, line});
}
// A row of order 9200 with its line number, quantity and price, and `shipTo` in column 7.
QByteArray orderRow(const QByteArray& line, const QByteArray& qty, const QByteArray& price, const QByteArray& shipTo = "")
{
    // Twenty-five empty cells make indices 0 to 24 exist, so every row has 24 commas and the cells
    // not set below stay blank.
    QList<QByteArray> cells(25);
    cells[0] = "9200";
    cells[1] = line;
    // Index 6 is the seventh column, which is why the control-character reasons name "column 7".
    cells[6] = shipTo;
    // This code finds the Canvas item, so every row built here reserves Canvas.
    cells[20] = "CANV.60";
    cells[22] = qty;
    cells[24] = price;
    // Ends in CR LF like the sample files, so rows can be appended one after another behind a
    // caption line.
    return cells.join(',') + "\r\n";
}
} // namespace

// init runs before each test function, so every slot starts from the same freshly filled database.
class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The reset must come first; addStandardRows then adds the items the imports look up,
        // among them the placeholder item 3833 that missingPlaceholderRefuses deletes.
        testdb::reset();
        partnerfix::addStandardRows();
    }

    void cells_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("cell");
        QTest::newRow("blanks around") << "  Elm St " << "Elm St";
        // Apostrophes are dropped wherever they stand, not only at the start.
        QTest::newRow("apostrophe anywhere") << "O'Brien's" << "OBriens";
        QTest::newRow("leading zero kept") << "01234" << "01234";
        // A leading apostrophe is dropped like any other, and the leading zero behind it stays.
        QTest::newRow("spreadsheet text mark") << "'01234" << "01234";
    }
    void cells()
    {
        QFETCH(QString, field);
        QFETCH(QString, cell);
        QCOMPARE(partner::cellText(field), cell);
    }

    void sampleFile()
    {
        const partner::ImportResult r = partner::importOrders(partnerfix::sample("Ostrel_to_vendor_sample.csv"), kShipFrom, kToday);
        QCOMPARE(r.created, 3); // 7999 comes after the empty row that ends the file
        QCOMPARE(r.skipped, 0);
        QVERIFY(r.refused.empty());
        // Confirms that the row after the empty line was not read as an order.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders WHERE OrderNumber = '7999'")), 0);
        // Fixed values and the first row's header fields.
        QCOMPARE(orderValue("7001", "Customer"), partner::kCustomer);
        // BillTo and ShipFrom do not come from the file; both are set to the fixed customer.
        QCOMPARE(orderValue("7001", "BillTo"), partner::kCustomer);
        QCOMPARE(orderValue("7001", "ShipFrom"), partner::kCustomer);
        QCOMPARE(orderValue("7001", "ShipFromCity"), QStringLiteral("Dalton"));
        QCOMPARE(orderValue("7001", "Terms"), QStringLiteral("Net 60"));
        QCOMPARE(orderValue("7001", "SalesRep"), QStringLiteral("138"));
        QCOMPARE(orderValue("7001", "Location"), partner::kLocation);
        QCOMPARE(orderValue("7001", "Status"), QStringLiteral("Open"));
        QCOMPARE(orderValue("7001", "EnteredBy"), QStringLiteral("OstrelImport"));
        QCOMPARE(orderValue("7001", "OrderType"), QStringLiteral("REGULAR"));
        QCOMPARE(orderValue("7001", "ShipTo"), QStringLiteral("OBrien Interiors"));
        QCOMPARE(orderValue("7001", "ShipToAddress1"), QStringLiteral("12 Elm St"));
        QCOMPARE(orderValue("7001", "ShipToZip"), QStringLiteral("01234")); // four characters get a "0"
        QCOMPARE(orderValue("7001", "BillToZip"), QStringLiteral("2110"));  // the bill-to zip does not
        // A three-character zip is not padded; only four characters get the leading "0".
        QCOMPARE(orderValue("7003", "ShipToZip"), QStringLiteral("123"));
        // The comma inside the name shows that a quoted cell is read as one field.
        QCOMPARE(orderValue("7002", "ShipTo"), QStringLiteral("Acme, Inc."));
        // A line break inside a quoted cell is kept as CR LF.
        QCOMPARE(orderValue("7001", "Memo"), QStringLiteral("Rush\r\nCall first"));
        QCOMPARE(db::toDate(db::scalar(QStringLiteral("SELECT OrderDate FROM Orders WHERE OrderNumber = '7001'"))), kToday);
        // Totals: 10 x 2.5 + 5 x 4 = 45; cost 10 x 3 + 5 x 1.5 = 37.5.
        QCOMPARE(orderValue("7001", "SubTotal").toDouble(), 45.0);
        // Total equals SubTotal, so nothing is added to the sum of the lines.
        QCOMPARE(orderValue("7001", "Total").toDouble(), 45.0);
        QCOMPARE(orderValue("7001", "TotalCost").toDouble(), 37.5);
        // Found items take the item's values.
        QCOMPARE(lineValue("7001", 1, "Item").toInt(), partnerfix::itemId("Canvas"));
        QCOMPARE(lineValue("7001", 1, "ItemName"), QStringLiteral("Canvas"));
        QCOMPARE(lineValue("7001", 1, "VendorPartNumber"), QStringLiteral("VP-Canvas"));
        // ItemDescription keeps the partner's code, not the item's name.
        QCOMPARE(lineValue("7001", 1, "ItemDescription"), QStringLiteral("CANV.60"));
        // 5 x 4 = 20, the second line's part of the 45 above.
        QCOMPARE(lineValue("7001", 2, "PriceExt").toDouble(), 20.0);
        QCOMPARE(lineValue("7001", 1, "ItemStatus"), QStringLiteral("CONFIRMED-IN STOCK"));
        // An unknown code: the placeholder item, the partner's text with "*" as blanks.
        QCOMPARE(lineValue("7002", 1, "Item"), QStringLiteral("3833"));
        QCOMPARE(lineValue("7002", 1, "ItemName"), QStringLiteral("Ostrel Item Not Found"));
        QCOMPARE(lineValue("7002", 1, "Category"), QStringLiteral("OTHER"));
        QCOMPARE(lineValue("7002", 1, "VendorPartNumber"), QStringLiteral("Blue Velvet Roll"));
        // Unknown items cost nothing, so they add nothing to TotalCost.
        QCOMPARE(lineValue("7002", 1, "CostEach").toDouble(), 0.0);
        // "ABC.123.X" looks up ABC and 123 and keeps the whole code; a code without "." finds nothing.
        QCOMPARE(lineValue("7003", 1, "ItemDescription"), QStringLiteral("ABC.123.X"));
        QCOMPARE(lineValue("7003", 1, "Item"), QStringLiteral("3833"));
        QCOMPARE(lineValue("7003", 2, "Item"), QStringLiteral("3833"));
        QCOMPARE(lineValue("7003", 2, "VendorPartNumber"), QStringLiteral("No Dot"));
        // Reservations with their journal rows, as an order save makes them, and as the rebuild computes them.
        QCOMPARE(partnerfix::spokenFor("Canvas"), 10.0);
        QCOMPARE(partnerfix::spokenFor("Twill"), 5.0);
        const QString id = orderValue("7001", "ID");
        // The journal notes carry the order's database ID, not its partner number, with one row
        // for each of 7001's two found lines.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments WHERE Notes = ?"),
                       {QStringLiteral("Order %1 Entry").arg(id)}),
                 2);
        // Rebuilding the figures from the stored orders must give the same numbers that the import
        // wrote directly.
        RecomputeInventoryNumbers();
        QCOMPARE(partnerfix::spokenFor("Canvas"), 10.0);
        QCOMPARE(partnerfix::spokenFor("Twill"), 5.0);
    }

    void reimportCreatesNothing()
    {
        partner::importOrders(partnerfix::sample("Ostrel_to_vendor_sample.csv"), kShipFrom, kToday);
        const int orders = count(QStringLiteral("SELECT COUNT(*) FROM Orders"));
        // The same file a second time skips all three orders by their numbers.
        const partner::ImportResult again = partner::importOrders(partnerfix::sample("Ostrel_to_vendor_sample.csv"), kShipFrom, kToday);
        QCOMPARE(again.created, 0);
        QCOMPARE(again.skipped, 3);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), orders);
        // Skipped orders reserve nothing more, so Canvas stays at 10.
        QCOMPARE(partnerfix::spokenFor("Canvas"), 10.0);
        // A re-sent file with one new order creates that order alone.
        const partner::ImportResult resent = partner::importOrders(partnerfix::sample("Ostrel_to_vendor_resent.csv"), kShipFrom, kToday);
        // The re-sent file holds one order imported before and the new 7004.
        QCOMPARE(resent.created, 1);
        QCOMPARE(resent.skipped, 1);
        QCOMPARE(orderValue("7004", "SubTotal").toDouble(), 20.0);
        // closingMessage begins with the three counts, each on its own line.
        QVERIFY(partner::closingMessage(resent).startsWith(QStringLiteral("Orders created: 1\nOrders skipped (imported before): 1\nOrders refused: 0")));
    }

    void malformedOrdersRefused()
    {
        const partner::ImportResult r = partner::importOrders(partnerfix::sample("Ostrel_to_vendor_malformed.csv"), kShipFrom, kToday);
        QCOMPARE(r.created, 1); // the row before the first "1" is skipped; 8001 imports
        // Each reason names the file row, counting the caption as row 1, and quotes the bad text.
        QCOMPARE(r.refused.size(), size_t(2));
        QCOMPARE(r.refused[0].orderNumber, QStringLiteral("8002"));
        QCOMPARE(r.refused[0].reason, QStringLiteral("row 5: the quantity \"five\" is not a number"));
        QCOMPARE(r.refused[1].reason, QStringLiteral("row 6: the price \"x\" is not a number"));
        // Refused orders write nothing, so 8001 is the only order.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 1);
        QCOMPARE(orderValue("8001", "ShipTo"), QStringLiteral("Good"));
        // Only 8001's quantity of 4 is reserved.
        QCOMPARE(partnerfix::spokenFor("Canvas"), 4.0);
        // The message lists each refusal as its order number, a dash and the reason.
        QVERIFY(partner::closingMessage(r).contains(QStringLiteral("8002 - row 5")));
    }

    // Numbers no column can hold, and control characters, refuse the order as a word would: named by row and
    // field, nothing of the order written, nothing reserved.
    void hostileCellsRefused_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nan quantity") << orderRow("2", "nan", "1") << "row 3: the quantity \"nan\" is not a number";
        QTest::newRow("inf price") << orderRow("2", "1", "inf") << "row 3: the price \"inf\" is not a number";
        QTest::newRow("-infinity price") << orderRow("2", "1", "-infinity") << "row 3: the price \"-infinity\" is not a number";
        // Exponent notation is refused whatever its size, as the 1e2 price below shows.
        QTest::newRow("1e20 quantity") << orderRow("2", "1e20", "1") << "row 3: the quantity \"1e20\" is not a number";
        QTest::newRow("exponent price") << orderRow("2", "1", "1e2") << "row 3: the price \"1e2\" is not a number";
        // Fifteen digits are refused, while largestNumbersImport accepts seven.
        QTest::newRow("15-digit quantity") << orderRow("2", "123456789012345", "1")
                                           << "row 3: the quantity \"123456789012345\" is not a number";
        // 2147483648 is one past 2147483647, which largestNumbersImport accepts as a line number.
        QTest::newRow("line 2^31") << orderRow("2147483648", "1", "1") << "row 3: the line number \"2147483648\" is not a number";
        QTest::newRow("line 2.5") << orderRow("2.5", "1", "1") << "row 3: the line number \"2.5\" is not a number";
        // The inner quotes make "12,50" a single cell, so the comma reaches the number check
        // instead of splitting the row.
        QTest::newRow("comma as decimal mark") << orderRow("2", "\"12,50\"", "1")
                                               << "row 3: the quantity \"12,50\" is not a number";
        // Each factor alone is accepted; 99999999 x 99999999, about 1e16, is refused only as a
        // product.
        QTest::newRow("extension too large") << orderRow("2", "99999999", "99999999")
                                             << "row 3: the quantity \"99999999\" times the price \"99999999\" is too large";
        // Built with an explicit length of 3 and an appended '\0' so that the NUL stays inside the
        // cell instead of ending the literal.
        QTest::newRow("NUL in a cell") << orderRow("2", "1", "1", QByteArray("Elm", 3) + '\0' + "St")
                                       << "row 3: column 7 holds a control character";
        QTest::newRow("escape in a cell") << orderRow("2", "1", "1", "\x1b[2J") << "row 3: column 7 holds a control character";
    }
    void hostileCellsRefused()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, reason);
        const QByteArray file = "caption\r\n" + orderRow("1", "2", "3") + row;
        const partner::ImportResult r = partner::importOrders(file, kShipFrom, kToday);
        // The valid first line is refused with its order, so nothing of 9200 is created.
        QCOMPARE(r.created, 0);
        QCOMPARE(r.refused.size(), size_t(1));
        QCOMPARE(r.refused[0].reason, reason);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM OrderItems")), 0);
        // Even the valid line's quantity of 2 is not reserved.
        QCOMPARE(partnerfix::spokenFor("Canvas"), 0.0);
    }

    // The largest line an order holds still imports, stored as typed.
    void largestNumbersImport()
    {
        // 2147483647 is the largest int, and 9999999.99 x 9999999 is the largest extension these
        // rows use.
        const QByteArray file = "caption\r\n" + orderRow("1", "9999999", "9999999.99") + orderRow("2147483647", "0.5", "2");
        const partner::ImportResult r = partner::importOrders(file, kShipFrom, kToday);
        QCOMPARE(r.created, 1);
        // 9999999 x 9999999.99 = 99999989900000.01; qRound64 absorbs the cents and any floating
        // error.
        QCOMPARE(qRound64(lineValue("9200", 1, "PriceExt").toDouble()), Q_INT64_C(99999989900000));
        // 0.5 shows that a fractional quantity is stored as typed.
        QCOMPARE(lineValue("9200", 2147483647, "Quantity").toDouble(), 0.5);
    }

    void missingPlaceholderRefuses()
    {
        db::execute(QStringLiteral("DELETE FROM Item WHERE ID = 3833"));
        const partner::ImportResult r = partner::importOrders(partnerfix::sample("Ostrel_to_vendor_sample.csv"), kShipFrom, kToday);
        QCOMPARE(r.created, 1); // 7001 needs no unknown item
        // 7002 and 7003 each have an unknown code, and they are refused instead of the whole
        // import failing.
        QCOMPARE(r.refused.size(), size_t(2));
    }

    void failureMidFileLeavesNothing()
    {
        // The hook runs after each order is written, with the count written so far, and throws
        // once the second order is written.
        partner::detail::setAfterOrderHook([](int written) {
            if (written == 2)
                throw db::DbError(QStringLiteral("forced failure"));
        });
        // The database error passes out of importOrders rather than becoming a refusal.
        QVERIFY_THROWS_EXCEPTION(db::DbError, partner::importOrders(partnerfix::sample("Ostrel_to_vendor_sample.csv"), kShipFrom, kToday));
        // Cleared right after the import so that the checks below, and later tests, run without
        // it.
        partner::detail::setAfterOrderHook(nullptr);
        // 7001 was already written when the hook threw, yet it is gone as well: the whole file is
        // rolled back together.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM OrderItems")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), 0);
        QCOMPARE(partnerfix::spokenFor("Canvas"), 0.0);
    }

    void repeatedNumberWithinTheFileIsAnotherOrder()
    {
        const QByteArray file = "caption\r\n9100,1,,,,,,,,,,,,,,,,,,,CANV.60,,1,,1\r\n9100,1,,,,,,,,,,,,,,,,,,,CANV.60,,2,,1\r\n";
        const partner::ImportResult r = partner::importOrders(file, kShipFrom, kToday);
        QCOMPARE(r.created, 2);
        // Re-importing skips both, so two orders with one number are each recognised as imported
        // before.
        QCOMPARE(partner::importOrders(file, kShipFrom, kToday).skipped, 2);
        // Both orders reserve: 1 + 2 = 3.
        QCOMPARE(partnerfix::spokenFor("Canvas"), 3.0);
    }

    void numericCodeInShortestForm()
    {
        // Twill's part numbers for customer 645 are "123" and "45".
        db::execute(QStringLiteral("INSERT INTO ItemCustomerPartNumber (ItemID, CustomerID, CustomerPartNumber1, "
                                   "CustomerPartNumber2, CustomerPartNumber3) VALUES (?, 645, '123', '45', '')"),
                    {partnerfix::itemId("Twill")});
        // 123.4500 read as a number prints as 123.45, so the parts looked up are 123 and 45, which
        // match the row above.
        const QByteArray file = "caption\r\n9001,1,,,,,,,,,,,,,,,,,,,123.4500,,2,,3\r\n";
        QCOMPARE(partner::importOrders(file, kShipFrom, kToday).created, 1);
        QCOMPARE(lineValue("9001", 1, "ItemName"), QStringLiteral("Twill"));
        // The description keeps the code exactly as it appears in the file.
        QCOMPARE(lineValue("9001", 1, "ItemDescription"), QStringLiteral("123.4500"));
    }
};

INVDESK_TEST(ImportTest)
#include "tst_import.moc"
