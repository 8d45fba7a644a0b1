// The roll split: a table of splits (two parts, one part, exact, too much, the rest typed over), the scan's
// refusals, a roll changed at another workstation after the scan, and the form with its labels.

#include "RollsTests.h"

#include "Db.h"
#include "Values.h"
#include "FormDriver.h"
#include "Forms.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "RollSplit.h"
#include "RollsFixture.h"
#include "RollsText.h"
#include "TestDb.h"
#include "frmRollSplit.h"

#include <QCheckBox>
#include <QTest>

using namespace rolls;

namespace {

// Builds the scan text the split expects: SN followed by the roll number zero-padded to eight
// digits, so roll 42 gives SN00000042. A longer number is kept whole, not cut.
QString scanOf(qint64 id)
{
    return QStringLiteral("SN") + QString::number(id).rightJustified(8, QLatin1Char('0'));
}

// A received roll of Xena at Main with its purchase order, receiver and received stamp.
qint64 receivedRoll(double yards)
{
    // The three flags mean received, not shipped and not deleted, in the same order scanRefusals
    // passes them. The last field is the roll's bin, which the tests reuse as the existing roll's
    // bin.
    const qint64 id = fixture::addRoll({QStringLiteral("Xena"), yards, fixture::kMain, true, false, false,
                                        QStringLiteral("B-7")});
    // Fills the purchase order, receiver, vendor and cost fields so newRollsCopyTheRoll can check
    // that each one reaches the new roll.
    db::execute(QStringLiteral("UPDATE RollSN SET POID = 41, PORow = 2, ReceiverNumber = 'R-9', ReceivedBy = 'bob', "
                               "ReceivedDate = ?, Vendor = 'Acme Mills', CostPerYard = 2.5, Weight = 30 WHERE ID = ?"),
                {QDateTime(QDate(2026, 3, 4), QTime(9, 30)), id});
    return id;
}

// The yards of the roll's own row, then of the rolls made from it, in number order.
QStringList yardsOfRolls(qint64 first)
{
    QStringList out;
    // Every row numbered at or above the roll is returned. The roll must therefore be the last one
    // added before the split, and the new rolls must take higher numbers.
    db::Query q(QStringLiteral("SELECT Yards FROM RollSN WHERE ID >= ? ORDER BY ID"), {first});
    q.exec();
    while (q.next())
        out << db::numberText(q.value(0));
    return out;
}

} // namespace

void SplitTest::split_data()
{
    QTest::addColumn<double>("yards");
    QTest::addColumn<QString>("new1");
    QTest::addColumn<QString>("new2");
    QTest::addColumn<QString>("rest");      // typed over; empty: as the form computes it
    QTest::addColumn<QString>("refusal");   // empty: saved
    QTest::addColumn<QStringList>("rolls"); // yards of the roll, then of the new rolls
    QTest::addColumn<QStringList>("journal");

    // One empty string serves two columns: an empty rest means the computed remainder is used, and
    // an empty refusal means the save must succeed.
    const QString none;
    // When the parts and the rest add up to the roll, nothing is journalled: 50 + 30 + 20 = 100.
    QTest::newRow("two parts") << 100.0 << "30" << "20" << none << none << QStringList{"50", "30", "20"} << QStringList{};
    QTest::newRow("one part") << 100.0 << "30" << "" << none << none << QStringList{"70", "30"} << QStringList{};
    // A zero in the first box and an empty second box both count as no part, so only one new roll
    // is made.
    QTest::newRow("one part in the second box") << 100.0 << "0" << "45.5" << none << none
                                                << QStringList{"54.5", "45.5"} << QStringList{};
    // All 120 yards move to one new roll, and the old roll stays behind at 0 rather than being
    // removed.
    QTest::newRow("exact: the whole roll moves") << 120.0 << "120" << "" << none << none << QStringList{"0", "120"}
                                                 << QStringList{};
    // 100 − 33.333 − 33.333 leaves 33.334 on the old roll; the yards are not rounded to whole
    // numbers.
    QTest::newRow("thirds keep their decimals") << 100.0 << "33.333" << "33.333" << none << none
                                                << QStringList{"33.334", "33.333", "33.333"} << QStringList{};
    // The computed rest would be 70. Typing 68 journals a 2-yard loss against the roll, with #
    // standing for the roll number.
    QTest::newRow("rest typed lower") << 100.0 << "30" << "" << "68" << none << QStringList{"68", "30"}
                                      << QStringList{"Roll Split: SN#=-2@Main"};
    // With both boxes empty no roll is made, and the 5 extra yards are journalled as a gain.
    QTest::newRow("rest typed higher, no new roll") << 100.0 << "" << "" << "105" << none << QStringList{"105"}
                                                    << QStringList{"Roll Split: SN#=5@Main"};
    // 70 + 40 exceeds the 100 yards, so the roll and the journal stay as they were.
    QTest::newRow("too much") << 100.0 << "70" << "40" << none << kSplitTooMuch << QStringList{"100"} << QStringList{};
    // Typing a rest of 0 does not rescue a 101-yard part of a 100-yard roll; the split is still
    // refused as too much.
    QTest::newRow("too much with the rest typed") << 100.0 << "101" << "" << "0" << kSplitTooMuch << QStringList{"100"}
                                                  << QStringList{};
    // A negative part is refused with its own message, and the roll keeps its 100 yards.
    QTest::newRow("new roll below zero") << 100.0 << "-10" << "" << none << kSplitNegative << QStringList{"100"}
                                         << QStringList{};
    // A negative typed rest is refused the same way as a negative part.
    QTest::newRow("rest below zero") << 100.0 << "10" << "" << "-1" << kSplitNegative << QStringList{"100"}
                                     << QStringList{};
}

