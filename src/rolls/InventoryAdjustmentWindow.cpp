/*
 * Corrects stock at one location in one of two modes fixed at construction. In Items mode the grid
 * lists stocked items with an editable Adjustment column; each edit recomputes the row's new
 * figure and the three totals, and a save hands every row to InventoryAdjustment::save. In Rolls
 * mode the grid lists rolls from RollCountReconcile, ticked as scanned by click, space bar or
 * loaded scans; a save passes the unticked rows' serial numbers and the scans shown to
 * RollCountReconcile::save. listedLocation_ records the location the grid was last filled for, and
 * a successful save clears the form.
 */
#include "InventoryAdjustmentWindow.h"

#include "BusyCursor.h"
#include "ControlKit.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "InventoryAdjustment.h"
#include "Prompter.h"
#include "RollCountReconcile.h"
#include "RollsText.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace rolls;

namespace {

// Fifteen significant digits in 'g' form hide binary noise in sums, so 0.1 + 0.2 prints "0.3", and
// drop trailing zeros, so 3.0 prints "3".
QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

// The cells FillItemGrid builds for a row follow this order, which the AdjustColumn indices must
// match.
const QStringList kItemHeadings{QStringLiteral("Item"), QStringLiteral("Qty On Hand"), QStringLiteral("Adjustment"),
                                QStringLiteral("New Qty On Hand"), QStringLiteral("ID"), QStringLiteral("Description"),
                                QStringLiteral("Category"), QStringLiteral("Vendor")};

// A Scanned cell holds this text when ticked and is empty otherwise; post reads this raw text, not
// the box drawn for it.
const QString kTicked = QStringLiteral("1");

// Display only: "1" shows a ticked box, any other text an empty one.
QString checkMark(const QString& flag)
{
    return flag == kTicked ? QStringLiteral("\u2611") : QStringLiteral("\u2610");
}

} // namespace

// Items mode fills the grid before a location is chosen, which lists nothing because items()
// returns none for an empty location; the location list then ends with no selection.
InventoryAdjustmentWindow::InventoryAdjustmentWindow(Mode mode, QWidget* parent) : QWidget(parent), mode_(mode)
{
    buildControls();
    wireSignals();
    if (mode_ == Mode::Items)
        FillItemGrid();
    guarded([this] {
        ui::fill(cmbLocation, InventoryAdjustment::locations());
        cmbLocation->setCurrentIndex(-1);
    });
    watchUnsaved();
}

// Items mode judges unsaved work by the grid itself, so an adjustment typed and set back to 0
// counts as none; Rolls mode leaves the judging to unsaved's own tracking.
void InventoryAdjustmentWindow::watchUnsaved()
{
    if (mode_ == Mode::Items) {
        // The adjustments typed into the grid are what a save posts.
        unsaved::watch(
            this, [] { return kSaveAdjustments; },
            [this] {
                // A successful save ends in ClearForm, which empties the grid, so this reports
                // success; a refused or failed save leaves the adjustments and reports failure.
                btnSave_Click();
                return !hasAdjustments();
            },
            [this] { return hasAdjustments(); });
        return;
    }
    // The count's work is the ticks corrected by hand and the description; the search box and the location
    // to list only find and choose.
    for (QWidget* w : std::initializer_list<QWidget*>{txtSearch, cmbLocation})
        unsaved::ignore(w);
    unsaved::watch(
        this, [] { return kSaveRollCount; },
        [this] {
            btnSave_Click();
            return !unsaved::isDirty(this);
        });
}

bool InventoryAdjustmentWindow::hasAdjustments() const
{
    for (int r = 0; r < vsfgItems->rowCount(); ++r)
        if (ValueOrZero(vsfgItems->text(r, AdjustColumn::Adjustment)) != 0)
            return true;
    return false;
}

