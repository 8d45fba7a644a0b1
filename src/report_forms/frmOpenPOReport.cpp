/*
 * Builds the open purchase orders dialog from a checkable vendor list with select-all and
 * select-none buttons and a location pick list. On a run it passes the checked vendors and the
 * location text to ShowOpenPOReport and returns its result.
 */
#include "frmOpenPOReport.h"

#include "DialogLists.h"
#include "ReportCalls.h"
#include "ReportQuery.h"

#include <QComboBox>
#include <QListWidget>

frmOpenPOReport::frmOpenPOReport(QWidget* parent) : ReportDialog(QStringLiteral("Open PO Report"), {}, parent)
{
    lstVendor = addCheckList("lstVendor", QStringLiteral("Select Vendors"), dialoglists::kVendors);
    addSelectAllNone(lstVendor, "btnSelectAllCustomer", "btnSelectNoneCustomer");
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), report::sentinel::kAllLocations, dialoglists::kLocations, true);
    addButtons();
}

bool frmOpenPOReport::runReport()
{
    return reportcalls::calls().ShowOpenPOReport(checkedEntries(lstVendor), cmbLocation->currentText());
}
