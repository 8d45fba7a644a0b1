#pragma once
// Inventory > Item Entry: the item list with its quick search, and one item's record below it: details,
// costs and prices with the stock by location, continuity periods, notes, the order cost update and the picture.
// Opened from the menu, from the "(Add New Item)" entry of the sales order and purchase order forms (a save hands
// the new item's name back to them and closes, see ui/HandBack.h) and from the item navigator (which writes
// txtItemID and calls FillForm).

#include <QImage>
#include <QWidget>

#include <functional>

class CurrencyBox;
class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace items {
struct ItemValues;
}

class frmItemEntry : public QWidget {
    Q_OBJECT
public:
    explicit frmItemEntry(QWidget* parent = nullptr);
    ~frmItemEntry() override;

    // Public members other forms call.
    void UpdateItemGrid();
    void FillForm();
    // Shows the item of that ID as the item navigator hands it over: its ID into txtItemID, then FillForm.
    Q_INVOKABLE void ShowItem(qint64 itemId);
    void ClearForm();
    void UpdateLocationGrid();
    void UpdateContGrid();

    // The purchase order form's "(Add New Item)": the item takes the order's vendor, which cannot be changed.
    void SetPurchaseOrderVendor(const QString& vendor);

    // Handlers (public so that tests can drive the form the way its events do).
    void btnNew_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnCopy_Click();
    void btnExit_Click();
    void btnChangeName_Click();
    void btnRefresh_Click();
    void btnSelect_Click();
    void btnUpdateOrderCost_Click();
    void btnContinuityNew_Click();
    void btnContinuityUpdate_Click();
    void btnContinuityDelete_Click();
    void txtItem_LostFocus();
    bool txtYards_LostFocus(); // false when the yards are refused
    void txtSearch_Change();
    // Loading a record is the user's choice of a row (a click, Enter or the keys in the list), never a focus
    // move or a refill; a form holding unsaved typing asks before it loads another record over it.
    void vsfgItems_RowChosen(int row);
    void vsfgCont_RowChosen(int row);
    void ShowSelectedItem(int row);
    void ShowSelectedContinuity(int row);

    static inline const QString kDiscardItemText =
        QStringLiteral("The item on the form has changes that are not saved. Discard them and show the chosen item?");
    static inline const QString kDiscardContinuityText = QStringLiteral(
        "The continuity entry has changes that are not saved. Discard them and show the chosen period?");
    static inline const QString kDiscardTitle = QStringLiteral("Unsaved Changes");
    void chkHideCosts_Click();

    // The open-file dialog of "Select Image"; tests replace it. Returns the chosen path or empty.
    void setImageChooser(std::function<QString()> chooser) { imageChooser_ = std::move(chooser); }
    // Chooses a picture file as "Select Image" does once the dialog returned `path` (empty = cancelled).
    void ChooseImage(const QString& path);

    bool copyPending() const { return CopyPending; }
    QSize sizeHint() const override { return {960, 700}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QWidget* buildDetailsTab();
    QWidget* buildPricingTab();
    QWidget* buildContinuityTab();
    QWidget* buildNotesTab();
    QWidget* buildCostUpdateTab();
    void wireSignals();
    void bindLists();
    void resetRecord();
    void clearContinuityEntry();
    void clearPicture();
    void showPicture(const QImage& image);
    items::ItemValues values() const;
    // What the record fields and the continuity entry hold, to tell typing from what was loaded.
    QString recordState() const;
    QString continuityState() const;
    // Puts the list's current row back on the row of `id` (none when the list has no such row).
    static void showRowOf(Grid* grid, int idColumn, const QString& id);
    int itemId() const;
    void selectIn(QComboBox* box, const QString& text);

    // The item list.
    QGroupBox* fItems;
    Grid* vsfgItems;
    QLineEdit* txtSearch;
    QCheckBox* chkShowInactives;
    QPushButton* btnRefresh;
    QTabWidget* SSTab1;

    // Details.
    QLineEdit* txtItemID;
    QLineEdit* txtItem;
    QComboBox* cmbCategory;
    QComboBox* cmbVendor;
    QLineEdit* txtVendorPart;
    QLineEdit* txtDescription;
    QLineEdit* txtWeight;
    QLineEdit* txtYards;
    QCheckBox* chkInactive;
    QCheckBox* chkNonInventory;
    QCheckBox* chkNonRoll;
    QCheckBox* chkHideOnPS;
    QLineEdit* txtImage;
    QPushButton* btnSelect;
    QLabel* ImageBox1;
    QLineEdit* txtSelectedImage;
    QLineEdit* txtLoadedImage;

    // Pricing/Inventory.
    CurrencyBox* txtFactoryCost;
    CurrencyBox* txtLandedCost;
    CurrencyBox* txtFOBPrice;
    CurrencyBox* txtWarehousePrice;
    QLineEdit* txtReorderPoint;
    QLineEdit* txtBinLocation;
    QCheckBox* chkDiscontinued;
    QCheckBox* chkHideCosts;
    Grid* vsfgLocations;

    // Continuity.
    Grid* vsfgCont;
    QLineEdit* txtContID;
    QComboBox* cmbCustomer;
    QLineEdit* txtStartDate;
    QLineEdit* txtEndDate;
    QLineEdit* txtContinuityNotes;
    QPushButton* btnContinuityNew;
    QPushButton* btnContinuityUpdate;
    QPushButton* btnContinuityDelete;

    // Notes and the order cost update.
    QPlainTextEdit* txtNotes;
    QDateEdit* dtStartDate;
    QDateEdit* dtEndDate;
    QPushButton* btnUpdateOrderCost;

    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnCopy;
    QPushButton* btnExit;
    QPushButton* btnChangeName;

    bool CopyPending = false;
    QString loadedRecord_;     // recordState() as last loaded, cleared or saved
    QString loadedContinuity_; // continuityState() likewise
    bool checking_ = false;  // a leave check's message is showing
    QImage pendingPicture_;  // the chosen picture, 800 pixels wide
    QString lockedVendor_;   // the purchase order's vendor while the vendor box is locked
    std::function<QString()> imageChooser_;
};
