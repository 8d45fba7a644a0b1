#pragma once
// Shipments > "Shipment Entry": ships the lines of one sales order, roll by roll. The window keeps the
// shipment in a ShipmentDraft (the rules of this folder) and only translates between its controls and that
// draft; nothing reaches the database before Save, which writes everything in one transaction and closes the
// window.
//
// Others call in, after forms::open<frmShipmentEntry>() (or forms::open("frmShipmentEntry") and
// QMetaObject::invokeMethod by name, which needs no link to this folder):
//   NewShipment(orderId)   the order browser's "Ship Order": customer and order fixed, past-due check run;
//   FillOrder(orderId)     order entry's "Save and Ship" after its save: no past-due check; the window
//                          chooses the order's customer and the order itself when they are not chosen yet;
//   OpenShipment(id)       the shipment and item history browsers: the saved shipment, read-only until Edit.
// A hand-over (NewShipment, FillOrder, OpenShipment) into a window that holds another shipment starts the
// window over for the new one; a shipment not saved is not given up without a question (ui/UnsavedChanges.h),
// and Cancel leaves the window as it was and takes nothing.
// The past-due check answers through the hand-back (frmCustomerPastDue -> ContinueWithShipment).

#include "HandBack.h"
#include "ShipmentDraft.h"

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

class CurrencyBox;
class Grid;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

class frmShipmentEntry : public QWidget, public HandBackReceiver {
    Q_OBJECT
public:
    explicit frmShipmentEntry(QWidget* parent = nullptr);
    ~frmShipmentEntry() override;

    // Public procedures of the window.
    Q_INVOKABLE void NewShipment(const QString& orderId);
    Q_INVOKABLE void FillOrder(const QString& orderId);
    Q_INVOKABLE void OpenShipment(const QString& shipmentId);
    void CheckCustomerBalance();
    void ContinueWithShipment(bool ok);
    void RefreshGrid();
    void UpdateTotals();
    void UpdateShipQuantities();
    void CreateCopyGrid();
    void AddRollRow(int row);

    // Handlers (public so that tests drive the window the way its events do).
    void cmbCustomer_Click();
    void cmbOrder_Click();
    void btnAddRow_Click();
    void btnDelRow_Click();
    void btnLoadScans_Click();
    void btnClearScans_Click();
    void btnRemoveRolls_Click();
    void btnEdit_Click();
    void btnReverse_Click();
    void btnSave_Click();
    void btnExit_Click();
    void txtFreight_LostFocus();
    void txtMisc_LostFocus();
    void checkCharge(CurrencyBox* box);
    void txtMemo_LostFocus();
    void gridCellEdited(int row, int column);

    // The shipment as the window holds it (tests).
    const shipping::ShipmentDraft& draft() const { return d_; }
    // What the last save wrote (tests): the shipment and its invoice.
    qint64 lastSavedShipment() const { return lastShipment_; }
    qint64 lastSavedInvoice() const { return lastInvoice_; }

    void handBack(const QString& from, const QVariant& value) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The right button drags the selected roll rows to another place of the grid (to another line).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildOrderInfo();
    QTabWidget* buildTabs();
    QGroupBox* buildCharges();
    QGroupBox* buildSelection();
    void wireSignals();
    void loadLists();

    void readControls();
    void showDraft();
    void showHeader();
    void showGrid();
    void showTotals();
    void showHidden();
    void lockForViewing();
    void unlockForEditing();
    void chooseOrderEntry(const QString& text, qint64 id);
    bool fillChosenOrder(qint64 id); // false when the order could not be read: the window is as it was
    // Makes room for a handed-over document: false when the user kept the shipment the window holds.
    bool startOver();
    bool saveShipment();
    QString saveQuestion() const;

    shipping::ShipmentDraft d_;
    std::vector<std::pair<QPointer<QWidget>, bool>> freshEnabled_; // each control's own enabling in a new window
    bool showing_ = false;
    // A charge box's refusal is on screen: the box the user went on to loses the focus to the message, and
    // its own leave check does not run for that.
    bool refusing_ = false;
    qint64 lastShipment_ = 0;
    qint64 lastInvoice_ = 0;
    int dragFirst_ = -1; // the roll rows being dragged with the right button
    int dragLast_ = -1;

    // "Order Info".
    QComboBox* cmbCustomer;
    QComboBox* cmbOrder;
    QComboBox* cmbOrderID;
    QDateEdit* dtDate;
    QComboBox* cmbLocation;
    QComboBox* cmbShipMethod;
    QLineEdit* txtTrackNumber;
    QComboBox* cmbTerms;
    QLineEdit* txtFOB;

    QTabWidget* SSTab1;
    QLineEdit* txtShipto;
    QLineEdit* txtShipAddress1;
    QLineEdit* txtShipAddress2;
    QLineEdit* txtShipCity;
    QComboBox* cmbShipState;
    QLineEdit* txtShipZip;
    QLineEdit* txtBillTo;
    QLineEdit* txtBillAddress1;
    QLineEdit* txtBillAddress2;
    QLineEdit* txtBillCity;
    QComboBox* cmbBillState;
    QLineEdit* txtBillZip;
    QLineEdit* txtMemo;

    CurrencyBox* txtOrderFreight;
    CurrencyBox* txtPrevFreight;
    CurrencyBox* txtFreight;
    CurrencyBox* txtOrderMisc;
    CurrencyBox* txtPrevMisc;
    CurrencyBox* txtMisc;
    QLineEdit* txtDiscount;
    QLineEdit* txtTax;
    CurrencyBox* txtSubtotal;
    CurrencyBox* txtTotal;
    QLineEdit* txtWeight;

    // "Shipment Selection".
    QGroupBox* fraSelection;
    Grid* vsfgItems;
    QPushButton* btnAddRow;
    QPushButton* btnDelRow;
    QPushButton* btnLoadScans;
    QPushButton* btnClearScans;
    QPushButton* btnRemoveRolls;
    QListWidget* lstSN;
    QLineEdit* txtSkids;

    QPushButton* btnEdit;
    QPushButton* btnReverse;
    QPushButton* btnSave;
    QPushButton* btnExit;

    // Hidden state, mirrored from the draft.
    QLineEdit* txtOrderID;
    QLineEdit* txtID;
    QLineEdit* txtRevision;
    QLineEdit* txtLocation;
    QLineEdit* txtNewShipment;
    QLineEdit* txtEdit;
    QLineEdit* txtReversed;
    QLineEdit* txtTotalCost;
};
