#pragma once
// The test classes of purchasing; one executable runs them all (see main.cpp).

#include "PromptedTest.h"

#include <QObject>

// What saves do to OnOrder, Quantity, the journal and the receipt history, scenario by scenario; after each
// the figures equal what the inventory rebuild computes from the stored rows.
class BookkeepingTest : public PromptedTest {
    Q_OBJECT
private slots:
    void scenarios_data();
    void scenarios();
    void missingStockRowIsAddedAndNothingJournalledForIt();
    void declinedLocationChangeKeepsTheLocation();
    void failedSaveWritesNothing();
    void otherWorkstationMeanwhile();
};

// Saving: refusals, header and line columns, receipt counts and rounding, the automatic close, roll flags, and
// a roll item received only by its rolls.
class SaveTest : public PromptedTest {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void headerAndLines();
    void emptiedBoxesOnLaterSave();
    void receiptCountsPerDay();
    void receiptRounding_data();
    void receiptRounding();
    void closesWhenReceivedInFullAsNumbers_data();
    void closesWhenReceivedInFullAsNumbers();
    void rollsFlaggedOnlyWhenCountedAndReceived();
    void receiptOfARollItemOnlyByItsRolls_data();
    void receiptOfARollItemOnlyByItsRolls();
};

// The lines on screen: insert, update, kits, remove, ETAs, totals; opening and copying; receiving.
class LinesTest : public PromptedTest {
    Q_OBJECT
private slots:
    void insertAndUpdate_data();
    void insertAndUpdate();
    void insertOnClosedAndVoid();
    void kitExpansion();
    void removeRenumbersAndKeepsIdentity();
    void removeRefusals_data();
    void removeRefusals();
    void updateItemEtas();
    void choiceLists();
    void openAndCopy();
    void receiveRollsAndExcess();
};

// A roll item's on hand moves with its rolls: void, another ship-to location, "UNRECEIVE Rolls" and roll labels
// of a purchase order, by the rules and through the window.
class RollsFollowOrderTest : public PromptedTest {
    Q_OBJECT
private slots:
    void voidWithRolls_data();
    void voidWithRolls();
    void locationChangeWithRolls_data();
    void locationChangeWithRolls();
    void unreceiveLeavesOutRollsGone_data();
    void unreceiveLeavesOutRollsGone();
    void receivedYardsNoRollHolds_data();
    void receivedYardsNoRollHolds();
    void formVoidAndUnreceive();
    void formLocationChange();
    void rollLabelsTakeTheStoredLocation();
};

// The purchase order window through its controls, and the purchase order and receipt documents.
class FormTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void orderReceiveByReceiverAndClose();
    void addNewItemHandsBack();
    void addNewVendorHandsBack();
    void declinedLocationChangeRestoresLocation();
    void emptyWindowTabbedThroughClosesWithoutAsking();
    void receiverListFollowsPrintedLabels();
    void voidOrderReadOnlyThenCleanOpen();
    void withoutItemEntry();
    void receiptPrintRefusedAfterSave();
    void purchaseOrderDocument();
    void failedSaveKeepsWindow();
    void typedRollReceiptRefusedKeepsWindow();
};

// The two conversions: a container sales order from a saved purchase order, a purchase order from a sales
// order; neither throws away an order its target window holds.
class ConversionTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void salesOrderLinesFromPurchaseOrder();
    void salesOrderWindowIsNotOverwritten();
    void purchaseOrderFromSalesOrder();
    void purchaseOrderWindowIsNotOverwritten();
    void targetWindowComesToTheFront();
};

// The purchase order browser's search and the print dialogs' lists.
class BrowserTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void filters();
    void numberFragmentIsText();
    void navigatorWindow();
    void printDialogs();
    void purchasingReports();
};
