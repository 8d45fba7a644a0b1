#pragma once
// Administrative > Customer Entry: looks a customer up by the name typed or picked, shows it, saves it,
// copies the main address into the billing and shipping blocks, and opens the rename screen. Opened from
// order entry's "(Add New Customer)", a save hands the new name back to order entry and closes (ui/HandBack.h).

#include "CustomerRecord.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class frmCustomerEntry : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Customer Entry/Edit");
    static inline const QString kNameApostrophe = QStringLiteral("You cannot use apostrophe in customer names");
    static inline const QString kApostrophe = QStringLiteral("You cannot use apostrophe.");

    explicit frmCustomerEntry(QWidget* parent = nullptr);
    ~frmCustomerEntry() override;

    // Refills the name list (every customer, active or not).
    void BindCustomers();

    void btnSave_Click();
    void btnExit_Click();
    void btnChangeName_Click();

    // The screen's contents as the save reads them.
    CustomerRecord values() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QWidget* buildAddressTab(const char* prefix, const char* sameBox, const char* nameBox, const QString& nameLabel);
    void wireSignals();
    void loadLists();

    void cmbCustomer_Change(const QString& text);
    void ShowCustomer();
    void ClearCustomer();
    // Empties the boxes of the customer's record: all but the name and the ocean freight rate.
    void clearRecordBoxes();
    void showSalesRep(const QVariant& id, const QString& name);
    void CopyAddressTo(const char* prefix, const char* nameBox);
    void ClearAddress(const char* prefix, const char* nameBox);
    void ClearForm();

    QLineEdit* box(const char* name) const;
    QComboBox* list(const char* name) const;

    QHash<QString, QLineEdit*> boxes_;
    QHash<QString, QComboBox*> lists_;
    QComboBox* cmbCustomer;
    QComboBox* cmbSalesRep;
    QCheckBox* chkInActive;
    QCheckBox* chkRetainPrice;
    QCheckBox* chkSameBill;
    QCheckBox* chkSameShip;
    QPlainTextEdit* txtNotes;
    QTabWidget* tabs_;
    QPushButton* btnSave;
    QPushButton* btnExit;
    QPushButton* btnChangeName;
    QString customerId_; // the identity of the customer shown; empty for a name no customer has
};
