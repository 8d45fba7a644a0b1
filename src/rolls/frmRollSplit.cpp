/*
 * Runs the split window: Enter in the scan box asks RollSplit::scan for the roll, and showRoll
 * fills the disabled boxes, seeds all three bin boxes with the roll's bin and the remainder box
 * with its yards. Typing either new roll's yards recomputes what stays on the roll through
 * RollSplit::remainder, which in turn refreshes the total. Save hands the loaded roll and the
 * three quantity, bin and small-label choices to RollSplit::save, prints a label for each roll it
 * returns, then clears the form. loaded_ is the shared state: every handler but the scan does
 * nothing while its id is 0.
 */
#include "frmRollSplit.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Helpers.h"
#include "Prompter.h"
#include "RollsText.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"
#include "Values.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace rolls;

namespace {

// Computed quantities as plain number text.
QString quantityText(double v)
{
    // In 'g' form with 15 significant digits trailing zeros drop, so 12.5 shows as "12.5" and 40
    // as "40"; very large or very small values come out in exponent form.
    return QString::number(v, 'g', 15);
}

} // namespace

frmRollSplit::frmRollSplit(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    // The scan box only takes the next scan; the split is what is typed for the roll scanned.
    unsaved::ignore(txtSN);
    // The first callback gives the prompt, naming the loaded roll's id; the second saves and
    // counts as done only when the form ended up empty, which btnSave_Click brings about only
    // after a successful write.
    unsaved::watch(
        this, [this] { return kSaveSplit.arg(loaded_.id); },
        [this] {
            btnSave_Click();
            return !hasRoll();
        });
}

