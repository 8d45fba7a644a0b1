#pragma once
// "Roll Navigator": find rolls (the fields above the grid are the search filters), load one into the
// fields, change and save it, enter new rolls, delete, print labels, and move or delete every selected roll
// ("Mass Update").

#include "NavigatorFrame.h"

#include <QHash>

class QCheckBox;
class QComboBox;

namespace rolls {
struct ListedRoll;
struct RollFields;
}

class frmRollNavigator : public NavigatorFrame {
    Q_OBJECT
public:
    explicit frmRollNavigator(QWidget* parent = nullptr);

    void FillRollLists();
    void FillRollGrid();
    void ClearRollFields();
    void SaveRoll(bool printLabel, bool smallLabel);

    void btnSearch_Click();
    void vsfgItems_Click();
    void btnClear_Click();
    void btnClipboard_Click();
    void btnNew_Click();
    void cmbItem_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnPrint_Click();
    void btnPrintSmall_Click();
    void btnChangeAllSelectedSKU_Click();
    void btnDeleteAllSelected_Click();

    // The roll numbers of the selected grid rows (every row between the current row and the far end of the
    // selection); rows that hold no roll number are passed over.
    QList<qint64> selectedRolls() const;
    // The selected rolls with the version each had when the search listed it.
    QList<rolls::ListedRoll> selectedListed() const;

private:
    void buildControls();
    void wireSignals();
    void printSelected(bool smallLabel);
    // The grid keeps showing the rolls as searched, but what a mass command of this window did to them is no
    // change made elsewhere: a further command on the same rows goes ahead.
    void noteOwnChanges(const QList<rolls::ListedRoll>& rolls);
    // The fields of a roll that a save writes, as one text: a loaded roll whose text changed holds changes.
    QString rollState() const;
    rolls::RollFields fields() const;
    void putLoaded(const rolls::RollFields& f);
    void clearLoaded();
    // Chooses the entry of that text, adding it when the list lacks it (a roll of an item or place since
    // made inactive or removed still shows what it holds).
    void chooseOrAdd(QComboBox* combo, const QString& text);
    void chooseItem(int itemId, const QString& name);
    int chosenItemId(const QComboBox* combo) const;

    QString LoadedItemID;
    QString LoadedYards;
    QString loadedSn_;          // the roll the fields were filled from, and its version then
    qint64 loadedVersion_ = -1;
    QString LoadedLocation;
    QString shownRoll_; // rollState() of the roll loaded into the fields; empty while none is
    QHash<qint64, qint64> listedVersions_; // the version of each roll in the grid when it was listed

    QLineEdit* txtSN;
    QLineEdit* txtALU;
    QComboBox* cmbItem;
    QComboBox* cmbItemID;
    QLineEdit* txtDescription;
    QComboBox* cmbCategory;
    QCheckBox* chkCategory;
    QLineEdit* txtYards;
    QComboBox* cmbLocation;
    QLineEdit* txtReceiverNumber;
    QLineEdit* txtPO;
    QLineEdit* txtLine;
    QCheckBox* chkShipped;
    QCheckBox* chkReceived;
    QLineEdit* txtShipmentID;
    QLineEdit* txtSNSearch;
    QLineEdit* txtPrintedDate;
    QLineEdit* txtPrintedBy;
    QLineEdit* txtReceivedDate;
    QLineEdit* txtReceivedBy;
    QLineEdit* txtWarehouseLocation;
    QLineEdit* txtScannedDate;
    QLineEdit* txtScannedBy;
    QCheckBox* chkHasQty;
    QLineEdit* txtMultipleRolls;
    QCheckBox* chkDontAdjust;
    QGroupBox* fraMassUpdate;
    QComboBox* cmbItem2;
    QPushButton* btnChangeAllSelectedSKU;
    QPushButton* btnDeleteAllSelected;
    QPushButton* btnClipboard;
    QPushButton* btnClear;
    QPushButton* btnSearch;
    QPushButton* btnDelete;
    QPushButton* btnPrint;
    QPushButton* btnPrintSmall;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnExit;
    Grid* vsfgItems;
};
