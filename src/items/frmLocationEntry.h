#pragma once
// Administrative > Location Entry: create a stock location, edit its address and inactive flag, or delete it
// (its name becomes "DELETED" in the orders, shipments, purchase orders and journal that hold it).

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmLocationEntry : public QWidget {
    Q_OBJECT
public:
    explicit frmLocationEntry(QWidget* parent = nullptr);

    void cmbName_Change();
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();

protected:

private:
    void buildControls();
    void wireSignals();
    void bindNames();
    void LoadLocation();
    void ClearLocation();

    QComboBox* cmbName;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtCity;
    QComboBox* cmbState;
    QLineEdit* txtZip;
    QPlainTextEdit* txtDescription;
    QCheckBox* chkInActive;
    QPushButton* btnDelete;
    QPushButton* btnSave;
    QPushButton* btnExit;
};
