/*
 * A dialog that picks a customer and a location and previews that customer's available inventory.
 * The constructor fills both pick lists from the database and preselects the partner location. The
 * choice check asks for both before the report runs.
 */
#include "frmAvailInvByCustomer.h"

#include "PartnerImport.h"
#include "PartnerReports.h"
#include "Prompter.h"

#include <QComboBox>

frmAvailInvByCustomer::frmAvailInvByCustomer(QWidget* parent)
    : ReportDialog(QStringLiteral("Available Inventory By Customer"), QStringLiteral("Available Inventory Report"), parent)
{
    cmbCustomer = addKeyedPickList("cmbCustomer", "cmbCustomerID", QStringLiteral("Customer"), {}, {},
                                   QStringLiteral("SELECT Name, ID FROM Customer ORDER BY Name"), true);
    // Looked up by the name passed to addKeyedPickList, so chosenKey can map the chosen customer
    // name to its ID.
    cmbCustomerID = findChild<QComboBox*>(QStringLiteral("cmbCustomerID"));
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), {},
                              QStringLiteral("SELECT Name FROM Location WHERE InActive = 0 ORDER BY Name"), true);
    // If the partner location is not in the list, findText gives -1 and nothing is selected, so
    // the user must pick a location.
    cmbLocation->setCurrentIndex(cmbLocation->findText(partner::kLocation));
    addButtons();
}

bool frmAvailInvByCustomer::requiredChoice()
{
    if (cmbCustomer->currentIndex() >= 0 && !cmbCustomer->currentText().isEmpty() && !cmbLocation->currentText().isEmpty())
        return true;
    prompter().tell(QStringLiteral("You must select a Customer and Location."), QStringLiteral("Information Required"));
    return false;
}

bool frmAvailInvByCustomer::runReport()
{
    return ShowCustomerAvailInvReport(chosenKey(cmbCustomer, cmbCustomerID), cmbLocation->currentText());
}
