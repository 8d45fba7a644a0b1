#pragma once
// The layouts of the reference listings: one function per layout, named as the layout is named, each
// returning a new instance. Every listing has the company lines, its title and column headings on every
// page, its rows, a closing count, and the date and page numbers at the foot of every page.

#include "ReportLayout.h"

namespace layouts {

report::Layout crptCustomerContact();
report::Layout crptCustomerListing();
report::Layout crptVendorListing();
report::Layout crptSalesRepListing();
report::Layout crptCategoryListing();
report::Layout crptLocationListing();
report::Layout crptTermsListing();
report::Layout crptSalesTypeListing();
report::Layout crptUserPrivilegeList();

} // namespace layouts
