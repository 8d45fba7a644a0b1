#pragma once
// The documents of shipments: the invoice of one shipment, its packing slip, and one bill of lading for one
// or several shipments. They test no permission (their callers do). Each previews (preview flag non-zero) or
// prints `copies` copies. The invoice's subtotal and total are recomputed from its shipped lines first, and
// the invoice is marked printed after it was shown or printed. They write no company lines: they go on the
// company's own stationery, as the order documents do.

#include "ReportFrame.h"

// noPrompt -1: print without the printer setup first.
void PrintInvoice(const QString& invoiceId, int previewFlag, int copies, int noPrompt);
void PrintPackingSlip(const QString& shipmentId, int previewFlag, int copies);
// The shipment IDs joined by ",".
void PrintBOL(const QString& shipmentIds, int previewFlag, int copies);

namespace documents {
report::Request invoice(const QString& invoiceId, int previewFlag, int copies, int noPrompt);
report::Request packingSlip(const QString& shipmentId, int previewFlag, int copies);
report::Request billOfLading(const QString& shipmentIds, int previewFlag, int copies);
// The payment lines of an invoice: "Method:CheckNum $1,234.56" per payment, each ended by a line break.
QString invoicePaymentLines(qint64 invoiceId);
} // namespace documents
