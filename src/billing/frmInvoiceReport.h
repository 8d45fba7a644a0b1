#pragma once
// Reports > Accounts Receivable > "Invoice": one invoice, chosen by number, previewed as the invoice document
// (which recomputes its totals and marks it printed). The permission "Invoice Report" is tested on OK.

#include <QWidget>

class QComboBox;
class QPushButton;

class frmInvoiceReport : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Invoice Report");
    explicit frmInvoiceReport(QWidget* parent = nullptr);

    void btnOK_Click();
    void btnCancel_Click();

private:
    QComboBox* cmbInvoice;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
