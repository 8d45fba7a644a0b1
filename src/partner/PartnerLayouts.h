#pragma once
// The layouts of the partner's files as previewed: the available inventory (the partner's and any
// customer's) and the order status.

#include "ReportLayout.h"

namespace layouts {

report::Layout crptOstrelAvailInv();
report::Layout crptCustomerAvailInv();
report::Layout crptOstrelOrderStatus();

} // namespace layouts