void frmRollSplit::buildControls()
{
    setWindowTitle(kSplitTitle);
    // Boxes not meant for typing are disabled rather than made read-only, and only the editable
    // ones select their text on focus, so a new value types over the old one.
    auto box = [this](const char* name, bool editable) {
        QLineEdit* e = ui::textBox(this, name, 50);
        e->setEnabled(editable);
        if (editable)
            selectAllOnFocus(e);
        return e;
    };
    auto check = [this](const char* name) {
        // Every check box is captioned "Small Label"; only the object name tells the three apart.
        auto* c = new QCheckBox(QStringLiteral("Small Label"), this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    txtSN = box("txtSN", true);
    txtItemName = box("txtItemName", false);
    txtPONumber = box("txtPONumber", false);
    txtLine = box("txtLine", false);
    txtBinLocationOrig = box("txtBinLocationOrig", false);
    txtQtyOrig = box("txtQtyOrig", false);
    txtQtyTotal = box("txtQtyTotal", false);
    txtLocationOrig = box("txtLocationOrig", false);
    txtQtyOrig2 = box("txtQtyOrig2", true);
    txtBinLocationOrig2 = box("txtBinLocationOrig2", true);
    chkSmallOrig2 = check("chkSmallOrig2");
    txtQtyNew1 = box("txtQtyNew1", true);
    txtBinLocationNew1 = box("txtBinLocationNew1", true);
    chkSmallNew1 = check("chkSmallNew1");
    txtQtyNew2 = box("txtQtyNew2", true);
    txtBinLocationNew2 = box("txtBinLocationNew2", true);
    chkSmallNew2 = check("chkSmallNew2");
    btnSave = ui::button(this, "btnSave", QStringLiteral("Save"));
    btnExit = ui::button(this, "btnExit", QStringLiteral("Exit"));

    auto label = [this](const QString& caption) { return new QLabel(caption, this); };

    auto* roll = new QGridLayout;
    roll->addWidget(label(QStringLiteral("Scan Roll")), 0, 0, Qt::AlignRight);
    roll->addWidget(txtSN, 0, 1, 1, 3);
    roll->addWidget(label(QStringLiteral("SKU")), 1, 0, Qt::AlignRight);
    roll->addWidget(txtItemName, 1, 1, 1, 3);
    roll->addWidget(label(QStringLiteral("PO #")), 2, 0, Qt::AlignRight);
    roll->addWidget(txtPONumber, 2, 1);
    roll->addWidget(label(QStringLiteral("Line #")), 2, 2, Qt::AlignRight);
    roll->addWidget(txtLine, 2, 3);
    roll->addWidget(label(QStringLiteral("Location")), 3, 0, Qt::AlignRight);
    roll->addWidget(txtLocationOrig, 3, 1);
    roll->addWidget(label(QStringLiteral("Bin Location")), 3, 2, Qt::AlignRight);
    roll->addWidget(txtBinLocationOrig, 3, 3);
    roll->addWidget(label(QStringLiteral("Qty on Roll")), 4, 0, Qt::AlignRight);
    roll->addWidget(txtQtyOrig, 4, 1);
    // The total box has no label in the grid, so the accessible name is what names it.
    roll->addWidget(txtQtyTotal, 4, 3);
    txtQtyTotal->setAccessibleName(QStringLiteral("Qty Total"));

    auto frame = [&](const char* name, const QString& caption, QLineEdit* qty, QLineEdit* bin, QCheckBox* small) {
        auto* g = new QGroupBox(caption, this);
        g->setObjectName(QString::fromLatin1(name));
        auto* l = new QGridLayout(g);
        l->addWidget(new QLabel(QStringLiteral("Qty on Roll"), g), 0, 0, Qt::AlignRight);
        l->addWidget(qty, 0, 1);
        l->addWidget(new QLabel(QStringLiteral("Bin Location"), g), 1, 0, Qt::AlignRight);
        l->addWidget(bin, 1, 1);
        l->addWidget(small, 2, 1);
        return g;
    };
    auto* frames = new QHBoxLayout;
    frames->addWidget(frame("fraExisting", QStringLiteral("Existing Roll"), txtQtyOrig2, txtBinLocationOrig2, chkSmallOrig2));
    frames->addWidget(frame("fraNew1", QStringLiteral("New Roll 1"), txtQtyNew1, txtBinLocationNew1, chkSmallNew1));
    frames->addWidget(frame("fraNew2", QStringLiteral("New Roll 2"), txtQtyNew2, txtBinLocationNew2, chkSmallNew2));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(roll);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // The window takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const QList<QWidget*> order = {txtSN, txtQtyOrig2, txtBinLocationOrig2, chkSmallOrig2, txtQtyNew1,
                                   txtBinLocationNew1, chkSmallNew1, txtQtyNew2, txtBinLocationNew2, chkSmallNew2,
                                   btnSave, btnExit};
    // Chains the tab order pair by pair from index 1, so focus runs from the scan to each frame's
    // quantity, bin and check box left to right, then Save and Exit; the disabled boxes are left
    // out of the chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Focusing the form focuses the scan box.
    setFocusProxy(txtSN);
}

void frmRollSplit::wireSignals()
{
    connect(txtSN, &QLineEdit::returnPressed, this, &frmRollSplit::txtSN_KeyPress);
    // textChanged also fires on setText and clear from code, so showRoll and ClearSplit reach
    // these handlers too.
    connect(txtQtyNew1, &QLineEdit::textChanged, this, &frmRollSplit::txtQtyNew_Change);
    connect(txtQtyNew2, &QLineEdit::textChanged, this, &frmRollSplit::txtQtyNew_Change);
    connect(txtQtyOrig2, &QLineEdit::textChanged, this, &frmRollSplit::txtQtyOrig2_Change);
    connect(btnSave, &QPushButton::clicked, this, &frmRollSplit::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmRollSplit::btnExit_Click);
}

void frmRollSplit::txtSN_KeyPress()
{
    const QString scan = txtSN->text();
    SplitRoll roll;
    Outcome ok;
    // ran is false when the scan call itself did not complete; the box is emptied and refocused
    // either way, so the next scan starts on an empty box.
    const bool ran = guarded([&] { ok = RollSplit::scan(scan, &roll); });
    txtSN->clear();
    txtSN->setFocus();
    if (!ran)
        return;
    if (!ok) {
        tell(ok); // a roll loaded before stays loaded
        return;
    }
    // A valid scan replaces the current roll only once the unsaved work on that roll is settled.
    if (!unsaved::settle(this))
        return; // the split being typed stays
    showRoll(roll);
    // The boxes now hold the roll as stored, so the form counts as unchanged from here.
    unsaved::markClean(this);
    txtQtyNew1->setFocus();
}

void frmRollSplit::showRoll(const SplitRoll& r)
{
    // Set first: the setText calls below fire the change handlers, which check hasRoll() and would
    // otherwise do nothing.
    loaded_ = r;
    txtItemName->setText(r.itemName);
    txtPONumber->setText(r.po);
    txtLine->setText(r.line);
    txtBinLocationOrig->setText(r.warehouseLocation);
    txtLocationOrig->setText(r.location);
    txtQtyOrig->setText(r.yardsText);
    // All three rolls start at the roll's current bin, so a roll left alone keeps it.
    for (QLineEdit* e : {txtBinLocationOrig2, txtBinLocationNew1, txtBinLocationNew2})
        e->setText(r.warehouseLocation);
    txtQtyOrig2->setText(r.yardsText);
    txtQtyNew1->clear();
    txtQtyNew2->clear();
    txtQtyNew_Change();
}

// The remainder is taken from the roll's original yards (txtQtyOrig), not from the editable
// remainder box, so a remainder typed over by hand is replaced whenever either new quantity
// changes.
void frmRollSplit::txtQtyNew_Change()
{
    if (!hasRoll())
        return;
    const double rest = RollSplit::remainder(ValueOrZero(txtQtyOrig->text()), ValueOrZero(txtQtyNew1->text()),
                                             ValueOrZero(txtQtyNew2->text()));
    txtQtyOrig2->setText(quantityText(rest)); // its own change handler brings the total
    // Called directly as well, so the total is brought up to date even when the setText above
    // fires no change signal.
    txtQtyOrig2_Change();
}

void frmRollSplit::txtQtyOrig2_Change()
{
    if (!hasRoll())
        return;
    // Adds the three boxes as they stand, a remainder typed over by hand included, so the total
    // shows what the split actually adds up to; it goes through RollSplit::remainder with nothing
    // taken off, so it is shaped like the computed remainder.
    const double total = ValueOrZero(txtQtyOrig2->text()) + ValueOrZero(txtQtyNew1->text())
                          + ValueOrZero(txtQtyNew2->text());
    txtQtyTotal->setText(quantityText(RollSplit::remainder(total, 0, 0)));
}

void frmRollSplit::btnSave_Click()
{
    if (!hasRoll())
        return; // no roll scanned: nothing to save
    SplitRequest r;
    r.roll = loaded_;
    // Quantities go as typed text; RollSplit::save checks them and reports a refusal through its
    // Outcome.
    r.existing = {txtQtyOrig2->text(), txtBinLocationOrig2->text(), chkSmallOrig2->isChecked()};
    r.new1 = {txtQtyNew1->text(), txtBinLocationNew1->text(), chkSmallNew1->isChecked()};
    r.new2 = {txtQtyNew2->text(), txtBinLocationNew2->text(), chkSmallNew2->isChecked()};
    Outcome ok;
    QList<SplitLabel> labels;
    // The busy cursor lives inside the guarded call, so it is restored before any message about a
    // failure shows.
    if (!guarded([&] {
            BusyCursor busy;
            ok = RollSplit::save(r, &labels);
        }))
        return; // nothing was written; the form keeps what was typed
    if (!ok) {
        showOutcome(this, ok);
        return;
    }
    // Written: each roll gets its label. One that does not print is said; the split stays saved.
    for (const SplitLabel& l : labels) {
        // Each label has its own guard, so a failure on one roll does not stop the labels of the
        // rolls after it.
        BusyCursor busy;
        guarded([&] { printLabel(QString::number(l.roll), l.size); });
    }
    // Cleared only after a successful write, so a refused or failed save keeps the roll and its
    // figures.
    ClearSplit();
    txtSN->setFocus();
}

void frmRollSplit::btnExit_Click()
{
    forms::close(this);
}

void frmRollSplit::ClearSplit()
{
    // Reset first, so hasRoll() is false and the change handlers fired by the clears below do
    // nothing. The check boxes are not in the list and keep their ticks for the next roll.
    loaded_ = SplitRoll();
    for (QLineEdit* e : {txtSN, txtItemName, txtPONumber, txtLine, txtBinLocationOrig, txtQtyOrig, txtQtyTotal,
                         txtLocationOrig, txtQtyOrig2, txtBinLocationOrig2, txtQtyNew1, txtBinLocationNew1, txtQtyNew2,
                         txtBinLocationNew2})
        e->clear();
    unsaved::markClean(this);
}
