#pragma once
// Accounts Receivable > "Invoice Navigator": finds invoices by customer, number, printed state and date (never
// before the user's access date), shows the payments applied to the invoice moved to, opens a payment in the
// payment window it belongs to, and previews the selected invoice. It changes no data itself.

#include "NavigatorFrame.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

class frmInvoiceNavigator : public NavigatorFrame {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Invoice Navigator");

    explicit frmInvoiceNavigator(QWidget* parent = nullptr);

    void UpdateGrids();

    // Handlers (public so that tests drive the window the way its events do).
    void btnFind_Click();
    void btnClear_Click();
    void btnPrintInvoice_Click();
    void ShowInvoicePayments(int row);
    void vsfgPayments_DblClick();

private:
    void buildControls();
    void wireSignals();
    void FillFilterLists();

    QComboBox* cmbCustomer;
    QComboBox* cmbInvoice;
    QCheckBox* chkInvoice;
    QCheckBox* chkDate;
    QDateEdit* dtStartDate;
    QDateEdit* dtEndDate;
    QPushButton* btnFind;
    QPushButton* btnClear;
    QPushButton* btnPrintInvoice;
    QPushButton* btnExit;
    QGroupBox* fraInvoices;
    QGroupBox* fraPayments;
    Grid* vsfgInvoices;
    Grid* vsfgPayments;
};
