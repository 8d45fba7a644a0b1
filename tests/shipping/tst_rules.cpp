// The draft rules of shipment entry on their own: the totals, roll rows, the charges still to bill, the scans,
// and a saved shipment opened again.

#include "Db.h"
#include "ShipmentDraft.h"
#include "ShipmentOpen.h"
#include "ShipmentRollRemoval.h"
#include "ShipmentScans.h"
#include "ShipmentStart.h"
#include "ShippingFixture.h"
#include "ShippingTests.h"
#include "TestDb.h"

#include <QtTest>

using namespace shipping;
using namespace shipfix;

namespace {

// Tests the shipment draft rules without the window. They cover totals and rounding; adding,
// deleting and dragging roll rows; the freight still to bill; switching orders; loading scans;
// clearing and removing rolls; and reopening a saved shipment. mainRow and rollRow build the two
// kinds of grid row directly. A row counts as main when Col::MainRow holds kMainRow, and roll rows
// below it count toward that line until the next main row. totals_data feeds totals with strings
// that are split into rolls, yards and charges, while the database tests build orders, rolls and
// scans and read the results back with SQL.
ShipRow mainRow(int line, const QString& rolls, const QString& ypr, const QString& price, const QString& weight)
{
    ShipRow r;
    r[Col::Line] = QString::number(line);
    r[Col::Rolls] = rolls;
    r[Col::YardsPerRoll] = ypr;
    r[Col::PriceEach] = price;
    r[Col::WeightEach] = weight;
    r[Col::CostEach] = QStringLiteral("2");
    r[Col::ItemId] = QStringLiteral("1");
    r[Col::MainRow] = kMainRow;
    return r;
}

// Only the roll number, roll count and yards are set; without the MainRow marker the row counts
// toward whichever main row sits above it.
ShipRow rollRow(const QString& roll, const QString& rolls, const QString& ypr)
{
    ShipRow r;
    r[Col::ItemRoll] = roll;
    r[Col::Rolls] = rolls;
    r[Col::YardsPerRoll] = ypr;
    return r;
}

} // namespace

void RulesTest::totals_data()
{
    QTest::addColumn<QString>("mainRolls");
    // Each entry is rolls x yards; for example '3x30' is 3 rolls of 30 yards, 90 in all.
    QTest::addColumn<QString>("rollRows"); // "rolls x yards" joined by ";"
    QTest::addColumn<QString>("price");
    // Skids may be empty or letters; the cases below show both count as no skids.
    QTest::addColumn<QString>("charges"); // freight;misc;discount;tax;skids
    QTest::addColumn<QString>("thisShipment");
    QTest::addColumn<QString>("priceExt");
    QTest::addColumn<QString>("subtotal");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("weight");

    // 2×50 + 1×40 + 3×30 = 230 yards at $1; the weight is 230 × 0.5 = 115, and the subtotal shows
    // two decimals.
    QTest::newRow("main row and roll rows") << "2x50" << "1x40;3x30" << "1" << "0;0;0;0;" << "230" << "230" << "230.00"
                                            << "230" << "115";
    // 3 × 1.115 = 3.345, which rounds half up to 3.35; the weight is 3 × 0.5.
    QTest::newRow("half a cent goes up") << "3x1" << "" << "1.115" << "0;0;0;0;" << "3" << "3.35" << "3.35" << "3.35" << "1.5";
    // -3.345 rounds to -3.35, away from zero, mirroring the positive case.
    QTest::newRow("reversal goes down") << "-3x1" << "" << "1.115" << "0;0;0;0;" << "-3" << "-3.35" << "-3.35" << "-3.35"
                                        << "-1.5";
    // 1000 less 10 % is 900, plus 50 freight is 950, plus 8 % tax is 1026. The subtotal shows a
    // thousands separator.
    QTest::newRow("discount, freight, tax") << "1x1000" << "" << "1" << "50;0;10;8;" << "1000" << "1000" << "1,000.00"
                                            << "1026" << "500";
    // The roll rows' 40 + 90 = 130 yards weigh 65, and 2 skids at 35 add 70, giving 135.
    QTest::newRow("skids weigh 35 each") << "0x0" << "1x40;3x30" << "1" << "0;0;0;0;2" << "130" << "130" << "130.00"
                                         << "130" << "135";
    // 'ab' skids add nothing: 40 yards × 0.5 = 20.
    QTest::newRow("skids in letters") << "0x0" << "1x40" << "1" << "0;0;0;0;ab" << "40" << "40" << "40.00" << "40" << "20";
    // 'ab' rolls read as 0 yards, so only freight 5 plus misc 5 make the total of 10.
    QTest::newRow("letters in rolls read as 0") << "abx50" << "" << "1" << "5;5;0;0;" << "0" << "0" << "0.00" << "10"
                                                << "0";
}

