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
    dtStart = addDate("dtStart", QStringLiteral("Begin Date"));
    dtEnd = addDate("dtEnd", QStringLiteral("End Date"));
    chkDetail = addCheck("chkDetail", QStringLiteral("Include Detail"));
    addButtons();
}

bool frmVendorPurchaseReport::runReport()
{
    return reportcalls::calls().ShowVendorPurchasesReport(cmbVendor->currentText(), dateText(dtStart), dateText(dtEnd),
                                                          chkDetail->checkState() != Qt::Unchecked);
}
