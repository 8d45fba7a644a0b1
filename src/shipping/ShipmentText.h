/*
 * Keeps the fixed texts of shipment entry as QString constants: the window title and permission
 * name, the hidden mode words, journal notes and user messages. It also holds the Col enum that
 * numbers the line grid's columns, and kHeadings, whose captions follow those columns in the same
 * order. Messages containing %1, %2 or %3 are templates that the code fills with QString::arg.
 * Moving an enumerator to another place means moving its heading to the same place.
 */
#pragma once
// The words, messages and titles of shipment entry, in one place, as the users see them, and the columns of
// its line grid.

#include <QString>
#include <QStringList>

namespace shipping {

// The window title and the permission name have the same text but are separate constants, so
// either can change alone.
inline const QString kFormTitle = QStringLiteral("Shipment Entry");
inline const QString kPermission = QStringLiteral("Shipment Entry");

// The line grid: one main row per order line ("YES" in Main Row), the roll rows of the line under it.
enum class Col {
    Line = 0,      // "#": the order line number (main rows)
    ItemRoll,      // "Item/Roll": the item name, or the roll number on a roll row
    PartPo,        // "Part No./Vendor PO"
    Category,      // hidden
    Ordered,
    TotalShipped,
    // Rolls and YardsPerRoll are the two cells that frmShipmentEntry shades and passes through
    // cleanRollCells after each edit.
    Rolls,
    YardsPerRoll,
    // ThisShipment, PriceExt, WeightExt and CostExt are the computed cells that UpdateTotals in
    // frmShipmentEntry writes back to the grid.
    ThisShipment,
    // PriceEach and PriceExt are displayed through ui::priceText.
    PriceEach,
    PriceExt,
    WeightEach,
    WeightExt,
    ItemId,        // hidden: OrderItems.Item
    Description,
    CostEach,      // hidden
    CostExt,       // hidden
    MainRow,       // hidden: "YES" on main rows
    // Count must stay last: its value (18) is the number of columns, and so the number of captions
    // kHeadings must hold.
    Count
};
inline constexpr int kColumns = static_cast<int>(Col::Count);
// One caption per enumerator, by position: the fourteenth caption, "ID", belongs to Col::ItemId,
// and "Main Row" to Col::MainRow.
inline const QStringList kHeadings{
    QStringLiteral("#"),           QStringLiteral("Item/Roll"),   QStringLiteral("Part No./Vendor PO"),
    QStringLiteral("Category"),    QStringLiteral("Ordered"),     QStringLiteral("Total Shipped"),
    QStringLiteral("Rolls"),       QStringLiteral("Yards/Roll"),  QStringLiteral("This Shipment"),
    QStringLiteral("Price Each"),  QStringLiteral("Price Ext."),  QStringLiteral("Weight Each"),
    QStringLiteral("Weight Ext."), QStringLiteral("ID"),          QStringLiteral("Description"),
    QStringLiteral("Cost Each"),   QStringLiteral("Cost Ext"),    QStringLiteral("Main Row")};
inline const QString kMainRow = QStringLiteral("YES");

// Hidden mode words of the window.
inline const QString kEditWord = QStringLiteral("True");
// showHidden writes kEditWord into txtEdit while Edit is on, kReversedWord into txtReversed after
// Reverse, and kNotNewWord into txtNewShipment for a shipment opened from storage. Each box is
// empty otherwise.
inline const QString kReversedWord = QStringLiteral("yes");
inline const QString kNotNewWord = QStringLiteral("no");

// The journal notes.
inline const QString kNoteEntry = QStringLiteral("Shipment %1 Entry");
// Both notes take the shipment number as %1.
inline const QString kNoteEdit = QStringLiteral("Shipment %1 Edit");

inline const QString kLineStatus = QStringLiteral("IN TRANSIT-SHIPPED");
inline const QString kDownPaymentNote = QStringLiteral("Downpayment");

// Saving.
inline const QString kNoPermission = QStringLiteral("You do not have permission to save this record.");
inline const QString kNoPermissionTitle = QStringLiteral("Invalid Permission");
inline const QString kRequired = QStringLiteral("Customer, Order, Ship From, and Shipment Quantities are required.");
inline const QString kRequiredTitle = QStringLiteral("Unable to Save");
// %1 is the roll number and %2 the shipment that already holds the roll.
inline const QString kRollTaken = QStringLiteral(
    "Roll %1 has already been shipped on shipment %2 by another workstation. Take it off this shipment and save "
    "again.");
inline const QString kRollTakenTitle = QStringLiteral("Roll Already Shipped");
// %1: the names of the items stocked in rolls whose lines carry typed yards (titled
// rollitems::kStockedInRollsTitle).
inline const QString kTypedRollYards = QStringLiteral(
    "These items are stocked in rolls: %1. Their yards ship only with their rolls: scan the rolls and load them "
    "with \"Load Scans\" in place of the rolls and yards typed on their lines.");
inline const QString kOrderGone = QStringLiteral("Order %1 is no longer in the database.");
inline const QString kShipmentGone = QStringLiteral("Shipment %1 is no longer in the database.");
inline const QString kOrderVoided = QStringLiteral(
    "Order %1 was voided on another workstation. Nothing was saved: a void order cannot be shipped.");
inline const QString kOrderLinesMoved = QStringLiteral(
    "The lines of order %1 were changed on another workstation after this shipment was started: a line was removed "
    "and the lines below it took new numbers. Nothing was saved. Close this shipment without saving and start it "
    "again from the order; rolls already scanned for the order are loaded again with \"Load Scans\".");
inline const QString kOrderLinesMovedTitle = QStringLiteral("Order Lines Changed");
inline const QString kShipmentChanged = QStringLiteral(
    "Shipment %1 was changed on another workstation after you opened it. Nothing was saved. Close the shipment, "
    "open it again and make your change once more.");
inline const QString kRollDeleted = QStringLiteral(
    "Roll %1 was deleted after it was loaded into this shipment. Nothing was saved. Take it off this shipment and "
    "save again.");
// %1 is the roll, %2 the yards it holds now and %3 the yards that were loaded. For example,
// arg(roll, "80", "100") reads "holds 80 yards now, not the 100 yards loaded".
inline const QString kRollRemeasured = QStringLiteral(
    "Roll %1 holds %2 yards now, not the %3 yards loaded into this shipment: it was split or changed after it was "
    "loaded. Nothing was saved. Take it off this shipment, scan it again and save.");
// %2 appears twice. QString::arg replaces every occurrence of the lowest-numbered marker, so one
// argument for the roll's place fills both.
inline const QString kRollElsewhere = QStringLiteral(
    "Roll %1 is at %2, not at %3 where this shipment ships from. Nothing was saved. Take it off this shipment, or "
    "ship it from %2.");
inline const QString kRollNotReceived = QStringLiteral(
    "Roll %1 is no longer received: it was taken back from its purchase order with \"UNRECEIVE Rolls\" after it "
    "was loaded into this shipment. Nothing was saved. Take it off this shipment and save again.");
inline const QString kRollItemChanged = QStringLiteral(
    "Roll %1 was moved to another item after it was loaded into this shipment. Nothing was saved. Take it off this "
    "shipment, scan it again and save.");
inline const QString kRollChangedTitle = QStringLiteral("Roll Changed");
inline const QString kSaveFailedTitle = QStringLiteral("Unable to Save");
// %1 is the amount as text.
inline const QString kAmountTooLarge =
    QStringLiteral("The amount %1 is too large to be stored. Nothing of the shipment was saved.");

// Lines and rolls.
inline const QString kCannotDeleteOriginal = QStringLiteral("You cannot delete an Original Row.");
inline const QString kCannotDeleteTitle = QStringLiteral("Cannot Delete");
inline const QString kNotOnPo = QStringLiteral("This item was not found on PO %1.");
inline const QString kNotOnPoTitle = QStringLiteral("Item Not On PO");

// Totals.
inline const QString kCurrencyOnly = QStringLiteral("You can only enter currency amounts in this field.");
inline const QString kCurrencyOnlyTitle = QStringLiteral("Invalid Entry");
inline const QString kMemoTooLong = QStringLiteral("This field can only be up to 250 characters.");
inline const QString kMemoTooLongTitle = QStringLiteral("Too Much Data");
// The memo check in frmShipmentEntry accepts up to kMemoLimit characters (250 passes, 251 is
// refused). kMemoTooLong states 250 separately, so changing the limit means changing that message
// too.
inline constexpr int kMemoLimit = 250;
inline constexpr double kSkidWeight = 35;

// Scans.
inline const QString kNoOrder = QStringLiteral("You must select an Order before loading scans.");
inline const QString kNoOrderTitle = QStringLiteral("No Order Selected");
// %1 is the scanned serial number and %2 the item.
inline const QString kScanNotOnOrder = QStringLiteral("The Roll Scanned with SN %1 for %2 was not found on this order.");
inline const QString kScanNotOnOrderTitle = QStringLiteral("Item Not Found");
inline const QString kClearScans = QStringLiteral("Are you sure you want to clear all scans for this Order?");
// The Clear Scans and Remove Rolls questions share kConfirmTitle.
inline const QString kConfirmTitle = QStringLiteral("Confirmation");
inline const QString kRemoveRolls =
    QStringLiteral("Are you sure you want to remove the rolls from the shipment, this cannot be undone?");

// Leaving a shipment that is not saved.
inline const QString kSaveChanges = QStringLiteral("Save changes to shipment %1?");
// frmShipmentEntry::saveQuestion chooses between the two: kSaveChanges, filled with the number,
// for a stored shipment, and kSaveNewShipment for one without a number.
inline const QString kSaveNewShipment = QStringLiteral("Save the new shipment?");

// Reversal.
inline const QString kReverse = QStringLiteral("Are you sure you want to Reverse this shipment?");
inline const QString kReverseTitle = QStringLiteral("Reverse Shipment Confirmation");

} // namespace shipping
