/*
 * Builds the purchases-by-vendor dialog: a vendor list led by its all-vendors choice, a period and
 * an Include Detail box. A run passes all four to the vendor purchases report call and returns its
 * result.
 */
#include "frmVendorPurchaseReport.h"

#include "DialogLists.h"
#include "ReportCalls.h"
#include "ReportQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

frmVendorPurchaseReport::frmVendorPurchaseReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Purchases By Vendor"), QStringLiteral("Purchasing Reports"), parent)
{
    cmbVendor = addPickList("cmbVendor", QStringLiteral("Vendor"), report::sentinel::kAllVendors, dialoglists::kVendors, true);
    addPeriod(dtStart, dtEnd);
    chkDetail = addCheck("chkDetail", QStringLiteral("Include Detail"));
    addButtons();
}

bool frmVendorPurchaseReport::runReport()
{
    // A partly checked box counts as checked, because only Qt::Unchecked turns the detail off.
    return reportcalls::calls().ShowVendorPurchasesReport(cmbVendor->currentText(), dateText(dtStart), dateText(dtEnd),
                                                          chkDetail->checkState() != Qt::Unchecked);
}
