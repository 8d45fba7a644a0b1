/*
 * Shows rows of cells in a table view whose private table model keeps each row as it was given (a
 * list of texts or a row of typed cells) together with its own colours and summary flag, and keeps
 * per-column settings beside the headings. Sorting builds one key per cell (number, date or folded
 * text), stable-sorts row positions by those keys, then moves the rows and remaps the persistent
 * indexes so that the selection follows its row. Column widths come from measuring only the
 * longest texts. Printing turns the visible rows and columns into an HTML table drawn through
 * QTextDocument. The key and mouse handlers report rows through rowChosen and rowActivated.
 */
#include "Grid.h"

#include "BusyCursor.h"
#include "DocumentPrinting.h"
#include "Helpers.h"
#include "Prompter.h"

#include <QApplication>
#include <QFont>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <numeric>
#include <variant>

namespace {

// A cell's place in the sort order: its kind first (number, date, text), then its value.
struct SortKey {
    // The kind is compared before the value, so in ascending order every number key comes before
    // every date key and every date key before every text key, whatever their values.
    enum Kind : quint8 { Number, Date, Text };
    Kind kind = Text;
    double number = 0; // the value, or the day number of a date
    QString text;      // case-folded, for text
};

// Text keys are case-folded when they are built, so "Apple" and "apple" compare equal here and
// keep their order under the stable sort; numbers and dates compare as plain doubles, a date being
// its Julian day.
bool operator<(const SortKey& a, const SortKey& b)
{
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.kind == SortKey::Text)
        return a.text.compare(b.text, Qt::CaseSensitive) < 0;
    return a.number < b.number;
}

// Cheap refusals before the full number and date rules, which a sort of many rows runs once per cell.
bool mayBeNumber(const QString& text)
{
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        return c.isDigit() || c == '-' || c == '+' || c == '$' || c == '(' || c == '.';
    }
    return false;
}

// Only the first character after trimming is checked; the full parse is left to ParseShortDate.
bool mayBeDate(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && t[0].isDigit();
}

// When mayBeNumber refuses, IsNumber is not called and *value is left as it was.
bool readNumber(const QString& text, double* value)
{
    return mayBeNumber(text) && IsNumber(text, value);
}

// An invalid QDate means "not a date", so callers test isValid().
QDate readDate(const QString& text)
{
    return mayBeDate(text) ? ParseShortDate(text) : QDate();
}

} // namespace

// The grid's rows and column settings. Every row is its cells and its two colours, so that a row's colours
// cannot part from it. A row is kept as it was given: texts as texts, and cells (see GridCell) as cells, whose
// numbers and dates stay such until they are shown; neither is turned into the other to fill the grid.
class GridModel : public QAbstractTableModel {
    friend class Grid;

public:
    // A row's cells, as texts or as cells.
    class Cells {
    public:
        // Both constructors are implicit so that a Row can be built straight from a QStringList or
        // a GridRow, as fill, addRow and insertRow do.
        Cells(QStringList texts) : cells_(std::move(texts)) {} // NOLINT
        Cells(GridRow cells) : cells_(std::move(cells)) {}     // NOLINT

