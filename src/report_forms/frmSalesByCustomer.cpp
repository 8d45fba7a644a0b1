/*
 * Runs the sales by customer dialog built by CustomerSalesDialog. Its option check chooses
 * ShowSalesByCustomerDetail over ShowSalesByCustomer.
 */
#include "frmSalesByCustomer.h"

#include "SalesReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

frmSalesByCustomer::frmSalesByCustomer(QWidget* parent)
    : CustomerSalesDialog(QStringLiteral("Sales By Customer & Location Report"), "chkDetail",
                          QStringLiteral("Include Line Item Details"), parent)
{
}

bool frmSalesByCustomer::runReport()
{
    // One variable holds whichever function is chosen, so both must take the same seven arguments.
    const auto show = chkOption->isChecked() ? ShowSalesByCustomerDetail : ShowSalesByCustomer;
    return show(cmbCustomer->currentText(), cmbLocation->currentText(), dateText(dtStart), dateText(dtEnd),
                checkedEntries(lstType), txtSearch->text(), cmbOrderType->currentText());
}
