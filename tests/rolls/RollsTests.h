#pragma once
// The test classes of the roll side; one executable runs them all (see main.cpp).

#include "PromptedTest.h"

#include <QObject>

// The two label layouts byte for byte, escaping, and the printer kinds: file, loopback socket, failures.
class LabelTest : public PromptedTest {
    Q_OBJECT
private slots:
    void largeLabelThroughFilePrinter();
    void smallLabelThroughFilePrinter();
    void fields_data();
    void fields();
    void commandCharactersAreEscaped();
    void notARollNumberAndMissingRoll();
    void socketPrinterTakesOneJobPerLabel();
    void printerFailures_data();
    void printerFailures();
};

// What roll saves, deletes and mass operations do to on hand and the journal; after each, on hand equals
// what the inventory rebuild computes.
class PostingsTest : public PromptedTest {
    Q_OBJECT
private slots:
    void postings_data();
    void postings();
    void failedSaveWritesNothing();
    void refusals();
    void anotherWorkstationDeletesFirst();
};

// Roll label creation from a purchase order line.
class RollsFromPoTest : public PromptedTest {
    Q_OBJECT
private slots:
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
};

// The roll browser driven as a user: search, load, change, new rolls, delete, mass operations.
class NavigatorTest : public PromptedTest {
    Q_OBJECT
private slots:
    void firstSearchAndFilters();
    void loadChangeAndSave();
    void newRollsWithLabels();
    void deleteShownRoll();
    void massOperations();
    void printSelectedRows();
};

// The mass operations on rolls changed after they were listed: refused as a whole, naming the rolls, with
// nothing written; another workstation's shipment waited for; the window's buttons.
class MassUpdateTest : public PromptedTest {
    Q_OBJECT
private slots:
    void changedSinceListed_data();
    void changedSinceListed();
    void severalChangedNamedInOneRefusal();
    void shippedWhileWaiting_data();
    void shippedWhileWaiting();
    void formRefusesChangedRolls_data();
    void formRefusesChangedRolls();
};

// A new user's session: rolls of a received purchase order line labelled on a socket printer, found in the
// roll browser opened from the menu, one changed, three moved to another item.
class WalkthroughTest : public PromptedTest {
    Q_OBJECT
private slots:
    void menuAndPermission();
    void firstSession();
};

// The roll split: splits as a table, the scan's refusals, a roll changed since the scan, the form.
class SplitTest : public PromptedTest {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void newRollsCopyTheRoll();
    void scanRefusals_data();
    void scanRefusals();
    void changedSinceScan();
    void formSplitsAndLabels();
};

// Count scanning: sequences of scans with rescans and rolls unfit for a count, refused texts, two
// workstations scanning the same roll at once.
class CountScanTest : public PromptedTest {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void sequence();
    void unfitRollsAskInOrder();
    void formKeepsTheBin();
    void formRefusesControlCharacters();
    void twoWorkstationsScanOneRoll();
};

// Item inventory adjustment: the on-hand figures shown, the save and its refusals, another workstation's
// change kept, the form.
class AdjustmentTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void onHandShown_data();
    void onHandShown();
    void saveAndRefusals();
    void form();
    void twoWorkstationsAdjustOneItem();
    void rollItemsFollowTheirRolls();
    void formRefusesRollItems();
};

// Roll count reconciliation: matching scans to the listed rolls, the save on a fixture with rolls shipped,
// moved and deleted during the count, the filter, the refusals, the form; rolls scanned after "Load Scans"
// (before the save, and while it runs) kept on hand.
class ReconcileTest : public PromptedTest {
    Q_OBJECT
private slots:
    void matching();
    void rollsChangedDuringTheCount();
    void filterAndRefusals();
    void form();
    void scannedSinceLoadScans();
    void scanWhileSaving();
    void formTellsRollsKept();
    void saveRebuildsTheFigures_data();
    void saveRebuildsTheFigures();
    void failedRebuildWritesNothing_data();
    void failedRebuildWritesNothing();
    void formKeepsTheCountWhenTheRebuildFails();
};

// A new user splits a roll and labels both parts, counts a location (one roll missing, one extra), prints
// the differences, reconciles, and finds on hand equal to what was scanned.
class CountWalkthroughTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void splitCountAndReconcile();
};
