/*
 * Reconciles a physical count of the rolls at one location: listed rolls are ticked as found, and
 * a save hands the serial numbers of the unticked ones to RollCountReconcile::save. Load Items
 * lists the location's rolls, filtered by the SKU box, and enables Load Scans, which ticks the
 * rows matched against the active scans. A tick can also be set or cleared by clicking its Scanned
 * cell or pressing space. Save uses the location the grid was loaded for, optionally prints,
 * recomputes inventory numbers and clears the form. The unsaved-changes tracking ignores the
 * search box and the location list, and is marked clean after each load and save.
 */
#include "frmInventoryAdjustmentNew.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "InventoryRebuild.h"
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

// A Scanned cell holds "1" when ticked and is empty otherwise. Only this exact text counts as
// ticked, both for the display and for the save.
const QString kTicked = QStringLiteral("1");

QString checkMark(const QString& flag)
{
    // This changes only the display: the cell text stays "1" or empty and is drawn as a ticked or
    // an empty ballot box.
    return flag == kTicked ? QStringLiteral("\u2611") : QStringLiteral("\u2610");
}

} // namespace

frmInventoryAdjustmentNew::frmInventoryAdjustmentNew(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    guarded([this] {
        ui::fill(cmbLocation, RollCountReconcile::locations());
        cmbLocation->setCurrentIndex(-1);
    });
    // The count's work is the ticks corrected by hand and the description; the search box and the location
    // to list only find and choose.
    for (QWidget* w : std::initializer_list<QWidget*>{txtSearch, cmbLocation})
        unsaved::ignore(w);
    unsaved::watch(
        this, [] { return kSaveRollCount; },
        [this] {
            // The prompt's save counts as done only when the window is no longer dirty.
            // ClearForm's markClean gives that after a successful save, while a refused or failed
            // save does not mark it clean.
            btnSave_Click();
            return !unsaved::isDirty(this);
        });
}

void frmInventoryAdjustmentNew::buildControls()
{
    setWindowTitle(kAdjustmentTitle);
    cmbLocation = ui::pickList(this, "cmbLocation", true);
    cmbLocation->setMinimumContentsLength(20);
    txtSKU = ui::textBox(this, "txtSKU", 50);
    btnLoad = ui::button(this, "btnLoad", QStringLiteral("Load Items"));
    btnLoadBCInventoryCount = ui::button(this, "btnLoadBCInventoryCount", QStringLiteral("Load Scans"));
    // Scans can only be matched against a loaded list, so the button stays disabled until
    // btnLoad_Click enables it.
    btnLoadBCInventoryCount->setEnabled(false);
    lblCount = new QLabel(QStringLiteral("Count:"), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    txtSearch = ui::textBox(this, "txtSearch", 50);
    dtDate = new QDateEdit(QDate::currentDate(), this);
    dtDate->setObjectName(QStringLiteral("dtDate"));
    dtDate->setCalendarPopup(true);
    dtDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    txtAdjDesc = ui::textBox(this, "txtAdjDesc", 200);
    selectAllOnFocus(txtAdjDesc);
    chkPrint = new QCheckBox(QStringLiteral("Print Adjustments"), this);
    chkPrint->setObjectName(QStringLiteral("chkPrint"));
    btnClipboard = ui::button(this, "btnClipboard", QStringLiteral("Clip Board"));
    btnSave = ui::button(this, "btnSave", QStringLiteral("Save"));
    btnExit = ui::button(this, "btnExit", QStringLiteral("Exit"));

    Frame2 = new QGroupBox(QStringLiteral("Items"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    vsfgItems = new Grid(Frame2);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setHeadings(RollCountReconcile::headings());
    // Cells are never typed into; the Scanned column changes only through toggleScanned and Load
    // Scans.
    vsfgItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < CountColumn::Count; ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    vsfgItems->setColumnDisplayFormat(CountColumn::Scanned, checkMark);
    vsfgItems->installEventFilter(this);
    auto* frame = new QVBoxLayout(Frame2);
    frame->addWidget(vsfgItems);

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

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame2, 1);
    layout->addLayout(buttons);
    resize(1100, 650);

    const QList<QWidget*> order = {cmbLocation, txtSKU, btnLoad, btnLoadBCInventoryCount, dtDate, txtAdjDesc,
                                   chkPrint, txtSearch, btnClipboard, vsfgItems, btnSave, btnExit};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setFocusProxy(cmbLocation);
}

void frmInventoryAdjustmentNew::wireSignals()
{
    connect(btnLoad, &QPushButton::clicked, this, &frmInventoryAdjustmentNew::btnLoad_Click);
    connect(btnLoadBCInventoryCount, &QPushButton::clicked, this,
            &frmInventoryAdjustmentNew::btnLoadBCInventoryCount_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmInventoryAdjustmentNew::txtSearch_Change);
    connect(btnClipboard, &QPushButton::clicked, this, &frmInventoryAdjustmentNew::btnClipboard_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmInventoryAdjustmentNew::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmInventoryAdjustmentNew::btnExit_Click);
    // A click anywhere in the Scanned column flips that row's tick.
    connect(vsfgItems, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == CountColumn::Scanned)
            toggleScanned(i.row());
    });
}

