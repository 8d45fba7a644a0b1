#pragma once
// The reference listings, run from Reports > Administrative: plain previews of the master and reference
// lists, each tested against its own permission, with the four company lines.

#include "ReportFrame.h"

// "Customer Contact Info": every customer, or only the active ones.
void ShowCustomerContact(bool activeOnly);
// "Customer Listing": the active customers, and with includeInactive the inactive ones after them.
void ShowCustomerListing(bool includeInactive);
void ShowVendorListing();
void ShowSalesRepListing();
void ShowCategoryListing();
void ShowLocationListing();
void ShowTermsListing();
void ShowSalesTypeListing();
void ShowUserPrivilegeList();

// The requests the procedures run (permission, layout, query), for the benchmark and the tests.
namespace listings {
report::Request customerContact(bool activeOnly);
report::Request customerListing(bool includeInactive);
report::Request vendorListing();
report::Request salesRepListing();
report::Request categoryListing();
report::Request locationListing();
report::Request termsListing();
report::Request salesTypeListing();
report::Request userPrivilegeList();
} // namespace listings