        // Any column out of range, negative included, gives a default GridCell; a texts row wraps
        // its string in a GridCell.
        GridCell cell(int c) const
        {
            if (const auto* texts = std::get_if<QStringList>(&cells_))
                return c >= 0 && c < texts->size() ? GridCell((*texts)[c]) : GridCell();
            const auto& cells = std::get<GridRow>(cells_);
            return c >= 0 && static_cast<size_t>(c) < cells.size() ? cells[static_cast<size_t>(c)] : GridCell();
        }
        // QStringList::value gives an empty string for an index out of range, so a short row reads
        // as empty cells.
        QString text(int c) const
        {
            if (const auto* texts = std::get_if<QStringList>(&cells_))
                return texts->value(c);
            return cell(c).text();
        }
        // Gives a cell's character count for fitWidths to rank cells by; out of range gives 0.
        qsizetype length(int c) const
        {
            if (const auto* texts = std::get_if<QStringList>(&cells_))
                return c >= 0 && c < texts->size() ? (*texts)[c].size() : 0;
            const auto& cells = std::get<GridRow>(cells_);
            return c >= 0 && static_cast<size_t>(c) < cells.size() ? cells[static_cast<size_t>(c)].length() : 0;
        }
        QStringList texts() const
        {
            if (const auto* texts = std::get_if<QStringList>(&cells_))
                return *texts;
            return cellTexts(std::get<GridRow>(cells_));
        }
        // Callers pass c >= 0. The row grows up to column c: writing column 5 of a three-cell row
        // leaves cells 3 and 4 empty. A cells row stores the written cell as GridCell(text).
        void setText(int c, const QString& text)
        {
            if (auto* texts = std::get_if<QStringList>(&cells_)) {
                while (texts->size() <= c)
                    *texts << QString();
                (*texts)[c] = text;
                return;
            }
            auto& cells = std::get<GridRow>(cells_);
            if (cells.size() <= static_cast<size_t>(c))
                cells.resize(static_cast<size_t>(c) + 1);
            cells[static_cast<size_t>(c)] = GridCell(text);
        }

    private:
        std::variant<QStringList, GridRow> cells_;
    };
    struct Row {
        Cells cells;
        QColor background; // invalid: none
        QColor foreground; // invalid: the default text colour
        bool summary = false; // a summary row above its group: grey, bold
    };
    // Settings of one column. The vector may be shorter than the headings; column() answers with
    // defaults past its end.
    struct Column {
        Qt::Alignment alignment = Qt::AlignLeft;
        bool editable = false;
        QColor color; // background under a row's own colour
        Grid::ColumnType type = Grid::ColumnType::Auto;
        std::function<QString(const QString&)> format; // shown text only
    };

    using QAbstractTableModel::QAbstractTableModel;

    // A flat table: no item has children.
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    // The column count follows the headings alone; a row with fewer cells shows empty cells, and
    // cells past the last heading are kept but not shown.
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;

    GridCell cellAt(int row, int column) const
    {
        return row >= 0 && row < rowCount() ? rows[static_cast<size_t>(row)].cells.cell(column) : GridCell();
    }
    QString cell(int row, int column) const
    {
        return row >= 0 && row < rowCount() ? rows[static_cast<size_t>(row)].cells.text(column) : QString();
    }
    // Takes the rows, of texts or of cells, as they stand; those flagged in `summary` are summary rows.
    template <typename RowCells>
    void fill(std::vector<RowCells>& given, const std::vector<bool>& summary)
    {
        std::vector<Row> fresh;
        fresh.reserve(given.size());
        for (size_t i = 0; i < given.size(); ++i)
            fresh.push_back({std::move(given[i]), {}, {}, i < summary.size() && summary[i]});
        beginResetModel();
        std::swap(rows, fresh);
        endResetModel();
    }
    // No bounds check on row; Grid::setText and setData check it first.
    void setText(int row, int column, const QString& text)
    {
        rows[static_cast<size_t>(row)].cells.setText(column, text);
    }
    // A column that was never set is read as this shared default.
    const Column& column(int c) const
    {
        static const Column none;
        return c >= 0 && c < static_cast<int>(columns.size()) ? columns[static_cast<size_t>(c)] : none;
    }
    // Grows the vector, so a column can be set up before its heading exists. Callers reject c < 0.
    Column& columnToChange(int c)
    {
        if (static_cast<int>(columns.size()) <= c)
            columns.resize(static_cast<size_t>(c) + 1);
        return columns[static_cast<size_t>(c)];
    }
    QVariant value(int row, int column) const;
    SortKey sortKey(const GridCell& cell, Grid::ColumnType type) const;
    // Signals the whole row, from its first column to its last.
    void rowChanged(int row, int role)
    {
        emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)), {role});
    }
    // Without rows there is no valid index to signal.
    void columnChanged(int column, int role)
    {
        if (!rows.empty())
            emit dataChanged(index(0, column), index(rowCount() - 1, column), {role});
    }

    std::vector<Row> rows;
    QStringList headings;
    std::vector<Column> columns;
    // Called only from setData, which is an edit made in the view; Grid::setText does not call it.
    std::function<void(int, int)> edited; // a cell changed through an edit
};

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& r = rows[static_cast<size_t>(index.row())];
    const Column& c = column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // The display text goes through the column's format, while the edit role below hands the
        // editor the stored, unformatted text.
        return c.format ? c.format(cell(index.row(), index.column())) : cell(index.row(), index.column());
    case Qt::EditRole:
        return cell(index.row(), index.column());
    case Grid::ValueRole:
        return value(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.alignment | Qt::AlignVCenter);
    case Qt::FontRole:
        if (r.summary) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    // Precedence: the row's own colour, then the summary grey, then the column colour; with none
    // of them set nothing is returned, so the view's alternating row colours show.
    case Qt::BackgroundRole:
        if (r.background.isValid())
            return r.background;
        if (r.summary)
            return Grid::kSummaryColor;
        if (c.color.isValid())
            return c.color;
        return {};
    case Qt::ForegroundRole:
        return r.foreground.isValid() ? QVariant(r.foreground) : QVariant();
    default:
        return {};
    }
}

