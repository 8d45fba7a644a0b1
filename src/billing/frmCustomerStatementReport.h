#pragma once
// Reports > Accounts Receivable > "Statements": the statements of all customers or of one customer for a
// period, with or without those whose balance is zero. The permission "Customer Statement Report" is tested
// on OK; the statements are previewed by ShowCustomerStatements.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

class frmCustomerStatementReport : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Customer Statements");
    explicit frmCustomerStatementReport(QWidget* parent = nullptr);

    void btnOK_Click();
    void btnCancel_Click();

private:
    QComboBox* cmbCustomer;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkZeroBalance;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