void SplitTest::split()
{
    QFETCH(double, yards);
    QFETCH(QString, new1);
    QFETCH(QString, new2);
    QFETCH(QString, rest);
    QFETCH(QString, refusal);
    QFETCH(QStringList, rolls);
    QFETCH(QStringList, journal);

    const qint64 id = receivedRoll(yards);
    // Brings on-hand stock in line with the rolls first, so the snapshot below and the final
    // comparison with a rebuild start from numbers that agree.
    RecomputeInventoryNumbers();
    const QMap<QString, double> before = fixture::onHand();

    SplitRequest r;
    QVERIFY(RollSplit::scan(scanOf(id), &r.roll));
    // With no rest typed, the remainder is formatted to 15 significant digits; for example, 100 −
    // 30 − 20 gives "50".
    r.existing.yards = rest.isEmpty() ? QString::number(RollSplit::remainder(yards, new1.toDouble(), new2.toDouble()),
                                                        'g', 15)
                                      : rest;
    r.existing.bin = QStringLiteral("B-7");
    // The third field ticks the small label: the first new roll is left large and the second is
    // ticked small.
    r.new1 = {new1, QStringLiteral("C-1"), false};
    r.new2 = {new2, QStringLiteral("C-2"), true};
    QList<SplitLabel> labels;
    // ok.text holds the refusal message, empty on success, and the labels list is checked to stay
    // empty on refusal.
    const Outcome ok = RollSplit::save(r, &labels);
    QCOMPARE(ok.text, refusal);
    QCOMPARE(yardsOfRolls(id), rolls);
    // The expected journal rows get # replaced by the roll number, so "SN#=-2@Main" for roll 7
    // becomes "SN7=-2@Main".
    QCOMPARE(fixture::journal(), QStringList(journal).replaceInStrings(QStringLiteral("#"), QString::number(id)));
    // A refusal must leave no labels and the on-hand stock exactly as it was before the save.
    if (!refusal.isEmpty()) {
        QVERIFY(labels.isEmpty());
        QCOMPARE(fixture::onHand(), before);
        return;
    }
    // The roll first, then each new roll; the sizes as ticked.
    QCOMPARE(labels.size(), rolls.size());
    QCOMPARE(labels.first().roll, id);
    // The last label belongs to the second new roll when one was made, which is ticked small, or
    // otherwise to the first, which is left large.
    if (labels.size() > 1)
        QCOMPARE(labels.last().size, new2.toDouble() > 0 ? LabelSize::Small : LabelSize::Large);
    // On hand moved by the journalled difference only, and agrees with the rolls.
    QCOMPARE(fixture::onHand(), fixture::rebuiltOnHand());
}

