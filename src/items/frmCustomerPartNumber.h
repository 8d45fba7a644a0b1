#pragma once
// Inventory > Item Customer Cross Reference: one customer's own part numbers for every active item.

#include <QWidget>

class Grid;
class QComboBox;
class QLabel;
class QPushButton;

class frmCustomerPartNumber : public QWidget {
    Q_OBJECT
public:
    explicit frmCustomerPartNumber(QWidget* parent = nullptr);

    void FillForm();
    void cmbCustomer_LostFocus();
    void btnSave_Click();
    void btnExit_Click();

    QSize sizeHint() const override { return {792, 520}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireSignals();
    void BindCustomers();
    void SetupGrid();
    void FinishGrid();
    int customerId() const; // 0 when none is chosen

    QLabel* Label35;
    QComboBox* cmbCustomer;
    QComboBox* cmbCustomerID;
    Grid* vsfgItems;
    QPushButton* btnSave;
    QPushButton* btnExit;
    int shownCustomer_ = -1; // the customer whose part numbers the grid shows; -1 before the first fill
};
