// The mass operations on rolls that changed after the roll browser listed them: every kind of change made
// before the run, several changed rolls named in one refusal, a shipment another workstation saves while the
// run waits for its rolls, and the window's buttons.

#include "RollsTests.h"

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "RollBrowser.h"
#include "RollMaintenance.h"
#include "RollMassUpdate.h"
#include "RollSplit.h"
#include "RollsFixture.h"
#include "RollsText.h"
#include "SharedDatabase.h"
#include "TestDb.h"
#include "Values.h"
#include "../support/Workstations.h" // the workstation processes (this folder's Workstations.h is a thread)
#include "frmRollNavigator.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace rolls;

namespace {

const char* const kWorkstationSwitch = "--rolls-mass-update-as-second-workstation";

// The rolls the browser lists with its first search (received or not, not shipped, not deleted, yards above
// zero), each with its version then.
QList<ListedRoll> searchRolls()
{
    QHash<qint64, qint64> versions;
    QList<ListedRoll> out;
    for (const QStringList& row : RollBrowser::rows(RollSearch{}, &versions)) {
        const qint64 id = row[RollColumn::SN].toLongLong();
        out << ListedRoll{id, versions.value(id, -1)};
    }
    return out;
}

// "number@version" of each roll.
QStringList versions(const QList<ListedRoll>& rolls)
{
    QStringList out;
    for (const ListedRoll& r : rolls)
        out << QStringLiteral("%1@%2").arg(r.id).arg(r.version);
    return out;
}

// Runs "delete" or "move" (to Yarrow) over the listed rolls; the refusal's text, empty when the run was done
// (then `left` receives the rolls as the run left them).
QString run(const QString& command, const QList<ListedRoll>& listed, QList<ListedRoll>* left = nullptr)
{
    try {
        QList<ListedRoll> done;
        if (command == QLatin1String("delete"))
            done = RollMassUpdate::remove(listed, false);
        else
            done = RollMassUpdate::changeItem(listed, fixture::itemId(QStringLiteral("Yarrow")), QStringLiteral("Yarrow"));
        if (left)
            *left = done;
    } catch (const Refused& r) {
        if (r.outcome().title != kRollChangedTitle)
            return QStringLiteral("title: ") + r.outcome().title;
        return r.outcome().text;
    }
    return {};
}

// The rolls not deleted, as "number:item".
QStringList rollsKept()
{
    QStringList out;
    db::Query q(QStringLiteral("SELECT ID, ItemName FROM RollSN WHERE Deleted = 0 ORDER BY ID"));
    q.exec();
    while (q.next())
        out << db::numberText(q.value(0)) + QLatin1Char(':') + db::text(q.value(1));
    return out;
}

// The second workstation: searches the rolls as the browser does, then (once this test's transaction holds
// what it waits on) runs its command over all of them. Prints the refusal; exit 0 done, 3 refused.
int secondWorkstation(const QStringList& task)
{
    const QList<ListedRoll> listed = searchRolls();
    testdb::tellReady();
    const QString refusal = run(task[0], listed);
    std::printf("%s\n", qPrintable(refusal));
    return refusal.isEmpty() ? 0 : 3;
}

frmRollNavigator* openNavigator()
{
    auto* form = forms::open<frmRollNavigator>();
    form->resize(1500, 700);
    form->show();
    return form;
}

void selectAll(QWidget* form)
{
    auto* g = drive::child<Grid>(form, "vsfgItems");
    const int last = g->rowCount() - 1;
    g->setCurrentIndex(g->model()->index(0, 0));
    g->selectionModel()->select(QItemSelection(g->model()->index(0, 0), g->model()->index(last, 0)),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    g->selectionModel()->setCurrentIndex(g->model()->index(last, 0), QItemSelectionModel::NoUpdate);
}

} // namespace

INVDESK_TEST_WORKSTATION(kWorkstationSwitch, "bob", "Admin", 1, secondWorkstation)

void MassUpdateTest::changedSinceListed_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("change"); // what happens to the middle roll after the search
    for (const char* command : {"delete", "move"})
        for (const char* change : {"none", "shipped", "split", "moved", "measured", "deleted", "received"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(command), QLatin1String(change))))
                << QString::fromLatin1(command) << QString::fromLatin1(change);
}

