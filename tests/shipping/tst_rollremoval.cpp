// "Remove These Rolls": a saved shipment of two Twill rolls (100 and 80 yards, scanned to line 1) and 20 yards
// of Canvas typed on line 2 (Twill $4, Canvas $10; freight 20, discount 10 %, tax 5 %).

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "InventoryRebuild.h"
#include "InvoiceTotals.h"
#include "ShipmentRollRemoval.h"
#include "ShipmentScans.h"
#include "ShipmentText.h"
#include "ShippingFixture.h"
#include "ShippingTests.h"
#include "TestDb.h"
#include "Values.h"
#include "frmShipmentEntry.h"

#include <QListWidget>
#include <QSqlRecord>
#include <QPushButton>
#include <QtTest>

using namespace shipping;
using namespace shipfix;

namespace {

struct Shipped {
    qint64 order = 0;
    qint64 shipment = 0;
    qint64 first = 0;  // 100 yards
    qint64 second = 0; // 80 yards
};

Shipped shipTwoRolls()
{
    Shipped s;
    s.order = addOrder();
    s.first = addRoll(QStringLiteral("Twill"), 100);
    s.second = addRoll(QStringLiteral("Twill"), 80);
    addScan(s.order, 1, s.first);
    addScan(s.order, 1, s.second);
    settleStock();
    ShipmentDraft d = startShipment(s.order);
    loadScans(d);
    typeRolls(d, 2, 1, 20);
    s.shipment = save(d);
    return s;
}

// Every figure the removal may move, as text: a removal refused must leave all of them as they were.
QString everything()
{
    // Each query's rows become comma-joined lines, and all lines are newline-joined into one
    // string, so two snapshots compare with a single QCOMPARE. Every query has an ORDER BY, so an
    // unchanged database gives identical text. Adjustments is reduced to a count, so any new
    // adjustment row changes the text.
    QStringList out;
    for (const char* sql :
         {"SELECT ID, Shipped, ShipmentID FROM RollSN ORDER BY ID", "SELECT SN, OrderID, Deleted FROM BCScanShipment ORDER BY SN, OrderID, Deleted",
          "SELECT OrderLineItem, Rolls, YardsPerRoll, RollNumber FROM ShipmentItemsDetail ORDER BY OrderLineItem, RollNumber",
          "SELECT OrderLineItem, Qty, CostExt FROM ShipmentItems ORDER BY OrderLineItem",
          "SELECT ItemNumber, Shipped FROM OrderItems ORDER BY OrderID, ItemNumber",
          "SELECT Item, Location, Quantity, SpokenFor FROM ItemLocation ORDER BY Item, Location",
          "SELECT SubTotal, Total, Weight, TotalCost FROM Shipment ORDER BY ID",
          "SELECT Subtotal, Total, TotalCost FROM Invoice ORDER BY ID", "SELECT COUNT(*) FROM Adjustments",
          "SELECT Status FROM Orders ORDER BY ID"}) {
        db::Query q{QString::fromLatin1(sql)};
        q.exec();
        while (q.next()) {
            QStringList row;
            // Columns are read by position from the record, so each query's column count sets how
            // many fields its line holds.
            for (int c = 0; c < q.record().count(); ++c)
                row << db::text(q.value(c));
            out << row.join(QLatin1Char(','));
        }
    }
    return out.join(QLatin1Char('\n'));
}

// The stock figures, and whether the rebuild from the rows finds the same.
bool agreesWithRebuild()
{
    // One line per item and location, so the lists taken before and after the rebuild compare
    // element by element.
    const auto figuresNow = [] {
        QStringList out;
        db::Query q(QStringLiteral("SELECT Item, Location, Quantity, SpokenFor FROM ItemLocation ORDER BY Item, Location"));
        q.exec();
        while (q.next())
            out << QStringLiteral("%1@%2 %3 %4").arg(db::text(q.value(0)), db::text(q.value(1)), db::text(q.value(2)),
                                                      db::text(q.value(3)));
        return out;
    };
    const QStringList before = figuresNow();
    // A difference between the two reads means the stored figures disagree with what the rebuild
    // derives from the rows.
    RecomputeInventoryNumbers();
    const QStringList after = figuresNow();
    // Both lists are logged, '|'-joined, so a failing QVERIFY shows which item and location moved.
    if (before != after)
        qWarning("stock before the rebuild %s\nafter %s", qPrintable(before.join(QLatin1Char('|'))),
                 qPrintable(after.join(QLatin1Char('|'))));
    return before == after;
}

} // namespace

