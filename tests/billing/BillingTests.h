#pragma once
// The test classes of billing; one executable runs them all (see main.cpp).

#include "ScriptedPrompter.h"

#include <QObject>

#include <memory>

// Payments applied across invoices, edited and deleted, checked against Paid, the application rows and the
// order statuses; the adjustment with the terms discount; two workstations paying one invoice at once.
class PaymentTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void applications_data();
    void applications();
    void editAndDelete();
    void checksOfTheSave();
    void receiptGoneMeanwhile();
    void termsDiscount_data();
    void termsDiscount();
    void adjustments();
    void twoWorkstationsPayOneInvoice();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// Statements and the receivables reports.
class StatementTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void statementRows();
    void oneAndAllCustomersZeroSuppressed();
    void nothingToPrintIsSaid();
    void runsDoNotMix();
    void twoWorkstationsPrintAtOnce();
    void openInvoicesAndPayments();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

// The windows through their controls.
class FormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void receiveOneCheckAcrossThreeInvoices();
    void loadEditAndDeleteOnTheWindow();
    void adjustInvoiceWindow();
    void invoiceNavigator();
    void printDialogs();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};
