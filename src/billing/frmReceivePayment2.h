#pragma once
// Accounts Receivable > "Receive Payment": one payment from one customer applied across the customer's open
// invoices. The window keeps the grid's rows in a PaymentDraft (the rules of this folder); Save writes the
// receipt, its applications, the invoices' paid amounts and the orders' statuses in one transaction, prints
// the paid invoices when asked, and leaves the window empty for the next payment.
//
// The invoice browser opens a saved payment through LoadPayment(receipt ID).

#include "PaymentDraft.h"

#include <QWidget>

class CurrencyBox;
class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmReceivePayment2 : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Receive Payment");

    // Grid columns.
    enum Column { ColTick, ColInvoice, ColInvoiceDate, ColDueDate, ColOriginal, ColAmountDue, ColApplied, ColBalance };

    explicit frmReceivePayment2(QWidget* parent = nullptr);

    // Public procedures.
    Q_INVOKABLE void LoadPayment(const QString& receiptId);
    void FillInvoiceGrid();

    // Handlers (public so that tests drive the window the way its events do).
    void cmbCustomer_Click();
    void txtPaymentAmount_LostFocus();
    void vsfgInvoices_AfterEdit(int row, int column);
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();

    const billing::PaymentDraft& draft() const { return d_; }

private:
    void buildControls();
    void wireSignals();
    void ClearPayment();
    void UpdateAppliedTotals();
    void showRows();
    billing::PaymentHeader header() const;
    void tickCell(int row);

    billing::PaymentDraft d_;
    bool filling_ = false;

    QComboBox* cmbCustomer;
    QDateEdit* dtDate;
    CurrencyBox* txtPaymentAmount;
    QLineEdit* txtCheckNumber;
    QComboBox* cmbPaymentMethod;
    QLineEdit* txtMemo;
    QLineEdit* txtID;
    Grid* vsfgInvoices;
    QGroupBox* fraBottom;
    CurrencyBox* txtPaymentsApplied;
    QCheckBox* chkPrint;
    QPushButton* btnDelete;
    QPushButton* btnSave;
    QPushButton* btnExit;
};
