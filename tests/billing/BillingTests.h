#pragma once
// The test classes of billing; one executable runs them all (see main.cpp).

#include "PromptedTest.h"

#include <QObject>

// Payments applied across invoices, edited and deleted, checked against Paid, the application rows and the
// order statuses; the adjustment with the terms discount; two workstations paying one invoice at once.
class PaymentTest : public PromptedTest {
    Q_OBJECT
private slots:
    void applications_data();
    void applications();
    void editAndDelete();
    void checksOfTheSave();
    void receiptGoneMeanwhile();
    void termsDiscount_data();
    void termsDiscount();
    void adjustments();
    void twoWorkstationsPayOneInvoice();
};

// Statements and the receivables reports.
class StatementTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void statementRows();
    void oneAndAllCustomersZeroSuppressed();
    void nothingToPrintIsSaid();
    void runsDoNotMix();
    void twoWorkstationsPrintAtOnce();
    void openInvoicesAndPayments();
};

// The windows through their controls.
class FormTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void receiveOneCheckAcrossThreeInvoices();
    void loadEditAndDeleteOnTheWindow();
    void adjustInvoiceWindow();
    void invoiceNavigator();
    void printDialogs();
};
