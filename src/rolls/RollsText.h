#pragma once
// The words, messages and titles of the roll screens and the label printer, in one place, as users see them.

#include <QString>

namespace rolls {

// Label printer.
inline const QString kPrinterNotRecognized = QStringLiteral("The Printer Name you typed wasn't recognized.");
// A job the printer was opened for but did not take: %1 is the reason.
inline const QString kPrinterFailed = QStringLiteral("The label could not be sent to the printer: %1");
inline const QString kNotARollNumber = QStringLiteral("\"%1\" is not a roll number.");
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
inline const QString kNoteDeleted = QStringLiteral("Roll Deleted: ");
inline const QString kNoteDeletedMass = QStringLiteral("Roll Deleted Mass: ");
inline const QString kNoteEditMass = QStringLiteral("Roll Edit Mass Update:");

} // namespace rolls
