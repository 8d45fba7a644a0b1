#pragma once
// The previews of the partner's files and the availability of any customer's part numbers. Each preview
// shows the rows of its own run.

#include "PartnerFiles.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace partner {

void previewAvailInventory(const std::vector<AvailRow>& rows);
void previewOrderStatus(const std::vector<QStringList>& rows);

} // namespace partner

// The availability of the customer's part numbers (first part number given), purchase orders shipping to
// `location`, stock at "KVL - MS"; previewed with the first three company lines. True when shown.
bool ShowCustomerAvailInvReport(const QString& customerId, const QString& location);