void MassUpdateTest::changedSinceListed()
{
    QFETCH(QString, command);
    QFETCH(QString, change);
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 60});
    const qint64 b = fixture::addRoll({QStringLiteral("Xena"), 40, fixture::kMain, change != QLatin1String("received")});
    const qint64 c = fixture::addRoll({QStringLiteral("Xena"), 30});
    RecomputeInventoryNumbers();
    const QList<ListedRoll> listed = searchRolls();
    QCOMPARE(listed.size(), 3);

    if (change == QLatin1String("shipped")) {
        fixture::shipRoll(b);
    } else if (change == QLatin1String("split")) {
        SplitRequest r;
        QVERIFY(RollSplit::scan(QStringLiteral("SN%1").arg(b), &r.roll));
        r.existing.yards = QStringLiteral("25");
        r.new1.yards = QStringLiteral("15");
        QList<SplitLabel> labels;
        QVERIFY(RollSplit::save(r, &labels));
    } else if (change == QLatin1String("moved") || change == QLatin1String("measured")) {
        RollFields f = *RollMaintenance::load(b);
        if (change == QLatin1String("moved"))
            f.location = fixture::kNorth;
        else
            f.yards = QStringLiteral("38");
        RollMaintenance::save(f, 1, false);
    } else if (change == QLatin1String("deleted")) {
        QVERIFY(RollMaintenance::remove(b, false));
    } else if (change == QLatin1String("received")) {
        db::execute(QStringLiteral("UPDATE RollSN SET Received = 1, RowVersion = RowVersion + 1 WHERE ID = ?"), {b});
        RecomputeInventoryNumbers();
    }
    const QStringList keptBefore = rollsKept();
    const QStringList journalBefore = fixture::journal();
    const QMap<QString, double> onHandBefore = fixture::onHand();

    QList<ListedRoll> left;
    const QString refusal = run(command, listed, &left);
    if (change == QLatin1String("none")) {
        QCOMPARE(refusal, QString());
        // What the run returns is the rolls as they now stand: a further command on them goes ahead.
        QCOMPARE(versions(left), versions(fixture::listed({a, b, c})));
        if (command == QLatin1String("delete"))
            QCOMPARE(rollsKept(), QStringList{});
        else
            QCOMPARE(rollsKept(), (QStringList{QStringLiteral("%1:Yarrow").arg(a), QStringLiteral("%1:Yarrow").arg(b),
                                               QStringLiteral("%1:Yarrow").arg(c)}));
        QCOMPARE(fixture::journal().size(), command == QLatin1String("delete") ? 3 : 6);
    } else {
        // Refused as a whole, in the words of the one roll's refusal: nothing of the run is written.
        QCOMPARE(refusal, kRollChanged.arg(b));
        QCOMPARE(rollsKept(), keptBefore);
        QCOMPARE(fixture::journal(), journalBefore);
        QCOMPARE(fixture::onHand(), onHandBefore);
    }
    QCOMPARE(fixture::shippedAndDeleted(), 0);
    QCOMPARE(fixture::onHand(), fixture::rebuiltOnHand());
}

void MassUpdateTest::severalChangedNamedInOneRefusal()
{
    QList<qint64> ids;
    for (double yards : {60.0, 40.0, 30.0, 20.0})
        ids << fixture::addRoll({QStringLiteral("Xena"), yards});
    RecomputeInventoryNumbers();
    QList<ListedRoll> listed = fixture::listed(ids);
    std::reverse(listed.begin(), listed.end()); // the grid's order need not be the rolls'
    listed << ListedRoll{ids.last() + 100, 0};  // a roll no longer on file
    fixture::shipRoll(ids[3]);
    QVERIFY(RollMaintenance::remove(ids[1], false));
    const QMap<QString, double> onHand = fixture::onHand();
    const QString names = QStringLiteral("%1, %2, %3").arg(ids[1]).arg(ids[3]).arg(ids.last() + 100);
    QCOMPARE(run(QStringLiteral("delete"), listed), kRollsChanged.arg(names));
    QCOMPARE(run(QStringLiteral("move"), listed), kRollsChanged.arg(names));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Deleted = 1")), 1);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE ItemName = 'Yarrow'")), 0);
    QCOMPARE(fixture::onHand(), onHand);
    QCOMPARE(fixture::shippedAndDeleted(), 0);
}