bool frmInventoryAdjustmentNew::eventFilter(QObject* watched, QEvent* event)
{
    // The space bar ticks the current row, as a click on its "Scanned" cell does.
    if (watched == vsfgItems && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        toggleScanned(vsfgItems->currentRowIndex());
        // Returning true consumes the space press so the view does not handle it as well. Other
        // keys and other watched objects go on to the base class.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmInventoryAdjustmentNew::toggleScanned(int row)
{
    // A row index below zero or past the last row is ignored.
    if (row < 0 || row >= vsfgItems->rowCount())
        return;
    // "1" becomes empty, and empty or any other text becomes "1".
    vsfgItems->setText(row, CountColumn::Scanned,
                       vsfgItems->text(row, CountColumn::Scanned) == kTicked ? QString() : kTicked);
}

void frmInventoryAdjustmentNew::btnLoad_Click()
{
    // A location is required. After loading, the window is marked clean so that a freshly listed
    // grid is not taken for unsaved work.
    if (ui::chosenText(cmbLocation).isEmpty()) {
        prompter().tell(kNoLocation, kNoLocationTitle);
        return;
    }
    FillRollCountGrid();
    btnLoadBCInventoryCount->setEnabled(true);
    unsaved::markClean(this);
}

void frmInventoryAdjustmentNew::FillRollCountGrid()
{
    const QString location = ui::chosenText(cmbLocation);
    const QString sku = txtSKU->text();
    guarded([&] {
        BusyCursor busy;
        std::vector<QStringList> rows = RollCountReconcile::rolls(location, sku);
        const int n = static_cast<int>(rows.size());
        vsfgItems->setRows(std::move(rows));
        vsfgItems->fitWidths();
        // listedLocation_ records the location the rows came from. The save uses it instead of the
        // list, which can be changed after loading without a reload. The count label is rewritten
        // only for a non-empty location, so ClearForm's refill with no location leaves it as it
        // was.
        listedLocation_ = location;
        if (!location.isEmpty())
            lblCount->setText(QStringLiteral("Count: ") + QString::number(n));
    });
}

void frmInventoryAdjustmentNew::btnLoadBCInventoryCount_Click()
{
    ScanMatch m;
    // A copy of every row's cells is matched against the active scans. Matched rows are ticked,
    // existing ticks are never cleared, and the view scrolls to the last matched row. If the
    // guarded block fails, no message is shown and the label is left as it was.
    if (!guarded([&] {
            BusyCursor busy;
            std::vector<QStringList> rows;
            rows.reserve(static_cast<size_t>(vsfgItems->rowCount()));
            for (int r = 0; r < vsfgItems->rowCount(); ++r)
                rows.push_back(vsfgItems->rowCells(r));
            m = RollCountReconcile::match(rows, RollCountReconcile::activeScans());
            for (const int r : m.rows)
                vsfgItems->setText(r, CountColumn::Scanned, kTicked);
            if (!m.rows.empty())
                vsfgItems->scrollTo(vsfgItems->model()->index(m.rows.back(), 0), QAbstractItemView::PositionAtTop);
        }))
        return;
    if (!m.notListed.isEmpty())
        prompter().tell(m.notListedText(), kNotListedTitle);
    // The text is appended to whatever the label already shows, e.g. "   Scanned: 3   Yards:
    // 145.5". Pressing the button again appends another copy.
    lblCount->setText(lblCount->text() + QStringLiteral("   Scanned: ") + QString::number(m.count)
                      + QStringLiteral("   Yards: ") + QString::number(m.yards, 'g', 15));
    unsaved::markClean(this); // the station's ticks: loaded again at will
}

void frmInventoryAdjustmentNew::txtSearch_Change()
{
    vsfgItems->scrollToTyped(CountColumn::SKU, txtSearch->text());
}

void frmInventoryAdjustmentNew::btnClipboard_Click()
{
    vsfgItems->copyToClipboard();
}

void frmInventoryAdjustmentNew::btnSave_Click()
{
    QList<qint64> unticked;
    // The serial numbers of unticked rows are read with toLongLong, which gives 0 for text that is
    // not a number.
    for (int r = 0; r < vsfgItems->rowCount(); ++r)
        if (vsfgItems->text(r, CountColumn::Scanned) != kTicked)
            unticked << vsfgItems->text(r, CountColumn::SN).toLongLong();
    const QString description = txtAdjDesc->text();
    Outcome ok;
    CountResult result;
    if (!guarded([&] {
            BusyCursor busy;
            ok = RollCountReconcile::save(listedLocation_, dtDate->date(), description, unticked, &result);
        }))
        return; // nothing was written; the ticks stay as they are
    if (!showOutcome(this, ok))
        return;
    if (chkPrint->isChecked()) {
        GridPrint p;
        p.title = ShortDate(QDate::currentDate()) + QStringLiteral("  - ") + description;
        p.orientation = QPageLayout::Landscape;
        vsfgItems->print(p, this);
    }
    // This runs only after a successful save and has its own guarded block. Its failure does not
    // undo the save and does not stop the message below or ClearForm.
    guarded([] {
        BusyCursor busy;
        RecomputeInventoryNumbers();
    });
    // result.skipped counts the unticked rolls that the save left unchanged; 2 gives "2 of the
    // rolls not scanned had been shipped, ...".
    if (result.skipped > 0)
        prompter().tell(QStringLiteral("%1 of the rolls not scanned had been shipped, moved or deleted since they were "
                                       "listed and were left as they are.")
                            .arg(result.skipped),
                        kAdjustmentTitle);
    ClearForm();
}

void frmInventoryAdjustmentNew::ClearForm()
{
    dtDate->setDate(QDate::currentDate());
    // Nothing is connected to the location list's index here, so the only refill is the explicit
    // one below. It runs with no location but with whatever is still typed in the SKU box, and
    // Load Scans stays enabled.
    cmbLocation->setCurrentIndex(-1);
    txtAdjDesc->clear();
    FillRollCountGrid();
    unsaved::markClean(this);
}

void frmInventoryAdjustmentNew::btnExit_Click()
{
    // Closing goes through forms::close, so any unsaved-changes prompt is left to that path.
    forms::close(this);
}
