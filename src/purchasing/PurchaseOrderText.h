/*
 * Holds every word, message and title of purchase order entry as inline QString constants, so each
 * is one object shared by every file that includes this header. Messages with %1, %2 or %3 are
 * filled with QString::arg by the code that shows them, in the order of their numbers. The status
 * words are compared with stored statuses, so changing one changes which stored orders match it.
 */
#pragma once
// The words, messages and titles of purchase order entry, in one place, as the users see them.

#include <QString>

namespace purchasing {

// Status words of a purchase order.
inline const QString kOpen = QStringLiteral("Open");
// Set by closePurchaseOrder. The save also stores it for an order that is not void and whose every
// line is received in full.
inline const QString kClosed = QStringLiteral("Closed");
// Set by voidPurchaseOrder. storedContributions gives no lines for a stored order with this
// status, so such an order moves nothing on order and, for items not kept by rolls, nothing on
// hand.
inline const QString kVoid = QStringLiteral("Void");

inline const QString kFormTitle = QStringLiteral("Purchase Order Entry/Receipt");
// A pick in the vendor list: choosing it opens vendor entry instead of choosing a vendor. A vendor
// handed back as this text is not chosen.
inline const QString kAddNewVendor = QStringLiteral("(Add New Vendor)");
// A pick in the item list: choosing it opens item entry with the order's vendor, and the created
// item comes back through handBack.
inline const QString kAddNewItem = QStringLiteral("(Add New Item)");

// The journal notes: "Purchase Order 12 Entry" / "Purchase Order 12 Edit".
inline const QString kNoteEntry = QStringLiteral("Purchase Order %1 Entry");
// postPurchaseOrderStock uses this when the save edits a stored order and kNoteEntry otherwise,
// with %1 the order number.
inline const QString kNoteEdit = QStringLiteral("Purchase Order %1 Edit");

// Lines.
inline const QString kNotEnoughInfo = QStringLiteral("You must enter Item, Quantity, and Price before saving.");
inline const QString kNotEnoughInfoTitle = QStringLiteral("Not Enough Information");
inline const QString kCannotChangeItem = QStringLiteral("You cannot change the item.");
inline const QString kCannotChangeItemTitle = QStringLiteral("Cannot Change Item");
inline const QString kQtyBelowReceived = QStringLiteral("Quantity ordered can't be less than quantity received.");
inline const QString kCannotDelete =
    QStringLiteral("One or more Receipts exists for this Order. The line item cannot be deleted.");
inline const QString kCannotDeleteTitle = QStringLiteral("Cannot Delete Line Item");
inline const QString kDeleteLine = QStringLiteral("Are you sure you want to delete line item %1?");
inline const QString kDeleteLineTitle = QStringLiteral("Delete Confirmation");
inline const QString kUpdateEta = QStringLiteral("Would you like to update all line items to the same ETA?");
inline const QString kUpdateEtaTitle = QStringLiteral("Update Line Items");
inline const QString kInvalidDate = QStringLiteral("Invalid Date");

// Ship-to.
inline const QString kLocationChange = QStringLiteral(
    "Changing the location will effect all items on order and received for the previous location.  Are you sure "
    "you want to change the location?");
inline const QString kLocationChangeTitle = QStringLiteral("Confirm Location Change");

// Saving.
inline const QString kRequired = QStringLiteral("Vendor Name, Location, and Line Items are required.");
inline const QString kRequiredTitle = QStringLiteral("Required Fields");
inline const QString kSaveFailedTitle = QStringLiteral("Purchase Order Not Saved");
inline const QString kPurchaseOrderGone = QStringLiteral("Purchase order %1 is no longer in the database. Nothing was saved.");
// The save's refusal, inside its transaction, when the stored order changed after it was opened;
// %1 is the order number.
inline const QString kPurchaseOrderChanged = QStringLiteral(
    "Purchase order %1 was changed on another workstation after you opened it (saved or received there). Nothing "
    "was saved. Close the purchase order, open it again and make your change once more.");
// %1 is the receiver number. Each roll counted by "Receive Rolls" or "UNRECEIVE Rolls" is kept
// with the version it had when counted, and the save refuses with this when a roll no longer has
// it.
inline const QString kCountedRollsChanged = QStringLiteral(
    "Rolls of receiver %1 were changed after they were counted here (re-measured, moved, given another item, "
    "shipped, deleted, received or taken off on another workstation). Nothing was saved. Close the purchase order, "
    "open it again and receive the rolls once more.");
// %1 the order, %2 the receiver numbers whose rolls are received on it.
inline const QString kVoidReceivedRolls = QStringLiteral(
    "Purchase order %1 has rolls received under receiver number %2. Their yards are on hand in those rolls, so the "
    "order cannot be voided while they are received: take them back first with \"UNRECEIVE Rolls\" and save, then "
    "void the order. Rolls shipped or deleted since they were received cannot be taken back. The order stays as it "
    "is; nothing was saved.");
// Title of kVoidReceivedRolls. After this refusal btnVoidOrder_Click puts back the order as it was
// typed before the void.
inline const QString kVoidRefusedTitle = QStringLiteral("Purchase Order Not Voided");
// %1 the order, %2 its stored location, %3 the receiver numbers whose rolls are received on it.
inline const QString kLocationReceivedRolls = QStringLiteral(
    "Purchase order %1 has rolls received at %2 under receiver number %3. Their yards are on hand at %2 in those "
    "rolls, so the ship-to location cannot change while they are received: take them back first with "
    "\"UNRECEIVE Rolls\" and save, then change the location. The location stays %2.");
// Title of kLocationReceivedRolls. After this refusal the window chooses the stored location
// again.
inline const QString kLocationRefusedTitle = QStringLiteral("Location Not Changed");

// Receiving.
inline const QString kNoReceiver = QStringLiteral("No PO and Receiver Number selected.");
// Title of kNoReceiver. receiveRolls and unreceiveRolls tell it, changing nothing, when the order
// has no number yet or no receiver number is chosen.
inline const QString kNoReceiverTitle = QStringLiteral("No PO and Receiver Number Selected");
// %1 is the line's item. receiveRolls tells it each time a roll leaves the received yards above
// the ordered quantity, after raising the ordered quantity to match.
inline const QString kRollsExceed = QStringLiteral(
    "%1: Qty Recieved on rolls greater than qty open. The Order qty has been increased. If this is incorrect, you "
    "will need to edit the rolls for this receiver number and then reload the receiver.");
inline const QString kRollsExceedTitle = QStringLiteral("Qty Ordered Exceeded");
// Asked by checkExcessReceipt: Yes raises the ordered quantity to the received one, No lowers the
// received one to the ordered one.
inline const QString kExcessReceipt = QStringLiteral(
    "Qty received is greater than qty ordered.  Would you like to adjust the qty ordered to match the qty received?");
inline const QString kExcessReceiptTitle = QStringLiteral("Excess Quantity Received");
// %1: the names of the items stocked in rolls whose lines carry received yards that no counted roll brought
// (titled rollitems::kStockedInRollsTitle).
inline const QString kTypedRollReceipt = QStringLiteral(
    "These items are stocked in rolls: %1. Their yards are received only with their rolls: print the rolls' labels "
    "with \"Print Roll Labels\" and receive them by their receiver number with \"Receive Rolls\", in place of the "
    "yards typed as received on their lines.");
// %1 the roll numbers, %2 the receiver number, %3 the order's location.
inline const QString kRollsLeftOut = QStringLiteral(
    "Rolls %1 of receiver %2 are no longer on hand at %3 as they were received: they were shipped, deleted, or "
    "moved to another location or item since. They stay received and are left out; only the rolls of the receiver "
    "still on hand at %3 are taken back.");
// %1 the roll numbers, %2 the receiver number, %3 the order's location.
inline const QString kRollsNotCounted = QStringLiteral(
    "Rolls %1 of receiver %2 are no longer at %3 under their line's item, or were shipped already: they were moved "
    "to another location or item, or shipped, since they were labelled. They are left out and stay not received; "
    "only the rolls of the receiver at %3 are received.");
// Shared title of kRollsLeftOut and kRollsNotCounted, both shown with a warning icon.
inline const QString kRollsLeftOutTitle = QStringLiteral("Rolls Left Out");
// Told by btnPrintRollLabels_Click while the order has no number, since label printing is handed
// the stored number.
inline const QString kNotSaved = QStringLiteral("You must save the Purchase Order before printing Box Labels.");
inline const QString kNotSavedTitle = QStringLiteral("PO Not Saved");

// Closing, voiding, re-opening.
inline const QString kCloseQuestion = QStringLiteral(
    "There are items that have been ordered but not received.  Do you want to set the quantity ordered to the "
    "quantity received and close the order?");
// Title of kCloseQuestion, asked by closePurchaseOrder. No leaves the order unchanged and unsaved.
inline const QString kCloseTitle = QStringLiteral("Close Purchase Order Confirmation");
inline const QString kVoidQuestion = QStringLiteral("Are you sure you want to void this purchase order?");
inline const QString kVoidTitle = QStringLiteral("Void Purchase Order Confirmations");
inline const QString kNotVoided = QStringLiteral("Purchase order was not voided. No changes have been made.");
inline const QString kNotVoidedTitle = QStringLiteral("No Changes Made");
inline const QString kOpenQuestion = QStringLiteral("Are you sure you want to open this purchase order?");
inline const QString kOpenTitle = QStringLiteral("Open Purchase Order Confirmations");

// Leaving a purchase order that is not saved.
inline const QString kSaveChanges = QStringLiteral("Save changes to purchase order %1?");
// saveQuestion uses this while the order has no number, and kSaveChanges with the number
// otherwise.
inline const QString kSaveNewPurchaseOrder = QStringLiteral("Save the new purchase order?");

} // namespace purchasing
