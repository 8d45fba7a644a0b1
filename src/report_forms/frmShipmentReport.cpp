/*
 * Builds the shipping report dialog: a customer list and an order-type list, each led by its
 * all-entries choice and each passed `true`, and a start and end date. A run hands the four
 * choices as text to ShowShippingReport and returns what it returns.
 */
#include "frmShipmentReport.h"

#include "DialogLists.h"
#include "OrderReports.h"
#include "ReportQuery.h"

#include <QComboBox>
#include <QDateEdit>

using namespace dialoglists;
namespace sentinel = report::sentinel;

frmShipmentReport::frmShipmentReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Shipment Report"), QStringLiteral("Sales By Customer"), parent)
{
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), sentinel::kAllTypes, kOrderTypes, true);
    addPeriod(dtStart, dtEnd);
    addButtons();
}

bool frmShipmentReport::runReport()
{
    return ShowShippingReport(cmbCustomer->currentText(), dateText(dtStart), dateText(dtEnd), cmbOrderType->currentText());
}
