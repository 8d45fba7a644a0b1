#pragma once
// The test classes of shipping; one executable runs them all (see main.cpp).

#include "PromptedTest.h"

#include <QObject>

// Shipment saves, case by case: order lines, stock, rolls, scans, invoice, down payment and status; after each
// the stock equals what the rebuild computes. A failed save leaves nothing; a roll shipped elsewhere is
// refused; two workstations shipping the same item at once.
class SaveTest : public PromptedTest {
    Q_OBJECT
private slots:
    void scenarios_data();
    void scenarios();
    void refusals();
    void failedSaveWritesNothingAndRetryPostsOnce();
    void rollShippedElsewhereIsRefused();
    void editComparesLinesByNumber();
    void typedYardsOfRollItems_data();
    void typedYardsOfRollItems();
    void rollItemShipsWithItsRolls();
    void invoiceTermsAndRevision();
    void twoWorkstationsAtOnce();
};

// The draft rules on their own: totals, rows, charges to bill, scans, opening.
class RulesTest : public PromptedTest {
    Q_OBJECT
private slots:
    void totals_data();
    void totals();
    void rowsAndDrag();
    void chargesToBill();
    void loadScansTwiceAddsOnce();
    void clearAndRemoveRolls();
    void openShowsRollsAndMainRowDetail();
};

// "Remove These Rolls": the rolls and everything their yards posted taken back off a saved shipment in one
// transaction, its refusals, and the window showing the shipment as stored afterwards.
class RollRemovalTest : public PromptedTest {
    Q_OBJECT
private slots:
    void movesEverythingTogether();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void throughTheWindow();
};

// The window through its controls, and the documents.
class FormTest : public PromptedTest {
    Q_OBJECT
private slots:
    void shipInTwoShipmentsThenReverse();
    void pastDueAnsweredNo();
    void handOverFromOrderEntry();
    void trackingNumberTypedBeforeTheOrderStays();
    void orderThatCannotBeReadLeavesTheWindowAsItWas();
    void messagesOfTheBoxes();
    void typedRollYardsRefused();
    void emptyWindowTabbedThroughClosesWithoutAsking();
    void invoiceDocumentAsPdf();
    void packingSlipAndBillOfLading();
};

// The scan station: sequences of scans and the scan rows they leave, the grid's scanned yards, and two
// stations scanning one roll at once.
class ScanTest : public PromptedTest {
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void gridShowsScannedYards();
    void twoStationsScanOneRoll();
    void stationToShipmentToDocuments();
};

// The shipment browser: its filters, its grids, the bill of lading's grouping, the document dialogs and the
// list reports.
class BrowserTest : public PromptedTest {
    Q_OBJECT
private slots:
    void cleanup();
    void filters_data();
    void filters();
    void gridCells();
    void lineItems();
    void billOfLadingGrouping_data();
    void billOfLadingGrouping();
    void browserButtons();
    void batchPrint();
    void batchPrintPermissions();
    void singleShipmentDialogs();
    void listReports();
};
