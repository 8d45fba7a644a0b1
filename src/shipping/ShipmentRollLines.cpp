/*
 * Finds order lines whose typed yards changed and refuses the save when any of them is a stocked
 * roll item. typedYards sums, per line, the yards not carried by a loaded roll. checkRollLines
 * compares the current rows and rolls with the snapshot and booked rolls on an edit, or with
 * nothing for a new shipment, and passes the items of lines that differ to refuseStockedRollItems.
 */
#include "ShipmentRollLines.h"

#include "Helpers.h"
#include "RollItems.h"

#include <QList>

#include <cmath>

namespace shipping {

std::map<int, double> typedYards(const std::vector<ShipRow>& rows, const QStringList& rolls)
{
    const QList<qint64> loaded = rollNumbers(rolls);
    std::map<int, double> out;
    // Rows before the first main row belong to no line and are passed over.
    bool inLine = false;
    int line = 0;
    for (const ShipRow& r : rows) {
        if (r.isMain()) {
            inLine = true;
            line = r.lineNumber();
        }
        const double yards = r.number(Col::Rolls) * r.number(Col::YardsPerRoll);
        if (!inLine || yards == 0)
            continue;
        double roll = 0;
        // A roll row counts as typed when its roll text is no number or is not among the loaded
        // rolls.
        if (!r.isMain() && IsNumber(r[Col::ItemRoll], &roll) && loaded.contains(static_cast<qint64>(roll)))
            continue;
        out[line] += yards;
    }
    return out;
}

Outcome checkRollLines(const ShipmentDraft& d)
{
    if (d.isReversal())
        return {};
    const std::map<int, double> now = typedYards(d.rows, d.rolls);
    // For a new shipment nothing is saved, so any typed yards on a line name its item.
    const std::map<int, double> saved = d.isEdit() ? typedYards(d.snapshot, d.bookedRolls) : std::map<int, double>{};
    const auto yardsOf = [](const std::map<int, double>& m, int line) {
        const auto it = m.find(line);
        return it != m.end() ? it->second : 0.0;
    };
    QList<int> items;
    for (const ShipRow& r : d.rows) {
        if (!r.isMain())
            continue;
        // The tolerance absorbs floating error; e.g. 10 yards typed now and 10 saved names no
        // item.
        if (std::abs(yardsOf(now, r.lineNumber()) - yardsOf(saved, r.lineNumber())) > 1e-9)
            items << static_cast<int>(r.number(Col::ItemId));
    }
    return rollitems::refuseStockedRollItems(items, kTypedRollYards, QStringLiteral("vsfgItems"));
}

} // namespace shipping
