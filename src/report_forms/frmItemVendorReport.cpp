/*
 * Builds the item vendor dialog from a vendor list, an active-only check box and two sort options.
 * It runs under the "Item Detail Report" permission and has no required choice.
 */
#include "frmItemVendorReport.h"

#include "DialogLists.h"
#include "ReportCalls.h"
#include "ReportQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

frmItemVendorReport::frmItemVendorReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Item Vendor Report"), QStringLiteral("Item Detail Report"), parent)
{
    cmbVendor = addPickList("cmbVendor", QStringLiteral("Vendor"), report::sentinel::kAllVendors3, dialoglists::kVendors, true);
    chkActiveOnly = addCheck("chkActiveOnly", QStringLiteral("Active Only"));
    optVendor = addOption("optVendor", QStringLiteral("Sort By Vendor"), true);
    optItem = addOption("optItem", QStringLiteral("Sort By Item"));
    addButtons();
}

bool frmItemVendorReport::runReport()
{
    // optVendor->isChecked() is the sort flag, and the vendor text, sentinel included, is passed
    // unchanged.
    return reportcalls::calls().ShowItemVendorReport(cmbVendor->currentText(), chkActiveOnly->isChecked(), optVendor->isChecked());
}