void RulesTest::totals()
{
    QFETCH(QString, mainRolls);
    QFETCH(QString, rollRows);
    QFETCH(QString, price);
    QFETCH(QString, charges);
    ShipmentDraft d;
    const QStringList m = mainRolls.split(QLatin1Char('x'));
    d.rows.push_back(mainRow(1, m[0], m[1], price, QStringLiteral("0.5")));
    for (const QString& r : rollRows.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList p = r.split(QLatin1Char('x'));
        d.rows.push_back(rollRow(QStringLiteral("9"), p[0], p[1]));
    }
    // A second line below: its roll rows never count for the first.
    d.rows.push_back(mainRow(2, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")));
    d.rows.push_back(rollRow(QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("0")));
    // The fields are freight, misc, discount, tax and skids, in that order; an empty last field
    // leaves skids empty.
    const QStringList c = charges.split(QLatin1Char(';'));
    d.header.freight = c[0];
    d.header.misc = c[1];
    d.header.discount = c[2];
    d.header.tax = c[3];
    d.header.skids = c[4];
    // All four charge boxes hold numbers here, so updateTotals reports success.
    QVERIFY(updateTotals(d));
    QTEST(d.rows[0][Col::ThisShipment], "thisShipment");
    QTEST(d.rows[0][Col::PriceExt], "priceExt");
    QTEST(d.header.subtotal, "subtotal");
    QTEST(d.header.total, "total");
    QTEST(d.header.weight, "weight");
    QCOMPARE(d.rows[d.rows.size() - 2][Col::ThisShipment], QStringLiteral("0"));

    // An empty charge box stops the total where it stands.
    d.header.freight.clear();
    const QString before = d.header.total;
    QVERIFY(!updateTotals(d));
    QCOMPARE(d.header.total, before);
}

void RulesTest::rowsAndDrag()
{
    ShipmentDraft d;
    d.rows.push_back(mainRow(1, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("0")));
    d.rows.push_back(mainRow(2, QStringLiteral("0"), QStringLiteral("60"), QStringLiteral("1"), QStringLiteral("0")));
    d.header.freight = d.header.misc = d.header.discount = d.header.tax = QStringLiteral("0");
    addRollRow(d, 0);
    QCOMPARE(d.rows[1][Col::YardsPerRoll], QStringLiteral("100"));
    QVERIFY(!d.rows[1].isMain());
    d.rows[1][Col::YardsPerRoll] = QStringLiteral("90");
    // Below a roll row, the copy takes that row's edited 90.
    addRollRow(d, 1);
    QCOMPARE(d.rows[2][Col::YardsPerRoll], QStringLiteral("90"));
    addRollRow(d, 3); // on the last row: at the end
    QCOMPARE(d.rows.size(), size_t(5));
    QCOMPARE(d.rows[4][Col::YardsPerRoll], QStringLiteral("60"));

    QVERIFY(!deleteRow(d, 0)); // a main row stays
    // The roll number 7 is listed twice; deleting one row that holds 7 removes a single entry.
    d.rolls = QStringList{QStringLiteral("7"), QStringLiteral("7")};
    d.rows[2][Col::ItemRoll] = QStringLiteral("7");
    QVERIFY(deleteRow(d, 2));
    QCOMPARE(d.rolls, QStringList{QStringLiteral("7")});

    // Rows 1 (90 yd) dragged under line 2: its yards count there.
    d.rows[1][Col::Rolls] = QStringLiteral("1");
    updateTotals(d);
    QCOMPARE(d.rows[0][Col::ThisShipment], QStringLiteral("90"));
    moveRollRows(d, 1, 1, 3);
    QVERIFY(d.rows[1].isMain());
    QCOMPARE(d.rows[0][Col::ThisShipment], QStringLiteral("0"));
    QCOMPARE(d.rows[1][Col::ThisShipment], QStringLiteral("90"));

    // Row 2 is now the moved roll row; a valid cell passes through unchanged, and the letter 'x'
    // in Rolls is reset to 0.
    cleanRollCells(d, 2);
    d.rows[2][Col::Rolls] = QStringLiteral("x");
    cleanRollCells(d, 2);
    QCOMPARE(d.rows[2][Col::Rolls], QStringLiteral("0"));
}

void RulesTest::chargesToBill()
{
    const qint64 order = addOrder();
    // The order bills 100 freight in all; what earlier shipments billed is subtracted to give this
    // shipment's freight.
    db::execute(QStringLiteral("UPDATE Orders SET Freight = 100 WHERE ID = ?"), {order});
    const auto shipWithFreight = [&](double f) {
        db::execute(QStringLiteral("INSERT INTO Shipment (OrderID, Customer, Freight, Miscellaneous) VALUES (?, ?, ?, 0)"),
                    {order, kCustomer, f});
    };
    shipWithFreight(60);
    shipWithFreight(40);
    // 60 + 40 = 100 already billed, so prevFreight is 100 and nothing is left to bill.
    ShipmentDraft d = startShipment(order);
    QCOMPARE(d.header.prevFreight, QStringLiteral("100"));
    QCOMPARE(d.header.freight, QStringLiteral("0"));
    QCOMPARE(d.header.orderMisc, QStringLiteral("0"));
    QCOMPARE(d.header.discount, QStringLiteral("10"));
    db::execute(QStringLiteral("DELETE FROM Shipment"));
    shipWithFreight(120);
    // 120 billed exceeds the order's 100, yet the freight left is 0, not -20.
    QCOMPARE(startShipment(order).header.freight, QStringLiteral("0"));
    db::execute(QStringLiteral("DELETE FROM Shipment"));
    shipWithFreight(60);
    shipWithFreight(-60);
    // A -60 shipment cancels the 60, so prevFreight is 0 and the full 100 is due again.
    d = startShipment(order);
    QCOMPARE(d.header.prevFreight, QStringLiteral("0"));
    QCOMPARE(d.header.freight, QStringLiteral("100"));
    // Every line shows, fully shipped or not; the order's open lists.
    QCOMPARE(d.rows.size(), size_t(2));
    QCOMPARE(openOrdersOf(kCustomer).size(), size_t(1));

    // Another order filled over this one: its memo and rolls do not stay; the tracking number typed does.
    const qint64 plain = addOrder();
    // The plain order has no memo or FOB, so filling from it must empty the values shown for the
    // first order.
    db::execute(QStringLiteral("UPDATE Orders SET Memo = NULL, FOB = NULL WHERE ID = ?"), {plain});
    // A roll and a tracking number are set on the draft before switching orders.
    d.rolls << QStringLiteral("12");
    d.header.trackNumber = QStringLiteral("1Z999");
    QCOMPARE(d.header.memo, QStringLiteral("Dock 3"));
    fillOrder(d, plain);
    QVERIFY(d.header.memo.isEmpty());
    QVERIFY(d.header.fob.isEmpty());
    QCOMPARE(d.header.trackNumber, QStringLiteral("1Z999"));
    QVERIFY(d.rolls.isEmpty());
    // Both orders are open for the customer until plain is deleted and the first is marked Fully
    // Shipped.
    QCOMPARE(openOrdersOf(kCustomer).size(), size_t(2));
    db::execute(QStringLiteral("DELETE FROM Orders WHERE ID = ?"), {plain});
    db::execute(QStringLiteral("UPDATE Orders SET Status = 'Fully Shipped' WHERE ID = ?"), {order});
    QVERIFY(openOrdersOf(kCustomer).empty());
}

void RulesTest::loadScansTwiceAddsOnce()
{
    const qint64 order = addOrder();
    const qint64 a = addRoll(QStringLiteral("Twill"), 101);
    const qint64 b = addRoll(QStringLiteral("Twill"), 102);
    const qint64 c = addRoll(QStringLiteral("Twill"), 103);
    // Scans go in as c, a, b, out of roll-id order, to check the order the rows come out in.
    addScan(order, 1, c);
    addScan(order, 1, a);
    addScan(order, 1, b);
    addScan(order, 7, addRoll(QStringLiteral("Twill"), 50));
    db::execute(QStringLiteral("INSERT INTO BCScanShipment (OrderID, SN, Deleted) VALUES (?, ?, 0)"), {order, a + 100});
    ShipmentDraft d;
    // A draft with no order refuses to load scans.
    QVERIFY(!loadScans(d).ok); // no order
    d = startShipment(order);
    QVERIFY(loadScans(d).ok);
    // Only one message, for the line-7 scan, although a second stray scan was inserted by hand.
    QCOMPARE(prompter_->messages.size(), 1);
    QCOMPARE(prompter_->lastTitle(), kScanNotOnOrderTitle);
    QVERIFY(prompter_->lastText().endsWith(QStringLiteral("for Twill was not found on this order.")));
    QCOMPARE(d.rows.size(), size_t(5));
    QCOMPARE(d.rows[1][Col::ItemRoll], QString::number(a));
    QCOMPARE(d.rows[2][Col::ItemRoll], QString::number(b));
    QCOMPARE(d.rows[3][Col::ItemRoll], QString::number(c));
    QCOMPARE(d.rows[1][Col::Rolls], QStringLiteral("1"));
    QCOMPARE(d.rows[1][Col::PartPo], QStringLiteral("77"));
    QCOMPARE(d.rolls, (QStringList{QString::number(c), QString::number(b), QString::number(a)}));
    QCOMPARE(d.rows[0][Col::ThisShipment], QStringLiteral("306"));
    // One snapshot entry per loaded row.
    QCOMPARE(d.snapshot.size(), d.rows.size());

    // A second load finds the same rolls already in the draft and adds no rows, rolls or yards.
    QVERIFY(loadScans(d).ok);
    QCOMPARE(d.rows.size(), size_t(5));
    QCOMPARE(d.rolls.size(), 3);
    QCOMPARE(d.rows[0][Col::ThisShipment], QStringLiteral("306"));
}

void RulesTest::clearAndRemoveRolls()
{
    const qint64 order = addOrder();
    const qint64 a = addRoll(QStringLiteral("Twill"), 100);
    addScan(order, 1, a);
    ShipmentDraft d = startShipment(order);
    loadScans(d);
    const qint64 id = save(d);
    addScan(order, 1, addRoll(QStringLiteral("Twill"), 100));
    // After clearScans the order has no live scan left, including the one added after the save.
    clearScans(order);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE Deleted = 0")), 0);

    addScan(order + 1, 1, a); // a scan of the roll on another order is discarded too
    QVERIFY(removeShipmentRolls(id, {QString::number(a)}).ok);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM RollSN WHERE ID = ?"), {a}), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {a}), QString());
    // Zero live scans means the other order's scan of roll a was marked deleted as well.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE Deleted = 0")), 0);
    // The roll and its yards are off the shipment (its only line is gone with them).
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItemsDetail WHERE ShipmentID = ?"), {id}), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItems WHERE ShipmentID = ?"), {id}), 0);
}

