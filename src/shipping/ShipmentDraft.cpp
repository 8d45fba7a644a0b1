/*
 * Holds the draft's row and total rules. The grid is a series of blocks, each a main row followed
 * by its roll rows. updateTotals derives each main row's quantities and the header totals from
 * those blocks. deleteRow (when it removes a row), moveRollRows and reverse call updateTotals
 * themselves; addRollRow, cleanRollCells, takeSnapshot and beginEdit leave the totals as they are.
 */
#include "ShipmentDraft.h"

#include "Helpers.h"
#include "Money.h"

#include <algorithm>

namespace shipping {

double ShipRow::number(Col c) const
{
    return LeadingNumber((*this)[c]);
}

qint64 ShipmentDraft::orderId() const
{
    return static_cast<qint64>(LeadingNumber(header.orderId));
}

QList<qint64> rollNumbers(const QStringList& rolls)
{
    QList<qint64> out;
    for (const QString& r : rolls) {
        double v = 0;
        // Values are truncated before the duplicate test, so "5" and "5.0" count as one roll. Zero
        // and negative values are skipped.
        if (IsNumber(r, &v) && v > 0 && !out.contains(static_cast<qint64>(v)))
            out << static_cast<qint64>(v);
    }
    std::sort(out.begin(), out.end());
    return out;
}

int ShipmentDraft::blockEnd(int row) const
{
    int last = row;
    // For rows main, roll, roll, main, blockEnd(0) is 2, and blockEnd of a main row with no roll
    // rows is that row.
    while (last + 1 < static_cast<int>(rows.size()) && !rows[last + 1].isMain())
        ++last;
    return last;
}

int ShipmentDraft::mainRowOf(int line) const
{
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].isMain() && rows[i][Col::Line] == QString::number(line))
            return i;
    return -1;
}

QString numberText(double v)
{
    // Zero is handled first so that a negated zero, as reverse produces, prints "0" rather than
    // "-0".
    if (v == 0)
        return QStringLiteral("0");
    return QString::number(v, 'g', 15);
}

double priceExtension(double yards, double priceEach)
{
    // For example, 10 yards at 1.2345 gives 12.345. Pushed to 12.346, it rounds to 12.35, where
    // half-to-even rounding alone would give 12.34.
    const double p = yards * priceEach;
    const bool negative = Money::fromDouble(p).rounded(2).sign() < 0;
    return Money::fromDouble(negative ? p - 0.001 : p + 0.001).rounded(2).toDouble();
}

bool updateTotals(ShipmentDraft& d)
{
    ShipmentHeader& h = d.header;
    double subtotal = 0, weight = 0, cost = 0, yards = 0;
    // Bottom to top: a line's roll rows are counted before its main row is reached.
    for (int i = static_cast<int>(d.rows.size()) - 1; i >= 0; --i) {
        ShipRow& r = d.rows[i];
        if (!r.isMain()) {
            yards += r.number(Col::Rolls) * r.number(Col::YardsPerRoll);
            continue;
        }
        // A main row ships its own rolls × yards plus its roll rows' yards. For example, 0 own
        // rolls with roll rows of 2×50 and 1×40 ships 140. yards is then reset so the block above
        // starts from zero.
        const double ship = r.number(Col::Rolls) * r.number(Col::YardsPerRoll) + yards;
        r[Col::ThisShipment] = numberText(ship);
        const double ext = priceExtension(ship, r.number(Col::PriceEach));
        r[Col::PriceExt] = numberText(ext);
        r[Col::WeightExt] = numberText(r.number(Col::WeightEach) * ship);
        const double costExt = r.number(Col::CostEach) * ship;
        r[Col::CostExt] = numberText(costExt);
        subtotal += ext;
        weight += r.number(Col::WeightEach) * ship;
        cost += costExt;
        yards = 0;
    }
    double skids = 0;
    // Each skid adds kSkidWeight to the weight; a skids box that is not a number adds nothing.
    if (IsNumber(h.skids, &skids))
        weight += kSkidWeight * skids;
    h.weight = numberText(weight);
    h.totalCost = numberText(cost);
    h.subtotal = FormatNumber(subtotal, QStringLiteral("#,##0.00"));

    double f = 0, m = 0, disc = 0, tax = 0;
    // The subtotal, weight and cost are already written by this point; only the total waits on the
    // charge boxes.
    if (!IsNumber(h.freight, &f) || !IsNumber(h.misc, &m) || !IsNumber(h.discount, &disc) || !IsNumber(h.tax, &tax))
        return false;
    // The discount applies to the subtotal only, and tax to everything. For example, subtotal 100,
    // freight 10, misc 0, discount 5 and tax 8 gives (100 + 10 − 5) × 1.08 = 113.4.
    h.total = numberText((subtotal + f + m - subtotal * disc / 100) * (1 + tax / 100));
    return true;
}

