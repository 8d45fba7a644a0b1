#pragma once
// Orders > "Sales Order Entry": one sales order at a time, entered or changed, priced, with kits, a customer
// chosen with its balances and past-due check, reopened, and saved in one go with its stock reservation.
// The window keeps the order in an OrderDraft (the rules of this folder) and only translates between its
// controls and that draft; nothing reaches the database before "Save and Close" or "Save and Ship", except
// a customer price the user agrees to keep.
//
// Others call in (after forms::open("frmOrderEntry"), by name through QMetaObject::invokeMethod or
// directly):
//   OpenOrder(orderId)    the order browser and the item inquiry; when gCopyingOrder is set, a new copy of
//                         the order (the flag is for that one call: it is cleared at once). The window starts
//                         over: nothing of the order shown before stays. An order being typed is not replaced
//                         without a question (ui/UnsavedChanges.h); Cancel leaves it as it was.
//   LoadRequisition(id)   the requisition browser: a new order from the requisition.
//   UpdateTotals()        after another window filled the lines.
//   BindCustomers(), BindItems(), BindKits()   the lists again.
// The customer and item forms hand their saved name back, and the past-due check its answer
// (ContinueWithOrder), through ui/HandBack.h.

#include "HandBack.h"
#include "OrderDraft.h"
#include "PurchaseOrderDraft.h"

#include <QWidget>

#include <vector>

class CurrencyBox;
class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QGroupBox;

class frmOrderEntry : public QWidget, public HandBackReceiver {
    Q_OBJECT
public:
    explicit frmOrderEntry(QWidget* parent = nullptr);
    ~frmOrderEntry() override;

    // Public procedures of the window.
    Q_INVOKABLE void OpenOrder(qint64 orderId);
    Q_INVOKABLE void UpdateTotals();
    Q_INVOKABLE void BindCustomers();
    Q_INVOKABLE void BindItems();
    Q_INVOKABLE void BindKits();
    Q_INVOKABLE void RefreshGrid();
    // A new order made from the requisition (the requisition browser's conversion); the requisition is
    // approved when that order is saved.
    Q_INVOKABLE void LoadRequisition(qint64 requisitionId);
    void ContinueWithOrder(bool ok);
    // A new container order for the lines of the saved purchase order (its "Create Sales Order"). When the
    // window already holds an order, the user is asked first; No leaves it as it was. Returns whether the
    // window now shows the new order.
    bool MakeFromPurchaseOrder(const purchasing::PurchaseOrderDraft& po);

    // The order as the window holds it (tests).
    const orders::OrderDraft& draft() const { return d_; }

    // Handlers (public so that tests can drive the window the way its events do).
    void cmbCustomer_LostFocus();
    void cmbItem_Click();
    void cmbItem_LostFocus();
    void cmbKit_LostFocus();
    void txtFreight_LostFocus();
    void txtMisc_LostFocus();
    void txtDiscountPercent_LostFocus();
    void txtTaxPercent_LostFocus();
    void txtPayment_LostFocus();
    void txtOrderNumber_LostFocus();
    void btnInsert_Click();
    void btnRemove_Click();
    void btnClear_Click();
    void btnCopyBilling_Click();
    void btnOpenOrder_Click();
    void chkDirectSale_Click();
    void btnVoid_Click();
    void btnCloseOrder_Click();
    void btnSave_Click();
    void btnSaveShip_Click();
    void btnExit_Click();

    void handBack(const QString& from, const QVariant& value) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildOrderPage();
    QWidget* buildAddressPage(const char* prefix, bool thirdParty);
    QWidget* buildMemoPage();
    QWidget* buildShipFromPage();
    QGroupBox* buildLineGroup();
    QGroupBox* buildTotalsGroup();
    QGroupBox* buildPaymentGroup();
    QWidget* buildFoot();
    void wireSignals();
    void loadLists();

    // Controls -> draft (what the user typed), draft -> controls.
    void readControls();
    void showOrder();
    void showHeader();
    void showStanding();
    void showEntry();
    void showLines();
    void showTotals();
    void applyEditRules();

    void chooseGridLine(int row);
    bool checkAmount(QLineEdit* box, const QString& title, const QString& putBack);
    // Saves the order; with shipNow hands it to shipment entry. Whether the order was saved.
    bool saveOrder(bool shipNow);
    QString saveQuestion() const;
    void pickSalesRep(const QString& name, const QString& id);

