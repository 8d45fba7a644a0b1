/*
 * Builds the inventory log report layouts as data. Each function starts from a frame with the
 * layout's name and page orientation, then adds grouping fields, named formulas and sections,
 * pushed from page header down to page footer. A column heading gives an x and a width, and the
 * detail field under it repeats both, so moving a column means changing both. Formulas are lambdas
 * that read the current row or group through a Scope. The two helpers supply a page header with an
 * optional named text, and a group footer with count and yards total.
 */
#include "InventoryLogLayouts.h"

#include "LayoutParts.h"
#include "Report.h"

#include <cmath>

namespace layouts {

using namespace report;
using parts::Heading;

namespace {

using parts::frame;
using parts::units::kDate;
using parts::units::kRow;

// Qt date-time pattern: month and day without leading zeros, with a 12-hour clock and AM/PM.
const QString kDateTime = QStringLiteral("M/d/yyyy h:mm AP");
// Two decimals with thousands separators, the format of every yards field and sum in this file.
const QString kYards = QStringLiteral("#,##0.00");

// The page header, with a named text at the right of the title line for the report's own header text.
Section header(const Layout& l, const QString& title, const std::vector<Heading>& headings, const QString& textName = {})
{
    Section s = parts::pageHeader(l, title, headings);
    // The named text has no content of its own and fills the last 220 units of the body width,
    // right-aligned, at y 58; crptItemsEnteredByDateReport names it txtDateRange.
    if (!textName.isEmpty())
        s.objects.push_back(text({}, {l.bodyWidth() - 220, 58, 220, 12}, styles::right).named(textName));
    return s;
}

// A group footer: a short rule, a label with the group's row count, and the yards summed.
Section groupTotal(int group, const QString& label, double yardsX, double width, const QString& name)
{
    // The rule starts 40 units left of the yards column and runs 40 units past its width: with
    // yardsX 160 and width 60 it spans 120 to 220. The label and count stay at x 0 and 120
    // whatever yardsX is.
    Section s = section(SectionKind::GroupFooter, 18,
                        {
                            hline(yardsX - 40, 2, width + 40, 0.5),
                            text(label, {0, 4, 120, kRow}, styles::bold),
                            count({120, 4, 60, kRow}, styles::bold),
                            sum(QStringLiteral("Yards"), {yardsX, 4, width, kRow}, kYards, styles::boldRight),
                        },
                        name);
    // An index into Layout::groups: 0 for the group pushed first, 1 for the next.
    s.group = group;
    return s;
}

} // namespace

// Items created in a date range, by name.
Layout crptItemsEnteredByDateReport()
{
    Layout l = frame(QStringLiteral("crptItemsEnteredByDateReport"), QPageLayout::Landscape);
    l.sections.push_back(header(l, QStringLiteral("Items Entered By Date"),
                                {{QStringLiteral("ID"), 0, 40, Align::Right}, {QStringLiteral("Item"), 50, 150},
                                 {QStringLiteral("Description"), 205, 200}, {QStringLiteral("Category"), 410, 90},
                                 {QStringLiteral("Vendor"), 505, 105}, {QStringLiteral("Entered"), 615, 50},
                                 {QStringLiteral("By"), 670, 50}},
                                QStringLiteral("txtDateRange")));
    // Each field repeats its heading's x and width. ID is right-aligned, as its heading is.
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("ID"), {0, 0, 40, kRow}, {}, styles::right),
                                     field(QStringLiteral("Name"), {50, 0, 150, kRow}),
                                     field(QStringLiteral("Description"), {205, 0, 200, kRow}),
                                     field(QStringLiteral("Category"), {410, 0, 90, kRow}),
                                     field(QStringLiteral("VendorName"), {505, 0, 105, kRow}),
                                     field(QStringLiteral("DateEntered"), {615, 0, 50, kRow}, kDate),
                                     field(QStringLiteral("EnteredBy"), {670, 0, 50, kRow}),
                                 },
                                 QStringLiteral("Detail")));
    // Adds the count footer with this label; it must come before the page footer is pushed.
    parts::addCountFooter(l, QStringLiteral("Items:"));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// Customers created in a date range, by name.
