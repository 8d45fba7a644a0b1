/*
 * Holds every message, title and fixed word of sales order entry as shared QString constants, so
 * the window and the order functions show the same text. Where a text has %1 or %2, the caller
 * fills it with arg(). Some of these words are also written to the database or compared with
 * stored values, so changing one of them can change behaviour as well as wording.
 */
#pragma once
// The words, messages and titles of sales order entry, in one place, as the users see them.

#include <QString>

namespace orders {

inline const QString kFormTitle = QStringLiteral("Sales Order Entry");
inline const QString kPermission = QStringLiteral("Order Entry");
inline const QString kAddNewCustomer = QStringLiteral("(Add New Customer)");
// cmbItem_LostFocus compares the chosen item with this text and returns early on a match, so
// leaving the item box on this entry never looks it up as an item. The click on it opens item
// entry instead.
inline const QString kAddNewItem = QStringLiteral("(Add New Item)");
inline const QString kRegular = QStringLiteral("Regular");
inline const QString kContainer = QStringLiteral("Container");
inline const QString kRegularOrderType = QStringLiteral("REGULAR");
inline const QString kPartnerOrderType = QStringLiteral("OSTREL - DROP SHIP");
inline const QString kPartnerItemStatus = QStringLiteral("CONFIRMED-IN STOCK");
inline const QString kPartnerContract = QStringLiteral("OSTREL CONTRACT");
inline const QString kPartnerResidential = QStringLiteral("OSTREL RESIDENTIAL");

// Status words order entry sets itself.
inline const QString kOpen = QStringLiteral("Open");
// voidOrder writes this word into Orders.Status. It is a stored value as well as a shown word, so
// rewording it changes what void orders hold in the database.
inline const QString kVoid = QStringLiteral("Void");
inline const QString kClosed = QStringLiteral("Closed");

// The journal notes: "Order 12 Entry" / "Order 12 Edit" (the order's ID, never its typed number).
inline const QString kNoteEntry = QStringLiteral("Order %1 Entry");
// voidOrder journals its releases with this note, filled with the order's ID.
inline const QString kNoteEdit = QStringLiteral("Order %1 Edit");
inline const QString kNoteDirectSale = QStringLiteral("Shipment %1 Entry (Direct Sale)");

// Direct sale.
inline const QString kDirectSaleTerms = QStringLiteral("Direct Sale");
// Shown when Direct Sale is ticked on an order whose status is set and is not "Open". The box is
// unticked again, under the title kNoShipDirectTitle.
inline const QString kDirectSaleShipped =
    QStringLiteral("You cannot select Direct Sale if this Order already has a shipment.");
// %1: the names of the items stocked in rolls among the lines (titled rollitems::kStockedInRollsTitle).
inline const QString kDirectSaleRollItems = QStringLiteral(
    "A direct sale ships no rolls, and these items are stocked in rolls: %1. Their yards leave the shelf only "
    "with their rolls: untick Direct Sale and use \"Save and Ship\" to ship the rolls in Shipment Entry.");
inline const QString kDirectSaleDownPayment = QStringLiteral(
    "This order already holds a down payment. Save it as an order and ship it in Shipment Entry, where the down "
    "payment is applied to its invoice.");

// Void and close.
inline const QString kCannotVoid = QStringLiteral("One of more items have been shipped. This Order cannot be voided.");
inline const QString kCannotVoidTitle = QStringLiteral("Cannot Void Order");
// Asked by voidOrder before it writes anything. Answering no keeps the window and the order as
// they were.
inline const QString kVoidQuestion = QStringLiteral("Are you sure you want ot void this Order?");
inline const QString kVoidTitle = QStringLiteral("Void Order Confirmation");
// Asked by closeOrder. Answering no leaves every line's quantity untouched.
inline const QString kCloseQuestion = QStringLiteral("Are you sure you want to close this order?");
inline const QString kCloseTitle = QStringLiteral("Close Confirmation");

// Requisitions.
inline const QString kRequisitionItemMissing =
    QStringLiteral("The requisition's item \"%1\" was not found among the items. Its line was not added.");
inline const QString kRequisitionItemMissingTitle = QStringLiteral("Item Not Found");
inline const QString kApproved = QStringLiteral("Approved");
inline const QString kRequisitionStatus = QStringLiteral("Requisition"); // a requisition not yet converted or denied

// Item choice.
inline const QString kNoSaleType = QStringLiteral("You must select a sale type before adding items.");
inline const QString kNoSaleTypeTitle = QStringLiteral("Select Sale Type");

// Lines.
inline const QString kSelectItem = QStringLiteral("You must select an item to add.");
inline const QString kSelectItemTitle = QStringLiteral("Invalid Item");
inline const QString kZeroPrice = QStringLiteral("Are you sure you want to add the item at a price of $0.00?");
inline const QString kZeroPriceTitle = QStringLiteral("Zero Price");
inline const QString kNotEnoughInfo = QStringLiteral("You must enter Item, Quantity, and Price before saving.");
inline const QString kNotEnoughInfoTitle = QStringLiteral("Not Enough Information");
inline const QString kNotChanged = QStringLiteral("Line Item data has not changed.");
inline const QString kCannotChangeItem = QStringLiteral("You cannot change the item.");
inline const QString kCannotChangeItemTitle = QStringLiteral("Cannot Change Item");
inline const QString kQtyBelowShipped = QStringLiteral("Quantity ordered can't be less than quantity shipped.");
inline const QString kSetPrice = QStringLiteral(
    "The price for this item and customer has been changed. Would you like to set this as the default price for "
    "this customer and item?");
inline const QString kSetPriceTitle = QStringLiteral("Set Price Change?");
inline const QString kCannotDelete =
    QStringLiteral("One or more Shipments exists for this Order. The line item cannot be deleted.");
inline const QString kCannotDeleteTitle = QStringLiteral("Cannot Delete Line Item");
inline const QString kDeleteLine = QStringLiteral("Are you sure you want to delete line item %1?");
inline const QString kDeleteLineTitle = QStringLiteral("Delete Confirmation");

// Reopening.
inline const QString kOpenQuestion = QStringLiteral("Are you sure you want to open this order?");
inline const QString kOpenTitle = QStringLiteral("Open Order Confirmations");

// Field rules.
inline const QString kNotNumeric = QStringLiteral("You must enter a numeric value.");
inline const QString kInvalidFreight = QStringLiteral("Invalid Freight");
inline const QString kInvalidMisc = QStringLiteral("Invalid Miscellaneous");
inline const QString kInvalidDiscount = QStringLiteral("Invalid Discount Percent");
inline const QString kInvalidTax = QStringLiteral("Invalid Tax Percent");
// Both payment messages are shown by txtPayment_LostFocus under kInvalidEntry, and the focus goes
// back to the payment box.
inline const QString kPaymentTooLarge = QStringLiteral("Payment amount cannot be greater than Order Total.");
inline const QString kPaymentNotNumeric = QStringLiteral("Payment amount must be numeric.");
inline const QString kInvalidEntry = QStringLiteral("Invalid Entry");
// Shown when the order number box is left and another Orders row already has that number. This is
// only a warning: the number stays typed.
inline const QString kOrderNumberExists = QStringLiteral("A previous order with this order number exists.");
inline const QString kOrderNumberExistsTitle = QStringLiteral("Order Number Exists");

// Saving.
inline const QString kNoShipDirect = QStringLiteral("You cannot Save and Ship for a Direct Sale.");
// Also the title of kDirectSaleShipped when the Direct Sale tick is refused.
inline const QString kNoShipDirectTitle = QStringLiteral("Invalid Selection");
inline const QString kRequired =
    QStringLiteral("Customer, Freight Terms, Ship From, Line Items, and Freight are required");
inline const QString kRequiredTitle = QStringLiteral("Required Fields");
inline const QString kDirectRequired =
    QStringLiteral("Payment amount, payment type, and location are required for Direct Sales.");
// %1 is the order's ID. voidOrder shows this when claiming the order row reports the row gone.
inline const QString kOrderGone = QStringLiteral("Order %1 is no longer in the database. Nothing was saved.");
// The title of each refusal voidOrder shows after its transaction has ended.
inline const QString kSaveFailedTitle = QStringLiteral("Order Not Saved");
// %1 is the order's ID. voidOrder shows this when the row's version no longer matches the one the
// window opened with.
inline const QString kOrderChanged = QStringLiteral(
    "Order %1 was changed on another workstation after you opened it (saved, shipped, voided or closed there). "
    "Nothing was saved. Close the order, open it again and make your change once more.");
// %1 is the line, %2 the order.
inline const QString kLineInUse = QStringLiteral(
    "Line %1 of order %2 cannot be removed: it is on a shipment of the order, or rolls were scanned for it at the "
    "shipping station. Nothing was saved. Close the order, open it again and keep the line; rolls scanned for it "
    "are taken off by scanning them again at the shipping station.");
inline const QString kRequisitionSettled = QStringLiteral(
    "Requisition %1 was converted to an order or denied on another workstation after you loaded it. Nothing was "
    "saved. Close the order without saving it.");
// %1 is the order's ID. voidOrder raises this inside its transaction when the stored lines show
// shipped yards, even though the window's lines showed none.
inline const QString kVoidShipped = QStringLiteral(
    "Order %1 has shipments now. It was shipped on another workstation after you opened it, and cannot be voided.");

// Leaving an order that is not saved.
inline const QString kSaveChanges = QStringLiteral("Save changes to order %1?");
inline const QString kSaveNewOrder = QStringLiteral("Save the new order?");
// %1 is the amount that could not be stored.
inline const QString kAmountTooLarge =
    QStringLiteral("The amount %1 is too large to be stored. Nothing of the order was saved.");

} // namespace orders
