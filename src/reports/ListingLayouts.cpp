/*
 * Builds the report layouts for the reference listings. Each public function starts from a frame
 * with a name and an orientation, pushes named formulas, and then pushes sections in print order.
 * Seven listings end through finish, which appends the page header, a single detail section, the
 * count footer and the page footer. The customer listing and the user/permission list push their
 * own sections so that a group header can sit between the page header and the detail. Every
 * formula that names another with an "@" prefix is pushed after the formula it names.
 */
#include "ListingLayouts.h"

#include "LayoutParts.h"
#include "Report.h"

namespace layouts {

using namespace report;
using parts::Heading;
using parts::Labelled;

namespace {

using namespace parts::units;
using parts::frame;

// Number format for the DueDays and DiscountDays fields of the terms listing; the Discount field
// there uses kTwo instead.
const QString kWhole = QStringLiteral("#,##0");

// A listing of one line per row: page header with `headings`, the detail, a count, the page footer.
void finish(Layout& l, const QString& title, const std::vector<Heading>& headings, std::vector<Object> detail,
            double detailHeight, const QString& countLabel)
{
    // pageHeader is given the layout as well as the title and headings, and its section is pushed
    // first so it leads the section list.
    l.sections.push_back(parts::pageHeader(l, title, headings));
    // The detail section is always named "Detail", and detailHeight is the only height the caller
    // sets.
    l.sections.push_back(section(SectionKind::Detail, detailHeight, std::move(detail), QStringLiteral("Detail")));
    // addCountFooter receives the layout and runs between the two pushes, so whatever it adds
    // lands after the detail and before the page footer.
    parts::addCountFooter(l, countLabel);
    l.sections.push_back(parts::pageFooter(l));
}

// The contact lines of an address block.
FormulaDef contactLines(const QString& name, const QString& contact, const QString& phone, const QString& fax,
                        const QString& email = {})
{
    // Contact, Phone and Fax lines are always present, in that order, whatever the field names
    // hold.
    std::vector<Labelled> items{{QStringLiteral("Contact"), contact}, {QStringLiteral("Phone"), phone},
                                {QStringLiteral("Fax"), fax}};
    // An Email line is added only when a field name is passed. The bill-to and ship-to calls leave
    // it at its default, so only the main block can carry one.
    if (!email.isEmpty())
        items.push_back({QStringLiteral("Email"), email});
    // labelledLines receives the formula name and the label/field pairs; its optional separator is
    // left at its default here.
    return parts::labelledLines(name, items);
}

// The three address blocks of a customer (its own, bill-to, ship-to), each with its contact lines.
void addCustomerBlocks(Layout& l, bool withEmail)
{
    // One city line per address, each built from its own City, State and Zip fields. The blocks
    // below refer to them as @CityLine, @BillCityLine and @ShipCityLine, so these three must be
    // pushed first.
    l.formulas.push_back(formulas::cityLine(QStringLiteral("CityLine"), QStringLiteral("City"), QStringLiteral("State"),
                                            QStringLiteral("Zip")));
    l.formulas.push_back(formulas::cityLine(QStringLiteral("BillCityLine"), QStringLiteral("BillCity"),
                                            QStringLiteral("BillState"), QStringLiteral("BillZip")));
    l.formulas.push_back(formulas::cityLine(QStringLiteral("ShipCityLine"), QStringLiteral("ShipCity"),
                                            QStringLiteral("ShipState"), QStringLiteral("ShipZip")));
    // withEmail decides whether the main contact gets an Email line: crptCustomerContact passes
    // true and crptCustomerListing passes false.
    l.formulas.push_back(contactLines(QStringLiteral("MainContact"), QStringLiteral("Contact"), QStringLiteral("Phone"),
                                      QStringLiteral("Fax"), withEmail ? QStringLiteral("Email") : QString()));
    l.formulas.push_back(contactLines(QStringLiteral("BillContact"), QStringLiteral("BillContact"),
                                      QStringLiteral("BillPhone"), QStringLiteral("BillFax")));
    l.formulas.push_back(contactLines(QStringLiteral("ShipContact"), QStringLiteral("ShipContact"),
                                      QStringLiteral("ShipPhone"), QStringLiteral("ShipFax")));
    // MainBlock has no leading name entry, while BillBlock and ShipBlock start with BillTo and
    // ShipTo. The entries prefixed with @ match the names of the formulas pushed above.
    l.formulas.push_back(formulas::lines(QStringLiteral("MainBlock"),
                                         {QStringLiteral("Address1"), QStringLiteral("Address2"),
                                          QStringLiteral("@CityLine"), QStringLiteral("@MainContact")}));
    l.formulas.push_back(formulas::lines(QStringLiteral("BillBlock"),
                                         {QStringLiteral("BillTo"), QStringLiteral("BillAddress1"),
                                          QStringLiteral("BillAddress2"), QStringLiteral("@BillCityLine"),
                                          QStringLiteral("@BillContact")}));
    l.formulas.push_back(formulas::lines(QStringLiteral("ShipBlock"),
                                         {QStringLiteral("ShipTo"), QStringLiteral("ShipAddress1"),
                                          QStringLiteral("ShipAddress2"), QStringLiteral("@ShipCityLine"),
                                          QStringLiteral("@ShipContact")}));
}

} // namespace

// Customer contact sheet: each customer with its address, bill-to and ship-to blocks and their contacts.
Layout crptCustomerContact()
{
    // Portrait page whose columns end at 540. The blocks sit at 0, 182 and 364 with widths 175,
    // 175 and 176, so the last ends at 364 + 176 = 540, the same edge as TypeAndRep at 300 + 240.
    Layout l = frame(QStringLiteral("crptCustomerContact"), QPageLayout::Portrait);
    addCustomerBlocks(l, true);
    // Customer type and sales rep are joined with a five-space separator, as the Entered formula
    // of the customer listing is. Both are placed in one-row boxes at the top right of the detail.
    l.formulas.push_back(parts::labelledLines(QStringLiteral("TypeAndRep"),
                                              {{QStringLiteral("Type"), QStringLiteral("CustomerType")},
                                               {QStringLiteral("Sales Rep"), QStringLiteral("Name")}},
                                              QStringLiteral("     ")));
    const Style name{9, true};
    // The detail is 33 high. The name row is at 0, and the three blocks start at 14 with a base
    // height of 11 and are marked grow().
    finish(l, QStringLiteral("Customer Contact Information"),
           {{QStringLiteral("Customer"), 0, 175}, {QStringLiteral("Bill To"), 182, 175},
            {QStringLiteral("Ship To"), 364, 176}},
           {
               field(QStringLiteral("CustomerName"), {0, 0, 300, kRow}, {}, name),
               formula(QStringLiteral("TypeAndRep"), {300, 0, 240, kRow}, {}, styles::right),
               formula(QStringLiteral("MainBlock"), {0, 14, 175, 11}).grow(),
               formula(QStringLiteral("BillBlock"), {182, 14, 175, 11}).grow(),
               formula(QStringLiteral("ShipBlock"), {364, 14, 176, 11}).grow(),
           },
           33, QStringLiteral("Customers:"));
    return l;
}

// Full customer listing: active customers, then inactive ones, each with addresses and account terms.
Layout crptCustomerListing()
{
    // Landscape page with four columns at 0, 176, 352 and 528. The last is 192 wide, so Account
    // ends at 720, the same edge as Entered at 460 + 260.
    Layout l = frame(QStringLiteral("crptCustomerListing"), QPageLayout::Landscape);
    // Passing false means MainContact has no Email line in this listing.
    addCustomerBlocks(l, false);
    // The customer's name comes first as `Name`; the sales rep's, second, as `Name_1`.
    l.formulas.push_back(parts::labelledLines(QStringLiteral("Account"),
                                              {{QStringLiteral("Terms"), QStringLiteral("Terms")},
                                               {QStringLiteral("Sales Rep"), QStringLiteral("Name_1")},
                                               {QStringLiteral("Tax ID"), QStringLiteral("TaxID")},
                                               {QStringLiteral("Tax Rate"), QStringLiteral("TaxRate"), kTwo, QStringLiteral("%")},
                                               {QStringLiteral("Discount"), QStringLiteral("Discounts"), kTwo, QStringLiteral("%")}}));
    // Customer ID and entry date share one row with the five-space separator, and the date is
    // formatted with kDate.
    l.formulas.push_back(parts::labelledLines(QStringLiteral("Entered"),
                                              {{QStringLiteral("Customer ID"), QStringLiteral("ID")},
                                               {QStringLiteral("Entered"), QStringLiteral("DateEntered"), kDate}},
                                              QStringLiteral("     ")));
    // InActive is read as a number: any nonzero value gives the inactive heading, and zero gives
    // the active one.
    l.formulas.push_back({QStringLiteral("StatusHeading"), {}, [](const Scope& s) -> QVariant {
                              return s.number(QStringLiteral("InActive")) != 0 ? QStringLiteral("Inactive Customers")
                                                                               : QStringLiteral("Active Customers");
                          }});
    // A single group, keyed on InActive. The group header below shows StatusHeading each time that
    // value changes.
    l.groups.push_back({QStringLiteral("InActive")});

    // The page header is pushed directly rather than through finish, so that the status group
    // header can follow it ahead of the detail.
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Customer Listing"),
                                           {{QStringLiteral("Customer"), 0, 170}, {QStringLiteral("Bill To"), 176, 170},
                                            {QStringLiteral("Ship To"), 352, 170}, {QStringLiteral("Account"), 528, 192}}));
    // The group header is 20 high, with the heading drawn at y 5 in a 13-high box.
    Section status = section(SectionKind::GroupHeader, 20,
                             {formula(QStringLiteral("StatusHeading"), {0, 5, 300, 13}, {}, Style{10, true})},
                             QStringLiteral("GroupHeaderStatus"));
    // Set so the active or inactive heading appears again when a group continues onto a new page.
    status.repeatOnNewPage = true;
    l.sections.push_back(status);
    const Style name{9, true};
    // The Name field here is 450 wide, which leaves 10 points before Entered starts at 460.
    l.sections.push_back(section(SectionKind::Detail, 33,
                                 {
                                     field(QStringLiteral("Name"), {0, 0, 450, kRow}, {}, name),
                                     formula(QStringLiteral("Entered"), {460, 0, 260, kRow}, {}, styles::right),
                                     formula(QStringLiteral("MainBlock"), {0, 14, 170, 11}).grow(),
                                     formula(QStringLiteral("BillBlock"), {176, 14, 170, 11}).grow(),
                                     formula(QStringLiteral("ShipBlock"), {352, 14, 170, 11}).grow(),
                                     formula(QStringLiteral("Account"), {528, 14, 192, 11}).grow(),
                                 },
                                 QStringLiteral("Detail")));
    // The count and page footers follow the detail as finish would add them; no group footer is
    // pushed for the status group.
    parts::addCountFooter(l, QStringLiteral("Customers:"));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// Vendor listing on a landscape page, with one wrapping row per vendor.
