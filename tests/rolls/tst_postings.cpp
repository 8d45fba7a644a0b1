/*
 * Tests how saving, editing, deleting and mass-updating rolls posts yards to the on-hand figures
 * and the adjustment journal. postings_data and postings form a data-driven pair. Each row seeds
 * rolls through addRolls, recomputes the figures and runs one named action. It then compares the
 * on-hand map, the journal (with "#n" turned into roll ids) and the journal's author. Where
 * likeRebuild is set, it also checks that a full rebuild gives the same figures. The other tests
 * cover a save that fails part-way, the refusals made by check, and two connections deleting the
 * same roll.
 */
#include "RollsTests.h"

#include "Db.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "RollMaintenance.h"
#include "RollMassUpdate.h"
#include "RollsFixture.h"
#include "RollsText.h"
#include "TableAway.h"
#include "TestDb.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <future>
#include <thread>

using namespace rolls;

namespace {

// "Xena,100,Main,R": item, yards, location and flags (R received, S shipped, D deleted).
QList<qint64> addRolls(const QStringList& specs)
{
    QList<qint64> ids;
    for (const QString& s : specs) {
        // The trailing comma in a spec such as "Xena,100,Main," still yields a fourth, empty
        // field, so p[3] exists and the roll gets none of the R, S or D flags.
        const QStringList p = s.split(QLatin1Char(','));
        fixture::RollSpec r;
        r.item = p[0];
        r.yards = p[1].toDouble();
        r.location = p[2];
        r.received = p[3].contains(QLatin1Char('R'));
        r.shipped = p[3].contains(QLatin1Char('S'));
        r.deleted = p[3].contains(QLatin1Char('D'));
        ids << fixture::addRoll(r);
    }
    return ids;
}

// "#1" ... stand for the rolls in order.
QStringList withNumbers(QStringList texts, const QList<qint64>& ids)
{
    // Counts down so that "#12" is replaced before "#1" can eat its prefix. With ids {7, 8}, "Roll
    // Edit:#2=150@Main" becomes "Roll Edit:8=150@Main".
    for (QString& t : texts)
        for (int i = static_cast<int>(ids.size()); i >= 1; --i)
            t.replace(QStringLiteral("#%1").arg(i), QString::number(ids[i - 1]));
    return texts;
}

// Turns "Xena@Main=450" into the key "Xena@Main" with value 450, splitting at the first '='; this
// is the shape fixture::onHand is compared against.
QMap<QString, double> figures(const QStringList& texts)
{
    QMap<QString, double> m;
    for (const QString& t : texts) {
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        m.insert(t.left(eq), t.mid(eq + 1).toDouble());
    }
    return m;
}

// A missing roll stops the whole test run through qFatal rather than failing a single test.
RollFields loaded(qint64 id)
{
    const std::optional<RollFields> f = RollMaintenance::load(id);
    if (!f)
        qFatal("roll %lld not found", id);
    return *f;
}

// Keeps the item id and name in step, with the id looked up by name in the fixture.
void setItem(RollFields& f, const QString& item)
{
    f.itemId = fixture::itemId(item);
    f.itemName = item;
}

// Yards are given as text, as RollFields holds them. The roll is received so that it counts on
// hand, and it has a category because check refuses an empty one.
RollFields newRoll(const QString& item, double yards, const QString& location)
{
    RollFields f;
    setItem(f, item);
    f.category = QStringLiteral("Fabric");
    f.yards = QString::number(yards);
    f.location = location;
    f.received = true;
    return f;
}

} // namespace