Layout crptCustomersEnteredByDateReport()
{
    Layout l = frame(QStringLiteral("crptCustomersEnteredByDateReport"), QPageLayout::Landscape);
    l.sections.push_back(header(l, QStringLiteral("Customers Entered By Date"),
                                {{QStringLiteral("ID"), 0, 35, Align::Right}, {QStringLiteral("Customer"), 42, 150},
                                 {QStringLiteral("City"), 197, 90}, {QStringLiteral("State"), 290, 30},
                                 {QStringLiteral("Sales Rep"), 325, 80}, {QStringLiteral("Type"), 410, 70},
                                 {QStringLiteral("Entered"), 485, 85}, {QStringLiteral("By"), 575, 50},
                                 {QStringLiteral("Email"), 630, 90}},
                                QStringLiteral("txtDateRange")));
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("ID"), {0, 0, 35, kRow}, {}, styles::right),
                                     field(QStringLiteral("Name"), {42, 0, 150, kRow}),
                                     field(QStringLiteral("City"), {197, 0, 90, kRow}),
                                     field(QStringLiteral("State"), {290, 0, 30, kRow}),
                                     field(QStringLiteral("SalesRep"), {325, 0, 80, kRow}),
                                     field(QStringLiteral("CustomerType"), {410, 0, 70, kRow}),
                                     field(QStringLiteral("DateEntered"), {485, 0, 85, kRow}, kDateTime),
                                     field(QStringLiteral("EnteredBy"), {575, 0, 50, kRow}),
                                     field(QStringLiteral("Email"), {630, 0, 90, kRow}),
                                 },
                                 QStringLiteral("Detail")));
    parts::addCountFooter(l, QStringLiteral("Customers:"));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// The inventory journal of one location, by date: each change of on hand, reserved and on order.
