#include "Reports.h"

#include "Forms.h"
#include "InventoryLogReports.h"
#include "ReferenceListings.h"
#include "Viewer.h"

void RegisterReports()
{
    forms::registerForm(QStringLiteral("Viewer"), [] { return new Viewer; });

    // Reports > Administrative.
    commands::registerCommand(QStringLiteral("ShowCategoryListing"), [] { ShowCategoryListing(); });
    commands::registerCommand(QStringLiteral("ShowCustomerListing(true)"), [] { ShowCustomerListing(true); });
    commands::registerCommand(QStringLiteral("ShowCustomerListing(false)"), [] { ShowCustomerListing(false); });
    commands::registerCommand(QStringLiteral("ShowCustomerContact(false)"), [] { ShowCustomerContact(false); });
    commands::registerCommand(QStringLiteral("ShowCustomerContact(true)"), [] { ShowCustomerContact(true); });
    commands::registerCommand(QStringLiteral("ShowLocationListing"), [] { ShowLocationListing(); });
    commands::registerCommand(QStringLiteral("ShowSalesRepListing"), [] { ShowSalesRepListing(); });
    commands::registerCommand(QStringLiteral("ShowSalesTypeListing"), [] { ShowSalesTypeListing(); });
    commands::registerCommand(QStringLiteral("ShowTermsListing"), [] { ShowTermsListing(); });
    commands::registerCommand(QStringLiteral("ShowUserPrivilegeList"), [] { ShowUserPrivilegeList(); });
    commands::registerCommand(QStringLiteral("ShowVendorListing"), [] { ShowVendorListing(); });

    // Reports > Inventory.
    commands::registerCommand(QStringLiteral("ShowRollInventoryByVendorReport"), [] { ShowRollInventoryByVendorReport(); });
    commands::registerCommand(QStringLiteral("ShowRollInventoryScanLogReport(false)"),
                              [] { ShowRollInventoryScanLogReport(false); });
    commands::registerCommand(QStringLiteral("ShowRollInventoryScanLogReport(true)"),
                              [] { ShowRollInventoryScanLogReport(true); });
}
