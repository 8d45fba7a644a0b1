#pragma once
// The past-due warning that order entry and shipment entry consult before they go on with a customer.
// When the customer has no past-due invoice the caller is enabled and answered true at once, and the
// window does not show. Otherwise the window asks; Yes (with "YES" typed) answers true, No or closing the
// window answers false. The caller is always enabled before it is answered.
//
// Several callers may wait at once (order entry and shipment entry): each is answered for its own
// customer, one after the other; a caller that asks again replaces its earlier question. A check that
// cannot read the invoices enables its caller, says why, and answers false.

#include <QString>
#include <QWidget>

#include <deque>

class QLabel;
class QLineEdit;
class QPushButton;

class frmCustomerPastDue : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Customer Has Invoices Past Due");
    static inline const QString kQuestion = QStringLiteral(
        "This customer has 1 or more past due Invoices. Are you sure you want to continue? To continue and "
        "sale/ship to this customer, enter \"YES\" in the field below and click the Yes Button. To cancel, click "
        "the No Button.");
    static inline const QString kConfirmRequired =
        QStringLiteral("You must enter 'YES' in the Continue box before continuing.");
    static inline const QString kConfirmRequiredTitle = QStringLiteral("Invalid Entry");
    static inline const QString kCheckFailedTitle = QStringLiteral("Past Due Check");

    explicit frmCustomerPastDue(QWidget* parent = nullptr);

    // The check for a caller that has disabled itself and opened this window (callerCode "OrderEntry"
    // answers frmOrderEntry, any other code frmShipmentEntry).
    void LoadCustomer(const QString& customer, const QString& callerCode);
    // The same, opening the window only when the customer has an invoice past due.
    static void CheckCustomer(const QString& customer, const QString& callerCode);

    void btnDelete_Click(); // Yes
    void btnCancel_Click(); // No

    // The customer the window asks about now; empty when it waits for nobody.
    QString waitingCustomer() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Request {
        QString customer;
        QString callerCode;
    };
    enum class Finding { NotPastDue, PastDue, Failed };

    static Finding run(const QString& customer);
    static void answer(const QString& callerCode, bool ok);
    void take(const Request& request, Finding outcome);
    void drop(const QString& callerCode);
    void finishFront(bool ok);
    void showFrontOrClose();

    std::deque<Request> waiting_;
    QLabel* lblCustomerName;
    QLineEdit* txtConfirm;
    QPushButton* btnDelete;
    QPushButton* btnCancel;
};