// Only the edit role is taken; the value is stored as text, the view is told, and then the edited
// callback runs.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    setText(index.row(), index.column(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    if (edited)
        edited(index.row(), index.column());
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only column headings: the vertical header is hidden by the Grid constructor.
    if (orientation != Qt::Horizontal || section < 0 || section >= headings.size())
        return {};
    if (role == Qt::DisplayRole)
        return headings[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column(section).alignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // An invalid index has column -1, which column() answers with the default, so it is not
    // editable.
    if (column(index.column()).editable)
        f |= Qt::ItemIsEditable;
    return f;
}

// The order of tests decides the key: a number cell (Auto or Number column), a date cell (Auto or
// Date column), text read as a number (any type but Text and Date), text read as a date (Date or
// Auto), else folded text. For example "42" gives Number 42 in an Auto column but Text "42" in a
// Text column; "abc" in a Number column skips the date test and becomes Text.
SortKey GridModel::sortKey(const GridCell& cell, Grid::ColumnType type) const
{
    SortKey k;
    // A number or date cell is its value where its text would read as one.
    if (cell.isNumber() && (type == Grid::ColumnType::Auto || type == Grid::ColumnType::Number)) {
        k.kind = SortKey::Number;
        k.number = *cell.number();
        return k;
    }
    if (cell.kind() == GridCell::Kind::Date && (type == Grid::ColumnType::Auto || type == Grid::ColumnType::Date)) {
        k.kind = SortKey::Date;
        k.number = static_cast<double>(cell.date().toJulianDay());
        return k;
    }
    const QString text = cell.text();
    if (type != Grid::ColumnType::Text && type != Grid::ColumnType::Date && readNumber(text, &k.number)) {
        k.kind = SortKey::Number;
        return k;
    }
    if (type == Grid::ColumnType::Date || type == Grid::ColumnType::Auto) {
        const QDate d = readDate(text);
        if (d.isValid()) {
            k.kind = SortKey::Date;
            k.number = static_cast<double>(d.toJulianDay());
            return k;
        }
    }
    k.kind = SortKey::Text;
    k.text = text.toCaseFolded();
    return k;
}

// Follows the same order of tests as sortKey, but an empty text gives an empty QVariant, and text
// that is neither number nor date is returned as given, not folded.
QVariant GridModel::value(int row, int c) const
{
    const GridCell at = cellAt(row, c);
    const Grid::ColumnType type = column(c).type;
    if (at.isNumber() && (type == Grid::ColumnType::Auto || type == Grid::ColumnType::Number))
        return *at.number();
    if (at.kind() == GridCell::Kind::Date && (type == Grid::ColumnType::Auto || type == Grid::ColumnType::Date))
        return at.date();
    const QString text = at.text();
    if (text.isEmpty())
        return {};
    double number = 0;
    if (type != Grid::ColumnType::Text && type != Grid::ColumnType::Date && readNumber(text, &number))
        return number;
    if (type == Grid::ColumnType::Date || type == Grid::ColumnType::Auto) {
        const QDate d = readDate(text);
        if (d.isValid())
            return d;
    }
    return text;
}

