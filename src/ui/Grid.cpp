#include "Grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(rows.size()))
        return {};
    const QStringList& r = rows[static_cast<size_t>(index.row())];
    const size_t column = static_cast<size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (column < displayFormats.size() && displayFormats[column])
            return displayFormats[column](index.column() < r.size() ? r[index.column()] : QString());
        return index.column() < r.size() ? r[index.column()] : QString();
    case Qt::EditRole:
        return index.column() < r.size() ? r[index.column()] : QString();
    case Qt::TextAlignmentRole:
        if (index.column() < static_cast<int>(alignments.size()))
            return QVariant::fromValue(alignments[static_cast<size_t>(index.column())] | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (index.row() < static_cast<int>(rowColors.size()) && rowColors[static_cast<size_t>(index.row())].isValid())
            return rowColors[static_cast<size_t>(index.row())];
        if (index.column() < static_cast<int>(columnColors.size()) && columnColors[static_cast<size_t>(index.column())].isValid())
            return columnColors[static_cast<size_t>(index.column())];
        return {};
    case Qt::ForegroundRole:
        if (index.row() < static_cast<int>(rowTextColors.size()) && rowTextColors[static_cast<size_t>(index.row())].isValid())
            return rowTextColors[static_cast<size_t>(index.row())];
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    QStringList& r = rows[static_cast<size_t>(index.row())];
    while (r.size() <= index.column())
        r << QString();
    r[index.column()] = value.toString();
    emit dataChanged(index, index);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headings.size())
        return headings[section];
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section < static_cast<int>(alignments.size()))
        return QVariant::fromValue(alignments[static_cast<size_t>(section)] | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() < static_cast<int>(editable.size()) && editable[static_cast<size_t>(index.column())])
        f |= Qt::ItemIsEditable;
    return f;
}

void GridModel::sort(int column, Qt::SortOrder order)
{
    beginResetModel();
    auto key = [column](const QStringList& r) { return column < r.size() ? r[column] : QString(); };
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
        const QString ka = key(a), kb = key(b);
        bool na = false, nb = false;
        const double da = QString(ka).remove('$').remove(',').toDouble(&na);
        const double dbv = QString(kb).remove('$').remove(',').toDouble(&nb);
        const bool less = (na && nb) ? da < dbv : ka.compare(kb, Qt::CaseInsensitive) < 0;
        const bool greater = (na && nb) ? dbv < da : kb.compare(ka, Qt::CaseInsensitive) < 0;
        return order == Qt::AscendingOrder ? less : greater;
    });
    rowColors.clear();
    rowTextColors.clear();
    endResetModel();
}

void GridModel::ensureColumns(int n)
{
    if (static_cast<int>(alignments.size()) < n)
        alignments.resize(static_cast<size_t>(n), Qt::AlignLeft);
    if (static_cast<int>(editable.size()) < n)
        editable.resize(static_cast<size_t>(n), false);
}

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
    horizontalHeader()->setResizeContentsPrecision(200);
    setWordWrap(false);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!(model_->flags(i) & Qt::ItemIsEditable))
            emit rowActivated(i.row());
    });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex&) {
        emit cellEdited(a.row(), a.column());
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur, const QModelIndex&) { emit currentRowChanged(cur.isValid() ? cur.row() : -1); });
}

void Grid::setHeadings(const QStringList& headings)
{
    model_->beginResetModel();
    model_->headings = headings;
    model_->ensureColumns(static_cast<int>(headings.size()));
    model_->endResetModel();
}

int Grid::columnIndex(const QString& heading) const
{
    return static_cast<int>(model_->headings.indexOf(heading));
}

void Grid::clearRows()
{
    model_->beginResetModel();
    model_->rows.clear();
    model_->rowColors.clear();
    model_->rowTextColors.clear();
    model_->endResetModel();
}

int Grid::addRow(const QStringList& cells)
{
    const int r = rowCount();
    model_->beginInsertRows({}, r, r);
    model_->rows.push_back(cells);
    model_->endInsertRows();
    return r;
}

int Grid::addRowTabbed(const QString& tabbed)
{
    return addRow(tabbed.split('\t'));
}

void Grid::insertRow(int row, const QStringList& cells)
{
    row = std::clamp(row, 0, rowCount());
    model_->beginInsertRows({}, row, row);
    model_->rows.insert(model_->rows.begin() + row, cells);
    if (row < static_cast<int>(model_->rowColors.size()))
        model_->rowColors.insert(model_->rowColors.begin() + row, QColor());
    if (row < static_cast<int>(model_->rowTextColors.size()))
        model_->rowTextColors.insert(model_->rowTextColors.begin() + row, QColor());
    model_->endInsertRows();
}