Layout crptVendorListing()
{
    // The vendor address has four lines, ending with Country.
    Layout l = frame(QStringLiteral("crptVendorListing"), QPageLayout::Landscape);
    l.formulas.push_back(formulas::cityLine(QStringLiteral("CityLine"), QStringLiteral("City"), QStringLiteral("State"),
                                            QStringLiteral("Zip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("Address"),
                                         {QStringLiteral("Address1"), QStringLiteral("Address2"),
                                          QStringLiteral("@CityLine"), QStringLiteral("Country")}));
    // Six columns ending at 600 + 120 = 720. Phone and Fax use kRow height without grow(), while
    // the text columns start at height 11 and are marked grow().
    finish(l, QStringLiteral("Vendor Listing"),
           {{QStringLiteral("Vendor"), 0, 150}, {QStringLiteral("Address"), 155, 150}, {QStringLiteral("Phone"), 310, 70},
            {QStringLiteral("Fax"), 385, 70}, {QStringLiteral("Email"), 460, 135}, {QStringLiteral("Website"), 600, 120}},
           {
               field(QStringLiteral("Name"), {0, 0, 150, 11}, {}, styles::bold).grow(),
               formula(QStringLiteral("Address"), {155, 0, 150, 11}).grow(),
               field(QStringLiteral("Phone"), {310, 0, 70, kRow}),
               field(QStringLiteral("Fax"), {385, 0, 70, kRow}),
               field(QStringLiteral("Email"), {460, 0, 135, 11}).grow(),
               field(QStringLiteral("Website"), {600, 0, 120, 11}).grow(),
           },
           16, QStringLiteral("Vendors:"));
    return l;
}

// Sales rep listing on a landscape page, with a status column.
Layout crptSalesRepListing()
{
    Layout l = frame(QStringLiteral("crptSalesRepListing"), QPageLayout::Landscape);
    l.formulas.push_back(formulas::cityLine(QStringLiteral("CityLine"), QStringLiteral("City"), QStringLiteral("State"),
                                            QStringLiteral("Zip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("Address"),
                                         {QStringLiteral("Address1"), QStringLiteral("Address2"), QStringLiteral("@CityLine")}));
    // The Status column shows the text "Inactive" from the Inactive field; the location listing
    // reads a field spelled InActive instead.
    l.formulas.push_back(formulas::flagText(QStringLiteral("Status"), QStringLiteral("Inactive"), QStringLiteral("Inactive")));
    // Seven columns ending at 675 + 45 = 720. The detail is 16 high, as in the vendor listing.
    finish(l, QStringLiteral("Sales Rep Listing"),
           {{QStringLiteral("Sales Rep"), 0, 125}, {QStringLiteral("Territory"), 130, 80},
            {QStringLiteral("Address"), 215, 165}, {QStringLiteral("Phone"), 385, 80}, {QStringLiteral("Fax"), 470, 80},
            {QStringLiteral("Email"), 555, 115}, {QStringLiteral("Status"), 675, 45}},
           {
               field(QStringLiteral("Name"), {0, 0, 125, 11}, {}, styles::bold).grow(),
               field(QStringLiteral("Territory"), {130, 0, 80, kRow}),
               formula(QStringLiteral("Address"), {215, 0, 165, 11}).grow(),
               field(QStringLiteral("Phone"), {385, 0, 80, kRow}),
               field(QStringLiteral("Fax"), {470, 0, 80, kRow}),
               field(QStringLiteral("Email"), {555, 0, 115, kRow}),
               formula(QStringLiteral("Status"), {675, 0, 45, kRow}),
           },
           16, QStringLiteral("Sales reps:"));
    return l;
}

// The smallest listing: one heading and one field, both 300 wide at 0, with a 13-high detail.
Layout crptCategoryListing()
{
    Layout l = frame(QStringLiteral("crptCategoryListing"), QPageLayout::Portrait);
    finish(l, QStringLiteral("Category Listing"), {{QStringLiteral("Category"), 0, 300}},
           {field(QStringLiteral("Name"), {0, 0, 300, kRow})}, 13, QStringLiteral("Categories:"));
    return l;
}

// Location listing on a portrait page, whose columns end at 488 + 52 = 540.
Layout crptLocationListing()
{
    Layout l = frame(QStringLiteral("crptLocationListing"), QPageLayout::Portrait);
    l.formulas.push_back(formulas::cityLine(QStringLiteral("CityLine"), QStringLiteral("City"), QStringLiteral("State"),
                                            QStringLiteral("Zip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("Address"),
                                         {QStringLiteral("Address1"), QStringLiteral("Address2"), QStringLiteral("@CityLine")}));
    // The field name here is InActive, with a capital A, unlike the sales rep listing.
    l.formulas.push_back(formulas::flagText(QStringLiteral("Status"), QStringLiteral("InActive"), QStringLiteral("Inactive")));
    finish(l, QStringLiteral("Location Listing"),
           {{QStringLiteral("Location"), 0, 120}, {QStringLiteral("Description"), 126, 160},
            {QStringLiteral("Address"), 292, 190}, {QStringLiteral("Status"), 488, 52}},
           {
               field(QStringLiteral("Name"), {0, 0, 120, 11}, {}, styles::bold).grow(),
               field(QStringLiteral("Description"), {126, 0, 160, 11}).grow(),
               formula(QStringLiteral("Address"), {292, 0, 190, 11}).grow(),
               formula(QStringLiteral("Status"), {488, 0, 52, kRow}),
           },
           16, QStringLiteral("Locations:"));
    return l;
}

// Terms listing on a portrait page; columns end at 484 + 56 = 540.
Layout crptTermsListing()
{
    Layout l = frame(QStringLiteral("crptTermsListing"), QPageLayout::Portrait);
    // The three numeric headings are right-aligned to match the right-styled fields under them.
    // Days use kWhole and the discount uses kTwo.
    finish(l, QStringLiteral("Terms Listing"),
           {{QStringLiteral("Terms"), 0, 130}, {QStringLiteral("Description"), 136, 200},
            {QStringLiteral("Due Days"), 342, 60, Align::Right}, {QStringLiteral("Discount Days"), 408, 70, Align::Right},
            {QStringLiteral("Discount %"), 484, 56, Align::Right}},
           {
               field(QStringLiteral("Name"), {0, 0, 130, 11}, {}, styles::bold).grow(),
               field(QStringLiteral("Description"), {136, 0, 200, 11}).grow(),
               field(QStringLiteral("DueDays"), {342, 0, 60, kRow}, kWhole, styles::right),
               field(QStringLiteral("DiscountDays"), {408, 0, 70, kRow}, kWhole, styles::right),
               field(QStringLiteral("Discount"), {484, 0, 56, kRow}, kTwo, styles::right),
           },
           15, QStringLiteral("Terms:"));
    return l;
}

// Same shape as the category listing: one 300-wide column and a 13-high detail.
Layout crptSalesTypeListing()
{
    Layout l = frame(QStringLiteral("crptSalesTypeListing"), QPageLayout::Portrait);
    finish(l, QStringLiteral("Sales Type Listing"), {{QStringLiteral("Sales Type"), 0, 300}},
           {field(QStringLiteral("Name"), {0, 0, 300, kRow})}, 13, QStringLiteral("Sales types:"));
    return l;
}

// Users and their permissions: one block per user, the permissions listed under the user.
Layout crptUserPrivilegeList()
{
    // Unlike the others, this list has no count footer. Its sections are the page header, the user
    // group header, the detail, the group footer and the page footer.
    Layout l = frame(QStringLiteral("crptUserPrivilegeList"), QPageLayout::Portrait);
    // The user's name comes first as `Name`, the permission's second, as `Name_1`.
    l.formulas.push_back({QStringLiteral("Permission"), {}, [](const Scope& s) -> QVariant {
                              // The permission's name is read from Name_1, because Name is the
                              // user's.
                              const QString p = s.text(QStringLiteral("Name_1"));
                              // An empty Name_1 prints the placeholder text instead of a blank
                              // detail line.
                              return p.isEmpty() ? QStringLiteral("(no permissions granted)") : p;
                          }});
    // Grouping on Name, the user's name, gives one group header per user.
    l.groups.push_back({QStringLiteral("Name")});
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("User/Privilege Listing"),
                                           {{QStringLiteral("User / Permission"), 0, 185},
                                            {QStringLiteral("User Name"), 190, 125},
                                            {QStringLiteral("Type"), 320, 100}}));
    // The user header is 17 high, with its fields set 4 down from the top.
    Section user = section(SectionKind::GroupHeader, 17,
                           {
                               field(QStringLiteral("Name"), {0, 4, 185, kRow}, {}, Style{9, true}),
                               field(QStringLiteral("Username"), {190, 4, 125, kRow}, {}, Style{9, false}),
                               field(QStringLiteral("Type"), {320, 4, 100, kRow}, {}, Style{9, false}),
                           },
                           QStringLiteral("GroupHeaderUser"));
    // Set so a user's header appears again when that user's permissions run onto a new page.
    user.repeatOnNewPage = true;
    l.sections.push_back(user);
    // The detail is one row high. The permission is indented 18 under the user column and runs 400
    // wide.
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {formula(QStringLiteral("Permission"), {18, 0, 400, kRow})}, QStringLiteral("Detail")));
    // An empty group footer whose 5-unit height adds space after each user's permissions.
    l.sections.push_back(section(SectionKind::GroupFooter, 5, {}, QStringLiteral("GroupFooterUser")));
    // The page footer closes the list directly, with no count footer before it.
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace layouts
