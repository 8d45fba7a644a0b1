/*
 * Every string the payment screens show, each under the name the code uses for it. The permission
 * names are passed to HasPermission, and InvoiceAdjustment.cpp checks kReceivePaymentPermission
 * before saving an adjustment. Messages come paired with their box titles, so a refusal takes one
 * of each. The texts containing %1 take a payment number. kAdjustmentNote and kPaidSuffix are not
 * shown as messages: one is stored as a receipt note and the other is appended to invoice list
 * entries.
 */
#pragma once
// The texts the payment screens and their rules show: captions, messages and titles, in one place.

#include <QString>

namespace billing {

// Permissions.
inline const QString kReceivePaymentPermission = QStringLiteral("Receive Payment");
// The permission names are compared as written, so changing their spelling changes which users
// pass the check.
inline const QString kInvoiceReportPermission = QStringLiteral("Invoice Report");
inline const QString kStatementPermission = QStringLiteral("Customer Statement Report");

// Receive Payment.
inline const QString kPaymentRequired = QStringLiteral(
    "You must select a Customer, Payment Type, Reference Number, one or more Invoices, and the Payment Amount must "
    "match the Payments Applied.");
// checkAdjustment shows this title with kAdjustmentRequired as well, not only with
// kPaymentRequired.
inline const QString kRequiredTitle = QStringLiteral("Required Fields");
inline const QString kAppliedNotNumeric = QStringLiteral("Payment amount applied must be numeric.");
inline const QString kAppliedNotNumericTitle = QStringLiteral("Invalid Payment Amount");
inline const QString kDeleteQuestion = QStringLiteral("Are you sure you want to permanently delete the selected payment?");
inline const QString kDeleteTitle = QStringLiteral("Delete Confirmation");
// Our own: a payment that another workstation deleted meanwhile.
inline const QString kReceiptGone = QStringLiteral(
    "Payment %1 no longer exists; it was deleted on another workstation. Nothing was saved.");
// Same text as kReceiptGone except for its last sentence; this one is for a payment that vanished
// as the screen loaded it.
inline const QString kReceiptGoneOnLoad = QStringLiteral(
    "Payment %1 no longer exists; it was deleted on another workstation. The screen shows a new payment.");
inline const QString kReceiptGoneTitle = QStringLiteral("Payment Not Found");

// Adjust Invoice.
inline const QString kNoSavePermission = QStringLiteral("You do not have permission to save this record.");
inline const QString kNoPermissionTitle = QStringLiteral("Invalid Permission");
// checkAdjustment refuses with this message when the customer, invoice or method is missing.
inline const QString kAdjustmentRequired = QStringLiteral("You must select a Customer, Invoice, and Payment Type");
inline const QString kNoAmount = QStringLiteral("You must enter a payment or adjustment amount.");
inline const QString kNoAmountTitle = QStringLiteral("Invalid Payment/Adjustment Amount");
// saveAdjustment stores this as the note of every receipt it writes.
inline const QString kAdjustmentNote = QStringLiteral("Adjustment");
// invoiceChoices appends this to the invoice number, giving "12 - Paid".
inline const QString kPaidSuffix = QStringLiteral(" - Paid");

// Invoice Navigator and the print dialogs.
inline const QString kNoReportPermission = QStringLiteral("You do not have permission to run this report.");
inline const QString kSelectInvoice = QStringLiteral("You must select an Invoice.");
inline const QString kInvalidSelectionTitle = QStringLiteral("Invalid Selection");

} // namespace billing
