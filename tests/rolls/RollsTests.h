#pragma once
// The test classes of the roll side; one executable runs them all (see main.cpp).

#include "ScriptedPrompter.h"

#include <QObject>

#include <memory>

// The two label layouts byte for byte, escaping, and the printer kinds: file, loopback socket, failures.
class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void largeLabelThroughFilePrinter();
    void smallLabelThroughFilePrinter();
    void fields_data();
    void fields();
    void commandCharactersAreEscaped();
    void notARollNumberAndMissingRoll();
    void socketPrinterTakesOneJobPerLabel();
    void printerFailures_data();
    void printerFailures();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// What roll saves, deletes and mass operations do to on hand and the journal; after each, on hand equals
// what the inventory rebuild computes.
class PostingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void postings_data();
    void postings();
    void failedSaveWritesNothing();
    void refusals();
    void anotherWorkstationDeletesFirst();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// Roll label creation from a purchase order line.
class RollsFromPoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void createsUnreceivedRollsAndLabels();
    void exceedingTheOrderAsksPerRoll_data();
    void exceedingTheOrderAsksPerRoll();
    void refusals_data();
    void refusals();
    void tooManyRollsRefused();
    void steppingAndReprint();
    void failedPrintKeepsTheRolls();
    void unsavedPurchaseOrder();
    void closingByAnyMeansReloadsThePurchaseOrder_data();
    void closingByAnyMeansReloadsThePurchaseOrder();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The roll browser driven as a user: search, load, change, new rolls, delete, mass operations.
class NavigatorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstSearchAndFilters();
    void loadChangeAndSave();
    void newRollsWithLabels();
    void deleteShownRoll();
    void massOperations();
    void printSelectedRows();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// A new user's session: rolls of a received purchase order line labelled on a socket printer, found in the
// roll browser opened from the menu, one changed, three moved to another item.
class WalkthroughTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuAndPermission();
    void firstSession();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The roll split: splits as a table, the scan's refusals, a roll changed since the scan, the form.
class SplitTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void split_data();
    void split();
    void newRollsCopyTheRoll();
    void scanRefusals_data();
    void scanRefusals();
    void changedSinceScan();
    void formSplitsAndLabels();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// Count scanning: sequences of scans with rescans and rolls unfit for a count, refused texts, two
// workstations scanning the same roll at once.
class CountScanTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void sequence();
    void unfitRollsAskInOrder();
    void formKeepsTheBin();
    void twoWorkstationsScanOneRoll();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// Item inventory adjustment: the on-hand figures shown, the save and its refusals, another workstation's
// change kept, the form.
class AdjustmentTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onHandShown_data();
    void onHandShown();
    void saveAndRefusals();
    void form();
    void twoWorkstationsAdjustOneItem();
    void rollItemsFollowTheirRolls();
    void formRefusesRollItems();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// Roll count reconciliation: matching scans to the listed rolls, the save on a fixture with rolls shipped,
// moved and deleted during the count, the filter, the refusals, the form.
class ReconcileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void matching();
    void rollsChangedDuringTheCount();
    void filterAndRefusals();
    void form();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// A new user splits a roll and labels both parts, counts a location (one roll missing, one extra), prints
// the differences, reconciles, and finds on hand equal to what was scanned.
class CountWalkthroughTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void splitCountAndReconcile();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};