    orders::OrderDraft d_;
    bool showing_ = false; // the window is writing its own controls: their signals are not the user's
    bool checking_ = false; // a field check is showing its message
    std::vector<QString> salesRepIds_;

    // Header boxes, each with the part of the order it shows.
    struct TextField {
        QLineEdit* box;
        QString orders::OrderHeader::*field;
    };
    struct PickField {
        QComboBox* box;
        QString orders::OrderHeader::*field;
    };
    std::vector<TextField> textFields_;
    std::vector<PickField> pickFields_;

    QTabWidget* tbsInfo;
    // "Order Information".
    QComboBox* cmbCustomer;
    QLineEdit* txtOrderNumber;
    QComboBox* cmbTerms;
    QComboBox* cmbSalesRep;
    QComboBox* cmbSalesRepID;
    QComboBox* cmbSalesType;
    QComboBox* cmbFreight;
    QDateEdit* dtOrderDate;
    QComboBox* cmbLocationOE;
    QComboBox* cmbShipMethod;
    QDateEdit* dtRequestedShipDate;
    QLineEdit* txtReqDeliveryDate;
    QLineEdit* txtFOB;
    QLineEdit* txtShipDate;
    QLineEdit* txtETA;
    QLabel* lblID;
    QLabel* lblStatus;
    QComboBox* cmbOrderType;
    CurrencyBox* txtCustomerBalance;
    CurrencyBox* txtCustomerBalance2;
    CurrencyBox* txtCreditLimit;
    QLineEdit* txtAverageDays;
    QLineEdit* txtAcctNo;
    QComboBox* cmbProductCategory;
    // Address pages.
    QComboBox* cmbBillState;
    QComboBox* cmbShipState;
    QComboBox* cmbTPBillToState;
    QComboBox* cmbShipFromState;
    QPushButton* btnCopyBilling;
    QLineEdit* txtMemo;
    QLineEdit* txtInvoiceMemo;
    QLineEdit* txtMemo2;

    // "Order Items".
    QLabel* lblItem;
    QComboBox* cmbItem;
    QComboBox* cmbKit;
    QLineEdit* txtQty;
    QLineEdit* lblQtyAvail;
    CurrencyBox* txtPriceEach;
    CurrencyBox* lblPriceExt;
    QLineEdit* lblWeightExt;
    QLineEdit* txtDescription;
    QComboBox* cmbItemStatus;
    QDateEdit* dtPromiseDate;
    QDateEdit* dtExpectedShipDate;
    QPushButton* btnInsert;
    QPushButton* btnRemove;
    QPushButton* btnClear;
    Grid* vsfgItems;
    QLineEdit* txtItemID;
    QLineEdit* txtVendorPartNumber;
    QLineEdit* txtShipped;
    QLineEdit* txtWeightEach;
    QLineEdit* txtCostEach;
    QLineEdit* txtCostExt;
    QLineEdit* txtCategory;
    QLineEdit* txtYardsPerRoll;

    // "Order Total".
    QLineEdit* txtTotalWeight;
    QLineEdit* txtDiscountPercent;
    QLineEdit* txtTaxPercent;
    CurrencyBox* lblSubTotal;
    CurrencyBox* txtFreight;
    CurrencyBox* txtMisc;
    CurrencyBox* lblTotal;
    QLineEdit* txtTotalCost;

    // "Payment".
    CurrencyBox* txtPayment;
    QComboBox* cmbPaymentType;
    QLineEdit* txtCheckNumber;
    CurrencyBox* txtOrderBalance;
    QCheckBox* chkDirectSale;
    QLineEdit* txtDownPaymentID;

    // The foot and the hidden state.
    CurrencyBox* txtFreightRate;
    QPushButton* btnCloseOrder;
    QPushButton* btnVoid;
    QPushButton* btnOpenOrder;
    QPushButton* btnSaveShip;
    QPushButton* btnSave;
    QPushButton* btnExit;
    QLineEdit* txtAddedFromPO;
    QLineEdit* txtLocationOE;
    QCheckBox* chkShip;
    QCheckBox* chkPriceHistory;
};