// likeRebuild is false only for the "don't adjust" rows that change yards or existence. There the
// posted figures are left out of step with the rolls on purpose, so a rebuild would disagree.
void PostingsTest::postings_data()
{
    QTest::addColumn<QStringList>("rolls");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("onHand");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<bool>("likeRebuild");

    const QStringList none;
    // A single save with a count of 3 makes three rolls of 150, each journalled on its own, for
    // 450 on hand.
    QTest::newRow("create three") << none << "create3" << QStringList{"Xena@Main=450"}
                                  << QStringList{"Roll Edit:#1=150@Main", "Roll Edit:#2=150@Main", "Roll Edit:#3=150@Main"}
                                  << true;
    QTest::newRow("create, don't adjust") << none << "create3DontAdjust" << none << none << false;
    QTest::newRow("create unreceived") << none << "createUnreceived" << none << none << true;
    // An edit posts the old yards out and the new yards in, even when, as in "edit nothing", the
    // values are the same.
    QTest::newRow("edit yards") << QStringList{"Xena,100,Main,R"} << "yards90" << QStringList{"Xena@Main=90"}
                                << QStringList{"Roll Edit:#1=-100@Main", "Roll Edit:#1=90@Main"} << true;
    QTest::newRow("edit item") << QStringList{"Xena,100,Main,R"} << "itemYarrow" << QStringList{"Yarrow@Main=100"}
                               << QStringList{"Roll Edit:#1=-100@Main", "Roll Edit:#1=100@Main"} << true;
    QTest::newRow("edit location") << QStringList{"Xena,100,Main,R"} << "locationNorth"
                                   << QStringList{"Xena@North=100"}
                                   << QStringList{"Roll Edit:#1=-100@Main", "Roll Edit:#1=100@North"} << true;
    QTest::newRow("edit nothing") << QStringList{"Xena,100,Main,R"} << "resave" << QStringList{"Xena@Main=100"}
                                  << QStringList{"Roll Edit:#1=-100@Main", "Roll Edit:#1=100@Main"} << true;
    QTest::newRow("edit, don't adjust") << QStringList{"Xena,100,Main,R"} << "yards90DontAdjust"
                                        << QStringList{"Xena@Main=100"} << none << false;
    // A roll that is unreceived or already shipped is not on hand, so editing it posts nothing.
    QTest::newRow("edit unreceived") << QStringList{"Xena,100,Main,"} << "yards90" << none << none << true;
    QTest::newRow("edit shipped") << QStringList{"Xena,100,Main,RS"} << "yards90" << none << none << true;
    QTest::newRow("delete") << QStringList{"Xena,100,Main,R", "Xena,40,Main,R"} << "delete1"
                            << QStringList{"Xena@Main=40"} << QStringList{"Roll Deleted: #1=-100@Main"} << true;
    QTest::newRow("delete unreceived") << QStringList{"Xena,100,Main,"} << "delete1" << none << none << true;
    QTest::newRow("delete shipped") << QStringList{"Xena,100,Main,RS"} << "delete1" << none << none << true;
    // Deleting a roll that is already deleted posts nothing. Delete journal notes have a space
    // after the colon, unlike "Roll Edit:".
    QTest::newRow("delete deleted") << QStringList{"Xena,100,Main,RD", "Xena,40,Main,R"} << "delete1"
                                    << QStringList{"Xena@Main=40"} << none << true;
    QTest::newRow("delete, don't adjust") << QStringList{"Xena,100,Main,R"} << "delete1DontAdjust"
                                          << QStringList{"Xena@Main=100"} << none << false;
    // Resaving a deleted roll posts only its yards in, with no matching out, taking on hand from
    // 40 to 140.
    QTest::newRow("undelete by save") << QStringList{"Xena,100,Main,RD", "Xena,40,Main,R"} << "resave"
                                      << QStringList{"Xena@Main=140"} << QStringList{"Roll Edit:#1=100@Main"} << true;
    QTest::newRow("mass move") << QStringList{"Xena,60,Main,R", "Xena,40,Main,R", "Xena,30,North,R"} << "moveYarrow"
                               << QStringList{"Yarrow@Main=100", "Yarrow@North=30"}
                               << QStringList{"Roll Edit Mass Update:#1=-60@Main", "Roll Edit Mass Update:#1=60@Main",
                                              "Roll Edit Mass Update:#2=-40@Main", "Roll Edit Mass Update:#2=40@Main",
                                              "Roll Edit Mass Update:#3=-30@North", "Roll Edit Mass Update:#3=30@North"}
                               << true;
    // Only the received, unshipped, undeleted roll posts; the other three change item without a
    // journal row.
    QTest::newRow("mass move, only rolls on hand post")
        << QStringList{"Xena,60,Main,R", "Xena,40,Main,", "Xena,30,Main,RS", "Xena,20,Main,RD"} << "moveYarrow"
        << QStringList{"Yarrow@Main=60"}
        << QStringList{"Roll Edit Mass Update:#1=-60@Main", "Roll Edit Mass Update:#1=60@Main"} << true;
    QTest::newRow("mass move to the same item") << QStringList{"Xena,60,Main,R"} << "moveXena"
                                                << QStringList{"Xena@Main=60"}
                                                << QStringList{"Roll Edit Mass Update:#1=-60@Main",
                                                               "Roll Edit Mass Update:#1=60@Main"}
                                                << true;
    // The box does not apply to a change of item: the rolls take their yards with them.
    QTest::newRow("mass move, don't adjust") << QStringList{"Xena,60,Main,R"} << "moveYarrowDontAdjust"
                                             << QStringList{"Yarrow@Main=60"}
                                             << QStringList{"Roll Edit Mass Update:#1=-60@Main",
                                                            "Roll Edit Mass Update:#1=60@Main"}
                                             << true;
    // Only the two on-hand rolls post. The unreceived roll and the one already deleted post
    // nothing.
    QTest::newRow("mass delete") << QStringList{"Xena,60,Main,R", "Xena,40,North,R", "Xena,30,Main,", "Xena,5,Main,RD"}
                                 << "deleteAll" << none
                                 << QStringList{"Roll Deleted Mass: #1=-60@Main", "Roll Deleted Mass: #2=-40@North"}
                                 << true;
    QTest::newRow("mass delete, don't adjust") << QStringList{"Xena,60,Main,R"} << "deleteAllDontAdjust"
                                               << QStringList{"Xena@Main=60"} << none << false;
}

