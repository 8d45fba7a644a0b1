#pragma once
// The words, messages and titles of the roll screens and the label printer, in one place, as users see them.

#include <QString>

namespace rolls {

// Label printer.
inline const QString kPrinterNotRecognized = QStringLiteral("The Printer Name you typed wasn't recognized.");
// A job the printer was opened for but did not take: %1 is the reason.
inline const QString kPrinterFailed = QStringLiteral("The label could not be sent to the printer: %1");
inline const QString kNotARollNumber = QStringLiteral("\"%1\" is not a roll number.");
inline const QString kTooManyRolls = QStringLiteral("\"%1\" is more rolls than can be made at once.");
inline const QString kLabelDocumentName = QStringLiteral("AAAAAA");

// Roll label creation from a purchase order line.
inline const QString kCreationTitle = QStringLiteral("Roll Label Creation");
inline const QString kInvalidInfo =
    QStringLiteral("you must enter a Roll Quantity, Number of Rolls, and Receiver Number.");
inline const QString kInvalidInfoTitle = QStringLiteral("Invalid Info");
inline const QString kQtyExceeded = QStringLiteral(
    "Roll Qty would exceed the original quantity Ordered, would you like to increase the Quanitty Ordered on the PO "
    "to match?");
inline const QString kQtyExceededTitle = QStringLiteral("Quantity Exceeded");
inline const QString kPoNotSaved = QStringLiteral("You must save the Purchase Order before printing Box Labels.");
inline const QString kPoNotSavedTitle = QStringLiteral("PO Not Saved");
inline const QString kPoGone = QStringLiteral("Purchase order %1 is no longer in the database. No roll was made.");

// Roll browser.
inline const QString kNavigatorTitle = QStringLiteral("Roll Navigator");
inline const QString kNotEnoughInfo = QStringLiteral("You must select an Item, Category, and Location before saving.");
inline const QString kNotEnoughInfoTitle = QStringLiteral("Not Enough Information");
inline const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this Roll?");
inline const QString kDeleteTitle = QStringLiteral("Delete Confirmation");
inline const QString kNoNewItem = QStringLiteral("You must select a new Item SKU.");
inline const QString kNoNewItemTitle = QStringLiteral("Required Information");
inline const QString kChangeQuestion = QStringLiteral("Are you sure you want to change the SKU on all Rolls Selected?");
inline const QString kChangeTitle = QStringLiteral("Update Confirmation");
inline const QString kMassDeleteQuestion = QStringLiteral("Are you sure you want to Delete all Rolls Selected?");

// Journal notes, each followed directly by the roll number.
inline const QString kNoteEdit = QStringLiteral("Roll Edit:");
inline const QString kRollChanged = QStringLiteral(
    "Roll %1 was changed after it was listed here (shipped, received, split, moved, measured again or deleted on "
    "another workstation). Nothing was saved. Find the roll again and make your change once more.");
// The same for several rolls of one operation: %1 is their numbers, separated by commas.
inline const QString kRollsChanged = QStringLiteral(
    "Rolls %1 were changed after they were listed here (shipped, received, split, moved, measured again or deleted "
    "on another workstation). Nothing was saved. Find the rolls again and make your change once more.");
inline const QString kRollChangedTitle = QStringLiteral("Roll Changed");
inline const QString kNoteDeleted = QStringLiteral("Roll Deleted: ");
inline const QString kNoteDeletedMass = QStringLiteral("Roll Deleted Mass: ");
inline const QString kNoteEditMass = QStringLiteral("Roll Edit Mass Update:");


// Roll scans ("SN" + the roll number) on the split and count forms.
inline const QString kInvalidScan = QStringLiteral("Invalid Roll SN Scanned.");
inline const QString kInvalidScanTitle = QStringLiteral("Invalid SN");
inline const QString kScanNotFound = QStringLiteral("Roll SN Not found.");
inline const QString kScanNotFoundTitle = QStringLiteral("Roll SN Not Found");
inline const QString kRescan = QStringLiteral("You must rescan the item now.");

// Roll split.
inline const QString kSplitTitle = QStringLiteral("Roll Split");
inline const QString kSplitNotReceived = QStringLiteral("This Roll has not been received.");
inline const QString kSplitShipped = QStringLiteral("This Roll has already been shipped.");
inline const QString kSplitDeleted = QStringLiteral("This Roll has been deleted.");
inline const QString kRollNotReceivedTitle = QStringLiteral("Roll Not Received");
inline const QString kRollShippedTitle = QStringLiteral("Roll Already Shipped");
inline const QString kRollDeletedTitle = QStringLiteral("Roll Deleted");
inline const QString kSplitTooMuch =
    QStringLiteral("The new rolls come to more yards than the roll holds. Lower their quantities.");
inline const QString kSplitNegative = QStringLiteral("A quantity cannot be below zero.");
inline const QString kInvalidEntryTitle = QStringLiteral("Invalid Entry");
inline const QString kSplitChanged =
    QStringLiteral("This roll was changed at another workstation after it was scanned. Scan it again.");
inline const QString kSplitChangedTitle = QStringLiteral("Roll Changed");
inline const QString kNoteSplit = QStringLiteral("Roll Split: SN");

// Roll count scanning.
inline const QString kCountTitle = QStringLiteral("frmInventory Scan With Wired Scanner");
inline const QString kAskUndelete = QStringLiteral("This Roll has been deleted. Would you like to UnDelete it?");
inline const QString kAskUnship =
    QStringLiteral("This Roll has already been shipped. Would you like to mark it not shipped?");
inline const QString kAskReceive = QStringLiteral("This Roll has not been received. Do you want to receive it?");
inline const QString kCountScannerId = QStringLiteral("Latptop");   // as the count rows have always carried it
inline const QString kCountWarehouseScanner = QStringLiteral("Laptop");

// Item inventory adjustment and the roll count reconciliation.
inline const QString kAdjustmentTitle = QStringLiteral("Inventory Adjustment");
inline const QString kAdjustmentPermission = QStringLiteral("Inventory Adjustment");
inline const QString kNoSavePermission = QStringLiteral("You do not have permission to save this record.");
inline const QString kInvalidPermissionTitle = QStringLiteral("Invalid Permission");
inline const QString kNoDescription = QStringLiteral("Description is a required fields");
inline const QString kRequiredFieldsTitle = QStringLiteral("Required Fields");
inline const QString kNoLocation = QStringLiteral("You must select a location.");
inline const QString kNoLocationTitle = QStringLiteral("No Location Selected");
inline const QString kUnknownLocation = QStringLiteral("\"%1\" is not one of the locations. Choose a location from the list.");
// %1: the names of the items stocked in rolls among the adjusted ones (titled rollitems::kStockedInRollsTitle).
inline const QString kAdjustRollItems = QStringLiteral(
    "These items are stocked in rolls: %1. Their quantity on hand is the yards of their rolls and changes only with "
    "them: count the rolls with \"Adjust Inventory Roll\", or change a roll in the Roll Navigator.");
inline const QString kNoteAdjustment = QStringLiteral("INV. ADJ: ");
inline const QString kNotListedHead = QStringLiteral("The following Serial Numbers are not in the list: ");
inline const QString kNotListedTitle = QStringLiteral("Serial Numbers Not Found");
// After a count's save, the rolls not ticked that it left alone: %1 is how many.
inline const QString kCountLeftChanged = QStringLiteral(
    "%1 of the rolls not scanned had been shipped, moved or deleted since they were listed and were left as they are.");
inline const QString kCountLeftScanned = QStringLiteral(
    "%1 of the rolls not ticked had been scanned in the count after \"Load Scans\" was pressed and were not deleted.");

// Leaving a roll whose changes are not saved.
inline const QString kSaveRollChanges = QStringLiteral("Save changes to roll %1?");
inline const QString kSaveSplit = QStringLiteral("Save the split of roll %1?");
inline const QString kSaveAdjustments = QStringLiteral("Save the inventory adjustments?");
inline const QString kSaveRollCount = QStringLiteral("Save the roll count adjustment?");
// Another location chosen while adjustments are typed: Yes lists the other location's items, No keeps the
// location and what was typed.
inline const QString kLocationDropsAdjustments = QStringLiteral(
    "Changing the location clears the adjustments typed so far; they have not been saved. Do you want to change "
    "the location?");
inline const QString kLocationChangeTitle = QStringLiteral("Confirm Location Change");

} // namespace rolls
