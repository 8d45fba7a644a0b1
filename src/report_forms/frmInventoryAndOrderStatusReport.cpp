/*
 * Builds the inventory and order status dialog: location and vendor lists, four week-count boxes,
 * four check boxes and an order date range. weekCount both validates the boxes in requiredChoice
 * and converts them in runReport. runReport copies every control into one InventoryStatusOptions
 * and hands it to the report.
 */
#include "frmInventoryAndOrderStatusReport.h"

#include "DialogLists.h"
#include "InventoryReports.h"
#include "Prompter.h"
#include "ReportQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace dialoglists;

namespace {
// A week count: a whole number from 1, else 0.
int weekCount(const QLineEdit* box)
{
    // The text is trimmed before parsing. " 8 " gives 8. "0" and "-2" parse but fall below 1, so
    // they give 0. "", "4.5" and "six" fail to parse and also give 0.
    bool ok = false;
    const int n = box->text().trimmed().toInt(&ok);
    return ok && n >= 1 ? n : 0;
}
} // namespace

frmInventoryAndOrderStatusReport::frmInventoryAndOrderStatusReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Inventory And Order Status Report"), QStringLiteral("Inventory And Order Status Report"),
                   parent)
{
    // Location has no sentinel, so it opens blank, and requiredChoice refuses to continue until
    // one is picked.
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), {}, kLocations, true);
    cmbVendor = addPickList("cmbVendor", QStringLiteral("Vendor"), report::sentinel::kAllVendors3, kVendors, false);
    // The defaults 4, 8, 12 and 8 each pass weekCount, so an untouched dialog needs only a
    // location.
    txtAverage1 = addTextBox("txtAverage1", QStringLiteral("Average 1 Weeks"), QStringLiteral("4"));
    txtAverage2 = addTextBox("txtAverage2", QStringLiteral("Average 2 Weeks"), QStringLiteral("8"));
    txtAverage3 = addTextBox("txtAverage3", QStringLiteral("Average 3 Weeks"), QStringLiteral("12"));
    txtReorder = addTextBox("txtReorder", QStringLiteral("ReOrder Weeks"), QStringLiteral("8"));
    chkZero = addCheck("chkZero", QStringLiteral("Show Zero Quantity Items"));
    chkShowAll = addCheck("chkShowAll", QStringLiteral("Show All Items"));
    chkInActives = addCheck("chkInActives", QStringLiteral("Include InActives"));
    chkOmitNonRollItems = addCheck("chkOmitNonRollItems", QStringLiteral("Omit Non Roll Items"));
    dtStart = addDate("dtStart", QStringLiteral("Order Date Start:"));
    dtEnd = addDate("dtEnd", QStringLiteral("Order Date End:"));
    addButtons();
}

bool frmInventoryAndOrderStatusReport::requiredChoice()
{
    // The week counts are whole numbers of weeks from 1.
    if (!cmbLocation->currentText().isEmpty() && weekCount(txtAverage1) && weekCount(txtAverage2) && weekCount(txtAverage3) &&
        weekCount(txtReorder))
        return true;
    // One message covers the missing location and any bad week box, including the ReOrder box.
    prompter().tell(QStringLiteral("You must select a location and enter a quantity for all three weeks."),
                    QStringLiteral("Invalid Selection"), Prompter::Icon::Warning);
    return false;
}

bool frmInventoryAndOrderStatusReport::runReport()
{
    // requiredChoice has just passed, so each weekCount below yields at least 1.
    InventoryStatusOptions o;
    o.location = cmbLocation->currentText();
    o.average1 = weekCount(txtAverage1);
    o.average2 = weekCount(txtAverage2);
    o.average3 = weekCount(txtAverage3);
    o.zeroQuantity = chkZero->isChecked();
    o.reorderWeeks = weekCount(txtReorder);
    // The vendor is passed as its text, so the "all vendors" sentinel reaches the report as that
    // text.
    o.vendor = cmbVendor->currentText();
    o.showAll = chkShowAll->isChecked();
    o.includeInactives = chkInActives->isChecked();
    o.startDate = dateText(dtStart);
    o.endDate = dateText(dtEnd);
    o.omitNonRoll = chkOmitNonRollItems->isChecked();
    return ShowInventoryAndOrderStatusReport(o);
}