void PostingsTest::postings()
{
    QFETCH(QStringList, rolls);
    QFETCH(QString, action);
    QFETCH(QStringList, onHand);
    QFETCH(QStringList, journal);
    QFETCH(bool, likeRebuild);

    QList<qint64> ids = addRolls(rolls);
    RecomputeInventoryNumbers(); // the figures start as the rolls make them
    // chopped(10) strips the ten characters of "DontAdjust", so "yards90DontAdjust" runs as
    // "yards90" with dontAdjust set.
    const bool dontAdjust = action.endsWith(QLatin1String("DontAdjust"));
    const QString a = dontAdjust ? action.chopped(10) : action;

    if (a == QLatin1String("create3")) {
        // save returns the ids of the rolls it created. They are appended so that "#1".."#3" in
        // the expected journal refer to them.
        ids += RollMaintenance::save(newRoll(QStringLiteral("Xena"), 150, fixture::kMain), 3, dontAdjust);
        QCOMPARE(ids.size(), 3);
    } else if (a == QLatin1String("createUnreceived")) {
        RollFields f = newRoll(QStringLiteral("Xena"), 150, fixture::kMain);
        f.received = false;
        ids += RollMaintenance::save(f, 1, dontAdjust);
    } else if (a.startsWith(QLatin1String("yards"))) {
        RollFields f = loaded(ids[0]);
        f.yards = QStringLiteral("90");
        // Saving an edit returns just the edited roll's id.
        QCOMPARE(RollMaintenance::save(f, 1, dontAdjust), QList<qint64>{ids[0]});
    } else if (a == QLatin1String("itemYarrow")) {
        RollFields f = loaded(ids[0]);
        setItem(f, QStringLiteral("Yarrow"));
        RollMaintenance::save(f, 1, dontAdjust);
    } else if (a == QLatin1String("locationNorth")) {
        RollFields f = loaded(ids[0]);
        f.location = fixture::kNorth;
        RollMaintenance::save(f, 1, dontAdjust);
    } else if (a == QLatin1String("resave")) {
        RollMaintenance::save(loaded(ids[0]), 1, dontAdjust);
    } else if (a == QLatin1String("delete1")) {
        QVERIFY(RollMaintenance::remove(ids[0], dontAdjust));
    } else if (a.startsWith(QLatin1String("move"))) {
        // mid(4) drops "move", so "moveYarrow" gives "Yarrow". changeItem takes no dontAdjust
        // flag, so the "don't adjust" row runs the same as the plain one.
        const QString item = a.mid(4);
        QCOMPARE(RollMassUpdate::changeItem(fixture::listed(ids), fixture::itemId(item), item).size(), ids.size());
        // Every listed roll takes the new item name and id, including those whose yards are not
        // posted.
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE ItemName = ? AND ItemID = ?"),
                                {item, fixture::itemId(item)}),
                 ids.size());
    } else if (a == QLatin1String("deleteAll")) {
        // Every listed roll is reported as removed, the already deleted one too, and afterwards no
        // undeleted row is left.
        QCOMPARE(RollMassUpdate::remove(fixture::listed(ids), dontAdjust).size(), ids.size());
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Deleted = 0")), 0);
    } else {
        QFAIL("unknown action");
    }

    const QMap<QString, double> after = fixture::onHand();
    QCOMPARE(after, figures(onHand));
    QCOMPARE(fixture::journal(), withNumbers(journal, ids));
    // Every journal row must carry AdjBy 'ann'. The IS NULL test is needed because in SQL "NULL <>
    // 'ann'" is not true, so a row with no author would otherwise slip through.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Adjustments WHERE AdjBy <> 'ann' OR AdjBy IS NULL")), 0);
    // Compares against figures rebuilt from the rolls themselves, so the incremental posting must
    // agree with a rebuild.
    if (likeRebuild)
        QCOMPARE(fixture::rebuiltOnHand(), after);
}