void GridModel::sort(int c, Qt::SortOrder order)
{
    // An unknown column or fewer than two rows leave everything as it is.
    if (c < 0 || c >= columnCount() || rows.size() < 2)
        return;
    const int n = rowCount();
    const Grid::ColumnType type = column(c).type;
    std::vector<SortKey> keys;
    keys.reserve(rows.size());
    for (const Row& r : rows)
        keys.push_back(sortKey(r.cells.cell(c), type));
    // Sorting positions, not rows, keeps each comparison cheap; equal keys keep their order either way.
    std::vector<int> order_(static_cast<size_t>(n));
    std::iota(order_.begin(), order_.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return keys[b] < keys[a]; });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    // newPlace maps an old row number to its new one. With keys 5, 1, 3 for rows 0, 1, 2 sorted
    // ascending, order_ is [1, 2, 0] and newPlace is [2, 0, 1], so a selection on old row 0 moves
    // to row 2.
    std::vector<int> newPlace(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        sorted.push_back(std::move(rows[static_cast<size_t>(order_[static_cast<size_t>(i)])]));
        newPlace[static_cast<size_t>(order_[static_cast<size_t>(i)])] = i;
    }
    rows = std::move(sorted);
    // The current row and the selection follow their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after << (i.isValid() ? index(newPlace[static_cast<size_t>(i.row())], i.column()) : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Rows are selected whole, one at a time. Any key pressed starts editing in an editable column.
// The row height is fixed at the font height plus 6 pixels.
Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // The header considers at most 200 rows when it sizes a section to its contents.
    horizontalHeader()->setResizeContentsPrecision(200);
    setWordWrap(false);
    // A double-click on an editable cell opens the editor instead of activating the row.
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!(model_->flags(i) & Qt::ItemIsEditable))
            emit rowActivated(i.row());
    });
    model_->edited = [this](int row, int column) { emit cellEdited(row, column); };
    // The current row is reported as -1 when there is none.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur, const QModelIndex&) { emit currentRowChanged(cur.isValid() ? cur.row() : -1); });
}

// A reset, since the column count may change; column settings stay attached to their column
// numbers.
void Grid::setHeadings(const QStringList& headings)
{
    model_->beginResetModel();
    model_->headings = headings;
    model_->endResetModel();
}

QStringList Grid::headings() const
{
    return model_->headings;
}

int Grid::columnCount() const
{
    return model_->columnCount();
}

int Grid::rowCount() const
{
    return model_->rowCount();
}

// An exact match on the heading; -1 when no heading matches.
int Grid::columnIndex(const QString& heading) const
{
    return static_cast<int>(model_->headings.indexOf(heading));
}

// The type changes only sorting and value(); nothing is repainted.
void Grid::setColumnType(int column, ColumnType type)
{
    if (column >= 0)
        model_->columnToChange(column).type = type;
}

Grid::ColumnType Grid::columnType(int column) const
{
    return model_->column(column).type;
}

// Headings and column settings stay.
void Grid::clearRows()
{
    model_->beginResetModel();
    model_->rows.clear();
    model_->endResetModel();
}

// Returns the new row's index; the row has no colours and is not a summary row.
int Grid::addRow(const QStringList& cells)
{
    const int r = rowCount();
    model_->beginInsertRows({}, r, r);
    model_->rows.push_back({cells, {}, {}, false});
    model_->endInsertRows();
    return r;
}

// Each tab separates two cells: "a\tb\t" gives three cells, the last one empty.
int Grid::addRowTabbed(const QString& tabbed)
{
    return addRow(tabbed.split('\t'));
}

