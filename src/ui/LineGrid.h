#pragma once
// The line grid of a document entry window (a sales order, a purchase order): the document's lines shown as
// its rows, their prices as money, and the row that was current chosen again once the rows are replaced.

#include "ControlKit.h"
#include "Grid.h"

#include <QLineEdit>
#include <QStringList>

#include <vector>

namespace ui {

// Replaces the rows with the lines' cells, shows the PriceEach and PriceExt columns as money, lets
// `layColumns` hide, align and colour the window's own columns, then fits the widths and chooses the row
// that was current again while the grid still has it. `Line` is a line of the document's rules, with its
// column enum as Line::Column and its cells as toList().
template <class Line, class LayColumns>
void showLines(Grid* grid, const std::vector<Line>& lines, LayColumns layColumns)
{
    using Col = typename Line::Column;
    const int current = grid->currentRowIndex();
    std::vector<QStringList> rows;
    rows.reserve(lines.size());
    for (const Line& l : lines)
        rows.push_back(l.toList());
    grid->setRows(std::move(rows));
    grid->setColumnDisplayFormat(col(Col::PriceEach), priceText);
    grid->setColumnDisplayFormat(col(Col::PriceExt), priceText);
    layColumns();
    grid->fitWidths();
    if (current >= 0 && current < grid->rowCount())
        grid->selectRow(current);
}

// The quantity and price boxes of the line entry: a typed quantity, or a price left, is worked into `entry`
// by the document's rule for it, between the window reading its boxes (`read`) and showing the entry again
// (`show`); nothing runs while the window fills its boxes itself (`showing`).
template <class Entry, class Read, class Show>
void wireEntryFigures(QObject* window, const bool& showing, QLineEdit* qty, QLineEdit* price, Entry& entry,
                      void (*quantityRule)(Entry&), void (*priceRule)(Entry&), Read read, Show show)
{
    const auto work = [&entry, read, show](void (*rule)(Entry&)) {
        return [&entry, read, show, rule] {
            read();
            rule(entry);
            show();
        };
    };
    whenTyped(qty, &QLineEdit::textEdited, window, showing, work(quantityRule));
    whenTyped(price, &QLineEdit::editingFinished, window, showing, work(priceRule));
}

} // namespace ui