void PostingsTest::failedSaveWritesNothing()
{
    // The expected figures below show this roll sits at Main when no location is given.
    const qint64 id = fixture::addRoll({QStringLiteral("Xena"), 100});
    RecomputeInventoryNumbers();
    RollFields f = loaded(id);
    f.yards = QStringLiteral("90");
    {
        // The Adjustments table is away only inside this block, so each call fails when it comes
        // to write the journal.
        const fixture::TableAway away(QStringLiteral("Adjustments"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, RollMaintenance::save(f, 3, false));
        QVERIFY_THROWS_EXCEPTION(db::DbError, RollMaintenance::remove(id, false));
        QVERIFY_THROWS_EXCEPTION(db::DbError, RollMassUpdate::changeItem(fixture::listed({id}), fixture::itemId("Yarrow"), "Yarrow"));
    }
    // One row left means the failed save with a count of 3 added no rolls, and the roll's yards,
    // item and deleted flag below show its RollSN changes were undone along with the journal.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 1);
    QCOMPARE(fixture::value(QStringLiteral("SELECT Yards FROM RollSN WHERE ID = ?"), {id}).toDouble(), 100.0);
    QCOMPARE(fixture::value(QStringLiteral("SELECT ItemName FROM RollSN WHERE ID = ?"), {id}), QStringLiteral("Xena"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT Deleted FROM RollSN WHERE ID = ?"), {id}).toInt(), 0);
    QCOMPARE(fixture::onHand(), figures({QStringLiteral("Xena@Main=100")}));
}

void PostingsTest::refusals()
{
    RollFields f = newRoll(QStringLiteral("Xena"), 150, fixture::kMain);
    QVERIFY(RollMaintenance::check(f).ok);
    // Clears one required field at a time (item, category, location), and each alone must give the
    // same not-enough-info message and title.
    for (int missing = 0; missing < 3; ++missing) {
        RollFields g = f;
        if (missing == 0)
            g.itemId = 0, g.itemName.clear();
        if (missing == 1)
            g.category.clear();
        if (missing == 2)
            g.location.clear();
        const Outcome o = RollMaintenance::check(g);
        QVERIFY(!o.ok);
        QCOMPARE(o.text, kNotEnoughInfo);
        QCOMPARE(o.title, kNotEnoughInfoTitle);
    }
    f.sn = QStringLiteral("12x");
    QCOMPARE(RollMaintenance::check(f).text, kNotARollNumber.arg(QStringLiteral("12x")));
    f.sn.clear();
    // "1OO" uses the letter O, so the yards are not a number and check refuses them.
    f.yards = QStringLiteral("1OO");
    QVERIFY(!RollMaintenance::check(f).ok);
    // A count below one saves nothing; 2.5 saves two.
    QVERIFY(RollMaintenance::save(newRoll(QStringLiteral("Xena"), 150, fixture::kMain), 0, false).isEmpty());
    QCOMPARE(RollMaintenance::save(newRoll(QStringLiteral("Xena"), 150, fixture::kMain), 2.5, false).size(), 2);
}

void PostingsTest::anotherWorkstationDeletesFirst()
{
    // Two workstations delete the same roll at the same moment: the second waits for the first and then
    // finds the roll deleted, so its yards leave on hand once.
    if (!testdb::isPostgres())
        QSKIP("needs a database server that two connections share");
    const qint64 id = fixture::addRoll({QStringLiteral("Xena"), 100});
    fixture::addRoll({QStringLiteral("Xena"), 40});
    RecomputeInventoryNumbers();
    const int item = fixture::itemId(QStringLiteral("Xena"));
    // The second thread clones this connection's settings under its own name. A QSqlDatabase
    // connection may only be used from the thread that created it.
    const QString base = db::connection().connectionName();

    std::promise<void> locked;
    std::future<void> lockedNow = locked.get_future();
    std::thread other([&] {
        {
            QSqlDatabase b = QSqlDatabase::cloneDatabase(base, QStringLiteral("workstationB"));
            if (!b.open())
                qFatal("second connection: %s", qPrintable(b.lastError().text()));
            QSqlQuery q(b);
            b.transaction();
            q.prepare(QStringLiteral("UPDATE RollSN SET Deleted = 1, DeletedBy = 'bob' WHERE ID = ?"));
            q.addBindValue(id);
            q.exec();
            // Lowers on hand by hand, as the other workstation's own delete would.
            q.prepare(QStringLiteral("UPDATE ItemLocation SET Quantity = Quantity - 100 WHERE Item = ? AND Location = 'Main'"));
            q.addBindValue(item);
            q.exec();
            // Signals only after the roll's row has been updated, so that row is locked while
            // remove starts on the main connection.
            locked.set_value();
            // Holds the uncommitted transaction for 400 ms so that remove has to wait on the lock.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            b.commit();
            b.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("workstationB"));
    });
    lockedNow.wait();
    QVERIFY(RollMaintenance::remove(id, false)); // waits for the other workstation's commit
    other.join();
    QCOMPARE(fixture::onHand(), figures({QStringLiteral("Xena@Main=40")}));
    // Nothing is journalled here because remove finds the roll already deleted after B's commit,
    // and B wrote no journal row.
    QCOMPARE(fixture::journal(), QStringList{});
    // DeletedBy still reads bob, so the second delete did not stamp the roll again.
    QCOMPARE(fixture::value(QStringLiteral("SELECT DeletedBy FROM RollSN WHERE ID = ?"), {id}), QStringLiteral("bob"));
    QCOMPARE(fixture::rebuiltOnHand(), figures({QStringLiteral("Xena@Main=40")}));
}