void MassUpdateTest::shippedWhileWaiting_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Delete All Selected") << QStringLiteral("delete");
    QTest::newRow("Change All Selected SKU") << QStringLiteral("move");
}

void MassUpdateTest::shippedWhileWaiting()
{
    // Another workstation lists three rolls and runs its command over them while this one books the middle
    // roll on a shipment: it waits for the shipment's commit, then refuses; after a search again it works
    // on the two rolls still on the shelf.
    QFETCH(QString, command);
    const testdb::SharedDatabase file(testdb::SharedDatabase::OnServer::Keep, fixture::addStandardRows);
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 60});
    const qint64 b = fixture::addRoll({QStringLiteral("Xena"), 40});
    const qint64 c = fixture::addRoll({QStringLiteral("Xena"), 30, fixture::kNorth});
    RecomputeInventoryNumbers();

    std::unique_ptr<QProcess> second;
    {
        db::Transaction t;
        fixture::shipRoll(b);
        second.reset(testdb::startWaitingWorkstation(kWorkstationSwitch, {command}));
        QCOMPARE(second->state(), QProcess::Running); // waiting on the shipped roll
        t.commit();
    }
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitCode(), 3);
    QCOMPARE(QString::fromLocal8Bit(second->readAllStandardOutput()).trimmed(), kRollChanged.arg(b));
    QCOMPARE(rollsKept(), (QStringList{QStringLiteral("%1:Xena").arg(a), QStringLiteral("%1:Xena").arg(b),
                                       QStringLiteral("%1:Xena").arg(c)}));
    QCOMPARE(fixture::journal(), QStringList{});
    QCOMPARE(fixture::onHand(), fixture::rebuiltOnHand());

    // Searched again: the shipped roll is no longer listed.
    second.reset(testdb::startWorkstation(kWorkstationSwitch, testdb::connectString(), {command}));
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitCode(), 0);
    if (command == QLatin1String("delete"))
        QCOMPARE(rollsKept(), QStringList{QStringLiteral("%1:Xena").arg(b)});
    else
        QCOMPARE(rollsKept(), (QStringList{QStringLiteral("%1:Yarrow").arg(a), QStringLiteral("%1:Xena").arg(b),
                                           QStringLiteral("%1:Yarrow").arg(c)}));
    QCOMPARE(fixture::value(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {b}), QStringLiteral("77"));
    QCOMPARE(fixture::shippedAndDeleted(), 0);
    QCOMPARE(fixture::onHand(), fixture::rebuiltOnHand());
}

void MassUpdateTest::formRefusesChangedRolls_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Delete All Selected") << QStringLiteral("btnDeleteAllSelected");
    QTest::newRow("Change All Selected SKU") << QStringLiteral("btnChangeAllSelectedSKU");
}

void MassUpdateTest::formRefusesChangedRolls()
{
    QFETCH(QString, button);
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 60});
    const qint64 b = fixture::addRoll({QStringLiteral("Xena"), 40});
    RecomputeInventoryNumbers();
    frmRollNavigator* form = openNavigator();
    drive::click(form, "btnSearch");
    drive::choose(form, "cmbItem2", QStringLiteral("Yarrow"));
    fixture::shipRoll(b); // at another workstation, after the search

    selectAll(form);
    QCOMPARE(form->selectedRolls(), (QList<qint64>{a, b}));
    prompter_->answer({true});
    drive::click(form, qPrintable(button));
    QCOMPARE(prompter_->lastText(), kRollChanged.arg(b));
    QCOMPARE(prompter_->lastTitle(), kRollChangedTitle);
    QCOMPARE(rollsKept(), (QStringList{QStringLiteral("%1:Xena").arg(a), QStringLiteral("%1:Xena").arg(b)}));
    QCOMPARE(fixture::journal(), QStringList{});

    // Found again: the shipped roll is gone from the list, and the command works on what is left.
    drive::click(form, "btnSearch");
    selectAll(form);
    QCOMPARE(form->selectedRolls(), QList<qint64>{a});
    prompter_->clear();
    prompter_->answer({true});
    drive::click(form, qPrintable(button));
    QCOMPARE(prompter_->texts().size(), 1); // the question only
    QCOMPARE(fixture::shippedAndDeleted(), 0);
    QCOMPARE(fixture::onHand(), fixture::rebuiltOnHand());
    QCOMPARE(fixture::onHand().value(QStringLiteral("Xena@Main")), 0.0);
}