void Grid::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    model_->beginRemoveRows({}, row, row);
    model_->rows.erase(model_->rows.begin() + row);
    if (row < static_cast<int>(model_->rowColors.size()))
        model_->rowColors.erase(model_->rowColors.begin() + row);
    if (row < static_cast<int>(model_->rowTextColors.size()))
        model_->rowTextColors.erase(model_->rowTextColors.begin() + row);
    model_->endRemoveRows();
}

QString Grid::text(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const QStringList& r = model_->rows[static_cast<size_t>(row)];
    return column >= 0 && column < r.size() ? r[column] : QString();
}

void Grid::setText(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount())
        return;
    QStringList& r = model_->rows[static_cast<size_t>(row)];
    while (r.size() <= column)
        r << QString();
    r[column] = text;
    const QModelIndex i = model_->index(row, column);
    emit model_->dataChanged(i, i, {Qt::DisplayRole});
}

QStringList Grid::rowCells(int row) const
{
    return row >= 0 && row < rowCount() ? model_->rows[static_cast<size_t>(row)] : QStringList();
}

void Grid::setRows(std::vector<QStringList> rows)
{
    model_->beginResetModel();
    model_->rows = std::move(rows);
    model_->rowColors.clear();
    model_->rowTextColors.clear();
    model_->endResetModel();
}

void Grid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    model_->ensureColumns(column + 1);
    model_->alignments[static_cast<size_t>(column)] = alignment;
}

void Grid::setColumnEditable(int column, bool editable)
{
    model_->ensureColumns(column + 1);
    model_->editable[static_cast<size_t>(column)] = editable;
}

void Grid::setRowColor(int row, const QColor& color)
{
    if (row < 0 || row >= rowCount())
        return;
    if (static_cast<int>(model_->rowColors.size()) < rowCount())
        model_->rowColors.resize(model_->rows.size());
    model_->rowColors[static_cast<size_t>(row)] = color;
}

void Grid::setRowTextColor(int row, const QColor& color)
{
    if (row < 0 || row >= rowCount())
        return;
    if (static_cast<int>(model_->rowTextColors.size()) < rowCount())
        model_->rowTextColors.resize(model_->rows.size());
    model_->rowTextColors[static_cast<size_t>(row)] = color;
}

void Grid::setColumnColor(int column, const QColor& color)
{
    if (column < 0)
        return;
    if (static_cast<int>(model_->columnColors.size()) <= column)
        model_->columnColors.resize(static_cast<size_t>(column) + 1);
    model_->columnColors[static_cast<size_t>(column)] = color;
    viewport()->update();
}

void Grid::setColumnDisplayFormat(int column, std::function<QString(const QString&)> format)
{
    if (column < 0)
        return;
    if (static_cast<int>(model_->displayFormats.size()) <= column)
        model_->displayFormats.resize(static_cast<size_t>(column) + 1);
    model_->displayFormats[static_cast<size_t>(column)] = std::move(format);
    viewport()->update();
}

void Grid::formatColumn(int column, const std::function<QString(const QString&)>& format)
{
    for (auto& r : model_->rows)
        if (column < r.size())
            r[column] = format(r[column]);
    model_->reset();
}

void Grid::fitWidths()
{
    resizeColumnsToContents();
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, std::min(columnWidth(c) + 12, 480));
}

void Grid::setSortable(bool on)
{
    setSortingEnabled(on);
}

int Grid::currentRowIndex() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void Grid::selectRow(int row)
{
    if (row >= 0 && row < rowCount()) {
        setCurrentIndex(model_->index(row, 0));
        QTableView::selectRow(row);
    }
}

void Grid::commitEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QString Grid::toTabText() const
{
    QStringList lines;
    lines << model_->headings.join('\t');
    for (const auto& r : model_->rows)
        lines << r.join('\t');
    return lines.join('\n');
}

void Grid::copyToClipboard() const
{
    QApplication::clipboard()->setText(toTabText());
}

void Grid::print(QWidget* dialogParent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, dialogParent ? dialogParent : this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString html = QStringLiteral("<table border='1' cellspacing='0' cellpadding='2' style='font-size:8pt'><tr>");
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c))
            html += QStringLiteral("<th>%1</th>").arg(model_->headings[c].toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const auto& r : model_->rows) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < columnCount(); ++c)
            if (!isColumnHidden(c))
                html += QStringLiteral("<td>%1</td>").arg(c < r.size() ? r[c].toHtmlEscaped() : QString());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument doc;
    doc.setHtml(html);
    doc.print(&printer);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != QAbstractItemView::EditingState) {
        const int r = currentRowIndex();
        if (r >= 0) {
            emit rowActivated(r);
            return;
        }
    }
    if (event->matches(QKeySequence::Copy)) {
        copyToClipboard();
        return;
    }
    QTableView::keyPressEvent(event);
}