void RollRemovalTest::movesEverythingTogether()
{
    const Shipped s = shipTwoRolls();
    // Twill's stock before the removal, kept so the change can be checked as exactly the removed
    // roll's 100 yards.
    const Figures twill = figures(QStringLiteral("Twill"));
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {s.order}), QStringLiteral("180"));
    QVERIFY(agreesWithRebuild());

    // Only the 100-yard roll is removed; its id goes in as text, the form the window's list holds.
    QVERIFY(removeShipmentRolls(s.shipment, {QString::number(s.first)}).ok);
    // The roll is back and free; its scans are spent; its detail row is off the shipment.
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM RollSN WHERE ID = ?"), {s.first}), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {s.first}), QString());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE SN = ? AND Deleted = 0"), {s.first}), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItemsDetail WHERE ShipmentID = ? AND RollNumber = ?"),
                   {s.shipment, QString::number(s.first)}),
             0);
    // The 80-yard roll stays tied to the shipment.
    QCOMPARE(value(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {s.second}), QString::number(s.shipment));
    // The shipment's line, the order line, the stock and the shipment's and invoice's figures follow.
    QCOMPARE(value(QStringLiteral("SELECT Qty FROM ShipmentItems WHERE ShipmentID = ? AND OrderLineItem = 1"), {s.shipment}), QStringLiteral("80"));
    // 80 remaining yards at a cost of 2 each gives CostExt 160.
    QCOMPARE(value(QStringLiteral("SELECT CostExt FROM ShipmentItems WHERE ShipmentID = ? AND OrderLineItem = 1"), {s.shipment}).toDouble(), 160.0);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {s.order}), QStringLiteral("80"));
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 2"), {s.order}), QStringLiteral("20"));
    const Figures after = figures(QStringLiteral("Twill"));
    // Both on-hand quantity and SpokenFor rise by the removed roll's 100 yards.
    QCOMPARE(after.quantity, twill.quantity + 100);
    QCOMPARE(after.spokenFor, twill.spokenFor + 100);
    // The returned yards are written as adjustments noted with this shipment's id, and they sum to
    // 100.
    QCOMPARE(value(QStringLiteral("SELECT SUM(AdjQty) FROM Adjustments WHERE Notes = ?"), {kNoteRollsRemoved.arg(s.shipment)}).toDouble(), 100.0);
    // 80 Twill yards at $4 (320) plus 20 Canvas yards at $10 (200) give 520. The expected total
    // applies freight 20, no misc, 10 % discount and 5 % tax.
    const Money subtotal = Money::fromDouble(80 * 4 + 20 * 10);
    const Money total = InvoiceTotal(subtotal, Money::fromDouble(20), Money(), 10, 5);
    QCOMPARE(value(QStringLiteral("SELECT SubTotal FROM Shipment WHERE ID = ?"), {s.shipment}).toDouble(), 520.0);
    QCOMPARE(value(QStringLiteral("SELECT Total FROM Shipment WHERE ID = ?"), {s.shipment}).toDouble(), total.toDouble());
    // 80 yards at 0.5 each (40) plus 20 for the Canvas line gives 60.
    QCOMPARE(value(QStringLiteral("SELECT Weight FROM Shipment WHERE ID = ?"), {s.shipment}).toDouble(), 80 * 0.5 + 20.0);
    // 80 × 2 + 20 × 6 = 280.
    QCOMPARE(value(QStringLiteral("SELECT TotalCost FROM Shipment WHERE ID = ?"), {s.shipment}).toDouble(), 80 * 2 + 20 * 6.0);
    // The invoice carries the same subtotal and total as the shipment.
    QCOMPARE(value(QStringLiteral("SELECT Subtotal FROM Invoice WHERE Shipment = ?"), {s.shipment}).toDouble(), 520.0);
    QCOMPARE(value(QStringLiteral("SELECT Total FROM Invoice WHERE Shipment = ?"), {s.shipment}).toDouble(), total.toDouble());
    // A rebuild counts the roll once: on hand, not shipped.
    QVERIFY(agreesWithRebuild());

    // The last roll of the line takes the line off the shipment.
    QVERIFY(removeShipmentRolls(s.shipment, {QString::number(s.second)}).ok);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItems WHERE ShipmentID = ? AND OrderLineItem = 1"), {s.shipment}), 0);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {s.order}).toDouble(), 0.0);
    // Only Canvas is left: 20 × $10 = 200.
    QCOMPARE(value(QStringLiteral("SELECT Subtotal FROM Invoice WHERE Shipment = ?"), {s.shipment}).toDouble(), 200.0);
    QVERIFY(agreesWithRebuild());
}

