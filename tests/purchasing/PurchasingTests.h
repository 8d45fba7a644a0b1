#pragma once
// The test classes of purchasing; one executable runs them all (see main.cpp).

#include "ScriptedPrompter.h"

#include <QObject>

#include <memory>

// What saves do to OnOrder, Quantity, the journal and the receipt history, scenario by scenario; after each
// the figures equal what the inventory rebuild computes from the stored rows.
class BookkeepingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scenarios_data();
    void scenarios();
    void missingStockRowIsAddedAndNothingJournalledForIt();
    void declinedLocationChangeKeepsTheLocation();
    void failedSaveWritesNothing();
    void otherWorkstationMeanwhile();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// Saving: refusals, header and line columns, receipt counts and rounding, the automatic close, roll flags.
class SaveTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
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

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The lines on screen: insert, update, kits, remove, ETAs, totals; opening and copying; receiving.
class LinesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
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

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The purchase order window through its controls, and the purchase order and receipt documents.
class FormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void orderReceiveByReceiverAndClose();
    void addNewItemHandsBack();
    void addNewVendorHandsBack();
    void declinedLocationChangeRestoresLocation();
    void receiverListFollowsPrintedLabels();
    void voidOrderReadOnlyThenCleanOpen();
    void withoutItemEntry();
    void receiptPrintRefusedAfterSave();
    void purchaseOrderDocument();
    void failedSaveKeepsWindow();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The two conversions: a container sales order from a saved purchase order, a purchase order from a sales
// order; neither throws away an order its target window holds.
class ConversionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void salesOrderLinesFromPurchaseOrder();
    void salesOrderWindowIsNotOverwritten();
    void purchaseOrderFromSalesOrder();
    void purchaseOrderWindowIsNotOverwritten();
    void targetWindowComesToTheFront();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The purchase order browser's search and the print dialogs' lists.
class BrowserTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void filters();
    void numberFragmentIsText();
    void navigatorWindow();
    void printDialogs();
    void purchasingReports();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};