void SplitTest::newRollsCopyTheRoll()
{
    const qint64 id = receivedRoll(120);
    SplitRequest r;
    QVERIFY(RollSplit::scan(QStringLiteral("sn") + QString::number(id), &r.roll)); // lower case, no zeros
    // The existing part holds the yards left on the roll, its bin and its small-label tick; 50
    // kept plus 70 moved equals the 120 received.
    r.existing = {QStringLiteral("50"), QStringLiteral("B-7"), false};
    r.new1 = {QStringLiteral("70"), QStringLiteral("C-1"), false};
    QList<SplitLabel> labels;
    // An Outcome tests true when the save goes through.
    QVERIFY(RollSplit::save(r, &labels));
    QCOMPARE(labels.size(), 2);
    // labels[0] is the old roll and labels[1] the new one, whose number is read from its label.
    const qint64 made = labels[1].roll;
    // Item, location, receiving and purchase-order details, vendor and cost are expected from the
    // old roll, while ALU, bin, flags and printer are set for the new one.
    db::Query q(QStringLiteral("SELECT ItemName, Location, Received, ReceivedDate, ReceivedBy, ReceiverNumber, POID, "
                               "PORow, ALU, WarehouseLocation, Vendor, CostPerYard, Shipped, Deleted, PrintedBy FROM RollSN "
                               "WHERE ID = ?"),
                {made});
    q.exec();
    QVERIFY(q.next());
    QCOMPARE(db::text(q.value(0)), QStringLiteral("Xena"));
    QCOMPARE(db::text(q.value(1)), fixture::kMain);
    QVERIFY(db::flag(q.value(2)));
    QCOMPARE(db::toDateTime(q.value(3)), QDateTime(QDate(2026, 3, 4), QTime(9, 30)));
    QCOMPARE(db::text(q.value(4)), QStringLiteral("bob"));
    QCOMPARE(db::text(q.value(5)), QStringLiteral("R-9"));
    QCOMPARE(db::numberText(q.value(6)), QStringLiteral("41"));
    QCOMPARE(db::numberText(q.value(7)), QStringLiteral("2"));
    // ALU is the new roll's own number as text, not the old roll's.
    QCOMPARE(db::text(q.value(8)), QString::number(made));
    // The bin is the one typed for the first new part, not the old roll's B-7.
    QCOMPARE(db::text(q.value(9)), QStringLiteral("C-1"));
    QCOMPARE(db::text(q.value(10)), QStringLiteral("Acme Mills"));
    QCOMPARE(db::number(q.value(11)), 2.5);
    // The new roll starts neither shipped nor deleted.
    QVERIFY(!db::flag(q.value(12)));
    QVERIFY(!db::flag(q.value(13)));
    // PrintedBy is expected to be the session's user, not the receiver copied above.
    QCOMPARE(db::text(q.value(14)), QStringLiteral("ann"));
    // No stock row for the item there: the difference is journalled and no row is added.
    db::execute(QStringLiteral("DELETE FROM ItemLocation"));
    SplitRequest again;
    QVERIFY(RollSplit::scan(scanOf(made), &again.roll));
    // The 70-yard new roll is saved again at 69 yards with no new parts, so only a 1-yard
    // difference is left to record.
    again.existing.yards = QStringLiteral("69");
    QVERIFY(RollSplit::save(again, &labels));
    QCOMPARE(fixture::journal(), QStringList{QStringLiteral("Roll Split: SN%1=-1@Main").arg(made)});
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemLocation")), 0);
}

