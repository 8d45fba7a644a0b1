#pragma once
// "Roll Split": scan a roll's label, type the yards of up to two new rolls (the roll keeps the rest, which
// can be typed over), and save: the rolls are written and each gets its label. The form clears itself for
// the next roll and stays open.

#include "RollSplit.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmRollSplit : public QWidget {
    Q_OBJECT
public:
    explicit frmRollSplit(QWidget* parent = nullptr);

    void txtSN_KeyPress();      // the scan, on Enter
    void txtQtyNew_Change();    // either new roll's yards changed
    void txtQtyOrig2_Change();  // what is left on the roll changed
    void btnSave_Click();
    void btnExit_Click();
    void ClearSplit();

    bool hasRoll() const { return loaded_.id != 0; }

private:
    void buildControls();
    void wireSignals();
    void showRoll(const rolls::SplitRoll& roll);

    rolls::SplitRoll loaded_; // the scanned roll; id 0 when none

    QLineEdit* txtSN;
    QLineEdit* txtItemName;
    QLineEdit* txtPONumber;
    QLineEdit* txtLine;
    QLineEdit* txtBinLocationOrig;
    QLineEdit* txtQtyOrig;
    QLineEdit* txtQtyTotal;
    QLineEdit* txtLocationOrig;
    QLineEdit* txtQtyOrig2;
    QLineEdit* txtBinLocationOrig2;
    QCheckBox* chkSmallOrig2;
    QLineEdit* txtQtyNew1;
    QLineEdit* txtBinLocationNew1;
    QCheckBox* chkSmallNew1;
    QLineEdit* txtQtyNew2;
    QLineEdit* txtBinLocationNew2;
    QCheckBox* chkSmallNew2;
    QPushButton* btnSave;
    QPushButton* btnExit;
};