void RulesTest::openShowsRollsAndMainRowDetail()
{
    // Rolls and yards are typed on Twill's line beside its scanned roll: Twill is kept without rolls here.
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 1 WHERE Name = 'Twill'"));
    const qint64 order = addOrder();
    const qint64 a = addRoll(QStringLiteral("Twill"), 100);
    addScan(order, 1, a);
    ShipmentDraft d = startShipment(order);
    loadScans(d);
    typeRolls(d, 1, 2, 50);
    // Inserts row 2 under roll a's row; it is given a roll number that matches no roll.
    addRollRow(d, 1);
    d.rows[2][Col::ItemRoll] = QStringLiteral("999999"); // a typed roll number that is no roll
    d.rows[2][Col::Rolls] = QStringLiteral("1");
    d.rows[2][Col::YardsPerRoll] = QStringLiteral("7");
    typeRolls(d, 2, 1, 5);
    d.header.skids = QStringLiteral("3");
    const qint64 id = save(d);

    // open rebuilds the draft from the saved shipment.
    ShipmentDraft o = open(id);
    QVERIFY(o.opened);
    QCOMPARE(o.id, QString::number(id));
    QCOMPARE(o.revision, QStringLiteral("0"));
    QCOMPARE(o.rows[0][Col::Rolls], QStringLiteral("2"));
    QCOMPARE(o.rows[0][Col::YardsPerRoll], QStringLiteral("50"));
    QCOMPARE(o.rows[1][Col::ItemRoll], QString::number(a));
    QCOMPARE(o.rows[2][Col::ItemRoll], QStringLiteral("999999"));
    QCOMPARE(o.rows[0][Col::ThisShipment], QStringLiteral("207"));
    QCOMPARE(o.rows[3][Col::ThisShipment], QStringLiteral("5"));
    // Only the real roll is listed; 999999 comes back as a row but is not among the rolls.
    QCOMPARE(o.rolls, QStringList{QString::number(a)});
    QCOMPARE(o.bookedRolls, o.rolls);
    // This is the order's only shipment, so nothing was billed before it and its own 20 shows as
    // freight.
    QCOMPARE(o.header.prevFreight, QStringLiteral("0"));
    QCOMPARE(o.header.freight, QStringLiteral("20"));
    QCOMPARE(o.header.skids, QStringLiteral("3"));
    QCOMPARE(o.header.customer, kCustomer);

    // Opening another shipment forgets everything of this one.
    ShipmentDraft other = startShipment(order);
    typeRolls(other, 2, 1, 1);
    const qint64 id2 = save(other);
    // Puts o in edit mode so openShipment can be seen to leave it.
    beginEdit(o);
    openShipment(o, id2);
    QVERIFY(!o.edit);
    QVERIFY(o.rolls.isEmpty());
    // The first shipment's 20 freight now counts as billed before this one.
    QCOMPARE(o.header.prevFreight, QStringLiteral("20"));
}
