#pragma once
// The test classes of shipping; one executable runs them all (see main.cpp).

#include "ScriptedPrompter.h"

#include <QObject>

#include <memory>

// Shipment saves, case by case: order lines, stock, rolls, scans, invoice, down payment and status; after each
// the stock equals what the rebuild computes. A failed save leaves nothing; a roll shipped elsewhere is
// refused; two workstations shipping the same item at once.
class SaveTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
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

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The draft rules on their own: totals, rows, charges to bill, scans, opening.
class RulesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void totals_data();
    void totals();
    void rowsAndDrag();
    void chargesToBill();
    void loadScansTwiceAddsOnce();
    void clearAndRemoveRolls();
    void openShowsRollsAndMainRowDetail();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// "Remove These Rolls": the rolls and everything their yards posted taken back off a saved shipment in one
// transaction, its refusals, and the window showing the shipment as stored afterwards.
class RollRemovalTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void movesEverythingTogether();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void throughTheWindow();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The window through its controls, and the documents.
class FormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shipInTwoShipmentsThenReverse();
    void pastDueAnsweredNo();
    void handOverFromOrderEntry();
    void messagesOfTheBoxes();
    void typedRollYardsRefused();
    void invoiceDocumentAsPdf();
    void packingSlipAndBillOfLading();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The scan station: sequences of scans and the scan rows they leave, the grid's scanned yards, and two
// stations scanning one roll at once.
class ScanTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sequences_data();
    void sequences();
    void gridShowsScannedYards();
    void twoStationsScanOneRoll();
    void stationToShipmentToDocuments();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The shipment browser: its filters, its grids, the bill of lading's grouping, the document dialogs and the
// list reports.
class BrowserTest : public QObject {
    Q_OBJECT
private slots:
    void init();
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

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};