void Grid::insertRow(int row, const QStringList& cells)
{
    // A row out of range is clamped: -5 inserts at the top, a row past the end appends.
    row = std::clamp(row, 0, rowCount());
    model_->beginInsertRows({}, row, row);
    model_->rows.insert(model_->rows.begin() + row, GridModel::Row{cells, {}, {}, false});
    model_->endInsertRows();
}

void Grid::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    model_->beginRemoveRows({}, row, row);
    model_->rows.erase(model_->rows.begin() + row);
    model_->endRemoveRows();
}

QString Grid::text(int row, int column) const
{
    return model_->cell(row, column);
}

// Unlike an edit in the view, this does not emit cellEdited. A column past the headings is stored
// but not shown.
void Grid::setText(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0)
        return;
    model_->setText(row, column, text);
    const QModelIndex i = model_->index(row, column);
    emit model_->dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

QStringList Grid::rowCells(int row) const
{
    return row >= 0 && row < rowCount() ? model_->rows[static_cast<size_t>(row)].cells.texts() : QStringList();
}

QVariant Grid::value(int row, int column) const
{
    return model_->value(row, column);
}

// The rows are taken by value and moved into the model.
void Grid::setRows(std::vector<QStringList> rows, const std::vector<bool>& summary)
{
    model_->fill(rows, summary);
}

void Grid::setCellRows(std::vector<GridRow> rows, const std::vector<bool>& summary)
{
    model_->fill(rows, summary);
}

void Grid::insertSummaryRow(int row, const QStringList& cells)
{
    insertRow(row, cells);
    setSummaryRow(row, true);
}

void Grid::setSummaryRow(int row, bool summary)
{
    // Nothing is signalled when the flag is already as asked.
    if (row < 0 || row >= rowCount() || model_->rows[static_cast<size_t>(row)].summary == summary)
        return;
    model_->rows[static_cast<size_t>(row)].summary = summary;
    model_->rowChanged(row, Qt::FontRole);
}

bool Grid::isSummaryRow(int row) const
{
    return row >= 0 && row < rowCount() && model_->rows[static_cast<size_t>(row)].summary;
}

void Grid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0)
        return;
    model_->columnToChange(column).alignment = alignment;
    model_->columnChanged(column, Qt::TextAlignmentRole);
}

// Only the flags change; they are read when the next edit is tried.
void Grid::setColumnEditable(int column, bool editable)
{
    if (column >= 0)
        model_->columnToChange(column).editable = editable;
}

// An invalid colour clears the row's own colour. rowColorChanged is emitted only when the colour
// really changes.
void Grid::setRowColor(int row, const QColor& color)
{
    if (row < 0 || row >= rowCount() || model_->rows[static_cast<size_t>(row)].background == color)
        return;
    model_->rows[static_cast<size_t>(row)].background = color;
    model_->rowChanged(row, Qt::BackgroundRole);
    emit rowColorChanged(row);
}

void Grid::setRowTextColor(int row, const QColor& color)
{
    if (row < 0 || row >= rowCount() || model_->rows[static_cast<size_t>(row)].foreground == color)
        return;
    model_->rows[static_cast<size_t>(row)].foreground = color;
    model_->rowChanged(row, Qt::ForegroundRole);
    emit rowColorChanged(row);
}

QColor Grid::rowColor(int row) const
{
    return row >= 0 && row < rowCount() ? model_->rows[static_cast<size_t>(row)].background : QColor();
}

QColor Grid::rowTextColor(int row) const
{
    return row >= 0 && row < rowCount() ? model_->rows[static_cast<size_t>(row)].foreground : QColor();
}

void Grid::setColumnColor(int column, const QColor& color)
{
    if (column < 0)
        return;
    model_->columnToChange(column).color = color;
    model_->columnChanged(column, Qt::BackgroundRole);
}

// Only the shown text is formatted; the stored text, sorting, value() and copying use the
// unformatted text.
void Grid::setColumnDisplayFormat(int column, std::function<QString(const QString&)> format)
{
    if (column < 0)
        return;
    model_->columnToChange(column).format = std::move(format);
    model_->columnChanged(column, Qt::DisplayRole);
}

