/*
 * Builds the roll count window, which has a Location box, a Scan Roll box (both in larger type)
 * and an Exit button. Enter in Location only moves focus to the scan box. Enter in the scan box
 * hands the scanned text and the current location text to RollCount::scan inside guarded. The scan
 * box is then emptied and refocused for the next roll. Location is never cleared here, so it stays
 * in place for every roll scanned in that bin.
 */
#include "frmInventoryScanWithWiredScanner.h"

#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "RollCount.h"
#include "RollsText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmInventoryScanWithWiredScanner::frmInventoryScanWithWiredScanner(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(rolls::kCountTitle);
    txtSN = ui::textBox(this, "txtSN", 50);
    txtLocation = ui::textBox(this, "txtLocation", 50);
    btnExit = ui::button(this, "btnExit", QStringLiteral("Exit"));
    QFont big = txtSN->font();
    // Both boxes and both labels share this font, one and a half times the box's default (a 10
    // point font becomes 15 points).
    big.setPointSizeF(big.pointSizeF() * 1.5);
    txtSN->setFont(big);
    txtLocation->setFont(big);
    // Wide enough for a long roll number and for the window's caption.
    for (QLineEdit* e : {txtSN, txtLocation})
        e->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("SN0000000000000000000")));

    auto* fields = new QGridLayout;
    auto* scanLabel = new QLabel(QStringLiteral("Scan Roll"), this);
    auto* locationLabel = new QLabel(QStringLiteral("Location"), this);
    scanLabel->setFont(big);
    locationLabel->setFont(big);
    fields->addWidget(locationLabel, 0, 0, Qt::AlignRight);
    fields->addWidget(txtLocation, 0, 1);
    fields->addWidget(scanLabel, 1, 0, Qt::AlignRight);
    fields->addWidget(txtSN, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // The window takes exactly the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(txtLocation, txtSN);
    setTabOrder(txtSN, btnExit);
    // Focusing the window puts the cursor in Location first, since a location must be given before
    // rolls are scanned.
    setFocusProxy(txtLocation);

    connect(txtSN, &QLineEdit::returnPressed, this, &frmInventoryScanWithWiredScanner::txtSN_KeyPress);
    connect(txtLocation, &QLineEdit::returnPressed, txtSN, [this] { txtSN->setFocus(); });
    connect(btnExit, &QPushButton::clicked, this, &frmInventoryScanWithWiredScanner::btnExit_Click);
}

void frmInventoryScanWithWiredScanner::txtSN_KeyPress()
{
    // The text is read before the call because the box is cleared right after it.
    const QString scan = txtSN->text();
    // No busy pointer: the scan may ask the user a question.
    guarded([&] { rolls::RollCount::scan(scan, txtLocation->text()); });
    // The scan box is cleared whether guarded succeeded or not, so a rejected roll has to be
    // scanned again.
    txtSN->clear();
    txtSN->setFocus();
}

void frmInventoryScanWithWiredScanner::btnExit_Click()
{
    forms::close(this);
}
