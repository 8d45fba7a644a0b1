/*
 * Lets a user type quantity adjustments for the items at one location and post them together as
 * one dated, described adjustment. Choosing a location rebuilds the grid from
 * InventoryAdjustment::items, dropping anything typed so far. Each edit of the Adjustment column
 * is checked through InventoryAdjustment::checkItems, writes the row's new quantity and refreshes
 * the three read-only totals. Save commits any open cell edit, sends every row's ID and adjustment
 * to InventoryAdjustment::save, optionally prints the adjusted rows and then clears the form. The
 * unsaved-changes watch treats any nonzero adjustment in the grid as unsaved work and offers the
 * same save when the window is left.
 */
#include "frmInventoryAdjustment.h"

#include "BusyCursor.h"
#include "ComboTypeAhead.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "InventoryAdjustment.h"
#include "RollsText.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace rolls;

namespace {

// Up to 15 significant digits keeps binary noise out of sums of typed decimals: 0.1 + 0.2 shows as
// "0.3" rather than a 17-digit value, and whole numbers show without a decimal point.
QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

// The headings follow the order of AdjustColumn, and the grid's columns are addressed by those
// indexes, so the list and the enum must change together.
const QStringList kHeadings{QStringLiteral("Item"), QStringLiteral("Qty On Hand"), QStringLiteral("Adjustment"),
                            QStringLiteral("New Qty On Hand"), QStringLiteral("ID"), QStringLiteral("Description"),
                            QStringLiteral("Category"), QStringLiteral("Vendor")};

} // namespace

// The controls are built and wired before anything is filled, so the grid exists when FillItemGrid
// runs; the location list ends with no location chosen.
frmInventoryAdjustment::frmInventoryAdjustment(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    FillItemGrid();
    guarded([this] {
        ui::fill(cmbLocation, InventoryAdjustment::locations());
        cmbLocation->setCurrentIndex(-1);
    });
    // The adjustments typed into the grid are what a save posts.
    unsaved::watch(
        this, [] { return kSaveAdjustments; },
        [this] {
            // The prompt's save counts as done only if no adjustment is left in the grid. A
            // successful save gives that because ClearForm refills the grid with zeros, while a
            // refused or failed save leaves the typed values in place.
            btnSave_Click();
            return !hasAdjustments();
        },
        [this] { return hasAdjustments(); });
}

// Returns true as soon as one row's Adjustment cell, read through ValueOrZero, is nonzero; rows
// after that one are not read.
bool frmInventoryAdjustment::hasAdjustments() const
{
    for (int r = 0; r < vsfgItems->rowCount(); ++r)
        if (ValueOrZero(vsfgItems->text(r, AdjustColumn::Adjustment)) != 0)
            return true;
    return false;
}

