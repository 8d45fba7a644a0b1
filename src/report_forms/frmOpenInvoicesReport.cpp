/*
 * Builds the open invoices dialog from a customer type list and an as-of date. The byRep flag
 * chooses the caption, adds a keyed sales rep list and picks which report call runs. Both variants
 * test the "Open Invoices Report" permission.
 */
#include "frmOpenInvoicesReport.h"

#include "DialogLists.h"
#include "ReportCalls.h"
#include "ReportQuery.h"

#include <QComboBox>
#include <QDateEdit>

using namespace dialoglists;
namespace sentinel = report::sentinel;

frmOpenInvoicesReport::frmOpenInvoicesReport(bool byRep, QWidget* parent)
    : ReportDialog(byRep ? QStringLiteral("Open Invoices By Rep Report") : QStringLiteral("Open Invoices Report"),
                   QStringLiteral("Open Invoices Report"), parent),
      byRep_(byRep)
{
    cmbType = addPickList("cmbType", QStringLiteral("Type"), sentinel::kAllTypes, kCustomerTypes, false);
    // cmbSalesRep and cmbSalesRepID are set only here, and runReport reads them only on its own
    // byRep_ branch.
    if (byRep_) {
        cmbSalesRep = addKeyedPickList("cmbSalesRep", "cmbSalesRepID", QStringLiteral("Sales Rep"), sentinel::kAllSalesReps,
                                       sentinel::kAllSalesReps, kSalesReps, false);
        cmbSalesRepID = findChild<QComboBox*>(QStringLiteral("cmbSalesRepID"));
    }
    dtStart = addDate("dtStart", QStringLiteral("As Of:"));
    addButtons();
}

bool frmOpenInvoicesReport::runReport()
{
    const auto& c = reportcalls::calls();
    if (byRep_)
        return c.ShowOpenInvoicesByRep(dateText(dtStart), cmbType->currentText(), chosenKey(cmbSalesRep, cmbSalesRepID),
                                       cmbSalesRep->currentText());
    return c.ShowOpenInvoices(dateText(dtStart), cmbType->currentText());
}