void addRollRow(ShipmentDraft& d, int row)
{
    if (row < 0 || row >= static_cast<int>(d.rows.size()))
        return;
    ShipRow r;
    r[Col::YardsPerRoll] = d.rows[row][Col::YardsPerRoll];
    d.rows.insert(d.rows.begin() + row + 1, r);
}

bool deleteRow(ShipmentDraft& d, int row)
{
    // An index outside the grid counts as done rather than refused.
    if (row < 0 || row >= static_cast<int>(d.rows.size()))
        return true;
    if (d.rows[row].isMain())
        return false;
    // Takes out one entry whose text equals the row's roll cell, so the roll list stays in step
    // with the grid.
    const int i = d.rolls.indexOf(d.rows[row][Col::ItemRoll]);
    if (i >= 0)
        d.rolls.removeAt(i);
    d.rows.erase(d.rows.begin() + row);
    updateTotals(d);
    return true;
}

void cleanRollCells(ShipmentDraft& d, int row)
{
    if (row < 0 || row >= static_cast<int>(d.rows.size()))
        return;
    for (Col c : {Col::Rolls, Col::YardsPerRoll})
        if (!IsNumber(d.rows[row][c]))
            d.rows[row][c] = QStringLiteral("0");
}

void takeSnapshot(ShipmentDraft& d)
{
    d.snapshot = d.rows;
}

void moveRollRows(ShipmentDraft& d, int first, int last, int to)
{
    const int n = static_cast<int>(d.rows.size());
    if (first < 0 || first >= n || to < 0 || to >= n || d.rows[first].isMain())
        return;
    std::vector<ShipRow> block;
    for (int i = first; i <= last && i < n && !d.rows[i].isMain(); ++i)
        block.push_back(d.rows[i]);
    // Removes exactly the rows copied, which may be fewer than first..last when a main row cut the
    // range short.
    d.rows.erase(d.rows.begin() + first, d.rows.begin() + first + static_cast<int>(block.size()));
    // `to` is where the first row lands in the grid as it is after the drop of that row alone.
    int at = to;
    // For example, with first 2, a two-row block and to 5, the block is inserted at 4. The clamp
    // keeps it below row 0 and within the shortened grid.
    if (to > first)
        at = to - static_cast<int>(block.size()) + 1;
    at = std::clamp(at, 1, static_cast<int>(d.rows.size()));
    d.rows.insert(d.rows.begin() + at, block.begin(), block.end());
    updateTotals(d);
}

void reverse(ShipmentDraft& d)
{
    d.reversed = true;
    d.reversedFrom = d.id;
    d.id.clear();
    d.edit = false;
    // Text that does not begin with a number becomes "0" once negated.
    const auto negate = [](QString& text) { text = numberText(-LeadingNumber(text)); };
    negate(d.header.freight);
    negate(d.header.misc);
    // Negating Rolls on main and roll rows alike turns every derived yard, extension and total
    // negative once updateTotals runs.
    for (ShipRow& r : d.rows)
        negate(r[Col::Rolls]);
    updateTotals(d);
}

void beginEdit(ShipmentDraft& d)
{
    d.edit = true;
    takeSnapshot(d);
}

} // namespace shipping
