/*
 * Builds the stock search half that both item navigators share and fills its grid. The constructor
 * lays out the filters and buttons, loads the location and stocked item lists, and wires Find,
 * Clear, Exit, Enter in the part number box, row moves and double-clicks to signals and slots.
 * UpdateItemGrid asks ItemInquiry for the rows that match the filters, with summary rows added,
 * then sets the headings, the alignment and the money and yards formats, and hides price and cost
 * columns by the Hide Pricing box and the "Item Entry" permission. moneyDisplay and fillDetailGrid
 * also serve the detail grids of the forms built on it.
 */
#include "StockArea.h"

#include "BusyCursor.h"
#include "ComboTypeAhead.h"
#include "FormHelpers.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "Permissions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using inquiry::ItemInquiry;
using inquiry::StockColumn;

// Text that is not a number comes back unchanged. Otherwise it gets English thousands grouping,
// two decimals and a sign placed before the dollar: -1234.5 gives "-$1,234.50".
QString moneyDisplay(const QString& text)
{
    double v = 0;
    if (!IsNumber(text, &v))
        return text;
    // The absolute value is formatted so that the minus can be put in front of the "$" rather than
    // after it.
    const QString s = QLocale(QLocale::English).toString(std::abs(v), 'f', 2);
    return (v < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + s;
}

namespace {

// The stock grid's description column at most, in pixels.
constexpr int kDescriptionWidth = 200;

// "#,###.##": thousands grouped, at most two decimals.
QString yardsDisplay(const QString& text)
{
    // Non-numbers pass through unchanged. Trailing zeros are trimmed: 1200 gives "1,200.00" and
    // then "1,200"; 1234.5 gives "1,234.50" and then "1,234.5"; 3.25 stays "3.25".
    double v = 0;
    if (!IsNumber(text, &v))
        return text;
    QString s = QLocale(QLocale::English).toString(std::abs(v), 'f', 2);
    if (s.endsWith(QStringLiteral(".00")))
        s.chop(3);
    else if (s.contains(u'.') && s.endsWith(u'0'))
        s.chop(1);
    return v < 0 ? QStringLiteral("-") + s : s;
}

} // namespace

// Repainting is switched off while headings, rows and alignments are set, so the grid redraws
// once. With centredUpTo 3, columns 0 to 2 are centred and the rest are left-aligned.
void fillDetailGrid(Grid* grid, const QStringList& headings, std::vector<QStringList> rows, int centredUpTo)
{
    grid->setUpdatesEnabled(false);
    grid->setHeadings(headings);
    grid->setRows(std::move(rows));
    for (int c = 0; c < headings.size(); ++c)
        grid->setColumnAlignment(c, c < centredUpTo ? Qt::AlignHCenter : Qt::AlignLeft);
    grid->fitWidths();
    grid->setUpdatesEnabled(true);
}

StockArea::StockArea(inquiry::StockKind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    Frame1 = new QGroupBox(QStringLiteral("Search Criteria"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    cmbLocation = ui::pickList(Frame1, "cmbLocation", true);
    cmbPartNumber = ui::pickList(Frame1, "cmbPartNumber", true);
    txtPartNumber = ui::textBox(Frame1, "txtPartNumber", 50);
    btnFind = ui::button(Frame1, "btnFind", QStringLiteral("Find"));
    btnClear = ui::button(Frame1, "btnClear", QStringLiteral("Clear"));
    btnExit = ui::button(Frame1, "btnExit", QStringLiteral("Exit"));
    btnFind->setDefault(true);

    auto* filters = new QGridLayout;
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, Frame1);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    filters->addWidget(label("Label1", QStringLiteral("Item Location")), 0, 0);
    filters->addWidget(cmbLocation, 1, 0);
    filters->addWidget(label("Label2", QStringLiteral("Select Part Number")), 0, 1);
    filters->addWidget(cmbPartNumber, 1, 1);
    filters->addWidget(label("Label3", QStringLiteral("Search Part Number")), 0, 2);
    filters->addWidget(txtPartNumber, 1, 2);
    cmbLocation->setMinimumWidth(140);
    cmbPartNumber->setMinimumWidth(200);
    txtPartNumber->setMinimumWidth(160);
    // Only the item navigator gets Hide Pricing. For the history navigator chkHidePrice stays
    // null, so any reader must check the kind first, as UpdateItemGrid does.
    if (kind == inquiry::StockKind::Navigator) {
        chkHidePrice = new QCheckBox(QStringLiteral("Hide Pricing"), Frame1);
        chkHidePrice->setObjectName(QStringLiteral("chkHidePrice"));
        filters->addWidget(chkHidePrice, 1, 3);
    }
    // Kept for buttonRow(). Buttons a form adds later land after the stretch, at the right end of
    // the Find/Clear row.
    buttons_ = new QHBoxLayout;
    buttons_->addWidget(btnFind);
    buttons_->addWidget(btnClear);
    buttons_->addStretch(1);
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch(1);
    exitRow->addWidget(btnExit);
    auto* search = new QVBoxLayout(Frame1);
    search->addLayout(filters);
    search->addLayout(buttons_);
    // The exit row sits in the filter grid's fifth column, which takes all spare width, so Exit is
    // pushed to the far right of the filter row.
    filters->addLayout(exitRow, 1, 4);
    filters->setColumnStretch(4, 1);

    Frame2 = new QGroupBox(QStringLiteral("Items"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    vsfgItems = new Grid(Frame2);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    auto* items = new QVBoxLayout(Frame2);
    items->addWidget(vsfgItems);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2, 1);

    connect(btnFind, &QPushButton::clicked, this, [this] {
        UpdateItemGrid();
        vsfgItems->scrollToTop(); // a new search shows its first items
    });
    connect(btnClear, &QPushButton::clicked, this, [this] { ClearFilters(); });
    connect(btnExit, &QPushButton::clicked, this, &StockArea::exitClicked);
    connect(txtPartNumber, &QLineEdit::returnPressed, this, [this] { UpdateItemGrid(); });
    // Rows whose ID reads as 0 do not emit. Summary rows carry their item's ID and do emit, so
    // moving onto one shows that item below.
    connect(vsfgItems, &Grid::currentRowChanged, this, [this](int row) {
        const qint64 id = itemIdOf(row);
        if (row >= 0 && id != 0)
            emit itemChosen(id);
    });
    connect(vsfgItems, &Grid::rowActivated, this, &StockArea::itemActivated);

    guarded([this] {
        BusyCursor busy;
        ui::fill(cmbLocation, ItemInquiry::locationNames());
        ui::fill(cmbPartNumber, ItemInquiry::stockedItemNames());
    });
    // The grid starts with no columns until the first Find.
    vsfgItems->setHeadings({});
}

// Rows outside the grid give 0. Otherwise the ID is read from the hidden ID column.
qint64 StockArea::itemIdOf(int row) const
{
    if (row < 0 || row >= vsfgItems->rowCount())
        return 0;
    return static_cast<qint64>(ValueOrZero(vsfgItems->text(row, StockColumn::ID)));
}

QString StockArea::itemNameOf(int row) const
{
    return row >= 0 && row < vsfgItems->rowCount() ? vsfgItems->text(row, StockColumn::Item) : QString();
}

// The filter takes the chosen location, the chosen part number and the typed part number text.
void StockArea::UpdateItemGrid()
{
    guarded([this] {
        BusyCursor busy;
        const inquiry::StockFilter filter{ui::chosenText(cmbLocation), ui::chosenText(cmbPartNumber),
                                          txtPartNumber->text()};
        const bool nav = kind_ == inquiry::StockKind::Navigator;
        std::vector<inquiry::StockRow> found =
            ItemInquiry::withSummaries(ItemInquiry::stockRows(filter, kind_), kind_);
        // The cells and the summary flags are split into parallel vectors, sharing each index, for
        // setCellRows. The cells are moved out of `found`, which is not used afterwards.
        std::vector<GridRow> rows;
        std::vector<bool> summary;
        rows.reserve(found.size());
        summary.reserve(found.size());
        for (inquiry::StockRow& r : found) {
            rows.push_back(std::move(r.cells));
            summary.push_back(r.summary);
        }
        const QStringList headings = ItemInquiry::stockHeadings(kind_);
        vsfgItems->setUpdatesEnabled(false);
        vsfgItems->setHeadings(headings);
        vsfgItems->setCellRows(std::move(rows), summary);
        for (int c = 0; c < headings.size(); ++c)
            vsfgItems->setColumnAlignment(c, Qt::AlignHCenter);
        // Every column from FactoryCost through WarehousePrice gets the money format, so this
        // relies on those columns being contiguous in StockColumn.
        for (int c = StockColumn::FactoryCost; c <= StockColumn::WarehousePrice; ++c)
            vsfgItems->setColumnDisplayFormat(c, moneyDisplay);
        if (nav)
            vsfgItems->setColumnDisplayFormat(StockColumn::RollQty, yardsDisplay);
        // `nav` is tested first so that chkHidePrice, null for the history navigator, is only read
        // when it exists.
        const bool hidePrices = nav && chkHidePrice->isChecked();
        vsfgItems->setColumnHidden(StockColumn::FOBPrice, hidePrices);
        vsfgItems->setColumnHidden(StockColumn::WarehousePrice, hidePrices);
        // The ID column is always hidden. It exists only for itemIdOf.
        vsfgItems->setColumnHidden(StockColumn::ID, true);
        // Factory and landed cost show only to users with the "Item Entry" permission. This is
        // checked again on each Find.
        const bool costs = HasPermission(QStringLiteral("Item Entry"));
        vsfgItems->setColumnHidden(StockColumn::FactoryCost, !costs);
        vsfgItems->setColumnHidden(StockColumn::LandedCost, !costs);
        // Widths are fitted first, so the cap applies to the fitted width: a fitted 340 becomes
        // 200, while 150 stays 150.
        vsfgItems->fitWidths();
        // A long description would push the stock figures out of sight: it is cut short (its column widens
        // by its header's edge), so that on hand, committed, on order and available show beside the item.
        vsfgItems->setColumnWidth(StockColumn::Description,
                                  std::min(vsfgItems->columnWidth(StockColumn::Description), kDescriptionWidth));
        vsfgItems->setUpdatesEnabled(true);
    });
}

// The headings are emptied too, leaving a grid with no columns, as at start-up. An index of -1
// leaves both combos with no choice. The tabs below are emptied by StockNavigator's own handler on
// the same Clear click.
void StockArea::ClearFilters()
{
    vsfgItems->setHeadings({});
    vsfgItems->clearRows();
    cmbLocation->setCurrentIndex(-1);
    cmbPartNumber->setCurrentIndex(-1);
    txtPartNumber->clear();
}
