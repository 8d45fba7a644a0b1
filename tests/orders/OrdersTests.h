#pragma once
// The test classes of order entry; one executable runs them all (see main.cpp).

#include "PromptedTest.h"

#include <QObject>
#include <QStringList>
#include <QWidget>

#include <memory>

// Pricing by sale type and retained price, kits, availability, and the line rules around them.
class PricingTest : public PromptedTest {
    Q_OBJECT
private slots:
    void pricing_data();
    void pricing();
    void availability_data();
    void availability();
    void kitExpansion();
    void kitRefusals_data();
    void kitRefusals();
    void insertRules();
    void removeKnowsStoredLinesByIdentity();
    void retainedPriceOffered();
    void totals_data();
    void totals();
    void balanceFollowsTotal_data();
    void balanceFollowsTotal();
};

// The save: header and lines, reservation moves and their journal, down payments, status, failures,
// two workstations at once.
class ReservationTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scenarios_data();
    void scenarios();
    void headerLinesAndDownPayment();
    void refusals_data();
    void refusals();
    void failedSaveLeavesEverything_data();
    void failedSaveLeavesEverything();
    void twoWorkstationsAtOnce();
};

// The window through its controls.
class FormTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void enterSaveReopenChangeCopy();
    void pastDueHandOver();
    void leavingCustomerUnchangedKeepsHeader();
    void leavingCustomerUnchangedShowsStanding_data();
    void leavingCustomerUnchangedShowsStanding();
    void downPaymentStaysWithAnotherCustomer_data();
    void downPaymentStaysWithAnotherCustomer();
    void fieldMessages();
    void insertHalfLineWithoutSaleType();
    void closedOrderOpensReadOnly();
    void failedSaveKeepsWindow();
    void addNewItemAndCustomerHandBack();
    void partnerCustomerDefaults();
};

// The ends of an order's road on order entry: direct sales (and the rebuild after them), void and close,
// requisitions made into orders.
class EndingsTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void directSalePostsEverythingOnce();
    void directSaleRefusals_data();
    void directSaleRefusals();
    void storedOrderBecomesDirectSale();
    void directSaleOfRollItems();
    void windowRefusesDirectSaleOfRollItems();
    void voidReleasesWhatIsReserved();
    void voidRefusals();
    void closeKeepsShippedAndReleasesTheRest();
    void requisitionApprovedBySave();
    void windowDirectSaleVoidAndRequisition();
};

// Stands in for shipment entry in these tests: records the orders "Save and Ship" hands over.
class ShipmentStandIn : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    Q_INVOKABLE void FillOrder(const QString& orderId) { filled << orderId; }
    static inline QStringList filled;
};
