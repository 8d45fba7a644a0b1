#pragma once
// The inventory adjustment window. Both of its modes show the location, the date, the description, "Print
// Adjustments", a quick search, the grid of what is adjusted and Save / Exit; each is registered as a form
// of its own (frmInventoryAdjustment, frmInventoryAdjustmentNew).
//
// Items ("Adjust Inventory"): the active stocked items with their on hand at the chosen location; a signed
// adjustment typed against any of them, a description, and Save posts and journals them, optionally
// printing the adjusted lines, and clears the screen.
//
// Rolls ("Adjust Inventory Roll"): closes a physical count of the rolls at one location. "Load Items" lists
// the rolls the records hold there, "Load Scans" ticks those the count scanned and names the scanned numbers
// not listed, ticks are corrected by hand, and Save deletes and journals every roll left unticked and
// rebuilds the inventory figures.

#include "Outcome.h"

#include <QHash>
#include <QString>
#include <QWidget>

class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rolls {
struct CountResult;
}

// The grid's columns in the items mode (the rolls mode's are rolls::CountColumn).
namespace AdjustColumn {
enum { Item, OnHand, Adjustment, NewOnHand, ID, Description, Category, Vendor, Count };
}

class InventoryAdjustmentWindow : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Items, Rolls };

    void ClearForm();
    void txtSearch_Change();
    void btnSave_Click();
    void btnExit_Click();

    // The items mode.
    void FillItemGrid();
    void cmbLocation_Click();
    void vsfgItems_AfterEdit(int row, int column);

    // The rolls mode.
    void FillRollCountGrid();
    void btnLoad_Click();
    void btnLoadBCInventoryCount_Click();
    void btnClipboard_Click();
    // Ticks or unticks a row's "Scanned" cell, as a click on it does.
    void toggleScanned(int row);

protected:
    InventoryAdjustmentWindow(Mode mode, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setUpItemGrid();
    void setUpRollGrid();
    QGridLayout* itemHeader();
    QGridLayout* rollHeader();
    void wireSignals();
    void watchUnsaved();
    bool hasAdjustments() const;
    void recomputeTotals();
    // Writes what the grid holds; the rolls mode tells what its save did in `result`.
    Outcome post(const QString& description, rolls::CountResult* result);
    void printAdjustments(const QString& description);

    const Mode mode_;
    QString listedLocation_; // the location whose items or rolls the grid lists
    QHash<qint64, qint64> shownScans_; // the rolls mode: the scans the last "Load Scans" ticked (ScanMatch::shown)

    QComboBox* cmbLocation = nullptr;
    QDateEdit* dtDate = nullptr;
    QLineEdit* txtAdjDesc = nullptr;
    QCheckBox* chkPrint = nullptr;
    QLineEdit* txtSearch = nullptr;
    QGroupBox* Frame2 = nullptr;
    Grid* vsfgItems = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnExit = nullptr;
    // The items mode.
    QLineEdit* txtOriginalTotalYards = nullptr;
    QLineEdit* txtTotalYards = nullptr;
    QLineEdit* txtNewTotalYards = nullptr;
    // The rolls mode.
    QLineEdit* txtSKU = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* btnLoadBCInventoryCount = nullptr;
    QLabel* lblCount = nullptr;
    QPushButton* btnClipboard = nullptr;
};