void RollRemovalTest::refusalsWriteNothing_data()
{
    // 'both+free' asks for all three rolls, so a single bad roll must refuse the whole list.
    QTest::addColumn<QString>("roll"); // "first", "second", "free" (never shipped) or "both+free"
    // When set, the shipment id passed is 0.
    QTest::addColumn<bool>("unsaved");
    // When set, the first roll is removed once before the call under test, so the second request
    // finds it gone.
    QTest::addColumn<bool>("takenElsewhere");
    // The expected message template; only its text before the first '%' is compared.
    QTest::addColumn<QString>("text");
    QTest::newRow("roll not on the shipment") << "free" << false << false << kRollNotOnShipment;
    QTest::newRow("one of several not on it") << "both+free" << false << false << kRollNotOnShipment;
    QTest::newRow("taken off at another workstation") << "first" << false << true << kRollNotOnShipment;
    QTest::newRow("shipment not saved") << "first" << true << false << kRemoveNotSaved;
}

void RollRemovalTest::refusalsWriteNothing()
{
    QFETCH(QString, roll);
    QFETCH(bool, unsaved);
    QFETCH(bool, takenElsewhere);
    QFETCH(QString, text);
    const Shipped s = shipTwoRolls();
    // A roll in stock but on no shipment, to be asked for by mistake.
    const qint64 free = addRoll(QStringLiteral("Twill"), 50);
    // This earlier removal succeeds before the snapshot is taken, so its writes are part of the
    // baseline.
    if (takenElsewhere)
        QVERIFY(removeShipmentRolls(s.shipment, {QString::number(s.first)}).ok);
    QStringList rolls;
    // 'both' is matched as a prefix and 'free' as a suffix, so 'both+free' yields first, second
    // and free in that order.
    if (roll == QLatin1String("first"))
        rolls << QString::number(s.first);
    if (roll.startsWith(QLatin1String("both")))
        rolls << QString::number(s.first) << QString::number(s.second);
    if (roll.endsWith(QLatin1String("free")))
        rolls << QString::number(free);
    const QString before = everything();
    // With unsaved set, id 0 is passed, which must give kRemoveNotSaved.
    const Outcome o = removeShipmentRolls(unsaved ? 0 : s.shipment, rolls);
    QVERIFY(!o.ok);
    QCOMPARE(o.title, kRemoveRollsTitle);
    // Messages carry '%' placeholders filled from the request, so only the fixed text before the
    // first '%' is compared; the actual text is printed on failure.
    QVERIFY2(o.text.startsWith(text.section(QLatin1Char('%'), 0, 0)), qPrintable(o.text));
    // The snapshot must match character for character: no row, flag or figure may change.
    QCOMPARE(everything(), before);
}

void RollRemovalTest::throughTheWindow()
{
    const Shipped s = shipTwoRolls();
    // The window is driven as a user would: open the saved shipment, press Edit, select one roll
    // in lstSN, press Remove Rolls.
    auto* f = forms::open<frmShipmentEntry>();
    f->OpenShipment(QString::number(s.shipment));
    drive::click(f, "btnEdit");
    auto* list = drive::child<QListWidget>(f, "lstSN");
    // Both scanned rolls are listed; the typed Canvas line has no roll.
    QCOMPARE(list->count(), 2);
    const QList<QListWidgetItem*> found = list->findItems(QString::number(s.first), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    found.first()->setSelected(true);
    // The prompter is queued to answer yes, and texts() then shows kRemoveRolls was the only
    // question asked.
    prompter_->answer({true});
    drive::click(f, "btnRemoveRolls");
    QCOMPARE(prompter_->texts(), QStringList{kRemoveRolls});
    // The window shows the shipment as stored now, read-only; Save stays away until Edit.
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QString::number(s.second));
    QVERIFY(f->draft().opened);
    QVERIFY(!drive::child<QPushButton>(f, "btnSave")->isEnabled());
    // The order line already reads 80 before any Save, so the removal wrote straight to the
    // database.
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {s.order}), QStringLiteral("80"));
    // Closing asks nothing: nothing is left unsaved.
    prompter_->clear();
    forms::close(f);
    QVERIFY(prompter_->messages.isEmpty());
}