void SplitTest::scanRefusals_data()
{
    QTest::addColumn<QString>("scan"); // "#" stands for the roll's number
    QTest::addColumn<QString>("flags"); // R received, S shipped, D deleted
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // A scan needs SN followed by digits, so SN alone or S1 is reported as malformed rather than
    // not found.
    QTest::newRow("SN alone") << "SN" << "R" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("S1") << "S1" << "R" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("other prefix") << "AB#" << "R" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("letters after SN") << "SN12AB" << "R" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("no such roll") << "SN99999999" << "R" << kScanNotFound << kScanNotFoundTitle;
    // 2147483648 is one above the largest signed 32-bit number. It is still read as a number and
    // reported as not found, not as invalid.
    QTest::newRow("beyond 32 bits") << "SN2147483648" << "R" << kScanNotFound << kScanNotFoundTitle;
    // Only digits may follow SN: a blank, a sign or a trailing tab makes the scan invalid, so the
    // text is not trimmed first.
    QTest::newRow("blank after SN") << "SN #" << "R" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("sign after SN") << "SN+#" << "R" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("trailing tab") << "SN#\t" << "R" << kInvalidScan << kInvalidScanTitle;
    // The combined rows fix the order of the checks: not received wins over deleted, and shipped
    // wins over deleted.
    QTest::newRow("not received") << "SN#" << "" << kSplitNotReceived << kRollNotReceivedTitle;
    QTest::newRow("not received and deleted") << "SN#" << "D" << kSplitNotReceived << kRollNotReceivedTitle;
    QTest::newRow("shipped") << "SN#" << "RS" << kSplitShipped << kRollShippedTitle;
    QTest::newRow("shipped and deleted") << "SN#" << "RSD" << kSplitShipped << kRollShippedTitle;
    QTest::newRow("deleted") << "SN#" << "RD" << kSplitDeleted << kRollDeletedTitle;
}

void SplitTest::scanRefusals()
{
    QFETCH(QString, scan);
    QFETCH(QString, flags);
    QFETCH(QString, text);
    QFETCH(QString, title);
    // The flags come from the row's letters, and the bin is left out.
    const qint64 id = fixture::addRoll({QStringLiteral("Xena"), 100, fixture::kMain, flags.contains('R'),
                                        flags.contains('S'), flags.contains('D')});
    SplitRoll roll;
    // replace edits scan in place, turning # into the new roll's number.
    const Outcome ok = RollSplit::scan(scan.replace(QLatin1Char('#'), QString::number(id)), &roll);
    // The refusal must come from scan itself, and both its message and its title are checked.
    QVERIFY(!ok);
    QCOMPARE(ok.text, text);
    QCOMPARE(ok.title, title);
}

void SplitTest::changedSinceScan()
{
    // Another workstation changes the roll between the scan and the save: the split is refused whole.
    const qint64 id = receivedRoll(100);
    // A second roll makes the table start with two rows, so the count below shows that no new roll
    // was inserted.
    const qint64 other = receivedRoll(80);
    RecomputeInventoryNumbers();
    SplitRequest r;
    QVERIFY(RollSplit::scan(scanOf(id), &r.roll));
    // 60 kept plus 40 moved matches the 100 yards seen at the scan.
    r.existing.yards = QStringLiteral("60");
    r.new1.yards = QStringLiteral("40");
    // Each change also undoes the one before: first yards 90, then yards back at 100 but shipped,
    // then not shipped but moved to North. This shows that yards, the shipped flag and the
    // location are each compared on their own.
    for (const QString& change : {QStringLiteral("UPDATE RollSN SET Yards = 90 WHERE ID = ?"),
                                  QStringLiteral("UPDATE RollSN SET Yards = 100, Shipped = 1 WHERE ID = ?"),
                                  QStringLiteral("UPDATE RollSN SET Shipped = 0, Location = 'North' WHERE ID = ?")}) {
        // The change goes straight to the database after the scan but before the save, as another
        // workstation's save would.
        db::execute(change, {id});
        QList<SplitLabel> labels;
        const Outcome ok = RollSplit::save(r, &labels);
        QCOMPARE(ok.text, kSplitChanged);
        QVERIFY(labels.isEmpty());
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 2);
        // Nothing is journalled for a refused split.
        QCOMPARE(fixture::journal(), QStringList{});
    }
    Q_UNUSED(other);
}

