/*
 * Builds the item price list dialog from a keyed check list of every item, whose hidden list holds
 * item IDs. checkedIds serves both the required check and the report call.
 */
#include "frmItemPriceListReport.h"

#include "Prompter.h"
#include "ReportCalls.h"

#include <QListWidget>

frmItemPriceListReport::frmItemPriceListReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Item Price List Report"), {}, parent)
{
    lstItem = addKeyedCheckList("lstItem", "lstID", QStringLiteral("Items"), QStringLiteral("SELECT Name, ID FROM Item ORDER BY Name"));
    lstID = findChild<QListWidget*>(QStringLiteral("lstID"));
    addButtons();
}

// Collects the hidden ID at each checked row. With keys 12, 40 and 57 and rows 0 and 2 checked, it
// returns "12,57". This relies on lstID rows matching lstItem rows.
QString frmItemPriceListReport::checkedIds() const
{
    QStringList ids;
    for (int i = 0; i < lstItem->count(); ++i)
        if (lstItem->item(i)->checkState() == Qt::Checked)
            ids << lstID->item(i)->text();
    return ids.join(',');
}

bool frmItemPriceListReport::requiredChoice()
{
    // With nothing checked the join is empty, and the run is refused.
    if (!checkedIds().isEmpty())
        return true;
    prompter().tell(QStringLiteral("You must select an Item."), QStringLiteral("Invalid Selection"));
    return false;
}

bool frmItemPriceListReport::runReport()
{
    return reportcalls::calls().ShowItemPriceListing(checkedIds());
}
