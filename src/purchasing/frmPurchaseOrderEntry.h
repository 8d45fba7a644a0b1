#pragma once
// Purchase Orders > "Purchase Order Entry/Receipt": one purchase order at a time, entered, changed, received
// (in full, by receiver number, or typed into a line), closed, voided and re-opened, and saved in one go.
// The window keeps the order in a PurchaseOrderDraft (the rules of this folder) and only translates between
// its controls and that draft; nothing reaches the database before "Save and Close".
//
// Others call in: OpenPurchaseOrder (browser, item navigators), RefreshGrid (roll labels), BindVendors and
// BindItems (the hand-back of "(Add New Vendor)" / "(Add New Item)", see ui/HandBack.h). Closing the window
// while the purchase order browser is open asks it to search again: the browser's UpdateGrids is called by
// name, so it must be a slot (or Q_INVOKABLE) of frmPurchaseOrderNavigator.

#include "HandBack.h"
#include "PurchaseOrderDraft.h"

#include <QWidget>

#include <functional>

class CurrencyBox;
class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPurchaseOrderEntry : public QWidget, public HandBackReceiver {
    Q_OBJECT
public:
    explicit frmPurchaseOrderEntry(QWidget* parent = nullptr);
    ~frmPurchaseOrderEntry() override;

    // Public operations of the window.
    void BindItems();
    void BindKits();
    void BindVendors();
    void RefreshGrid();
    // Shows the stored order for change, or (when gCopyingPurchaseOrder is set, for that one call) as a new
    // copy of it. The window is reset first: nothing of the order shown before stays. An order being typed is
    // not replaced without a question (ui/UnsavedChanges.h); Cancel leaves it as it was.
    Q_INVOKABLE void OpenPurchaseOrder(qint64 po);
    // A new purchase order for the goods of the sales order `orderId` (the order browser's "Create PO"). When
    // the window already holds an order, the user is asked first; No leaves it as it was.
    Q_INVOKABLE void CopySalesOrder(const QString& orderId);

    // Roll-label printing for a saved order's lines is the rolls screens' work: they register how to open
    // it (purchase order number, line number "1"). Until then "Print Roll Labels" stays disabled.
    using RollLabelOpener = std::function<void(frmPurchaseOrderEntry* form, const QString& po, const QString& line)>;
    static void setRollLabelOpener(RollLabelOpener opener);

    // The order as the window holds it (tests, roll labels).
    const purchasing::PurchaseOrderDraft& draft() const { return d_; }
    // A cell of the line numbered `lineNumber` ("#"), for the roll-label window, which reads the received
    // yards and writes them (and a raised ordered quantity) while it prints. Empty / false when no line has
    // that number.
    QString lineCell(int lineNumber, purchasing::Col column) const;
    bool setLineCell(int lineNumber, purchasing::Col column, const QString& text);

    // Handlers (public so that tests can drive the window the way its events do).
    void cmbVendor_Click();
    void cmbItem_Click();
    void cmbLocation_Click();
    void btnInsert_Click();
    void btnRemove_Click();
    void btnClear_Click();
    void btnUpdateItemETA_Click();
    void btnReceive_Click();
    void btnReceiveRolls_Click();
    void btnUnReceive_Click();
    void btnPrintRollLabels_Click();
    void btnClose_Click();
    void btnOpenOrder_Click();
    void btnVoidOrder_Click();
    void btnSave_Click();
    void btnExit_Click();

    void handBack(const QString& from, const QVariant& value) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildHeaderGroup();
    QGroupBox* buildShipToGroup();
    QGroupBox* buildLineGroup();
    QGroupBox* buildBottomGroup();
    void wireSignals();
    void loadLists();
    void setNewOrderDefaults();

    // Controls -> draft (what the user typed), draft -> controls.
    void readControls();
    void showOrder();
    void showHeader();
    void showEntry();
    void showLines();
    void showTotals();
    void showReceivers();
    void applyEditRules();
    void lockVoidOrder();

    void chooseVendor(const QString& vendor);
    // Whether the order was saved; the callers close the window.
    bool savePurchaseOrder();
    QString saveQuestion() const;
    void gridCellEdited(int row, int column);
    void gridRowChanged(int row);

    purchasing::PurchaseOrderDraft d_;
    bool showing_ = false;
    bool cleanBeforeLabels_ = false; // the order was saved as shown when roll labels were opened for it
    bool vendorLocked_ = false; // an order was opened: its vendor cannot be changed  // the window is writing its own controls: their signals are not the user's

    // "PO Details".
    QComboBox* cmbVendor;
    QLineEdit* txtPONumber;
    QLineEdit* txtOrgPO;
    QLabel* lblStatus;
    QDateEdit* dtPODate;
    QDateEdit* dtShipDate;
    QLineEdit* txtETA;
    QPushButton* btnUpdateItemETA;
    QLineEdit* txtTrackNumber;
    QCheckBox* chkSalesOrder;

    // "Ship Address".
    QComboBox* cmbLocation;
    QLineEdit* txtOriginalLocation;
    QLineEdit* txtShipto;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtCity;
    QComboBox* cmbState;
    QLineEdit* txtZip;

    QComboBox* cmbReceiverNumber2;
    QPushButton* btnUnReceive;

    // The line group.
    QLabel* lblItem;
    QComboBox* cmbItem;
    QComboBox* cmbKit;
    QLineEdit* txtQty;
    CurrencyBox* txtPriceEach;
    CurrencyBox* lblPriceExt;
    QLineEdit* lblWeightExt;
    QLineEdit* txtDueDate;
    QDateEdit* dtDueDate2;
    QLineEdit* txtNote;
    QLineEdit* txtItemID;
    QLineEdit* txtReceived;
    QLineEdit* txtVendorPartNumber;
    QLineEdit* txtWeightEach;
    QPushButton* btnInsert;
    QPushButton* btnRemove;
    QPushButton* btnClear;
    Grid* vsfgItems;

    // The bottom group.
    QComboBox* cmbReceiverNumber;
    QPushButton* btnReceiveRolls;
    QPushButton* btnPrintRollLabels;
    QLineEdit* txtMemo;
    QLineEdit* txtTotalWeight;
    QLineEdit* txtTotalYards;
    CurrencyBox* lblSubTotal;
    CurrencyBox* txtFreight;
    CurrencyBox* txtMisc;
    CurrencyBox* lblTotal;
    QPushButton* btnClose;
    QPushButton* btnOpenOrder;
    QPushButton* btnVoidOrder;
    QPushButton* btnReceive;
    QPushButton* btnSave;
    QPushButton* btnExit;
};