Layout crptItemHistoryReport()
{
    Layout l = frame(QStringLiteral("crptItemHistoryReport"), QPageLayout::Landscape);
    l.sections.push_back(header(l, QStringLiteral("Item History"),
                                {{QStringLiteral("Date"), 0, 50}, {QStringLiteral("Item"), 55, 130},
                                 {QStringLiteral("On Hand"), 190, 55, Align::Right},
                                 {QStringLiteral("Spoken For"), 250, 55, Align::Right},
                                 {QStringLiteral("On Order"), 310, 55, Align::Right}, {QStringLiteral("Notes"), 375, 285},
                                 {QStringLiteral("By"), 665, 55}},
                                QStringLiteral("txtLocation")));
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("EntryDate"), {0, 0, 50, kRow}, kDate),
                                     field(QStringLiteral("Name"), {55, 0, 130, kRow}),
                                     field(QStringLiteral("AdjQty"), {190, 0, 55, kRow}, kYards, styles::right),
                                     field(QStringLiteral("AdjAcFor"), {250, 0, 55, kRow}, kYards, styles::right),
                                     field(QStringLiteral("AdjOrder"), {310, 0, 55, kRow}, kYards, styles::right),
                                     field(QStringLiteral("Notes"), {375, 0, 285, kRow}).grow(),
                                     field(QStringLiteral("AdjBy"), {665, 0, 55, kRow}),
                                 },
                                 QStringLiteral("Detail")));
    // The width comes from the page body, so the rule spans the whole body in either orientation.
    const double w = l.bodyWidth();
    // Only AdjQty is totalled, under the On Hand column at x 190; the spoken-for and on-order
    // changes get no total.
    l.sections.push_back(section(SectionKind::ReportFooter, 22,
                                 {
                                     hline(0, 3, w, 0.5),
                                     text(QStringLiteral("Total change of on hand"), {0, 8, 185, kRow}, styles::bold),
                                     sum(QStringLiteral("AdjQty"), {190, 8, 55, kRow}, kYards, styles::boldRight),
                                 },
                                 QStringLiteral("ReportFooter")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// Every scan of the current count, by item: the roll, where and when it was scanned and by whom, with the
// item's on hand at the main warehouse beside the scanned yards.
Layout crptRollInventoryScanLogReport()
{
    Layout l = frame(QStringLiteral("crptRollInventoryScanLogReport"), QPageLayout::Landscape);
    // The single group, by ItemName; it is group 0 for groupTotal below.
    l.groups.push_back({QStringLiteral("ItemName")});
    l.sections.push_back(header(l, QStringLiteral("Roll Inventory Scan Log"),
                                {{QStringLiteral("SN"), 0, 55, Align::Right}, {QStringLiteral("Yards"), 60, 60, Align::Right},
                                 {QStringLiteral("Receiver"), 130, 80}, {QStringLiteral("PO-Row"), 215, 70},
                                 {QStringLiteral("Printed"), 290, 90}, {QStringLiteral("Bin"), 385, 90},
                                 {QStringLiteral("Scanned"), 480, 100}, {QStringLiteral("By"), 585, 70}}));
    // Joins POID and PORow with a dash: POID "1042" and PORow "3" give "1042-3". With no POID the
    // cell is empty rather than a lone "-".
    l.formulas.push_back({QStringLiteral("PoRow"), {}, [](const Scope& s) -> QVariant {
                              const QString po = s.text(QStringLiteral("POID"));
                              return po.isEmpty() ? QString() : po + QLatin1Char('-') + s.text(QStringLiteral("PORow"));
                          }});
    // A scan whose number matches no roll has an empty ItemName. Such scans share one empty-name
    // group, which this placeholder labels.
    l.formulas.push_back({QStringLiteral("ItemLine"), {}, [](const Scope& s) -> QVariant {
                              const QString item = s.text(QStringLiteral("ItemName"));
                              return item.isEmpty() ? QStringLiteral("(no roll of that number)") : item;
                          }});
    Section itemHeader = section(SectionKind::GroupHeader, 16,
                                 {
                                     formula(QStringLiteral("ItemLine"), {0, 3, 300, kRow}, {}, styles::bold),
                                     text(QStringLiteral("On hand KVL - MS:"), {440, 3, 120, kRow}, styles::boldRight),
                                     field(QStringLiteral("Quantity"), {565, 3, 70, kRow}, kYards, styles::boldRight),
                                 },
                                 QStringLiteral("GroupHeaderItem"));
    // The item header is flagged repeatOnNewPage; the vendor layout below flags only its vendor
    // header.
    itemHeader.repeatOnNewPage = true;
    l.sections.push_back(itemHeader);
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("SN"), {0, 0, 55, kRow}, {}, styles::right),
                                     field(QStringLiteral("Yards"), {60, 0, 60, kRow}, kYards, styles::right),
                                     field(QStringLiteral("ReceiverNumber"), {130, 0, 80, kRow}),
                                     formula(QStringLiteral("PoRow"), {215, 0, 70, kRow}),
                                     field(QStringLiteral("PrintedDate"), {290, 0, 90, kRow}, kDateTime),
                                     field(QStringLiteral("Location"), {385, 0, 90, kRow}),
                                     field(QStringLiteral("ScanDate"), {480, 0, 100, kRow}, kDateTime),
                                     field(QStringLiteral("ScannedBy"), {585, 0, 70, kRow}),
                                 },
                                 QStringLiteral("Detail")));
    // Group 0, with the yards at x 60 and width 60, the same as the Yards heading.
    l.sections.push_back(groupTotal(0, QStringLiteral("Rolls scanned:"), 60, 60, QStringLiteral("GroupFooterItem")));
    const double w = l.bodyWidth();
    // Counts and sums every scan of the report, across all items.
    l.sections.push_back(section(SectionKind::ReportFooter, 22,
                                 {
                                     hline(0, 3, w, 0.5),
                                     text(QStringLiteral("Scans:"), {0, 8, 50, kRow}, styles::bold),
                                     count({50, 8, 70, kRow}, styles::bold),
                                     sum(QStringLiteral("Yards"), {120, 8, 80, kRow}, kYards, styles::boldRight),
                                     text(QStringLiteral("yards"), {205, 8, 60, kRow}, styles::bold),
                                 },
                                 QStringLiteral("ReportFooter")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// The differences view of the scan log: one line per item whose scanned yards differ from its on hand at
// the main warehouse, with the rolls and yards scanned, the on hand and the difference.
Layout crptRollInventoryScanLogReport2()
{
    Layout l = frame(QStringLiteral("crptRollInventoryScanLogReport2"), QPageLayout::Portrait);
    // Scanned minus on hand: 118.5 yards scanned against a Quantity of 120 gives -1.5.
    l.formulas.push_back({QStringLiteral("Difference"), {}, [](const Scope& s) -> QVariant {
                              return s.sum(QStringLiteral("Yards")) - s.number(QStringLiteral("Quantity"));
                          }});
    l.formulas.push_back({QStringLiteral("NoDifference"), {}, [](const Scope& s) -> QVariant {
                              // Checked first, so an unmatched group is never treated as equal,
                              // whatever its yards.
                              if (s.text(QStringLiteral("ItemName")).isEmpty())
                                  return false; // scans of numbers that are no roll are always a difference
                              // The 0.005 tolerance is half of the last printed decimal, so totals
                              // that print the same count as equal: 120.004 against 120 gives
                              // true.
                              const double d = s.sum(QStringLiteral("Yards")) - s.number(QStringLiteral("Quantity"));
                              return std::abs(d) < 0.005;
                          }});
    l.formulas.push_back({QStringLiteral("ItemLine"), {}, [](const Scope& s) -> QVariant {
                              const QString item = s.text(QStringLiteral("ItemName"));
                              return item.isEmpty() ? QStringLiteral("(no roll of that number)") : item;
                          }});
    // The group is by ItemName and carries NoDifference as its second entry.
    l.groups.push_back({QStringLiteral("ItemName"), QStringLiteral("NoDifference")});
    l.sections.push_back(header(l, QStringLiteral("Roll Inventory Scan Log - Differences Only"),
                                {{QStringLiteral("Item"), 0, 200}, {QStringLiteral("Rolls"), 205, 50, Align::Right},
                                 {QStringLiteral("Scanned Yards"), 260, 85, Align::Right},
                                 {QStringLiteral("On Hand KVL - MS"), 350, 95, Align::Right},
                                 {QStringLiteral("Difference"), 450, 90, Align::Right}}));
    Section detail = section(SectionKind::Detail, kRow, {}, QStringLiteral("Detail"));
    // The detail prints nothing. Each item appears only as its group footer line, whose count and
    // sum still cover its rows.
    detail.suppressed = true;
    l.sections.push_back(detail);
    Section item = section(SectionKind::GroupFooter, 14,
                           {
                               formula(QStringLiteral("ItemLine"), {0, 1, 200, kRow}),
                               count({205, 1, 50, kRow}, styles::right),
                               sum(QStringLiteral("Yards"), {260, 1, 85, kRow}, kYards, styles::right),
                               field(QStringLiteral("Quantity"), {350, 1, 95, kRow}, kYards, styles::right),
                               formula(QStringLiteral("Difference"), {450, 1, 90, kRow}, kYards, styles::boldRight),
                           },
                           QStringLiteral("GroupFooterItem"));
    l.sections.push_back(item);
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// The rolls in stock by vendor and item, with the yards per item and per vendor.
Layout crptRollInventoryByVendorReport()
{
    Layout l = frame(QStringLiteral("crptRollInventoryByVendorReport"), QPageLayout::Portrait);
    // Vendor is group 0 and ItemName group 1, so items nest within each vendor.
    l.groups.push_back({QStringLiteral("Vendor")});
    l.groups.push_back({QStringLiteral("ItemName")});
    l.sections.push_back(header(l, QStringLiteral("Roll Inventory By Vendor"),
                                {{QStringLiteral("SN"), 20, 55, Align::Right}, {QStringLiteral("PO-Row"), 85, 70},
                                 {QStringLiteral("Yards"), 160, 60, Align::Right}, {QStringLiteral("Receiver"), 230, 90},
                                 {QStringLiteral("Received"), 325, 110}, {QStringLiteral("By"), 440, 100}}));
    // Rolls with no vendor group under the empty name and get this placeholder line.
    l.formulas.push_back({QStringLiteral("VendorLine"), {}, [](const Scope& s) -> QVariant {
                              const QString v = s.text(QStringLiteral("Vendor"));
                              return v.isEmpty() ? QStringLiteral("(no vendor)") : v;
                          }});
    l.formulas.push_back({QStringLiteral("PoRow"), {}, [](const Scope& s) -> QVariant {
                              const QString po = s.text(QStringLiteral("POID"));
                              return po.isEmpty() ? QString() : po + QLatin1Char('-') + s.text(QStringLiteral("PORow"));
                          }});
    Section vendor = section(SectionKind::GroupHeader, 18,
                             {formula(QStringLiteral("VendorLine"), {0, 4, 400, 13}, {}, Style{10, true})},
                             QStringLiteral("GroupHeaderVendor"));
    // Only the vendor header is flagged repeatOnNewPage; the item header at group 1 is not.
    vendor.group = 0;
    vendor.repeatOnNewPage = true;
    l.sections.push_back(vendor);
    Section item = section(SectionKind::GroupHeader, 14,
                           {field(QStringLiteral("ItemName"), {10, 2, 400, kRow}, {}, styles::bold)},
                           QStringLiteral("GroupHeaderItem"));
    item.group = 1;
    l.sections.push_back(item);
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("ID"), {20, 0, 55, kRow}, {}, styles::right),
                                     formula(QStringLiteral("PoRow"), {85, 0, 70, kRow}),
                                     field(QStringLiteral("Yards"), {160, 0, 60, kRow}, kYards, styles::right),
                                     field(QStringLiteral("ReceiverNumber"), {230, 0, 90, kRow}),
                                     field(QStringLiteral("ReceivedDate"), {325, 0, 110, kRow}, kDateTime),
                                     field(QStringLiteral("ReceivedBy"), {440, 0, 100, kRow}),
                                 },
                                 QStringLiteral("Detail")));
    // The item footer (group 1) is pushed before the vendor footer (group 0). Both put the yards
    // at x 160, under the Yards heading.
    l.sections.push_back(groupTotal(1, QStringLiteral("Rolls of the item:"), 160, 60, QStringLiteral("GroupFooterItem")));
    l.sections.push_back(groupTotal(0, QStringLiteral("Rolls of the vendor:"), 160, 60, QStringLiteral("GroupFooterVendor")));
    const double w = l.bodyWidth();
    // The total's sum spans 140 to 220, so its right edge matches the Yards column's (160 + 60).
    l.sections.push_back(section(SectionKind::ReportFooter, 22,
                                 {
                                     hline(0, 3, w, 0.5),
                                     text(QStringLiteral("Rolls:"), {0, 8, 50, kRow}, styles::bold),
                                     count({50, 8, 70, kRow}, styles::bold),
                                     sum(QStringLiteral("Yards"), {140, 8, 80, kRow}, kYards, styles::boldRight),
                                 },
                                 QStringLiteral("ReportFooter")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace layouts
