#pragma once
// The layouts of the partner's files as previewed: the available inventory (the partner's and any
// customer's) and the order status.

#include "ReportLayout.h"

#include <QStringList>

namespace layouts {

report::Layout crptOstrelAvailInv();
report::Layout crptCustomerAvailInv();
// The order status: `captions` (the file's caption row) head the columns; the rows are the file's others.
report::Layout crptOstrelOrderStatus(const QStringList& captions);

} // namespace layouts
