#pragma once
// Accounts Receivable > "Adjust Invoice": a payment and an adjustment against one invoice of one customer, the
// early-payment discount of the invoice's terms proposed as the adjustment. Save writes one receipt noted
// "Adjustment" with one application holding both amounts, in one transaction; the window stays open for the
// next entry. The invoice browser opens a saved one through LoadPayment(receipt ID).
//
// While a loaded payment is edited its invoice may be changed: the save then takes the loaded amounts back
// from the invoice they were on and posts the new ones to the invoice chosen.

#include <QWidget>

class CurrencyBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class frmReceivePayment : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Adjust Invoice");

    explicit frmReceivePayment(QWidget* parent = nullptr);

    Q_INVOKABLE void LoadPayment(const QString& receiptId);

    // Handlers (public so that tests drive the window the way its events do).
    void cmbCustomer_Click();
    void cmbInvoice_Click();
    void txtPaymentAmount_LostFocus();
    void txtAdjustments_LostFocus();
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();

private:
    void buildControls();
    void wireSignals();
    void ResetPayment();
    void ClearPaymentEntry();
    void ComputeTermsDiscount();
    void ComputeNewBalance();
    qint64 chosenInvoice() const;
    void amountLeft(CurrencyBox* box);

    QComboBox* cmbCustomer;
    QComboBox* cmbInvoice;
    QComboBox* cmbInvoiceID;
    QComboBox* cmbPaymentMethod;
    QLineEdit* txtCheckNumber;
    QDateEdit* dtDate;
    CurrencyBox* txtInvoiceBalance;
    CurrencyBox* txtPaymentAmount;
    CurrencyBox* txtAdjustments;
    CurrencyBox* txtNewBalance;
    QLineEdit* txtID;
    QLineEdit* txtOrigAmount;
    QLineEdit* txtOrigAdj;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnExit;
};