void InventoryAdjustmentWindow::buildControls()
{
    const bool items = mode_ == Mode::Items;
    setWindowTitle(kAdjustmentTitle);
    cmbLocation = ui::pickList(this, "cmbLocation", true);
    cmbLocation->setMinimumContentsLength(20);
    // These controls exist only in Rolls mode: in Items mode txtSKU, btnLoad,
    // btnLoadBCInventoryCount, lblCount and btnClipboard are never created, as the three totals
    // boxes are not in Rolls mode, so code touching them must check the mode first.
    if (!items) {
        txtSKU = ui::textBox(this, "txtSKU", 50);
        btnLoad = ui::button(this, "btnLoad", QStringLiteral("Load Items"));
        btnLoadBCInventoryCount = ui::button(this, "btnLoadBCInventoryCount", QStringLiteral("Load Scans"));
        // Scans can only be matched against listed rolls, so this button stays disabled until
        // btnLoad_Click enables it.
        btnLoadBCInventoryCount->setEnabled(false);
        lblCount = new QLabel(QStringLiteral("Count:"), this);
        lblCount->setObjectName(QStringLiteral("lblCount"));
        txtSearch = ui::textBox(this, "txtSearch", 50);
    }
    dtDate = ui::datePicker(this, "dtDate", QDate::currentDate());
    txtAdjDesc = ui::textBox(this, "txtAdjDesc", 200);
    selectAllOnFocus(txtAdjDesc);
    chkPrint = new QCheckBox(QStringLiteral("Print Adjustments"), this);
    chkPrint->setObjectName(QStringLiteral("chkPrint"));
    if (items) {
        txtSearch = ui::textBox(this, "txtSearch", 50);
        txtOriginalTotalYards = ui::textBox(this, "txtOriginalTotalYards");
        txtTotalYards = ui::textBox(this, "txtTotalYards");
        txtNewTotalYards = ui::textBox(this, "txtNewTotalYards");
        for (QLineEdit* e : {txtOriginalTotalYards, txtTotalYards, txtNewTotalYards})
            e->setReadOnly(true);
    } else {
        btnClipboard = ui::button(this, "btnClipboard", QStringLiteral("Clip Board"));
    }
    btnSave = ui::button(this, "btnSave", QStringLiteral("Save"));
    btnExit = ui::button(this, "btnExit", QStringLiteral("Exit"));

    Frame2 = new QGroupBox(QStringLiteral("Items"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    vsfgItems = new Grid(Frame2);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    if (items)
        setUpItemGrid();
    else
        setUpRollGrid();
    auto* frame = new QVBoxLayout(Frame2);
    frame->addWidget(vsfgItems);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(items ? itemHeader() : rollHeader());
    layout->addWidget(Frame2, 1);
    layout->addLayout(buttons);
    if (items)
        resize(900, 600);
    else
        resize(1100, 650);

    // Each control is chained to the next so Tab follows the list; each list holds only controls
    // that exist in its mode.
    const QList<QWidget*> order =
        items ? QList<QWidget*>{cmbLocation, dtDate, txtAdjDesc, chkPrint, txtSearch, vsfgItems, btnSave, btnExit}
              : QList<QWidget*>{cmbLocation, txtSKU,    btnLoad,   btnLoadBCInventoryCount, dtDate, txtAdjDesc,
                                chkPrint,    txtSearch, btnClipboard, vsfgItems,            btnSave, btnExit};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setFocusProxy(cmbLocation);
}

void InventoryAdjustmentWindow::setUpItemGrid()
{
    // Only the Adjustment column accepts edits; the hidden ID column is what post and the roll
    // check read to know the item.
    vsfgItems->setHeadings(kItemHeadings);
    for (int c = 0; c < AdjustColumn::Count; ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    vsfgItems->setColumnEditable(AdjustColumn::Adjustment, true);
    vsfgItems->setColumnColor(AdjustColumn::Adjustment, QColor(238, 238, 238));
    vsfgItems->setColumnHidden(AdjustColumn::ID, true);
    // AnyKeyPressed lets typing a digit on a selected Adjustment cell start the edit.
    vsfgItems->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

void InventoryAdjustmentWindow::setUpRollGrid()
{
    vsfgItems->setHeadings(RollCountReconcile::headings());
    vsfgItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < CountColumn::Count; ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    vsfgItems->setColumnDisplayFormat(CountColumn::Scanned, checkMark);
    // The filter catches the space bar on the grid; see eventFilter.
    vsfgItems->installEventFilter(this);
}

QGridLayout* InventoryAdjustmentWindow::itemHeader()
{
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
    return top;
}

QGridLayout* InventoryAdjustmentWindow::rollHeader()
{
    auto label = [this](const QString& caption) { return new QLabel(caption, this); };
    auto* top = new QGridLayout;
    top->addWidget(label(QStringLiteral("Location")), 0, 0, Qt::AlignRight);
    top->addWidget(cmbLocation, 0, 1);
    top->addWidget(label(QStringLiteral("Filter By SKU")), 0, 2, Qt::AlignRight);
    top->addWidget(txtSKU, 0, 3);
    top->addWidget(btnLoad, 0, 4);
    top->addWidget(btnLoadBCInventoryCount, 0, 5);
    top->addWidget(label(QStringLiteral("Date")), 1, 0, Qt::AlignRight);
    top->addWidget(dtDate, 1, 1);
    top->addWidget(label(QStringLiteral("Description")), 1, 2, Qt::AlignRight);
    top->addWidget(txtAdjDesc, 1, 3);
    top->addWidget(chkPrint, 1, 4, 1, 2);
    top->addWidget(label(QStringLiteral("Quick Search")), 2, 0, Qt::AlignRight);
    top->addWidget(txtSearch, 2, 1);
    top->addWidget(lblCount, 2, 2, 1, 3);
    top->addWidget(btnClipboard, 2, 5);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 2);
    return top;
}

void InventoryAdjustmentWindow::wireSignals()
{
    using W = InventoryAdjustmentWindow;
    if (mode_ == Mode::Items) {
        // Only Items mode reacts to a location change; Rolls mode reads the location when Load
        // Items is pressed.
        connect(cmbLocation, &QComboBox::currentIndexChanged, this, &W::cmbLocation_Click);
        connect(vsfgItems, &Grid::cellEdited, this, &W::vsfgItems_AfterEdit);
    } else {
        connect(btnLoad, &QPushButton::clicked, this, &W::btnLoad_Click);
        connect(btnLoadBCInventoryCount, &QPushButton::clicked, this, &W::btnLoadBCInventoryCount_Click);
        connect(btnClipboard, &QPushButton::clicked, this, &W::btnClipboard_Click);
        connect(vsfgItems, &QTableView::clicked, this, [this](const QModelIndex& i) {
            if (i.column() == CountColumn::Scanned)
                toggleScanned(i.row());
        });
    }
    connect(txtSearch, &QLineEdit::textChanged, this, &W::txtSearch_Change);
    connect(btnSave, &QPushButton::clicked, this, &W::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &W::btnExit_Click);
}

bool InventoryAdjustmentWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The rolls mode: the space bar ticks the current row, as a click on its "Scanned" cell does.
    if (watched == vsfgItems && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        toggleScanned(vsfgItems->currentRowIndex());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void InventoryAdjustmentWindow::cmbLocation_Click()
{
    // The other location's items replace the adjustments typed so far: asked first, and on No the location
    // goes back to the one listed, with what was typed.
    const auto showListed = [this] {
        // Blocking the signal keeps the reset from re-entering this handler and refilling the
        // grid.
        const QSignalBlocker quiet(cmbLocation);
        cmbLocation->setCurrentIndex(listedLocation_.isEmpty() ? -1 : cmbLocation->findText(listedLocation_));
    };
    // A No from ask keeps the typed adjustments; with nothing unsaved, the new location is filled
    // without asking.
    if (unsaved::isDirty(this) && !prompter().ask(kLocationDropsAdjustments, kLocationChangeTitle)) {
        showListed();
        return;
    }
    FillItemGrid();
    if (listedLocation_ != ui::chosenText(cmbLocation))
        showListed(); // the items could not be read: the grid still lists the earlier location
}

void InventoryAdjustmentWindow::FillItemGrid()
{
    // Taken before the fill; listedLocation_ is set to it only when the items are read without a
    // throw, which cmbLocation_Click relies on.
    const QString location = ui::chosenText(cmbLocation);
    guarded([&] {
        BusyCursor busy;
        std::vector<QStringList> rows;
        // Adjustment and New Qty On Hand start at "0"; the new figure is worked out only when the
        // row's adjustment is edited.
        for (const AdjustableItem& i : InventoryAdjustment::items(location))
            rows.push_back({i.name, i.onHand, QStringLiteral("0"), QStringLiteral("0"), QString::number(i.id),
                            i.description, i.category, i.vendor});
        vsfgItems->setRows(std::move(rows));
        listedLocation_ = location;
        for (int r = 0; r < vsfgItems->rowCount(); ++r)
            vsfgItems->setRowHidden(r, false);
        vsfgItems->fitWidths();
    });
}

void InventoryAdjustmentWindow::vsfgItems_AfterEdit(int row, int column)
{
    if (column != AdjustColumn::Adjustment)
        return;
    double adjustment = 0;
    // A cell that is not a number is set back to "0".
    if (!IsNumber(vsfgItems->text(row, column), &adjustment))
        vsfgItems->setText(row, column, QStringLiteral("0"));
    // An item stocked in rolls is told at once and its adjustment taken back; the save refuses it again.
    const int item = vsfgItems->text(row, AdjustColumn::ID).toInt();
    Outcome items;
    // If the check throws, items keeps a default Outcome, the success value save returns as {}, so
    // the adjustment stands until the save checks it again.
    guarded([&] { items = InventoryAdjustment::checkItems({{item, adjustment}}); });
    if (!items) {
        adjustment = 0;
        vsfgItems->setText(row, column, QStringLiteral("0"));
        showOutcome(this, items);
    }
    // The new figure is the shown on hand plus the adjustment: on hand 12.5 with adjustment -2
    // gives "10.5".
    vsfgItems->setText(row, AdjustColumn::NewOnHand,
                       numberText(ValueOrZero(vsfgItems->text(row, AdjustColumn::OnHand)) + adjustment));
    vsfgItems->fitWidths();
    recomputeTotals();
}

void InventoryAdjustmentWindow::recomputeTotals()
{
    // All rows are summed, hidden ones too: on hands 10 and 4 with adjustments -2 and 0 give
    // totals 14, -2 and 12 once both new figures are worked out; a row never edited adds its
    // starting 0 to the new total.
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

void InventoryAdjustmentWindow::toggleScanned(int row)
{
    if (row < 0 || row >= vsfgItems->rowCount())
        return;
    vsfgItems->setText(row, CountColumn::Scanned,
                       vsfgItems->text(row, CountColumn::Scanned) == kTicked ? QString() : kTicked);
}

void InventoryAdjustmentWindow::btnLoad_Click()
{
    if (ui::chosenText(cmbLocation).isEmpty()) {
        prompter().tell(kNoLocation, kNoLocationTitle);
        return;
    }
    FillRollCountGrid();
    btnLoadBCInventoryCount->setEnabled(true);
    // A freshly listed count holds no work yet.
    unsaved::markClean(this);
}

void InventoryAdjustmentWindow::FillRollCountGrid()
{
    const QString location = ui::chosenText(cmbLocation);
    const QString sku = txtSKU->text();
    guarded([&] {
        BusyCursor busy;
        std::vector<QStringList> rows = RollCountReconcile::rolls(location, sku);
        const int n = static_cast<int>(rows.size());
        vsfgItems->setRows(std::move(rows));
        vsfgItems->fitWidths();
        listedLocation_ = location;
        // Scans matched against an earlier list no longer apply to this one.
        shownScans_.clear();
        // With no location, as after ClearForm, the label keeps its old text.
        if (!location.isEmpty())
            lblCount->setText(QStringLiteral("Count: ") + QString::number(n));
    });
}

void InventoryAdjustmentWindow::btnLoadBCInventoryCount_Click()
{
    ScanMatch m;
    // If reading or matching throws, guarded returns false and the message, label and clean mark
    // below are skipped.
    if (!guarded([&] {
            BusyCursor busy;
            std::vector<QStringList> rows;
            rows.reserve(static_cast<size_t>(vsfgItems->rowCount()));
            for (int r = 0; r < vsfgItems->rowCount(); ++r)
                rows.push_back(vsfgItems->rowCells(r));
            // Each row's cells are matched with the active scans; m.rows are the rows to tick, and
            // m.shown holds the scans kept for the save.
            m = RollCountReconcile::match(rows, RollCountReconcile::activeScans());
            shownScans_ = m.shown;
            // Matched rows are only ever ticked here, so rows ticked by hand stay ticked.
            for (const int r : m.rows)
                vsfgItems->setText(r, CountColumn::Scanned, kTicked);
            if (!m.rows.empty())
                vsfgItems->scrollTo(vsfgItems->model()->index(m.rows.back(), 0), QAbstractItemView::PositionAtTop);
        }))
        return;
    // Scans that match no listed roll are named to the user.
    if (!m.notListed.isEmpty())
        prompter().tell(m.notListedText(), kNotListedTitle);
    // The scan totals are appended to the count, e.g. "Count: 40   Scanned: 12   Yards: 310.5".
    lblCount->setText(lblCount->text() + QStringLiteral("   Scanned: ") + QString::number(m.count)
                      + QStringLiteral("   Yards: ") + QString::number(m.yards, 'g', 15));
    unsaved::markClean(this); // the station's ticks: loaded again at will
}

void InventoryAdjustmentWindow::btnClipboard_Click()
{
    vsfgItems->copyToClipboard();
}

void InventoryAdjustmentWindow::txtSearch_Change()
{
    // Search follows the Item column in Items mode and the SKU column in Rolls mode.
    const int column = mode_ == Mode::Items ? int(AdjustColumn::Item) : int(CountColumn::SKU);
    vsfgItems->scrollToTyped(column, txtSearch->text());
}

Outcome InventoryAdjustmentWindow::post(const QString& description, CountResult* result)
{
    // Every row is sent, zero ones too, and save skips them; the location is the one chosen now,
    // which cmbLocation_Click keeps equal to the listed one.
    if (mode_ == Mode::Items) {
        std::vector<ItemAdjustment> adjustments;
        for (int r = 0; r < vsfgItems->rowCount(); ++r)
            adjustments.push_back({vsfgItems->text(r, AdjustColumn::ID).toInt(),
                                   ValueOrZero(vsfgItems->text(r, AdjustColumn::Adjustment))});
        return InventoryAdjustment::save(ui::chosenText(cmbLocation), dtDate->date(), description, adjustments);
    }
    // Rolls mode sends the unticked rows' serial numbers, the scans shown, and listedLocation_,
    // the location the rolls were loaded for rather than whatever the box shows now.
    QList<qint64> unticked;
    for (int r = 0; r < vsfgItems->rowCount(); ++r)
        if (vsfgItems->text(r, CountColumn::Scanned) != kTicked)
            unticked << vsfgItems->text(r, CountColumn::SN).toLongLong();
    return RollCountReconcile::save(listedLocation_, dtDate->date(), description, unticked, shownScans_, result);
}

void InventoryAdjustmentWindow::btnSave_Click()
{
    // Ends a cell edit in progress so its text is in the grid before post reads it.
    vsfgItems->commitEdit();
    const QString description = txtAdjDesc->text();
    Outcome ok;
    CountResult result;
    // A roll count's save rebuilds the figures in its own transaction: it lands whole, or nothing of it.
    if (!guarded([&] {
            BusyCursor busy;
            ok = post(description, &result);
        }))
        return; // nothing was written; the adjustments or ticks stay on screen
    // A refused save is shown and stops here, leaving the screen as it was.
    if (!showOutcome(this, ok))
        return;
    // Printing comes before ClearForm because it reads the grid and the description as saved.
    if (chkPrint->isChecked())
        printAdjustments(description);
    if (mode_ == Mode::Rolls) {
        // The roll count's result may carry text about what was left; it is told only when not
        // empty.
        if (const QString left = result.leftText(); !left.isEmpty())
            prompter().tell(left, kAdjustmentTitle);
    }
    ClearForm();
}

void InventoryAdjustmentWindow::printAdjustments(const QString& description)
{
    GridPrint p;
    p.title = ShortDate(QDate::currentDate()) + QStringLiteral("  - ") + description;
    if (mode_ == Mode::Items) {
        // Only the adjusted lines are printed, with the total adjusted.
        for (int r = 0; r < vsfgItems->rowCount(); ++r)
            vsfgItems->setRowHidden(r, ValueOrZero(vsfgItems->text(r, AdjustColumn::Adjustment)) == 0);
        // Zero rows stay hidden after printing until FillItemGrid shows them again, which
        // ClearForm does right after a save.
        p.title += QStringLiteral(" - Total Yards Adj: ") + txtTotalYards->text();
        p.orientation = QPageLayout::Portrait;
    } else {
        p.orientation = QPageLayout::Landscape;
    }
    vsfgItems->print(p, this);
}

void InventoryAdjustmentWindow::ClearForm()
{
    dtDate->setDate(QDate::currentDate());
    txtAdjDesc->clear();
    const QSignalBlocker quiet(cmbLocation); // no location lists nothing: the grid is emptied below
    cmbLocation->setCurrentIndex(-1);
    // With no location, the Items refill lists nothing; Rolls mode also marks the form clean,
    // since FillRollCountGrid does not.
    if (mode_ == Mode::Items) {
        FillItemGrid();
    } else {
        FillRollCountGrid();
        unsaved::markClean(this);
    }
}

void InventoryAdjustmentWindow::btnExit_Click()
{
    forms::close(this);
}
