/*
 * Builds the purchasing dialog from a vendor pick list with no current entry, a period, two filter
 * options and a details check, and stays open after each run. requiredChoice warns and returns
 * false while the vendor box is empty. runReport passes the vendor text, both dates and two flags
 * to ShowPurchasingReport.
 */
#include "frmPurchasingReport.h"

#include "DialogLists.h"
#include "Prompter.h"
#include "ReportCalls.h"
#include "ReportQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

frmPurchasingReport::frmPurchasingReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Purchasing Report"), QStringLiteral("Purchase Order Navigator"), parent)
{
    cmbVendor = addPickList("cmbVendor", QStringLiteral("Vendor"), report::sentinel::kAllVendors3, dialoglists::kVendors, true);
    cmbVendor->setCurrentIndex(-1);  // a vendor, or the "all" entry, must be picked
    addPeriod(dtStart, dtEnd);
    optPODate = addOption("optPODate", QStringLiteral("Filter by PO Date"));
    optReceiptDate = addOption("optReceiptDate", QStringLiteral("Filter By Receipt Date"), true);
    chkDetails = addCheck("chkDetails", QStringLiteral("Show Details"));
    addButtons();
}

// The test is on the text, so index -1 (nothing picked) gives empty text and draws the warning;
// any non-empty text passes.
bool frmPurchasingReport::requiredChoice()
{
    if (!cmbVendor->currentText().isEmpty())
        return true;
    prompter().tell(QStringLiteral("You must select a vendor"), QStringLiteral("No Vendor Selected"), Prompter::Icon::Warning);
    return false;
}

bool frmPurchasingReport::runReport()
{
    // optPODate is never read here; the receipt flag alone carries the choice between the two
    // options. Any state other than Unchecked counts as showing details.
    return reportcalls::calls().ShowPurchasingReport(cmbVendor->currentText(), dateText(dtStart), dateText(dtEnd),
                                                     chkDetails->checkState() != Qt::Unchecked, optReceiptDate->isChecked());
}