// Unlike setColumnDisplayFormat this rewrites the stored text, and only for cells IsNumber
// accepts; running it twice formats the formatted text again.
void Grid::formatColumn(int column, const std::function<QString(const QString&)>& format)
{
    if (column < 0)
        return;
    for (auto& r : model_->rows)
        if (const QString text = r.cells.text(column); IsNumber(text))
            r.cells.setText(column, format(text));
    model_->columnChanged(column, Qt::DisplayRole);
}

void Grid::fitWidths()
{
    // Each column as wide as its heading or its widest text. Only the longest texts (by characters) of the
    // first rows are measured, with the grid's font, rather than every cell through the item delegate: a
    // browser then fills its grid in about the time its query takes.
    constexpr int kRowsScanned = 2000;
    constexpr size_t kMeasured = 8;
    // Rows after the first 2000 are never measured.
    const int rows = std::min(rowCount(), kRowsScanned);
    const QFontMetrics metrics(font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics boldMetrics(boldFont); // summary rows are bold
    // Room for the focus frame's margin on both sides plus one pixel.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    std::vector<std::pair<qsizetype, int>> lengths; // (characters, row)
    lengths.reserve(static_cast<size_t>(rows));
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        lengths.clear();
        for (int r = 0; r < rows; ++r) {
            lengths.emplace_back(model_->rows[static_cast<size_t>(r)].cells.length(c), r);
        }
        // partial_sort moves the (up to) 8 longest cells by character count to the front, without
        // sorting the rest.
        const size_t measured = std::min(kMeasured, lengths.size());
        std::partial_sort(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(measured), lengths.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
        int width = horizontalHeader()->sectionSizeHint(c);
        for (size_t i = 0; i < measured; ++i) {
            // Measured through data() so that the column's display format is included in the
            // width.
            const QString shown = model_->data(model_->index(lengths[i].second, c), Qt::DisplayRole).toString();
            const bool bold = model_->rows[static_cast<size_t>(lengths[i].second)].summary;
            width = std::max(width, (bold ? boldMetrics : metrics).horizontalAdvance(shown) + margin);
        }
        // 12 pixels of padding, then capped: a 600-pixel text gives a 480-pixel column, a
        // 100-pixel one 112.
        setColumnWidth(c, std::min(width + 12, 480));
    }
}

// With sorting on, a click on a heading calls GridModel::sort for that column.
void Grid::setSortable(bool on)
{
    setSortingEnabled(on);
}

int Grid::currentRowIndex() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

// The current index goes to the row's first column before the row is selected; a row out of range
// is ignored.
void Grid::selectRow(int row)
{
    if (row >= 0 && row < rowCount()) {
        setCurrentIndex(model_->index(row, 0));
        QTableView::selectRow(row);
    }
}

// Pushes an open editor's text into the model (through setData, so cellEdited is emitted) and
// closes it; this does nothing unless an edit is in progress.
void Grid::commitEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// The heading line comes first. Every row is written, hidden ones too, with stored texts rather
// than formatted ones.
QString Grid::toTabText() const
{
    QStringList lines;
    lines << model_->headings.join('\t');
    for (const auto& r : model_->rows)
        lines << r.cells.texts().join('\t');
    return lines.join('\n');
}

// Scrolls the first row whose cell in `column` starts with the typed text, ignoring case, to the
// top; with no match nothing moves, and the selection never changes.
void Grid::scrollToTyped(int column, const QString& typed)
{
    if (rowCount() == 0)
        return;
    if (typed.isEmpty()) {
        scrollToTop();
        return;
    }
    for (int r = 0; r < rowCount(); ++r)
        if (text(r, column).startsWith(typed, Qt::CaseInsensitive)) {
            scrollTo(model()->index(r, column), QAbstractItemView::PositionAtTop);
            return;
        }
}

void Grid::copyToClipboard() const
{
    QApplication::clipboard()->setText(toTabText());
}

// Hidden rows and columns are left out; cells print their display text, and only summary rows keep
// a colour.
QString Grid::printHtml(const QString& title) const
{
    QString html;
    if (!title.isEmpty())
        html += QStringLiteral("<p style='font-size:10pt'><b>%1</b></p>").arg(title.toHtmlEscaped());
    html += QStringLiteral("<table border='1' cellspacing='0' cellpadding='2' style='font-size:8pt'><tr>");
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c))
            html += QStringLiteral("<th>%1</th>").arg(model_->headings[c].toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int r = 0; r < rowCount(); ++r) {
        if (isRowHidden(r))
            continue;
        html += model_->rows[static_cast<size_t>(r)].summary
                    ? QStringLiteral("<tr style='background-color:%1; font-weight:bold'>").arg(kSummaryColor.name())
                    : QStringLiteral("<tr>");
        for (int c = 0; c < columnCount(); ++c)
            if (!isColumnHidden(c))
                html += QStringLiteral("<td>%1</td>")
                            .arg(model_->index(r, c).data(Qt::DisplayRole).toString().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

bool Grid::print(const GridPrint& settings, QWidget* dialogParent)
{
    // The margins in GridPrint are in twips, twenty to a point: 720 twips give 36 points, half an
    // inch.
    const double twipsPerPoint = 20.0;
    printing::Document document;
    document.title = settings.title;
    document.layout = QPageLayout(QPageSize(QPageSize::Letter), settings.orientation,
                                  QMarginsF(settings.marginLeftRight / twipsPerPoint, settings.marginTopBottom / twipsPerPoint,
                                            settings.marginLeftRight / twipsPerPoint, settings.marginTopBottom / twipsPerPoint),
                                  QPageLayout::Point);
    document.fullPage = false;
    // The HTML is built before the dialog opens, so the render function prints the rows as they
    // were at this moment.
    const QString html = printHtml(settings.title);
    document.render = [html](QPrinter& printer) {
        QTextDocument doc;
        doc.setHtml(html);
        doc.print(&printer);
    };
    printing::PrintChoice choice;
    if (settings.showDialog) {
        // A page count of 0: the dialog offers no page range.
        auto asked = printing::askPrint(document, 0, dialogParent ? dialogParent : this);
        if (!asked)
            return false;
        choice = *asked;
    } else {
        // Without the dialog the choice is this run's chosen printer with the default of one
        // collated copy.
        choice.printer = printing::chosenPrinter();
    }
    printing::Refusal refused;
    {
        // The busy cursor lasts only while printing, so the warning below appears with the normal
        // cursor.
        BusyCursor busy;
        refused = printing::printChosen(document, choice);
    }
    if (refused)
        prompter().tell(refused.text, printing::kPrintErrorTitle, Prompter::Icon::Warning);
    // True only when the print was sent with at least one copy; a cancelled dialog or a refusal
    // gives false.
    return !refused && choice.copies > 0;
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // Enter outside an edit is taken here: rowChosen and then rowActivated for the current row.
    // With no current row it goes on to the view.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != QAbstractItemView::EditingState) {
        const int r = currentRowIndex();
        if (r >= 0) {
            emit rowChosen(r);
            emit rowActivated(r);
            return;
        }
    }
    // The copy shortcut copies the whole grid, not only the selection.
    if (event->matches(QKeySequence::Copy)) {
        copyToClipboard();
        return;
    }
    const int before = currentRowIndex();
    QTableView::keyPressEvent(event);
    const int after = currentRowIndex();
    // rowChosen is emitted only when the key moved the current row to another row and no edit is
    // in progress.
    if (after >= 0 && after != before && state() != QAbstractItemView::EditingState)
        emit rowChosen(after);
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    // The cell is found before the base handler runs; a left click emits rowChosen even when its
    // row was already chosen.
    const QModelIndex at = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    if (at.isValid() && event->button() == Qt::LeftButton)
        emit rowChosen(at.row());
}

// The code's own way to choose a row: it selects it and emits rowChosen as a click would, but only
// for a row in range.
void Grid::chooseRow(int row)
{
    selectRow(row);
    if (row >= 0 && row < rowCount())
        emit rowChosen(row);
}
