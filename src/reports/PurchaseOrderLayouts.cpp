/*
 * Builds the two purchase order layouts, the order itself and the receipt of one delivery, from
 * shared pieces. addAddressFormulas registers the vendor and ship-to formulas, and addHeader
 * places the title, the captioned fields on the right and the two address blocks; each builder
 * then adds the line detail, a totals footer and the page footer. The money entries of each line
 * table and footer carry object names, and the two name lists returned here must stay spelled like
 * those names. Sections are pushed in print order: page header, column headings, detail, report
 * footer, page footer.
 */
#include "PurchaseOrderLayouts.h"

#include "LayoutParts.h"

namespace layouts {

using namespace report;
using parts::Labelled;

namespace {

using namespace parts::units;

const QString kNumber; // quantities and weights as they stand, without trailing zeros
constexpr Style kTitle{16, true};
// Right-aligned, so the totals labels, boxes from x 330 to 450, end just before their figures
// start at x 455.
constexpr Style kCaption{8.5, true, false, Align::Right};

// A column of the line table; the money columns are named, so that a procedure can hide them.
using Column = parts::LineColumn;

// "Caption value" pairs stacked at the right of the header block.
void addCaptioned(std::vector<Object>& objects, double y, const QString& caption, const QString& column,
                  const QString& format = {})
{
    // Every caption pair sits at x 420 of the 540-point width that both line tables and the footer
    // rules span. Only y changes, in 12-point steps from 0 to 72 for the seven pairs each layout
    // adds, which keeps them above the Vendor caption at y 92.
    parts::addCaptioned(objects, 420, y, caption, column, format);
}

// The vendor block and the ship-to block under the title, as formulas that leave out empty lines.
void addAddressFormulas(Layout& l, const QStringList& shipToLines)
{
    // VendorBlock below lists '@VendorCityLine' and '@VendorContact', the names of the two
    // formulas pushed before it. ShipBlock uses '@ShipCityLine' the same way, so each caller's
    // shipToLines ends with that entry.
    l.formulas.push_back(formulas::cityLine(QStringLiteral("VendorCityLine"), QStringLiteral("City"),
                                            QStringLiteral("State"), QStringLiteral("Zip")));
    l.formulas.push_back(parts::labelledLines(QStringLiteral("VendorContact"),
                                              {Labelled{QStringLiteral("Phone"), QStringLiteral("Phone")},
                                               Labelled{QStringLiteral("Fax"), QStringLiteral("Fax")},
                                               Labelled{QStringLiteral("Email"), QStringLiteral("Email")},
                                               Labelled{QStringLiteral("Web"), QStringLiteral("Website")}}));
    l.formulas.push_back(formulas::lines(QStringLiteral("VendorBlock"),
                                         {QStringLiteral("Vendor"), QStringLiteral("Address1"), QStringLiteral("Address2"),
                                          QStringLiteral("@VendorCityLine"), QStringLiteral("Country"),
                                          QStringLiteral("@VendorContact")}));
    l.formulas.push_back(formulas::cityLine(QStringLiteral("ShipCityLine"), QStringLiteral("ShipToCity"),
                                            QStringLiteral("ShipToState"), QStringLiteral("ShipToZip")));
    // The ship-to lines come from the caller because the two tables name the first line
    // differently: ShipTo on the purchase order, ShipToLocation on the receipt.
    l.formulas.push_back(formulas::lines(QStringLiteral("ShipBlock"), shipToLines));
}

// The page header: title, the captioned header fields, vendor and ship-to blocks (which grow with their
// lines), then the column headings in a section of their own so that they always follow the blocks.
void addHeader(Layout& l, const QString& title, std::vector<Object> captioned, const std::vector<Column>& columns)
{
    // captioned is taken by value and moved from, so the callers' std::move leaves their vector
    // valid but unspecified. The title and address objects are appended after the caption pairs.
    std::vector<Object> o = std::move(captioned);
    o.push_back(text(title, {0, 0, 300, 22}, kTitle).named(QStringLiteral("txtTitle")));
    o.push_back(text(QStringLiteral("Vendor"), {0, 92, 200, kRow}, styles::bold));
    o.push_back(formula(QStringLiteral("VendorBlock"), {0, 105, 250, kRow}).grow());
    o.push_back(text(QStringLiteral("Ship To"), {280, 92, 200, kRow}, styles::bold));
    o.push_back(formula(QStringLiteral("ShipBlock"), {280, 105, 260, kRow}).grow());
    l.sections.push_back(section(SectionKind::PageHeader, 124, std::move(o), QStringLiteral("PageHeader")));
    l.sections.push_back(parts::lineHeadings(columns));
}

} // namespace

// Every name here is given in crptPurchaseOrderReport: the first two as the last member of the
// price columns, the rest through .named() in the totals footer. A renamed object has to be
// renamed here as well. The static list is built on the first call, and the returned reference
// stays valid.
const QStringList& purchaseOrderMoneyObjects()
{
    static const QStringList names{QStringLiteral("fldPriceEach"), QStringLiteral("fldPriceExt"),
                                   QStringLiteral("fldSubtotal"),  QStringLiteral("fldFreight"),
                                   QStringLiteral("fldMisc"),      QStringLiteral("fldTotal")};
    return names;
}

// sumPriceExt is the receipt footer's sum of PriceExt; the other two are the receipt's price
// column names, spelled as on the purchase order.
const QStringList& receiptMoneyObjects()
{
    static const QStringList names{QStringLiteral("fldPriceEach"), QStringLiteral("fldPriceExt"),
                                   QStringLiteral("sumPriceExt")};
    return names;
}

// The purchase order: what is ordered from the vendor, where it is to be delivered, and what it costs.
Layout crptPurchaseOrderReport()
{
    Layout l;
    l.name = QStringLiteral("crptPurchaseOrderReport");
    l.table = QStringLiteral("PurchaseOrderReport_ttx");
    addAddressFormulas(l, {QStringLiteral("ShipTo"), QStringLiteral("ShipToAddress1"), QStringLiteral("ShipToAddress2"),
                           QStringLiteral("@ShipCityLine")});
    // The columns tile the 540-point width, each starting a few points after the previous one
    // ends. Wgt. Ext. runs from 492 for 48 points and ends at 540, where the footer rule ends.
    // Only the two price columns carry an object name.
    const std::vector<Column> columns{
        {QStringLiteral("#"), QStringLiteral("ItemNumber"), 0, 16},
        {QStringLiteral("Item"), QStringLiteral("ItemName"), 20, 92},
        {QStringLiteral("Description"), QStringLiteral("Description"), 116, 108},
        {QStringLiteral("Part No."), QStringLiteral("VendorPartNumber"), 228, 58},
        {QStringLiteral("Qty"), QStringLiteral("Quantity"), 288, 36, kNumber, Align::Right},
        {QStringLiteral("Received"), QStringLiteral("Received"), 328, 44, kNumber, Align::Right},
        {QStringLiteral("Price Each"), QStringLiteral("PriceEach"), 376, 56, kMoney, Align::Right, QStringLiteral("fldPriceEach")},
        {QStringLiteral("Price Ext."), QStringLiteral("PriceExt"), 434, 56, kMoney, Align::Right, QStringLiteral("fldPriceExt")},
        {QStringLiteral("Wgt. Ext."), QStringLiteral("WeightExt"), 492, 48, kNumber, Align::Right},
    };
    std::vector<Object> captioned;
    addCaptioned(captioned, 0, QStringLiteral("PO #"), QStringLiteral("PO"));
    addCaptioned(captioned, 12, QStringLiteral("PO Date"), QStringLiteral("PODate"), kDate);
    addCaptioned(captioned, 24, QStringLiteral("Ship Date"), QStringLiteral("ShipDate"), kDate);
    addCaptioned(captioned, 36, QStringLiteral("ETA"), QStringLiteral("ETA"));
    addCaptioned(captioned, 48, QStringLiteral("Track #"), QStringLiteral("TrackNumber"));
    addCaptioned(captioned, 60, QStringLiteral("Status"), QStringLiteral("Status"));
    addCaptioned(captioned, 72, QStringLiteral("Location"), QStringLiteral("ShipToLocation"));
    addHeader(l, QStringLiteral("PURCHASE ORDER"), std::move(captioned), columns);
    l.sections.push_back(parts::lineDetail(columns));

    // Subtotal, Freight and Miscellaneous stack in 12-point steps at y 20, 32 and 44, and Total is
    // set apart at 58. Labels end at 450 and figures run from 455 to 540. Memo grows downward on
    // the left while the totals keep their fixed y.
    std::vector<Object> totals{
        hline(0, 2, 540),
        text(QStringLiteral("Memo"), {0, 8, 60, kRow}, styles::bold),
        field(QStringLiteral("Memo"), {0, 20, 280, kRow}).grow(),
        text(QStringLiteral("Total Weight"), {330, 8, 120, kRow}, kCaption),
        field(QStringLiteral("TotalWeight"), {455, 8, 85, kRow}, kNumber, styles::right),
        text(QStringLiteral("Subtotal"), {330, 20, 120, kRow}, kCaption).named(QStringLiteral("capSubtotal")),
        field(QStringLiteral("Subtotal"), {455, 20, 85, kRow}, kMoney, styles::right).named(QStringLiteral("fldSubtotal")),
        text(QStringLiteral("Freight"), {330, 32, 120, kRow}, kCaption).named(QStringLiteral("capFreight")),
        field(QStringLiteral("Freight"), {455, 32, 85, kRow}, kMoney, styles::right).named(QStringLiteral("fldFreight")),
        text(QStringLiteral("Miscellaneous"), {330, 44, 120, kRow}, kCaption).named(QStringLiteral("capMisc")),
        field(QStringLiteral("Misc"), {455, 44, 85, kRow}, kMoney, styles::right).named(QStringLiteral("fldMisc")),
        text(QStringLiteral("Total"), {330, 58, 120, kRow}, kCaption).named(QStringLiteral("capTotal")),
        field(QStringLiteral("Total"), {455, 58, 85, kRow}, kMoney, styles::boldRight).named(QStringLiteral("fldTotal")),
    };
    l.sections.push_back(section(SectionKind::ReportFooter, 76, std::move(totals), QStringLiteral("ReportFooter")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// The receipt: what one delivery brought in on a purchase order, line by line, with its totals.
Layout crptPurchaseOrderReceiptReport()
{
    Layout l;
    l.name = QStringLiteral("crptPurchaseOrderReceiptReport");
    l.table = QStringLiteral("PurchaseOrderReceiptReport_ttx");
    addAddressFormulas(l, {QStringLiteral("ShipToLocation"), QStringLiteral("ShipToAddress1"),
                           QStringLiteral("ShipToAddress2"), QStringLiteral("@ShipCityLine")});
    // These columns also tile 0 to 540 (Wgt. Ext. from 484 for 56). Unlike the order there is no
    // ordered quantity, only Received, and a per-unit weight column is added.
    const std::vector<Column> columns{
        {QStringLiteral("#"), QStringLiteral("ItemNumber"), 0, 16},
        {QStringLiteral("Item"), QStringLiteral("ItemName"), 20, 85},
        {QStringLiteral("Description"), QStringLiteral("Description"), 109, 95},
        {QStringLiteral("Part No."), QStringLiteral("VendorPartNumber"), 208, 55},
        {QStringLiteral("Received"), QStringLiteral("Received"), 265, 45, kNumber, Align::Right},
        {QStringLiteral("Price Each"), QStringLiteral("PriceEach"), 314, 50, kMoney, Align::Right, QStringLiteral("fldPriceEach")},
        {QStringLiteral("Price Ext."), QStringLiteral("PriceExt"), 368, 56, kMoney, Align::Right, QStringLiteral("fldPriceExt")},
        {QStringLiteral("Wgt. Each"), QStringLiteral("WeightEach"), 428, 50, kNumber, Align::Right},
        {QStringLiteral("Wgt. Ext."), QStringLiteral("WeightExt"), 484, 56, kNumber, Align::Right},
    };
    std::vector<Object> captioned;
    addCaptioned(captioned, 0, QStringLiteral("PO #"), QStringLiteral("PO"));
    addCaptioned(captioned, 12, QStringLiteral("Receipt Date"), QStringLiteral("ReceiptDate"), kDate);
    // The printed receipt number is the rows' PODateCount column.
    addCaptioned(captioned, 24, QStringLiteral("Receipt #"), QStringLiteral("PODateCount"));
    addCaptioned(captioned, 36, QStringLiteral("PO Date"), QStringLiteral("PODate"), kDate);
    addCaptioned(captioned, 48, QStringLiteral("Ship Date"), QStringLiteral("ShipDate"), kDate);
    addCaptioned(captioned, 60, QStringLiteral("ETA"), QStringLiteral("ETA"));
    addCaptioned(captioned, 72, QStringLiteral("Status"), QStringLiteral("Status"));
    addHeader(l, QStringLiteral("RECEIPT"), std::move(captioned), columns);
    l.sections.push_back(parts::lineDetail(columns));

    // Each sum sits at the x and width of the column it totals, so the totals line up under their
    // figures: Received 265/45, PriceExt 368/56, WeightExt 484/56. Price Each gets no sum, and
    // Memo starts at y 24, below the totals row.
    std::vector<Object> totals{
        hline(0, 2, 540),
        text(QStringLiteral("Totals"), {208, 6, 55, kRow}, styles::bold),
        sum(QStringLiteral("Received"), {265, 6, 45, kRow}, kNumber, styles::boldRight),
        sum(QStringLiteral("PriceExt"), {368, 6, 56, kRow}, kMoney, styles::boldRight).named(QStringLiteral("sumPriceExt")),
        sum(QStringLiteral("WeightExt"), {484, 6, 56, kRow}, kNumber, styles::boldRight),
        text(QStringLiteral("Memo"), {0, 24, 60, kRow}, styles::bold),
        field(QStringLiteral("Memo"), {0, 36, 320, kRow}).grow(),
    };
    l.sections.push_back(section(SectionKind::ReportFooter, 52, std::move(totals), QStringLiteral("ReportFooter")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace layouts
