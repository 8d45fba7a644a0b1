#pragma once
// Administrative > User Entry: creates, edits and deletes users, their permission grants, web role and web
// customer list. A user without "User Entry" sees only their own row and can change only their password.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace users {
struct UserRecord;
}

class frmUserEntry : public QWidget {
    Q_OBJECT
public:
    explicit frmUserEntry(QWidget* parent = nullptr);

    // Loads the user whose name is in the name box (runs whenever the name box loses the focus).
    void FillForm();
    // Empties the form except the name box.
    void ClearForm();
    void FillAllPermissions();
    void FillAllCustomers();
    void EnablePermissionLists();
    void DisablePermissionLists();
    void SetWebCustomerLists();

    void cmbName_Change();
    void cmbType_Click();
    void txtUsername_LostFocus();
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();
    void btnAdd_Click();
    void btnRemove_Click();
    void btnAddAll_Click();
    void btnRemoveAll_Click();
    void btnAddCustomer_Click();
    void btnRemoveCustomer_Click();

    // The ID of the user shown; 0 for none or a new user.
    int userId() const { return userId_; }
    // True while the form shows only the logged-in user's own row (no "User Entry").
    bool isRestricted() const { return restricted_; }

    static inline const QString kCaption = QStringLiteral("User Entry/Edit");
    static inline const QString kUserEntryPermission = QStringLiteral("User Entry");
    static inline const QString kDeleteUserPermission = QStringLiteral("Delete User");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireSignals();
    void fillLists();
    void fillNames();
    void showUser(const users::UserRecord& u);
    void applyRestrictedMode();
    void setAccessDate(const QDate& date);

    QComboBox* cmbName;
    QLineEdit* txtUsername;
    QLineEdit* txtPassword;
    QLineEdit* txtPhone;
    QLineEdit* txtFax;
    QComboBox* cmbType;
    QComboBox* cmbTerritory;
    QDateEdit* dtDate;
    QComboBox* cmbLocation;  // each entry carries its Location.ID
    QComboBox* cmbSaleType;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtCity;
    QComboBox* cmbState;
    QLineEdit* txtZip;
    QLineEdit* txtEmail;
    QCheckBox* chkInActive;
    QLineEdit* txtSalesOrderPrintQty;
    QLineEdit* txtInvoicePrintQty;
    QLineEdit* txtPackingSlipPrintQty;
    QLineEdit* txtPickTicketPrintQty;
    QTabWidget* SSTab1;
    QListWidget* lstAllPermissions;   // each entry carries its Permission.ID
    QListWidget* lstUserPermissions;  // each entry carries its Permission.ID
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnAddAll;
    QPushButton* btnRemoveAll;
    QRadioButton* optNoWeb;
    QRadioButton* optWebAdmin;
    QRadioButton* optWebSalesRep;
    QRadioButton* optWebCustomer;
    QListWidget* lstAllCustomers;
    QListWidget* lstUserCustomers;
    QPushButton* btnAddCustomer;
    QPushButton* btnRemoveCustomer;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnExit;

    int userId_ = 0;
    bool restricted_ = false;
    bool closing_ = false;
    QString filledName_; // the name the fields were last filled for
    bool checkingName_ = false;
    // A stored user without an access date keeps none unless the date is changed on the form.
    bool accessDateEmpty_ = false;
    bool accessDateEdited_ = false;
    bool settingDate_ = false;
};