void frmInventoryAdjustment::buildControls()
{
    setWindowTitle(kAdjustmentTitle);
    cmbLocation = ui::pickList(this, "cmbLocation", true);
    cmbLocation->setMinimumContentsLength(20);
    dtDate = new QDateEdit(QDate::currentDate(), this);
    dtDate->setObjectName(QStringLiteral("dtDate"));
    dtDate->setCalendarPopup(true);
    dtDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    txtAdjDesc = ui::textBox(this, "txtAdjDesc", 200);
    selectAllOnFocus(txtAdjDesc);
    chkPrint = new QCheckBox(QStringLiteral("Print Adjustments"), this);
    chkPrint->setObjectName(QStringLiteral("chkPrint"));
    txtSearch = ui::textBox(this, "txtSearch", 50);
    txtOriginalTotalYards = ui::textBox(this, "txtOriginalTotalYards");
    txtTotalYards = ui::textBox(this, "txtTotalYards");
    txtNewTotalYards = ui::textBox(this, "txtNewTotalYards");
    for (QLineEdit* e : {txtOriginalTotalYards, txtTotalYards, txtNewTotalYards})
        e->setReadOnly(true);
    btnSave = ui::button(this, "btnSave", QStringLiteral("Save"));
    btnExit = ui::button(this, "btnExit", QStringLiteral("Exit"));

    Frame2 = new QGroupBox(QStringLiteral("Items"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    vsfgItems = new Grid(Frame2);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setHeadings(kHeadings);
    for (int c = 0; c < AdjustColumn::Count; ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    // Only the Adjustment column is editable. The ID column is hidden but is still read by the
    // edit handler and by the save to name each item.
    vsfgItems->setColumnEditable(AdjustColumn::Adjustment, true);
    vsfgItems->setColumnColor(AdjustColumn::Adjustment, QColor(238, 238, 238));
    vsfgItems->setColumnHidden(AdjustColumn::ID, true);
    // AnyKeyPressed lets a user start typing a number into a selected cell without double-clicking
    // it first.
    vsfgItems->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    auto* frame = new QVBoxLayout(Frame2);
    frame->addWidget(vsfgItems);

    auto label = [this](const QString& caption) { return new QLabel(caption, this); };
    auto* top = new QGridLayout;
    top->addWidget(label(QStringLiteral("Location")), 0, 0, Qt::AlignRight);
    top->addWidget(cmbLocation, 0, 1);
    top->addWidget(label(QStringLiteral("Date")), 0, 2, Qt::AlignRight);
    top->addWidget(dtDate, 0, 3);
    top->addWidget(label(QStringLiteral("Description")), 1, 0, Qt::AlignRight);
    top->addWidget(txtAdjDesc, 1, 1, 1, 3);
    top->addWidget(chkPrint, 1, 4);
    top->addWidget(label(QStringLiteral("Search")), 2, 0, Qt::AlignRight);
    top->addWidget(txtSearch, 2, 1);
    auto* totals = new QHBoxLayout;
    txtTotalYards->setAccessibleName(QStringLiteral("Total Adj"));
    txtNewTotalYards->setAccessibleName(QStringLiteral("Total New"));
    totals->addWidget(txtOriginalTotalYards);
    totals->addWidget(txtTotalYards);
    totals->addWidget(txtNewTotalYards);
    top->addWidget(label(QStringLiteral("Total Qty/Adj/New")), 2, 2, Qt::AlignRight);
    top->addLayout(totals, 2, 3, 1, 2);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame2, 1);
    layout->addLayout(buttons);
    resize(900, 600);

    const QList<QWidget*> order = {cmbLocation, dtDate, txtAdjDesc, chkPrint, txtSearch, vsfgItems, btnSave, btnExit};
    // Each control is chained to the next, so Tab follows the list above from the location to
    // Exit.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setFocusProxy(cmbLocation);
}

void frmInventoryAdjustment::wireSignals()
{
    // Any index change, including one made in code, refills the grid through cmbLocation_Click.
    // ClearForm blocks this signal so that the grid is refilled only once.
    connect(cmbLocation, &QComboBox::currentIndexChanged, this, &frmInventoryAdjustment::cmbLocation_Click);
    connect(vsfgItems, &Grid::cellEdited, this, &frmInventoryAdjustment::vsfgItems_AfterEdit);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmInventoryAdjustment::txtSearch_Change);
    connect(btnSave, &QPushButton::clicked, this, &frmInventoryAdjustment::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmInventoryAdjustment::btnExit_Click);
}

void frmInventoryAdjustment::cmbLocation_Click()
{
    FillItemGrid(); // adjustments typed so far are dropped
}

// The grid is rebuilt from scratch. Each item starts with Adjustment and New Qty On Hand at "0",
// so every adjustment typed before is gone.
void frmInventoryAdjustment::FillItemGrid()
{
    const QString location = ui::chosenText(cmbLocation);
    guarded([&] {
        BusyCursor busy;
        std::vector<QStringList> rows;
        for (const AdjustableItem& i : InventoryAdjustment::items(location))
            rows.push_back({i.name, i.onHand, QStringLiteral("0"), QStringLiteral("0"), QString::number(i.id),
                            i.description, i.category, i.vendor});
        vsfgItems->setRows(std::move(rows));
        // Rows that the print step in btnSave_Click hid are shown again here.
        for (int r = 0; r < vsfgItems->rowCount(); ++r)
            vsfgItems->setRowHidden(r, false);
        vsfgItems->fitWidths();
    });
}

// A cell that does not read as a number is put back to "0". Example: on hand "12.5" with "-2"
// typed gives New Qty On Hand "10.5", and the totals move by the same amounts.
void frmInventoryAdjustment::vsfgItems_AfterEdit(int row, int column)
{
    if (column != AdjustColumn::Adjustment)
        return;
    double adjustment = 0;
    if (!IsNumber(vsfgItems->text(row, column), &adjustment))
        vsfgItems->setText(row, column, QStringLiteral("0"));
    // An item stocked in rolls is told at once and its adjustment taken back; the save refuses it again.
    const int item = vsfgItems->text(row, AdjustColumn::ID).toInt();
    Outcome items;
    // Only this row's (ID, adjustment) pair is checked. If the Outcome fails, the cell goes back
    // to "0" before the new quantity is written, so the row ends at its on-hand quantity.
    guarded([&] { items = InventoryAdjustment::checkItems({{item, adjustment}}); });
    if (!items) {
        adjustment = 0;
        vsfgItems->setText(row, column, QStringLiteral("0"));
        showOutcome(this, items);
    }
    vsfgItems->setText(row, AdjustColumn::NewOnHand,
                       numberText(ValueOrZero(vsfgItems->text(row, AdjustColumn::OnHand)) + adjustment));
    vsfgItems->fitWidths();
    recomputeTotals();
}

// Adds up every row, hidden or not. The adjustment total also goes into the print title in
// btnSave_Click.
void frmInventoryAdjustment::recomputeTotals()
{
    double onHand = 0, adjusted = 0, after = 0;
    for (int r = 0; r < vsfgItems->rowCount(); ++r) {
        onHand += ValueOrZero(vsfgItems->text(r, AdjustColumn::OnHand));
        adjusted += ValueOrZero(vsfgItems->text(r, AdjustColumn::Adjustment));
        after += ValueOrZero(vsfgItems->text(r, AdjustColumn::NewOnHand));
    }
    txtOriginalTotalYards->setText(numberText(onHand));
    txtTotalYards->setText(numberText(adjusted));
    txtNewTotalYards->setText(numberText(after));
}

void frmInventoryAdjustment::txtSearch_Change()
{
    // Runs on every keystroke with the whole search text, against the Item column.
    vsfgItems->scrollToTyped(AdjustColumn::Item, txtSearch->text());
}

void frmInventoryAdjustment::btnSave_Click()
{
    // The open edit is committed first so that a cell still being typed into is part of the save.
    // Every row is sent, including rows with zero adjustments, and the checks on location, date
    // and description are left to InventoryAdjustment::save, whose Outcome showOutcome reports.
    vsfgItems->commitEdit();
    const QString location = ui::chosenText(cmbLocation);
    const QString description = txtAdjDesc->text();
    std::vector<ItemAdjustment> adjustments;
    for (int r = 0; r < vsfgItems->rowCount(); ++r)
        adjustments.push_back({vsfgItems->text(r, AdjustColumn::ID).toInt(),
                               ValueOrZero(vsfgItems->text(r, AdjustColumn::Adjustment))});
    Outcome ok;
    if (!guarded([&] {
            BusyCursor busy;
            ok = InventoryAdjustment::save(location, dtDate->date(), description, adjustments);
        }))
        return; // nothing was written; the adjustments stay on screen
    if (!showOutcome(this, ok))
        return;
    if (chkPrint->isChecked()) {
        // Rows with a zero adjustment are hidden so that the printout lists only the adjusted
        // items, under a title such as "<date>  - Cycle count - Total Yards Adj: -4". ClearForm's
        // refill shows them again.
        for (int r = 0; r < vsfgItems->rowCount(); ++r)
            vsfgItems->setRowHidden(r, ValueOrZero(vsfgItems->text(r, AdjustColumn::Adjustment)) == 0);
        GridPrint p;
        p.title = ShortDate(QDate::currentDate()) + QStringLiteral("  - ") + description
                  + QStringLiteral(" - Total Yards Adj: ") + txtTotalYards->text();
        p.orientation = QPageLayout::Portrait;
        vsfgItems->print(p, this);
    }
    ClearForm();
}

void frmInventoryAdjustment::ClearForm()
{
    dtDate->setDate(QDate::currentDate());
    txtAdjDesc->clear();
    // The blocker keeps the index reset from calling cmbLocation_Click, so the grid is refilled
    // once, by the FillItemGrid below, with no location chosen.
    const QSignalBlocker quiet(cmbLocation);
    cmbLocation->setCurrentIndex(-1);
    FillItemGrid();
}

void frmInventoryAdjustment::btnExit_Click()
{
    forms::close(this);
}
