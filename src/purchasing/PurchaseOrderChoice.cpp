/*
 * Fills the pick lists of purchase order entry and applies what a choice in them does to the
 * PurchaseOrderDraft on screen. The lists are read straight from the database, with an add-new
 * entry first when the user has the matching permission. The choice handlers change the draft's
 * header and LineEntry in place; resetForVendor relies on clearLineEntry, and chooseLocation may
 * stop the change through checkLocationChange or a prompt before it touches the header.
 */
#include "PurchaseOrderChoice.h"

#include "Db.h"
#include "Helpers.h"
#include "Permissions.h"
#include "Prompter.h"
#include "PurchaseOrderRolls.h"
#include "PurchaseOrderText.h"
#include "Values.h"

namespace purchasing {

QStringList vendorList()
{
    QStringList out;
    if (HasPermission(QStringLiteral("Vendor Entry")))
        out << kAddNewVendor;
    out << db::column(QStringLiteral("SELECT Name FROM Vendor ORDER BY Name"));
    return out;
}

QStringList itemList(const QString& vendor)
{
    QStringList out;
    if (HasPermission(QStringLiteral("Item Entry")))
        out << kAddNewItem;
    // The vendor is a bound parameter. An empty vendor returns only the add-new entry, if the user
    // has "Item Entry".
    out << db::column(QStringLiteral("SELECT Name FROM Item WHERE Vendor = ? AND Inactive <> 1 ORDER BY Name"), {vendor});
    return out;
}

QStringList kitList()
{
    return db::column(QStringLiteral("SELECT KitName FROM Kit WHERE Status = 'Active' ORDER BY KitName"));
}

QStringList locationList()
{
    return db::column(QStringLiteral("SELECT Name FROM Location WHERE InActive = 0 ORDER BY Name"));
}

QStringList stateList()
{
    return db::column(QStringLiteral("SELECT State FROM State ORDER BY State"));
}

namespace {

// Quantity "0", the item's figures emptied.
void clearItemFigures(LineEntry& e)
{
    // The received yards are cleared here as well, beyond what doclines::clearFigures empties.
    doclines::clearFigures(e);
    e.received.clear();
}

} // namespace

void clearLineEntry(PurchaseOrderDraft& d)
{
    LineEntry& e = d.entry;
    e.editingLine.clear();
    e.item.clear();
    clearItemFigures(e);
    e.dueDate.clear();
    e.note.clear();
    // A header ETA that does not parse leaves the line ETA as it was.
    const QDate eta = ParseShortDate(d.header.eta);
    if (eta.isValid())
        e.eta = eta;
}

void resetForVendor(PurchaseOrderDraft& d, const QDate& today)
{
    PurchaseOrderHeader& h = d.header;
    h.address1.clear();
    h.address2.clear();
    h.city.clear();
    h.zip.clear();
    h.memo.clear();
    h.trackNumber.clear();
    h.originalLocation.clear();
    h.status.clear();
    h.state.clear();
    d.entry.dueDate.clear();
    d.entry.note.clear();
    h.poDate = today;
    // clearLineEntry copies the old header ETA into the line entry, because the header's ETA is
    // only replaced below. The line entry's ETA is therefore set again afterwards, to today + 70
    // days.
    clearLineEntry(d);
    h.shipDate = today.addDays(kShipDays);
    h.eta = ShortDate(today.addDays(kEtaDays));
    d.entry.eta = today.addDays(kEtaDays);
}

void chooseItem(LineEntry& e, const QString& itemName)
{
    e.item = itemName;
    clearItemFigures(e);
    // These early returns keep the existing item ID; only a real lookup clears it. The figures are
    // already emptied either way.
    if (itemName == kAddNewItem || !e.editingLine.isEmpty() || itemName.isEmpty())
        return;
    e.itemId.clear();
    // The item is looked up by name alone, and the first matching row is used.
    db::Query q(QStringLiteral("SELECT ID, FactoryCost, Weight, VendorPartNumber FROM Item WHERE Name = ?"), {itemName});
    q.exec();
    if (!q.next())
        return;
    e.priceEach = db::numberText(q.value(1));
    e.qty = QStringLiteral("0");
    e.priceExt = QStringLiteral("0");
    e.weightExt = QStringLiteral("0");
    e.weightEach = db::numberText(q.value(2));
    e.partNo = db::text(q.value(3));
    e.itemId = db::numberText(q.value(0));
}

void quantityChanged(LineEntry& e)
{
    if (e.qty.isEmpty())
        e.qty = QStringLiteral("0");
    doclines::extendFigures(e);
}

void priceChanged(LineEntry& e)
{
    // LeadingNumber reads each text's leading number, so price "2.5" and quantity "4" give a price
    // extension of 10.
    e.priceExt = numberText(LeadingNumber(e.priceEach) * LeadingNumber(e.qty));
}

bool chooseLocation(PurchaseOrderDraft& d, const QString& location)
{
    PurchaseOrderHeader& h = d.header;
    // The roll check and the prompt apply only to a stored order whose new location differs from
    // the one it was opened with. Both exits return before the header changes.
    if (!h.poNumber.isEmpty() && location != h.originalLocation) {
        // Received rolls lie where they were received: the order's on hand cannot leave them behind.
        if (Outcome refused = checkLocationChange(h.poNumber.toLongLong(), h.originalLocation); !refused) {
            tell(refused);
            return false;
        }
        // The user is asked only when the order has lines; with no lines the change goes ahead
        // without a prompt.
        if (!d.lines.empty() && !prompter().ask(kLocationChange, kLocationChangeTitle))
            return false;
    }
    h.location = location;
    h.shipTo.clear();
    h.address1.clear();
    h.address2.clear();
    h.city.clear();
    h.zip.clear();
    h.state.clear();
    db::Query q(QStringLiteral("SELECT Address1, Address2, City, State, Zip FROM Location WHERE Name = ?"), {location});
    q.exec();
    // The ship-to block was emptied first, so a location with no stored row keeps the new name but
    // leaves shipTo and the address empty, and the call still returns true.
    if (!q.next())
        return true;
    h.shipTo = location;
    h.address1 = db::text(q.value(0));
    h.address2 = db::text(q.value(1));
    h.city = db::text(q.value(2));
    h.state = db::text(q.value(3));
    h.zip = db::text(q.value(4));
    return true;
}

} // namespace purchasing
