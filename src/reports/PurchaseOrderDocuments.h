#pragma once
// The documents of a purchase order: the purchase order sent to the vendor, and the receipt of one delivery
// (a receipt is the journal rows one save wrote: purchase order, receipt date and the day's receipt count).
// Both test "Purchase Order Report" first and leave their money figures out for a user without "Item Entry";
// both print without offering the printer choice.

#include "ReportFrame.h"

// previewFlag: -1 (or any non-zero) previews, 0 prints `copies` copies. redact: leave the prices out; always
// so for a user without "Item Entry".
void PrintPurchaseOrder(const QString& po, int copies, int previewFlag, bool redact);
// Always one copy. The receipt date as the screens write dates ("M/d/yyyy").
void PrintPurchaseOrderReceipt(const QString& po, const QString& receiptDate, int receiptCount, int previewFlag);

namespace documents {
report::Request purchaseOrder(const QString& po, int copies, int previewFlag, bool redact);
report::Request purchaseOrderReceipt(const QString& po, const QString& receiptDate, int receiptCount, int previewFlag);
} // namespace documents
