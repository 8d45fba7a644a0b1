#pragma once
// The roll count form: the bin being counted is typed once into "Location", then every roll found there is
// scanned into "Scan Roll". Each accepted scan records the roll in the count; a roll that does not fit a
// count is offered a correction and must be scanned again.

#include <QWidget>

class QLineEdit;
class QPushButton;

class frmInventoryScanWithWiredScanner : public QWidget {
    Q_OBJECT
public:
    explicit frmInventoryScanWithWiredScanner(QWidget* parent = nullptr);

    void txtSN_KeyPress(); // the scan, on Enter
    void btnExit_Click();

private:
    QLineEdit* txtSN;
    QLineEdit* txtLocation;
    QPushButton* btnExit;
};
