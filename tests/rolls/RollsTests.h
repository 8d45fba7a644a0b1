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
    void steppingAndReprint();
    void failedPrintKeepsTheRolls();
    void unsavedPurchaseOrder();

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
