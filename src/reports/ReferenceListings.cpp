/*
 * Builds the reference-listing requests. Each is a permission name, a layout function and a query,
 * and a one-line Show procedure passes it to report::run. The two customer listings share one
 * column list and one FROM clause. The contact sheet differs only by the name alias, the Email and
 * CustomerType columns and its filter and order.
 */
#include "ReferenceListings.h"

#include "ListingLayouts.h"
#include "ReportFrame.h"

using report::Request;
using report::Sql;

namespace {

// The customer columns of the contact sheet, in order; the full listing leaves out Email and CustomerType
// and gives the customer's name no alias.
QString customerColumns(bool contactSheet)
{
    // The list order is the select order. Email goes after Terms and CustomerType at the end, and
    // only for the contact sheet.
    QStringList c{QStringLiteral("Customer.ID"),
                  contactSheet ? QStringLiteral("Customer.Name AS CustomerName") : QStringLiteral("Customer.Name"),
                  QStringLiteral("Customer.Address1"), QStringLiteral("Customer.Address2"), QStringLiteral("Customer.City"),
                  QStringLiteral("Customer.State"), QStringLiteral("Customer.Zip"), QStringLiteral("Customer.Phone"),
                  QStringLiteral("Customer.Fax"), QStringLiteral("Customer.Contact"), QStringLiteral("Customer.TaxID"),
                  QStringLiteral("Customer.Terms")};
    if (contactSheet)
        c << QStringLiteral("Customer.Email");
    c << QStringLiteral("Customer.Discounts") << QStringLiteral("[User].Name") << QStringLiteral("Customer.BillTo")
      << QStringLiteral("Customer.BillAddress1") << QStringLiteral("Customer.BillAddress2")
      << QStringLiteral("Customer.BillCity") << QStringLiteral("Customer.BillState") << QStringLiteral("Customer.BillZip")
      << QStringLiteral("Customer.BillPhone") << QStringLiteral("Customer.BillFax") << QStringLiteral("Customer.BillContact")
      << QStringLiteral("Customer.ShipTo") << QStringLiteral("Customer.ShipAddress1")
      << QStringLiteral("Customer.ShipAddress2") << QStringLiteral("Customer.ShipCity") << QStringLiteral("Customer.ShipState")
      << QStringLiteral("Customer.ShipZip") << QStringLiteral("Customer.ShipPhone") << QStringLiteral("Customer.ShipFax")
      << QStringLiteral("Customer.ShipContact") << QStringLiteral("Customer.TaxRate")
      << QStringLiteral("Customer.DateEntered") << QStringLiteral("Customer.InActive");
    if (contactSheet)
        c << QStringLiteral("Customer.CustomerType");
    return c.join(QStringLiteral(", "));
}

// The left join keeps customers without a sales rep; their [User].Name is null.
const QString kCustomerFrom = QStringLiteral(" FROM (Customer LEFT JOIN [User] ON Customer.SalesRep = [User].ID)");

// A listing: its permission, its layout and its query; the frame does the rest.
Request listing(const char* permission, report::Layout (*layout)(), Sql query)
{
    // Only permission, layout and query are set. Every other request field keeps its default.
    Request r;
    r.permission = QString::fromUtf8(permission);
    r.layout = layout;
    r.query = std::move(query);
    return r;
}

} // namespace

namespace listings {

Request customerContact(bool activeOnly)
{
    Sql q(QStringLiteral("SELECT ") + customerColumns(true) + kCustomerFrom);
    // Only customers marked active (InActive = 0) when asked for.
    if (activeOnly)
        q.where(QStringLiteral("Customer.InActive = 0"));
    q.tail(QStringLiteral("ORDER BY Customer.Name"));
    return listing("Customer Listing Report", layouts::crptCustomerContact, q);
}

Request customerListing(bool includeInactive)
{
    Sql q(QStringLiteral("SELECT ") + customerColumns(false) + kCustomerFrom);
    if (!includeInactive)
        q.where(QStringLiteral("Customer.InActive = 0"));
    // InActive sorts first, so active customers (0) come before inactive ones, each by name.
    q.tail(QStringLiteral("ORDER BY Customer.InActive,Customer.Name"));
    return listing("Customer Listing Report", layouts::crptCustomerListing, q);
}

Request vendorListing()
{
    return listing("Vendor Listing Report", layouts::crptVendorListing,
                   Sql(QStringLiteral("SELECT Name,Address1,Address2,City,State,Zip,Country,Phone,Fax,Email,Website FROM Vendor")));
}

Request salesRepListing()
{
    // Only users of type Sales Rep, the active ones ahead of the inactive.
    return listing("Sales Rep Listing Report", layouts::crptSalesRepListing,
                   Sql(QStringLiteral("SELECT * FROM [User]"))
                       .equals(QStringLiteral("Type"), QStringLiteral("Sales Rep"))
                       .tail(QStringLiteral("ORDER BY Inactive, Name")));
}

Request categoryListing()
{
    return listing("Category Listing Report", layouts::crptCategoryListing,
                   Sql(QStringLiteral("SELECT * FROM Category ORDER BY Name")));
}

Request locationListing()
{
    return listing("Location Listing Report", layouts::crptLocationListing,
                   Sql(QStringLiteral("SELECT * FROM Location ORDER BY Name")));
}

Request termsListing()
{
    return listing("Terms Listing Report", layouts::crptTermsListing, Sql(QStringLiteral("SELECT * FROM Term ORDER BY Name")));
}

Request salesTypeListing()
{
    return listing("Sales Type Listing Report", layouts::crptSalesTypeListing,
                   Sql(QStringLiteral("SELECT * FROM SalesType ORDER BY Name")));
}

Request userPrivilegeList()
{
    // One row per user and permission. Through the left joins, a user with no permission still
    // gives one row with an empty permission name. Sales reps are left out.
    return listing("User/Privilege Listing Report", layouts::crptUserPrivilegeList,
                   Sql(QStringLiteral("SELECT [User].Name, [User].Username,[User].Type,Permission.Name FROM (([User] LEFT JOIN "
                                      "UserPermission ON [User].ID = UserPermission.UserID) LEFT JOIN Permission ON "
                                      "UserPermission.PermissionID = Permission.ID)"))
                       .where(QStringLiteral("[User].Type <> ?"), {QStringLiteral("Sales Rep")})
                       .tail(QStringLiteral("ORDER BY [User].Name,Permission.Name")));
}

} // namespace listings

// Each procedure runs its request through the frame, which tests the permission.
void ShowCustomerContact(bool activeOnly) { report::run(listings::customerContact(activeOnly)); }
void ShowCustomerListing(bool includeInactive) { report::run(listings::customerListing(includeInactive)); }
void ShowVendorListing() { report::run(listings::vendorListing()); }
void ShowSalesRepListing() { report::run(listings::salesRepListing()); }
void ShowCategoryListing() { report::run(listings::categoryListing()); }
void ShowLocationListing() { report::run(listings::locationListing()); }
void ShowTermsListing() { report::run(listings::termsListing()); }
void ShowSalesTypeListing() { report::run(listings::salesTypeListing()); }
void ShowUserPrivilegeList() { report::run(listings::userPrivilegeList()); }