void SplitTest::formSplitsAndLabels()
{
    // Labels go to a file whose contents fixture::printed reads back below.
    const QString printer = fixture::useFilePrinter();
    const qint64 id = receivedRoll(120);
    RecomputeInventoryNumbers();
    auto* form = forms::open<frmRollSplit>();
    QVERIFY(form);
    // Save on the empty form does nothing.
    drive::click(form, "btnSave");
    // Still only the one roll, so no split was saved.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 1);

    drive::type(form, "txtSN", scanOf(id));
    // Return in the scan box triggers the scan.
    QTest::keyClick(drive::child<QLineEdit>(form, "txtSN"), Qt::Key_Return);
    QVERIFY(prompter_->messages.isEmpty());
    // An accepted scan clears the scan box and fills in the roll's details, with the first new
    // part's bin defaulting to the roll's bin.
    QCOMPARE(drive::child<QLineEdit>(form, "txtSN")->text(), QString());
    QCOMPARE(drive::child<QLineEdit>(form, "txtItemName")->text(), QStringLiteral("Xena"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtQtyOrig")->text(), QStringLiteral("120"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtLocationOrig")->text(), fixture::kMain);
    QCOMPARE(drive::child<QLineEdit>(form, "txtBinLocationNew1")->text(), QStringLiteral("B-7"));

    // Typing 70 into the first part fills the rest with 120 − 70 = 50 and the total with 120.
    drive::type(form, "txtQtyNew1", QStringLiteral("70"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtQtyOrig2")->text(), QStringLiteral("50"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtQtyTotal")->text(), QStringLiteral("120"));
    // The total adds up what is typed, not the roll's yards: a rest of 49 plus 70 shows 119.
    drive::type(form, "txtQtyOrig2", QStringLiteral("49"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtQtyTotal")->text(), QStringLiteral("119"));
    // The rest goes back to 50 so the save below splits the roll into 50 and 70.
    drive::type(form, "txtQtyOrig2", QStringLiteral("50"));
    // This tick is checked later to survive the form's reset.
    drive::child<QCheckBox>(form, "chkSmallNew1")->setChecked(true);

    // A refused scan after an accepted one leaves the roll loaded.
    drive::type(form, "txtSN", QStringLiteral("XX1"));
    QTest::keyClick(drive::child<QLineEdit>(form, "txtSN"), Qt::Key_Return);
    QCOMPARE(prompter_->lastText(), kInvalidScan);
    QCOMPARE(drive::child<QLineEdit>(form, "txtItemName")->text(), QStringLiteral("Xena"));

    drive::click(form, "btnSave");
    // The old roll keeps 50, and the new roll, numbered next, has 70.
    QCOMPARE(yardsOfRolls(id), (QStringList{"50", "70"}));
    const QByteArray jobs = fixture::printed(printer);
    // Two labels are printed, each carrying one roll's scan text, with the new roll expected at id
    // + 1.
    QCOMPARE(fixture::labelCount(jobs), 2);
    QVERIFY(jobs.contains(scanOf(id).toLatin1()));
    QVERIFY(jobs.contains(scanOf(id + 1).toLatin1()));
    // The form is empty again; the small-label box keeps its state.
    QCOMPARE(drive::child<QLineEdit>(form, "txtItemName")->text(), QString());
    QCOMPARE(drive::child<QLineEdit>(form, "txtQtyOrig2")->text(), QString());
    QVERIFY(drive::child<QCheckBox>(form, "chkSmallNew1")->isChecked());
    QVERIFY(!form->hasRoll());
    QCOMPARE(fixture::onHand(), fixture::rebuiltOnHand());

    // Too much: refused with the form keeping what was typed.
    drive::type(form, "txtSN", scanOf(id));
    QTest::keyClick(drive::child<QLineEdit>(form, "txtSN"), Qt::Key_Return);
    drive::type(form, "txtQtyNew1", QStringLiteral("60"));
    drive::click(form, "btnSave");
    QCOMPARE(prompter_->lastText(), kSplitTooMuch);
    QCOMPARE(drive::child<QLineEdit>(form, "txtQtyNew1")->text(), QStringLiteral("60"));
    // Neither roll changes.
    QCOMPARE(yardsOfRolls(id), (QStringList{"50", "70"}));
}
