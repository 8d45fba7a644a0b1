#pragma once
// The pick lists of purchase order entry and what choosing in them does to the order on screen: the vendor
// (new-order defaults and the vendor's items), the item (its purchase figures), the ship-to location (its
// address), and the line entry fields.

#include "PurchaseOrderDraft.h"

#include <QStringList>

#include <optional>

namespace purchasing {

// "(Add New Vendor)" first for a user with "Vendor Entry", then every vendor by name.
QStringList vendorList();
// "(Add New Item)" first for a user with "Item Entry", then the vendor's items that are not inactive.
QStringList itemList(const QString& vendor);
// The active kits, whatever their vendor.
QStringList kitList();
QStringList locationList(); // active locations
QStringList stateList();

// The new-order defaults a vendor choice sets: empties the address lines, state, zip, memo, tracking number,
// the location as opened, the status and the line entry; PO date today, ship date today + 42, ETA today + 70.
// Keeps the number, vendor, location, ship-to name, charges, lines and totals.
void resetForVendor(PurchaseOrderDraft& d, const QDate& today);

// Empties the line entry fields (the kit and the item ID stay); the line ETA takes the order's ETA when it
// holds a date.
void clearLineEntry(PurchaseOrderDraft& d);

// An item chosen in the item box: quantity "0", the figures emptied; unless it is "(Add New Item)" or a
// grid line is being changed, the item's purchase figures are loaded (price each = its factory cost). An
// item no longer found leaves the entry without an item ID, so no line can take another item's identity.
void chooseItem(LineEntry& e, const QString& itemName);

// Quantity typed: an empty one becomes "0"; both extensions follow. Price typed: the price extension follows.
void quantityChanged(LineEntry& e);
void priceChanged(LineEntry& e);

// A ship-to location chosen. For a stored order, a location other than the one it was opened with is
// refused while rolls are received on the order (checkLocationChange, told), and, for an order with lines,
// confirmed first; a refusal or No keeps the location chosen before and its address, and returns false. Otherwise
// the ship-to block is emptied and filled from the location's address.
bool chooseLocation(PurchaseOrderDraft& d, const QString& location);

} // namespace purchasing
