#pragma once
// Several workstations on one database at once, each saving a seeded random mix of documents through the
// program's own rules: new orders, order changes and location moves, voids, shipments of scanned rolls,
// purchase order receipts by receiver number (some of a roll re-measured after it was counted), purchase order
// changes, voids and moves to another location, "UNRECEIVE Rolls", new purchase orders with their roll labels,
// roll splits, roll edits and roll deletes, and the roll navigator's mass change of item and mass delete. Each operation loads its document as its window would,
// waits a moment (other workstations change things meanwhile), then saves.
//
// The running process starts the workstations as processes of its own executable (the executable's main
// hands them to workerMain), waits for them and adds up what each did. check() then recomputes every stock
// figure, shipped and received quantity from the documents with SQL of its own and lists each difference
// and each row left contradicting another. The several-workstation test and the benchmark share all of it.

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

namespace mix {

struct Settings {
    int workers = 4;
    int operations = 150; // per workstation
    quint32 seed = 1;
    int pauseMs = 20;     // the longest pause between loading a document and saving it
};

// The given sizes, overridden by INVDESK_MIX_WORKERS, INVDESK_MIX_OPS, INVDESK_MIX_SEED and
// INVDESK_MIX_PAUSE_MS where set.
Settings settingsFromEnvironment(Settings defaults);

// What the workstations did, per kind of operation.
struct KindTally {
    int attempts = 0;
    int saves = 0;
    int skipped = 0;                 // nothing to work on at that moment
    QMap<QString, int> refusals;     // message (numbers shown as #) -> count
    QStringList failures;            // database errors and other failures, each with its text
};

struct Tally {
    QMap<QString, KindTally> kinds;

    int operations() const;
    int saves() const;
    int refusals() const;
    int failures() const;
    void add(const Tally& other);
    QJsonObject toJson() const;
    static Tally fromJson(const QJsonObject& o);
    // One line per kind, then each refusal message with its count, then each failure.
    QString report() const;
};

// On the open connection of an empty database: two locations "Main" and "North", terms, a ship method,
// three customers, a vendor with four roll items, four purchase orders with rolls labelled under receiver
// numbers (half of them received), and six sales orders. Every row is written through the program's rules
// except the reference rows (locations, customers, vendor, items).
void seedFixture();

// Whether the arguments start a workstation, and its main: it connects, runs its operations, prints its
// tally and returns 0 (1 when it could not even start).
bool isWorker(int argc, char** argv);
int workerMain(int argc, char** argv);

struct Run {
    Tally tally;
    double seconds = 0;      // from the start signal to the last workstation's end
    QStringList problems;    // a workstation that did not start, crashed, hung or printed no tally
};

// Starts settings.workers processes of this executable on the database `connect` names, lets them start
// together and waits for them.
Run runWorkstations(const QString& connect, const Settings& settings);

// The figures and rows that disagree with the documents, recomputed from the source rows.
struct Findings {
    QStringList figures;        // ItemLocation figures, order lines' shipped, purchase order lines' received
    QStringList contradictions; // rows contradicting each other
    bool empty() const { return figures.isEmpty() && contradictions.isEmpty(); }
    QString report() const;
};
Findings check();

} // namespace mix
