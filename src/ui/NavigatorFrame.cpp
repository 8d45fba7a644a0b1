/*
 * Builds the parts every navigator window shares, which a derived class assembles by calling the
 * makers in tab order. searchBox must come before caption and sideBySide, which parent their
 * widgets to it. findButton, clearButton and exitButton remember their buttons, and with
 * resultGrid or resultBox the first grid made becomes upper_ and any later one lower_. layOut then
 * stacks search, buttons and results, and wire connects the remembered buttons and the upper
 * grid's row changes. fillGrid and emptyGrids raise filling_ while they change rows, so the
 * showLines handler installed by wire skips the row moves they cause.
 */
#include "NavigatorFrame.h"

#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

NavigatorFrame::NavigatorFrame(QWidget* parent, const QString& title, int width, bool* openFlag)
    : QWidget(parent), openFlag_(openFlag)
{
    // The flag is set true here and set false both at close and at destruction, so it reads false
    // as soon as the window closes, even while the object still exists.
    if (openFlag_)
        *openFlag_ = true;
    setWindowTitle(title);
    setProperty("navigatorWidth", width);
}

NavigatorFrame::~NavigatorFrame()
{
    if (openFlag_)
        *openFlag_ = false;
}

void NavigatorFrame::closeEvent(QCloseEvent* event)
{
    if (openFlag_)
        *openFlag_ = false;
    QWidget::closeEvent(event);
}

void NavigatorFrame::btnExit_Click()
{
    forms::close(this);
}

QGroupBox* NavigatorFrame::searchBox(const char* name)
{
    search_ = new QGroupBox(QStringLiteral("Search Criteria"), this);
    search_->setObjectName(QString::fromLatin1(name));
    fields_ = new QGridLayout(search_);
    return search_;
}

QLabel* NavigatorFrame::caption(const QString& text) const
{
    return new QLabel(text, search_);
}

QWidget* NavigatorFrame::sideBySide(QWidget* first, QWidget* second, QWidget* between) const
{
    auto* w = new QWidget(search_);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    // Both boxes get stretch 2 and so share the width equally, while `between` keeps its natural
    // width.
    row->addWidget(first, 2);
    if (between)
        row->addWidget(between);
    row->addWidget(second, 2);
    return w;
}

QPushButton* NavigatorFrame::findButton(QWidget* parent, bool isDefault)
{
    find_ = ui::button(parent, "btnFind", QStringLiteral("Find"));
    find_->setDefault(isDefault);
    return find_;
}

QPushButton* NavigatorFrame::clearButton(QWidget* parent)
{
    return clear_ = ui::button(parent, "btnClear", QStringLiteral("Clear"));
}

QPushButton* NavigatorFrame::exitButton(QWidget* parent)
{
    return exit_ = ui::button(parent, "btnExit", QStringLiteral("Exit"));
}

Grid* NavigatorFrame::resultGrid(QWidget* parent, const char* name)
{
    auto* grid = new Grid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (upper_ ? lower_ : upper_) = grid;
    // A grid made inside a box is not listed itself; resultBox lists the box instead.
    if (parent == this)
        results_ << grid;
    return grid;
}

QGroupBox* NavigatorFrame::resultBox(const char* name, const QString& title, const char* gridName, Grid** grid)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(QString::fromLatin1(name));
    *grid = resultGrid(box, gridName);
    (new QVBoxLayout(box))->addWidget(*grid);
    results_ << box;
    // This check comes after resultGrid has placed the grid, so only the lower grid's box and
    // first title are kept for emptyLines.
    if (*grid == lower_) {
        lowerBox_ = box;
        lowerTitle_ = title;
    }
    return box;
}

void NavigatorFrame::layOut(QWidget* search, QLayout* buttons, Results results)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search);
    if (buttons)
        layout->addLayout(buttons);
    // With one result widget, or with Stacked, each widget gets stretch 1 and an equal share of
    // the height. Two or more widgets under Split go into a vertical splitter whose panes cannot
    // be dragged shut.
    if (results == Results::Stacked || results_.size() < 2) {
        for (QWidget* w : std::as_const(results_))
            layout->addWidget(w, 1);
        return;
    }
    auto* split = new QSplitter(Qt::Vertical, this);
    for (QWidget* w : std::as_const(results_))
        split->addWidget(w);
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);
}

void NavigatorFrame::wire(const std::function<void()>& find, std::initializer_list<QLineEdit*> boxes,
                          const std::function<void()>& clear, const std::function<void(int)>& showLines)
{
    if (find_)
        connect(find_, &QPushButton::clicked, this, find);
    for (QLineEdit* box : boxes)
        connect(box, &QLineEdit::returnPressed, this, find);
    if (clear_)
        connect(clear_, &QPushButton::clicked, this, clear);
    if (exit_)
        connect(exit_, &QPushButton::clicked, this, &NavigatorFrame::btnExit_Click);
    // upper_ must already exist when wire runs, because its signal is connected here.
    if (showLines)
        connect(upper_, &Grid::currentRowChanged, this, [this, showLines](int row) {
            if (!filling_)
                showLines(row);
        });
}

void NavigatorFrame::fillGrid(Grid* grid, const QStringList& headings, std::vector<QStringList> rows)
{
    // clearRows and setRows move the current row; while filling_ is set, the handler from wire
    // ignores those moves.
    filling_ = true;
    grid->clearRows();
    grid->setHeadings(headings);
    grid->setRows(std::move(rows));
    for (int c = 0; c < headings.size(); ++c)
        grid->setColumnAlignment(c, Qt::AlignCenter);
    filling_ = false;
}

void NavigatorFrame::emptyLines()
{
    if (!lower_)
        return;
    lower_->clearRows();
    lower_->setHeadings({});
    // A navigator may retitle the lower box for the row it shows; this puts back the title given
    // in resultBox.
    if (lowerBox_)
        lowerBox_->setTitle(lowerTitle_);
}

void NavigatorFrame::emptyGrids()
{
    filling_ = true;
    if (upper_) {
        upper_->clearRows();
        upper_->setHeadings({});
    }
    emptyLines();
    filling_ = false;
}

void NavigatorFrame::printGrid(Grid* grid, const QString& title, QPageLayout::Orientation orientation, int margin)
{
    GridPrint p;
    p.title = title;
    p.orientation = orientation;
    p.marginLeftRight = margin;
    p.marginTopBottom = margin;
    p.showDialog = true;
    grid->print(p, this);
}

std::vector<int> NavigatorFrame::selectedRows() const
{
    std::vector<int> rows;
    if (!upper_)
        return rows; // a navigator whose results are not the frame's grids
    // The selection model need not list rows in grid order, so they are sorted: rows picked as 5
    // then 2 come back as {2, 5}.
    for (const QModelIndex& i : upper_->selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int NavigatorFrame::currentRow() const
{
    return upper_ ? upper_->currentRowIndex() : -1;
}
