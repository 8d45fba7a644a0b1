#pragma once
// "Adjust Inventory Roll": closes a physical count of the rolls at one location. "Load Items" lists the
// rolls the records hold there, "Load Scans" ticks those the count scanned and names the scanned numbers
// not listed, ticks are corrected by hand, and Save deletes and journals every roll left unticked and
// rebuilds the inventory figures.

#include <QWidget>

class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmInventoryAdjustmentNew : public QWidget {
    Q_OBJECT
public:
    explicit frmInventoryAdjustmentNew(QWidget* parent = nullptr);

    void FillRollCountGrid();
    void ClearForm();
    void btnLoad_Click();
    void btnLoadBCInventoryCount_Click();
    void txtSearch_Change();
    void btnClipboard_Click();
    void btnSave_Click();
    void btnExit_Click();
    // Ticks or unticks a row's "Scanned" cell, as a click on it does.
    void toggleScanned(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireSignals();

    QString listedLocation_; // the location the rolls were listed for

    QComboBox* cmbLocation;
    QLineEdit* txtSKU;
    QPushButton* btnLoad;
    QPushButton* btnLoadBCInventoryCount;
    QLabel* lblCount;
    QLineEdit* txtSearch;
    QDateEdit* dtDate;
    QLineEdit* txtAdjDesc;
    QCheckBox* chkPrint;
    QPushButton* btnClipboard;
    QGroupBox* Frame2;
    Grid* vsfgItems;
    QPushButton* btnSave;
    QPushButton* btnExit;
};
