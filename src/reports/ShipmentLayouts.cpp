/*
 * Builds the three shipment layouts as Layout values: named formulas computed from each row's
 * columns, then page header, column headings, line detail, report footer and page footer sections.
 * The anonymous-namespace helpers lay out the shared parts: an empty company block, captioned
 * values starting at x 430, address blocks made from city-line formulas, and the roll columns with
 * their yard and weight totals. Several objects carry a name and no data source, such as
 * txtFooter, txtPayments and txtSkids; the procedures in ShipmentDocuments set their texts.
 * Formulas and columns read other formulas through an @ prefix, so each name they read must be
 * pushed onto the same layout.
 */
#include "ShipmentLayouts.h"

#include "LayoutParts.h"
#include "Helpers.h"
#include "Money.h"
#include "Report.h"

namespace layouts {

using namespace report;

namespace {

using namespace parts::units;

const QString kNumber; // quantities as they stand
constexpr Style kTitle{16, true, false, Align::Right};
constexpr Style kCompanyName{12, true};
constexpr Style kCaption{8.5, true, false, Align::Right};

using Column = parts::LineColumn;

// The captioned values stand from x 430.
constexpr double kCaptionedValue = 430;

// The company block at the top left: the documents print on the company's stationery, whose letterhead
// stands there, so the procedures leave its texts empty.
void addCompanyBlock(std::vector<Object>& o)
{
    // The first name goes on the bold row at y 0 and the others on rows at 6 + 12 × i, which gives
    // y 18, 30 and 42.
    static const QStringList names{QStringLiteral("txtCompanyName"), QStringLiteral("txtCompanyAddress"),
                                   QStringLiteral("txtCompanyCityStateZip"), QStringLiteral("txtCompanyPhoneWebsite")};
    o.push_back(text({}, {0, 0, 300, 16}, kCompanyName).named(names[0]));
    for (int i = 1; i < names.size(); ++i)
        o.push_back(text({}, {0, 6 + 12.0 * i, 300, kRow}).named(names[i]));
}

void addCaptioned(std::vector<Object>& o, double y, const QString& caption, const QString& source,
                  const QString& format = {})
{
    // Every captioned value in these layouts starts at the same x, so the values line up under
    // each other.
    parts::addCaptioned(o, kCaptionedValue, y, caption, source, format);
}

// "Order #": the customer's order number, else the order's ID.
void addOrderNumber(Layout& l, std::vector<Object>& o, double y)
{
    // Each call pushes another OrderNumberText formula, and each layout here calls it once.
    l.formulas.push_back(parts::firstNotEmpty(QStringLiteral("OrderNumberText"), {QStringLiteral("OrderNumber"), QStringLiteral("OrderID")}));
    addCaptioned(o, y, QStringLiteral("Order #"), QStringLiteral("@OrderNumberText"));
}

// A caption with a text the procedure sets.
void addCaptionedText(std::vector<Object>& o, double y, const QString& caption, const QString& objectName)
{
    // The caption box runs from 330 to 425 and is right-aligned, leaving a 5-unit gap before the
    // value at 430. The value box runs to 540, the right edge that every row in these layouts
    // uses.
    o.push_back(text(caption, {330, y, 95, kRow}, kCaption));
    o.push_back(text({}, {kCaptionedValue, y, 540 - kCaptionedValue, kRow}).named(objectName));
}

void addAddressFormulas(Layout& l)
{
    // BillCityLine and ShipCityLine join city, state and zip into one line, which the address
    // blocks then read through their @ names.
    l.formulas.push_back(formulas::cityLine(QStringLiteral("BillCityLine"), QStringLiteral("BillToCity"),
                                            QStringLiteral("BillToState"), QStringLiteral("BillToZip")));
    // The contact and telephone of each party where the rows carry them.
    l.formulas.push_back(formulas::lines(QStringLiteral("BillBlock"),
                                         {QStringLiteral("BillTo"), QStringLiteral("BillToAddress1"),
                                          QStringLiteral("BillToAddress2"), QStringLiteral("@BillCityLine"),
                                          QStringLiteral("BillToContact"), QStringLiteral("BillToPhone")}));
    l.formulas.push_back(formulas::cityLine(QStringLiteral("ShipCityLine"), QStringLiteral("ShipToCity"),
                                            QStringLiteral("ShipToState"), QStringLiteral("ShipToZip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("ShipBlock"),
                                         {QStringLiteral("ShipTo"), QStringLiteral("ShipToAddress1"),
                                          QStringLiteral("ShipToAddress2"), QStringLiteral("@ShipCityLine"),
                                          QStringLiteral("ShipToContact"), QStringLiteral("ShipToPhone")}));
}

// Page header: company block and title, the captioned fields, two address blocks, then the column headings.
void addHeader(Layout& l, const QString& title, std::vector<Object> captioned, const QString& leftCaption,
               const QString& leftBlock, const QString& rightCaption, const QString& rightBlock,
               const std::vector<Column>& columns, double captionedHeight)
{
    // The captioned objects come first, and the company block, title and address blocks are
    // appended to the same vector, so all of them sit in one page-header section.
    std::vector<Object> o = std::move(captioned);
    addCompanyBlock(o);
    o.push_back(text(title, {330, 0, 210, 22}, kTitle).named(QStringLiteral("txtTitle")));
    // The address blocks start at y 70 at the least, or 8 below the captioned rows. The invoice
    // passes 182 (13 rows, 12 apart, from 26) and gets 190. The packing slip and bill of lading
    // pass 146 (10 rows) and get 154.
    const double y = std::max(70.0, captionedHeight + 8);
    o.push_back(text(leftCaption, {0, y, 200, kRow}, styles::bold));
    // Each block sits 13 below its caption and may grow. The section is y + 32 tall, which is 222
    // on the invoice.
    o.push_back(formula(leftBlock, {0, y + 13, 250, kRow}).grow());
    o.push_back(text(rightCaption, {280, y, 200, kRow}, styles::bold));
    o.push_back(formula(rightBlock, {280, y + 13, 260, kRow}).grow());
    l.sections.push_back(section(SectionKind::PageHeader, y + 32, std::move(o), QStringLiteral("PageHeader")));
    // Headings come from the same Column list as the detail section, so each heading and its
    // values share x and width.
    l.sections.push_back(parts::lineHeadings(columns));
}

// The footer text of the company settings, set by the procedure, above the page footer of the last page.
Object footerText(double y)
{
    // Spans the full width of 540 and grows with the footer text, so a multi-line footer is not
    // cut off.
    return text({}, {0, y, 540, kRow}, styles::plain).named(QStringLiteral("txtFooter")).grow();
}

} // namespace

Layout crptInvoiceReport2()
{
    Layout l;
    l.name = QStringLiteral("crptInvoiceReport2");
    l.table = QStringLiteral("InvoiceReport_ttx");
    // Adds the four address formulas the page header's Bill To and Ship To blocks read.
    addAddressFormulas(l);
    // What this invoice bills per line: the yards shipped on it at the line's price.
    l.formulas.push_back({QStringLiteral("LineAmount"), {}, [](const Scope& s) -> QVariant {
                              return Money::fromVariant(s.value(QStringLiteral("PriceEach")))
                                  .operator*(s.number(QStringLiteral("QtyShipped")))
                                  .rounded(2)
                                  .toDouble();
                          }});
    // The totals section reads DiscountCaption, DiscountAmount, TaxCaption and TaxAmount, and no
    // other formula in this layout defines those names.
    parts::addChargeFormulas(l, {QStringLiteral("Subtotal"), QStringLiteral("Discount"), QStringLiteral("Tax")});
    // The invoice's own memo, then what the order asked to be printed on its invoices.
    l.formulas.push_back(formulas::lines(QStringLiteral("MemoLines"), {QStringLiteral("MemoField"), QStringLiteral("InvoiceMemo")}));
    // Adjustments count as paid. With Total 500, payments 300 and adjustments 20, Paid shows 320
    // and Balance Due shows 180.
    l.formulas.push_back({QStringLiteral("AmountApplied"), {}, [](const Scope& s) -> QVariant {
                              return (Money::fromVariant(s.value(QStringLiteral("AmountPaid")))
                                      + Money::fromVariant(s.value(QStringLiteral("AmountAdj"))))
                                  .toDouble();
                          }});
    l.formulas.push_back({QStringLiteral("BalanceDue"), {}, [](const Scope& s) -> QVariant {
                              return (Money::fromVariant(s.value(QStringLiteral("Total")))
                                      - Money::fromVariant(s.value(QStringLiteral("AmountPaid")))
                                      - Money::fromVariant(s.value(QStringLiteral("AmountAdj"))))
                                  .toDouble();
                          }});
    // The columns run left to right from 0 to 540. To Date reads TS, the query's alias for
    // OrderItems.Shipped. Amount reads @LineAmount, so the LineAmount formula above must stay.
    const std::vector<Column> columns{
        {QStringLiteral("Item"), QStringLiteral("ItemName"), 0, 100},
        {QStringLiteral("Description"), QStringLiteral("Description"), 104, 150},
        {QStringLiteral("Ordered"), QStringLiteral("QtyOrdered"), 258, 52, kNumber, Align::Right},
        {QStringLiteral("Shipped"), QStringLiteral("QtyShipped"), 314, 52, kNumber, Align::Right},
        {QStringLiteral("To Date"), QStringLiteral("TS"), 370, 56, kNumber, Align::Right},
        {QStringLiteral("Price Each"), QStringLiteral("PriceEach"), 430, 50, kMoney, Align::Right},
        {QStringLiteral("Amount"), QStringLiteral("@LineAmount"), 484, 56, kMoney, Align::Right},
    };
    // The rows are 12 apart starting at y 26. Adding a row means shifting the ones below it and
    // raising the captionedHeight passed to addHeader.
    std::vector<Object> captioned;
    addCaptioned(captioned, 26, QStringLiteral("Invoice #"), QStringLiteral("ID"));
    addCaptioned(captioned, 38, QStringLiteral("Invoice Date"), QStringLiteral("InvoiceDate"), kDate);
    addCaptioned(captioned, 50, QStringLiteral("Due Date"), QStringLiteral("DueDate"), kDate);
    addCaptioned(captioned, 62, QStringLiteral("Terms"), QStringLiteral("TermName"));
    addCaptioned(captioned, 74, QStringLiteral("Customer"), QStringLiteral("Customer"));
    addOrderNumber(l, captioned, 86);
    addCaptioned(captioned, 98, QStringLiteral("Order Date"), QStringLiteral("OrderDate"), kDate);
    addCaptioned(captioned, 110, QStringLiteral("Ship Date"), QStringLiteral("ShipDate"), kDate);
    addCaptioned(captioned, 122, QStringLiteral("Ship Via"), QStringLiteral("ShipMethod"));
    addCaptioned(captioned, 134, QStringLiteral("Tracking #"), QStringLiteral("TrackNumber"));
    addCaptioned(captioned, 146, QStringLiteral("FOB"), QStringLiteral("FOB"));
    addCaptioned(captioned, 158, QStringLiteral("Freight Terms"), QStringLiteral("FreightTerms"));
    addCaptioned(captioned, 170, QStringLiteral("Sales Rep"), QStringLiteral("Name"));
    addHeader(l, QStringLiteral("INVOICE"), std::move(captioned), QStringLiteral("Bill To"), QStringLiteral("BillBlock"),
              QStringLiteral("Ship To"), QStringLiteral("ShipBlock"), columns, 182);
    // The detail section prints one band per query row with the same columns as the headings.
    l.sections.push_back(parts::lineDetail(columns));

    // The charges stand on the right from x 330, and the memo and payments on the left.
    // txtPayments receives invoicePaymentLines from the invoice procedure and grows with the
    // number of payments.
    std::vector<Object> totals{
        hline(0, 2, 540),
        text(QStringLiteral("Memo"), {0, 8, 60, kRow}, styles::bold),
        formula(QStringLiteral("MemoLines"), {0, 20, 280, kRow}).grow(),
        text(QStringLiteral("Payments"), {0, 50, 100, kRow}, styles::bold),
        text({}, {0, 62, 280, kRow}).named(QStringLiteral("txtPayments")).grow(),
        text(QStringLiteral("Subtotal"), {330, 8, 120, kRow}, kCaption),
        field(QStringLiteral("Subtotal"), {455, 8, 85, kRow}, kMoney, styles::right),
        formula(QStringLiteral("DiscountCaption"), {330, 20, 120, kRow}, {}, kCaption),
        formula(QStringLiteral("DiscountAmount"), {455, 20, 85, kRow}, {}, styles::right),
        text(QStringLiteral("Freight"), {330, 32, 120, kRow}, kCaption),
        field(QStringLiteral("Freight"), {455, 32, 85, kRow}, kMoney, styles::right),
        text(QStringLiteral("Miscellaneous"), {330, 44, 120, kRow}, kCaption),
        field(QStringLiteral("Miscellaneous"), {455, 44, 85, kRow}, kMoney, styles::right),
        formula(QStringLiteral("TaxCaption"), {330, 56, 120, kRow}, {}, kCaption),
        formula(QStringLiteral("TaxAmount"), {455, 56, 85, kRow}, kMoney, styles::right),
        text(QStringLiteral("Total"), {330, 70, 120, kRow}, kCaption),
        field(QStringLiteral("Total"), {455, 70, 85, kRow}, kMoney, styles::boldRight),
        text(QStringLiteral("Paid"), {330, 82, 120, kRow}, kCaption),
        formula(QStringLiteral("AmountApplied"), {455, 82, 85, kRow}, kMoney, styles::right),
        text(QStringLiteral("Balance Due"), {330, 96, 120, kRow}, kCaption),
        formula(QStringLiteral("BalanceDue"), {455, 96, 85, kRow}, kMoney, styles::boldRight),
        footerText(118),
    };
    // As a report footer, the totals print once after the last line. Its height of 134 ends 16
    // below the footer text at 118.
    l.sections.push_back(section(SectionKind::ReportFooter, 134, std::move(totals), QStringLiteral("ReportFooter")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

namespace {

// Shared by the packing slip and the bill of lading, spanning 0 to 540. Yards reads @DetailYards,
// so each layout that uses these columns also pushes detailYards().
std::vector<Column> rollColumns()
{
    return {
        {QStringLiteral("#"), QStringLiteral("ItemNumber"), 0, 16},
        {QStringLiteral("Item"), QStringLiteral("ItemName"), 20, 100},
        {QStringLiteral("Description"), QStringLiteral("Description"), 124, 150},
        {QStringLiteral("Ordered"), QStringLiteral("QtyOrdered"), 278, 50, kNumber, Align::Right},
        {QStringLiteral("Rolls"), QStringLiteral("Rolls"), 332, 36, kNumber, Align::Right},
        {QStringLiteral("Yards/Roll"), QStringLiteral("YardsPerRoll"), 372, 50, kNumber, Align::Right},
        {QStringLiteral("Yards"), QStringLiteral("@DetailYards"), 426, 50, kNumber, Align::Right},
        {QStringLiteral("Roll #"), QStringLiteral("RollNumber"), 482, 58},
    };
}

// The yards of one detail row: its rolls x yards per roll; a line shipped without roll detail shows its
// yards shipped.
FormulaDef detailYards()
{
    // Rolls is null or invalid when the row has no ShipmentItemsDetail match. For example, 3 rolls
    // of 50 give 150, and a line shipped as 120 without detail gives 120.
    return {QStringLiteral("DetailYards"), {}, [](const Scope& s) -> QVariant {
                if (s.value(QStringLiteral("Rolls")).isNull() || !s.value(QStringLiteral("Rolls")).isValid())
                    return s.number(QStringLiteral("QtyShipped"));
                return s.number(QStringLiteral("Rolls")) * s.number(QStringLiteral("YardsPerRoll"));
            }};
}

// The yards of every detail row added up (formula TotalYards), and their weight at each line's weight a
// yard (formula TotalWeight).
void addShippedTotals(Layout& l)
{
    // The compute function is copied into both totals, so they follow the same rule as the Yards
    // column. For example, rows of 150 and 80 yards with WeightEach 0.5 give TotalYards 230 and
    // TotalWeight 115.
    const auto yards = detailYards().compute;
    l.formulas.push_back({QStringLiteral("TotalYards"), {}, [yards](const Scope& s) -> QVariant { return s.sumOf(yards); }});
    l.formulas.push_back({QStringLiteral("TotalWeight"), {}, [yards](const Scope& s) -> QVariant {
                              return s.sumOf([yards](const Scope& row) -> QVariant {
                                  return yards(row).toDouble() * row.number(QStringLiteral("WeightEach"));
                              });
                          }});
}

// Under the rolls: the rolls and the yards added up, then what the document adds.
std::vector<Object> shippedTotals(std::initializer_list<Object> more)
{
    // The Rolls sum and TotalYards sit at the x and width of the Rolls and Yards columns in
    // rollColumns, so moving those columns means moving these too.
    std::vector<Object> o{
        hline(0, 2, 540),
        text(QStringLiteral("Totals"), {278, 6, 50, kRow}, styles::bold),
        sum(QStringLiteral("Rolls"), {332, 6, 36, kRow}, kNumber, styles::boldRight),
        formula(QStringLiteral("TotalYards"), {426, 6, 50, kRow}, kNumber, styles::boldRight),
    };
    // The document's own objects go after the shared ones, from y 22 down, below the totals row.
    o.insert(o.end(), more);
    return o;
}

} // namespace

// Shows no prices: it uses the roll columns, and its rows come from the packing slip query, one
// per roll detail row.
Layout crptPackingSlipReport2()
{
    Layout l;
    l.name = QStringLiteral("crptPackingSlipReport2");
    l.table = QStringLiteral("PackingSlipReport_ttx");
    addAddressFormulas(l);
    // DetailYards feeds the Yards column. addShippedTotals keeps its own copy of the same compute
    // function for the totals.
    l.formulas.push_back(detailYards());
    addShippedTotals(l);
    const std::vector<Column> columns = rollColumns();
    std::vector<Object> captioned;
    addCaptioned(captioned, 26, QStringLiteral("Shipment #"), QStringLiteral("ID"));
    addCaptioned(captioned, 38, QStringLiteral("Ship Date"), QStringLiteral("ShipDate"), kDate);
    addOrderNumber(l, captioned, 50);
    addCaptioned(captioned, 62, QStringLiteral("Order Date"), QStringLiteral("OrderDate"), kDate);
    // Reads InvoiceID from the query's left join with Invoice, which is null when the shipment has
    // no invoice.
    addCaptioned(captioned, 74, QStringLiteral("Invoice #"), QStringLiteral("InvoiceID"));
    addCaptioned(captioned, 86, QStringLiteral("Ship Via"), QStringLiteral("ShipMethod"));
    addCaptioned(captioned, 98, QStringLiteral("Tracking #"), QStringLiteral("TrackNumber"));
    addCaptioned(captioned, 110, QStringLiteral("Ship From"), QStringLiteral("Location"));
    addCaptioned(captioned, 122, QStringLiteral("FOB"), QStringLiteral("FOB"));
    addCaptioned(captioned, 134, QStringLiteral("Sales Rep"), QStringLiteral("Name"));
    addHeader(l, QStringLiteral("PACKING SLIP"), std::move(captioned), QStringLiteral("Bill To"), QStringLiteral("BillBlock"),
              QStringLiteral("Ship To"), QStringLiteral("ShipBlock"), columns, 146);
    l.sections.push_back(parts::lineDetail(columns));
    // The memo and footer text sit under the totals row. The section is 70 tall, ending 16 below
    // the footer text at 54.
    std::vector<Object> totals = shippedTotals({
        text(QStringLiteral("Memo"), {0, 22, 60, kRow}, styles::bold),
        field(QStringLiteral("Memo"), {0, 34, 320, kRow}).grow(),
        footerText(54),
    });
    l.sections.push_back(section(SectionKind::ReportFooter, 70, std::move(totals), QStringLiteral("ReportFooter")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// Covers one or several shipments, so its header shows texts the procedure sets (shipments,
// orders, invoices, skids) where the other layouts show single fields. Its left address block is
// the ship-from location instead of the bill-to party.
Layout crptBOLReport()
{
    Layout l;
    l.name = QStringLiteral("crptBOLReport");
    l.table = QStringLiteral("BOLReport_ttx");
    addAddressFormulas(l);
    // The Ship From block uses the Location row joined by name: its name, first address line and
    // city line.
    l.formulas.push_back(formulas::cityLine(QStringLiteral("FromCityLine"), QStringLiteral("LocCity"),
                                            QStringLiteral("LocState"), QStringLiteral("LocZip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("FromBlock"),
                                         {QStringLiteral("Location"), QStringLiteral("LocA1"), QStringLiteral("@FromCityLine")}));
    // The freight bill-to party's phone and fax, each with its label, form the last entry of
    // ThirdPartyBlock through @ThirdPhones.
    l.formulas.push_back(parts::labelledLines(QStringLiteral("ThirdPhones"),
                                              {{QStringLiteral("Phone"), QStringLiteral("TPPhone")},
                                               {QStringLiteral("Fax"), QStringLiteral("TPFax")}},
                                              QStringLiteral("    ")));
    l.formulas.push_back(formulas::cityLine(QStringLiteral("ThirdCityLine"), QStringLiteral("TPBillToCity"),
                                            QStringLiteral("TPBillToState"), QStringLiteral("TPBillToZip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("ThirdPartyBlock"),
                                         {QStringLiteral("TPBillTo"), QStringLiteral("TPBillToA1"), QStringLiteral("TPBillToA2"),
                                          QStringLiteral("@ThirdCityLine"), QStringLiteral("TPContact"),
                                          QStringLiteral("@ThirdPhones")}));
    // The seventh formula: the skids' weight, set by the procedure.
    l.formulas.insert(l.formulas.begin() + 6, {QStringLiteral("SkidWeight"), QStringLiteral("0")});
    // SkidWeight is inserted at index 6, after the six formulas pushed before it (four address
    // formulas, FromCityLine and FromBlock). It therefore stays seventh whatever is pushed after
    // it, where the procedure's setFormulaText(7, …) fills it. Its text starts as "0".
    l.formulas.push_back(detailYards());
    addShippedTotals(l);
    const std::vector<Column> columns = rollColumns();
    std::vector<Object> captioned;
    // Rows added with addCaptionedText are empty named texts that the bill of lading procedure
    // sets. Rows added with addCaptioned read fields or formulas.
    addCaptionedText(captioned, 26, QStringLiteral("Shipments"), QStringLiteral("txtShipments"));
    addCaptionedText(captioned, 38, QStringLiteral("Orders"), QStringLiteral("txtOrderNumbers"));
    addCaptionedText(captioned, 50, QStringLiteral("Invoices"), QStringLiteral("txtInvoiceNumbers"));
    addCaptioned(captioned, 62, QStringLiteral("Ship Date"), QStringLiteral("ShipDate"), kDate);
    addCaptioned(captioned, 74, QStringLiteral("Carrier"), QStringLiteral("ShipMethod"));
    addCaptioned(captioned, 86, QStringLiteral("Tracking #"), QStringLiteral("TrackNumber"));
    addCaptioned(captioned, 98, QStringLiteral("Freight Terms"), QStringLiteral("FreightTerms"));
    addCaptionedText(captioned, 110, QStringLiteral("Skids"), QStringLiteral("txtSkids"));
    addCaptioned(captioned, 122, QStringLiteral("Skid Weight"), QStringLiteral("@SkidWeight"));
    // Goods Weight is TotalWeight with two decimals, so 115 shows as 115.00. Skid Weight shows the
    // text the procedure put into SkidWeight.
    addCaptioned(captioned, 134, QStringLiteral("Goods Weight"), QStringLiteral("@TotalWeight"), QStringLiteral("#,##0.00"));
    addHeader(l, QStringLiteral("BILL OF LADING"), std::move(captioned), QStringLiteral("Ship From"), QStringLiteral("FromBlock"),
              QStringLiteral("Ship To"), QStringLiteral("ShipBlock"), columns, 146);
    l.sections.push_back(parts::lineDetail(columns));
    // Shows the freight bill-to block on the left and the memo on the right, both under the shared
    // totals row, and both may grow.
    std::vector<Object> totals = shippedTotals({
        text(QStringLiteral("Freight Bill To"), {0, 22, 200, kRow}, styles::bold),
        formula(QStringLiteral("ThirdPartyBlock"), {0, 34, 260, kRow}).grow(),
        text(QStringLiteral("Memo"), {280, 22, 60, kRow}, styles::bold),
        field(QStringLiteral("Memo"), {280, 34, 260, kRow}).grow(),
    });
    l.sections.push_back(section(SectionKind::ReportFooter, 56, std::move(totals), QStringLiteral("ReportFooter")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace layouts
