#pragma once
// Administrative > Ship Method Entry: ship methods added, given new names (carried into orders and
// shipments) and deleted (left as an empty text in them).

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmShipMethodEntry : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Shipping Method  Entry");

    explicit frmShipMethodEntry(QWidget* parent = nullptr);

    void btnNew_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireSignals();
    void FillNameList();

    QComboBox* cmbName;
    QLineEdit* txtName;
    QPushButton* btnNew;
    QPushButton* btnDelete;
    QPushButton* btnSave;
    QPushButton* btnExit;
};
