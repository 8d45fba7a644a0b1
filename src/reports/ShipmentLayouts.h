#pragma once
// The layouts of the shipment documents: the invoice of one shipment (lines shipped on it, its totals with
// discount and tax, the payments applied), the packing slip (roll by roll) and the bill of lading for one or
// several shipments. Each keeps the company block's place at the top left empty for the letterhead of the
// company's stationery, and carries the document's own header fields, the bill-to and ship-to blocks, its
// lines, and its footer text.

#include "ReportLayout.h"

namespace layouts {

report::Layout crptInvoiceReport2();
report::Layout crptPackingSlipReport2();
report::Layout crptBOLReport();

} // namespace layouts
