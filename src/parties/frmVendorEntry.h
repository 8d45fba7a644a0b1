#pragma once
// Administrative > Vendor Entry: looks a vendor up by the name typed or picked, saves it (and closes),
// deletes it, and opens the rename screen. Opened from purchase order entry's "(Add New Vendor)", a save
// hands the vendor back to purchase order entry.

#include "VendorMaster.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmVendorEntry : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Vendor Entry/Edit");
    static inline const QString kNameApostrophe = QStringLiteral("You cannot use apostrophe in vendor names");

    explicit frmVendorEntry(QWidget* parent = nullptr);
    ~frmVendorEntry() override;

    // Empties the name box (list and text) and refills its list.
    void BindVendors();

    void btnSave_Click();
    void btnDelete_Click();
    void btnChangeName_Click();
    void btnExit_Click();

    VendorRecord values() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void wireSignals();
    void cmbName_Change(const QString& text);
    void ShowVendor();
    QLineEdit* box(const char* name) const;

    QHash<QString, QLineEdit*> boxes_;
    QComboBox* cmbName;
    QComboBox* cmbState;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnChangeName;
    QPushButton* btnExit;
    QString vendorId_; // the identity of the vendor shown; empty while the name matches no vendor
};
