/*
 * Describes each sales report as a Spec made of header texts, grouping levels and columns, adds
 * the layout formulas that its "@Name" sources, totals and captions refer to, and passes both to
 * build. Helpers in the anonymous namespaces build the shared header sets, column sets and caption
 * formulas, so several reports reuse them. Every "@Name" a spec uses must have a matching
 * FormulaDef in the same build call. For example, invoiceColumns sources "@OrderNumberText", so
 * its callers pass orderNumberText(). costObjects returns, for each layout, the object names of
 * its cost figures; these must match the names set through cost(), headingName and the "Heading"
 * and "Total" suffixes that build adds.
 */
#include "SalesLayouts.h"

#include "Db.h"
#include "Helpers.h"
#include "Report.h"
#include "SalesLayoutBuilder.h"

namespace layouts {

using namespace report;
using namespace report::sales;

namespace {

// Whole yards, used by the monthly quantity and year-total columns.
const QString kWholeYards = QStringLiteral("#,##0");

std::vector<HeaderText> period()
{
    // Two 70-wide texts. With build's 60-wide label slots the row is 260 wide.
    return {{QStringLiteral("From:"), QStringLiteral("txtStartDate"), 70}, {QStringLiteral("To:"), QStringLiteral("txtEndDate"), 70}};
}

std::vector<HeaderText> periodAndLocation()
{
    auto h = period();
    // Location goes after the period; at 130 wide it makes the row 450 wide.
    h.push_back({QStringLiteral("Location:"), QStringLiteral("txtLocation"), 130});
    return h;
}

// The invoice columns of the sales-by-customer family: number, date, order, shipment and the amounts.
std::vector<Col> invoiceColumns(bool withLocation)
{
    // Invoice and Date have no total. Each money column below keeps the default "=", so the totals
    // line sums Subtotal through Paid, and its label ends just before Subtotal.
    std::vector<Col> c{
        numberCol(QStringLiteral("Invoice"), QStringLiteral("ID"), 42),
        dateCol(QStringLiteral("Date"), QStringLiteral("InvoiceDate")),
    };
    // A Location column goes before Order #, which moves every later column, and the totals line,
    // 84 to the right.
    if (withLocation)
        c.push_back(textCol(QStringLiteral("Location"), QStringLiteral("Location"), 80));
    // Needs orderNumberText() in the layout's formulas.
    c.push_back(textCol(QStringLiteral("Order #"), QStringLiteral("@OrderNumberText"), 62));
    c.push_back(numberCol(QStringLiteral("Shipment"), QStringLiteral("Shipment"), 45));
    c.push_back(money(QStringLiteral("Subtotal"), QStringLiteral("Subtotal"), 64));
    c.push_back(money(QStringLiteral("Freight"), QStringLiteral("Freight"), 56));
    c.push_back(money(QStringLiteral("Misc"), QStringLiteral("Miscellaneous"), 54));
    c.push_back(money(QStringLiteral("Total"), QStringLiteral("Total"), 66));
    c.push_back(money(QStringLiteral("Cost"), QStringLiteral("TotalCost"), 62));
    c.push_back(money(QStringLiteral("Paid"), QStringLiteral("Paid"), 62));
    return c;
}

// The order number where the rows carry one (the state and location reports do not).
FormulaDef orderNumberText()
{
    return {QStringLiteral("OrderNumberText"), {}, [](const Scope& s) -> QVariant {
                const QString n = s.text(QStringLiteral("OrderNumber"));
                // Falls back to the Order column when the row's OrderNumber text is empty.
                return n.isEmpty() ? s.text(QStringLiteral("Order")) : n;
            }};
}

FormulaDef customerName(const QString& column = QStringLiteral("Customer"))
{
    // Defaults to the Customer column. The order summaries build their own CustomerName formula
    // over Name instead.
    return textOr(QStringLiteral("CustomerName"), column, QStringLiteral("(no customer)"));
}

FormulaDef repName(const QString& column)
{
    return textOr(QStringLiteral("RepName"), column, QStringLiteral("(no sales rep)"));
}

// "Invoice 12   1/5/2024   Order SO-1   Shipment 7   Total 1,234.00   Paid 100.00" over the lines of an invoice.
FormulaDef invoiceCaption()
{
    return {QStringLiteral("InvoiceCaption"), {}, [](const Scope& s) -> QVariant {
                // The order number falls back to Order, as in orderNumberText. The date goes
                // through db::toDate and ShortDate, and both amounts through FormatNumber with
                // kMoney.
                const QString order = s.text(QStringLiteral("OrderNumber"));
                return QStringLiteral("Invoice %1     %2     Order %3     Shipment %4     Total %5     Paid %6")
                    .arg(s.text(QStringLiteral("ID")), ShortDate(db::toDate(s.value(QStringLiteral("InvoiceDate")))),
                         order.isEmpty() ? s.text(QStringLiteral("Order")) : order, s.text(QStringLiteral("Shipment")),
                         FormatNumber(s.number(QStringLiteral("Total")), kMoney),
                         FormatNumber(s.number(QStringLiteral("Paid")), kMoney));
            }};
}

// The shipped lines of an invoice: line, item, description, yards, price and cost with their extensions.
std::vector<Col> invoiceLineColumns()
{
    // Price and Cost Each pass {} as their total, so per-unit prices are not summed. Yards, Sales
    // and Cost are totalled.
    return {
        numberCol(QStringLiteral("Line"), QStringLiteral("ItemNumber"), 28),
        textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 150),
        textCol(QStringLiteral("Description"), QStringLiteral("Description"), 170),
        yards(QStringLiteral("Yards"), QStringLiteral("Qty"), 60),
        money(QStringLiteral("Price"), QStringLiteral("PriceEach"), 56, {}),
        money(QStringLiteral("Sales"), QStringLiteral("PriceExt"), 66),
        money(QStringLiteral("Cost Each"), QStringLiteral("CostEach"), 56, {}),
        money(QStringLiteral("Cost"), QStringLiteral("CostExt"), 66),
    };
}

// Shipped yards at the line's price and cost: each row's figures and the group totals.
void addShippedMoney(std::vector<FormulaDef>& f)
{
    // The names here must match the "@" sources and totals in shippedMoneyColumns. Each layout
    // that uses those columns calls this function.
    f.push_back(product(QStringLiteral("ShippedPrice"), QStringLiteral("QtyShipped"), QStringLiteral("PriceEach")));
    f.push_back(product(QStringLiteral("ShippedCost"), QStringLiteral("QtyShipped"), QStringLiteral("CostEach")));
    f.push_back(productSum(QStringLiteral("ShippedPriceTotal"), QStringLiteral("QtyShipped"), QStringLiteral("PriceEach")));
    f.push_back(productSum(QStringLiteral("ShippedCostTotal"), QStringLiteral("QtyShipped"), QStringLiteral("CostEach")));
}

// The shipped line's money columns: yards, price, sales, and the cost figures named for hiding.
std::vector<Col> shippedMoneyColumns()
{
    // Sales and Cost are computed per row as QtyShipped × price or cost, and their totals come
    // from productSum rather than from summing a column.
    return {
        yards(QStringLiteral("Yards"), QStringLiteral("QtyShipped"), 56),
        money(QStringLiteral("Price"), QStringLiteral("PriceEach"), 50, {}),
        money(QStringLiteral("Sales"), QStringLiteral("@ShippedPrice"), 64, QStringLiteral("@ShippedPriceTotal")),
        cost(money(QStringLiteral("Cost Each"), QStringLiteral("CostEach"), 50, {}), QStringLiteral("CostEach")),
        cost(money(QStringLiteral("Cost"), QStringLiteral("@ShippedCost"), 64, QStringLiteral("@ShippedCostTotal")),
             QStringLiteral("ShippedCost")),
    };
}

FormulaDef itemCaption()
{
    return {QStringLiteral("ItemCaption"), {}, [](const Scope& s) -> QVariant {
                const QString d = s.text(QStringLiteral("Description"));
                // "ItemName  -  Description", or the item name alone when the description is
                // empty.
                return s.text(QStringLiteral("ItemName")) + (d.isEmpty() ? QString() : QStringLiteral("  -  ") + d);
            }};
}

// The order caption of the order summaries: number, date, customer, status.
FormulaDef orderCaption()
{
    return {QStringLiteral("OrderCaption"), {}, [](const Scope& s) -> QVariant {
                // An empty Name becomes "(no customer record)", and the total is formatted with
                // kMoney.
                return QStringLiteral("Order %1 (%2)     %3     %4     %5     Total %6")
                    .arg(s.text(QStringLiteral("OrderNumber")), s.text(QStringLiteral("ID")),
                         ShortDate(db::toDate(s.value(QStringLiteral("OrderDate")))),
                         s.text(QStringLiteral("Name")).isEmpty() ? QStringLiteral("(no customer record)")
                                                                  : s.text(QStringLiteral("Name")),
                         s.text(QStringLiteral("Status")), FormatNumber(s.number(QStringLiteral("Total")), kMoney));
            }};
}

std::vector<Col> orderLineColumns()
{
    // Ordered, Shipped and Extension are totalled; Price is not.
    return {
        numberCol(QStringLiteral("Line"), QStringLiteral("ItemNumber"), 28),
        textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 140),
        textCol(QStringLiteral("Description"), QStringLiteral("Description"), 160),
        textCol(QStringLiteral("Category"), QStringLiteral("Category"), 80),
        yards(QStringLiteral("Ordered"), QStringLiteral("Quantity"), 56),
        yards(QStringLiteral("Shipped"), QStringLiteral("Shipped"), 56),
        money(QStringLiteral("Price"), QStringLiteral("PriceEach"), 54, {}),
        money(QStringLiteral("Extension"), QStringLiteral("PriceExt"), 66),
    };
}

} // namespace

// ------------------------------------------------------------------------------------ sales by customer

Layout crptSalesByCustomer()
{
    Spec s{QStringLiteral("crptSalesByCustomer"), QStringLiteral("Sales By Customer")};
    s.header = periodAndLocation();
    // One level, grouped on Customer and captioned by the CustomerName formula. The footer label
    // reads "Total " and then the caption.
    s.groups = {{QStringLiteral("Customer"), QStringLiteral("@CustomerName")}};
    s.columns = invoiceColumns(false);
    s.countLabel = QStringLiteral("Invoices:");
    // orderNumberText backs "@OrderNumberText" in invoiceColumns, and customerName backs the group
    // caption.
    return build(s, {orderNumberText(), customerName()});
}

Layout crptSalesByCustomerDetail()
{
    Spec s{QStringLiteral("crptSalesByCustomerDetail"), QStringLiteral("Sales By Customer - Line Item Detail")};
    s.header = periodAndLocation();
    // The inner level changes on ID and is captioned by the full invoice line. Its footer reads
    // "Total Invoice " followed by the ID, for example "Total Invoice 12".
    s.groups = {{QStringLiteral("Customer"), QStringLiteral("@CustomerName")},
                {QStringLiteral("ID"), QStringLiteral("@InvoiceCaption"), true, true, {}, {}, QStringLiteral("Total Invoice "),
                 QStringLiteral("ID")}};
    s.columns = invoiceLineColumns();
    // orderNumberText is not needed here: the line columns do not use it, and invoiceCaption picks
    // the order number itself.
    return build(s, {customerName(), invoiceCaption()});
}

Layout crptSalesByCustomerState()
{
    Spec s{QStringLiteral("crptSalesByCustomerState"), QStringLiteral("Sales By Customer & State")};
    s.header = periodAndLocation();
    // State outside Customer, so the customer totals repeat within each state. StateName shows
    // "(no state)" for an empty State.
    s.groups = {{QStringLiteral("State"), QStringLiteral("@StateName")}, {QStringLiteral("Customer"), QStringLiteral("@CustomerName")}};
    s.columns = invoiceColumns(false);
    s.countLabel = QStringLiteral("Invoices:");
    return build(s, {orderNumberText(), customerName(), textOr(QStringLiteral("StateName"), QStringLiteral("State"), QStringLiteral("(no state)"))});
}

// Detailed: each customer (Section2), its invoices (Section4) and the customer's totals (Section1).
// Summary: one line per customer and location (Section5).
Layout crptSalesByCustomerLocation()
{
    Spec s{QStringLiteral("crptSalesByCustomerLocation"), QStringLiteral("Sales By Customer Location")};
    s.header = period();
    // The section names are the ones a procedure uses. The Location level has no header, and its
    // empty totalPrefix means the Section5 footer shows only the LocationLine caption, giving one
    // summary line per customer and location.
    s.groups = {{QStringLiteral("Customer"), QStringLiteral("@CustomerName"), true, true, QStringLiteral("Section2"),
                 QStringLiteral("Section1")},
                {QStringLiteral("Location"), QStringLiteral("@LocationLine"), false, true, {}, QStringLiteral("Section5"), {}}};
    s.columns = invoiceColumns(true);
    // The detail section is named Section4, so the invoice rows can be hidden by name for the
    // summary.
    s.detailName = QStringLiteral("Section4");
    s.countLabel = QStringLiteral("Invoices:");
    return build(s, {orderNumberText(), customerName(),
                     {QStringLiteral("LocationLine"), {}, [](const Scope& sc) -> QVariant {
                          // Uses the raw Customer column, not CustomerName: an empty customer with
                          // location "Main" gives "  -  Main", and an empty location gives
                          // "<customer>  -  (no location)".
                          const QString loc = sc.text(QStringLiteral("Location"));
                          return sc.text(QStringLiteral("Customer")) + QStringLiteral("  -  ") +
                                 (loc.isEmpty() ? QStringLiteral("(no location)") : loc);
                      }}});
}

Layout crptSalesReturnDetail()
{
    Spec s{QStringLiteral("crptSalesReturnDetail"), QStringLiteral("Sales Return Report")};
    s.header = period();
    // A third header text, 220 wide, which a procedure fills through txtCustomerVendor.
    s.header.push_back({QStringLiteral("Showing:"), QStringLiteral("txtCustomerVendor"), 220});
    s.groups = {{QStringLiteral("Customer"), QStringLiteral("@CustomerName")},
                {QStringLiteral("ID"), QStringLiteral("@InvoiceCaption"), true, true, {}, {}, QStringLiteral("Total Invoice "),
                 QStringLiteral("ID")}};
    // The same groups and columns as crptSalesByCustomerDetail, under its own name, title and
    // header.
    s.columns = invoiceLineColumns();
    return build(s, {customerName(), invoiceCaption()});
}

// Summary: one line per customer (Section1); details: one line per type, state, sale type and item (Section10).
Layout crptPrevYearSalesComparisonReport()
{
    Spec s{QStringLiteral("crptPrevYearSalesComparisonReport"), QStringLiteral("Previous Year Sales Comparison")};
    s.header = {{QStringLiteral("Period:"), QStringLiteral("txtPeriod"), 160}};
    // The Customer level has no header and has a Section1 footer, which carries the per-customer
    // summary line under each sales rep.
    s.groups = {{QStringLiteral("SalesRep"), QStringLiteral("@RepName")},
                {QStringLiteral("Customer"), QStringLiteral("@CustomerName"), false, true, {}, QStringLiteral("Section1"), {}}};
    Col type = textCol(QStringLiteral("Type"), QStringLiteral("CustomerType"), 60);
    Col state = textCol(QStringLiteral("State"), QStringLiteral("ShipToState"), 28);
    Col saleType = textCol(QStringLiteral("Sale Type"), QStringLiteral("SalesType"), 50);
    // headingName lets a procedure rewrite this heading by name, since build prefers it over name
    // + "Heading".
    saleType.headingName = QStringLiteral("txtSalesTypeHeading");
    Col item = textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 120);
    item.headingName = QStringLiteral("txtItemHeading");
    // The customer name is repeated in the detail because its level prints no header.
    s.columns = {
        textCol(QStringLiteral("Customer"), QStringLiteral("Customer"), 100), type, state, saleType, item,
        yards(QStringLiteral("Yards"), QStringLiteral("CurrentYearQty"), 44),
        money(QStringLiteral("Sales"), QStringLiteral("CurrentYearDollars"), 52),
        money(QStringLiteral("Cost"), QStringLiteral("CurrentYearDollarsCost"), 52),
        yards(QStringLiteral("Prev Yds"), QStringLiteral("PreviousYearQty"), 44),
        money(QStringLiteral("Prev Sales"), QStringLiteral("PreviousYearDollars"), 52),
        money(QStringLiteral("Prev Cost"), QStringLiteral("PreviousYearDollarsCost"), 52),
    };
    s.detailName = QStringLiteral("Section10");
    // repName reads SalesRep, the column this layout groups on.
    return build(s, {customerName(), repName(QStringLiteral("SalesRep"))});
}

// ---------------------------------------------------------------------------------------- sales by item

Layout crptSalesByItem()
{
    Spec s{QStringLiteral("crptSalesByItem"), QStringLiteral("Sales By Item")};
    // Reports that read ItemDetail_ttx set this name for the formula texts.
    s.table = QStringLiteral("ItemDetail_ttx");
    s.header = period();
    // Grouped on ItemName, with ItemCaption adding the description when there is one.
    s.groups = {{QStringLiteral("ItemName"), QStringLiteral("@ItemCaption")}};
    // Ordered passes {} as its total, so only the shipped yards and money are totalled.
    s.columns = {textCol(QStringLiteral("Customer"), QStringLiteral("Customer"), 130),
                 textCol(QStringLiteral("State"), QStringLiteral("BillToState"), 28),
                 numberCol(QStringLiteral("Invoice"), QStringLiteral("ID"), 40),
                 dateCol(QStringLiteral("Date"), QStringLiteral("InvoiceDate")),
                 textCol(QStringLiteral("Order #"), QStringLiteral("OrderNumber"), 60),
                 yards(QStringLiteral("Ordered"), QStringLiteral("OrderQty"), 52, {})};
    // The loop runs over the returned temporary and pushes a copy of each shipped-money column
    // after the fixed ones.
    for (Col& c : shippedMoneyColumns())
        s.columns.push_back(c);
    std::vector<FormulaDef> f{itemCaption()};
    // Adds the four Shipped formulas that shippedMoneyColumns refers to.
    addShippedMoney(f);
    return build(s, std::move(f));
}

Layout crptSalesByItem2()
{
    Spec s{QStringLiteral("crptSalesByItem2"), QStringLiteral("Sales By Customer And Item")};
    s.table = QStringLiteral("ItemDetail_ttx");
    s.header = period();
    s.groups = {{QStringLiteral("Customer"), QStringLiteral("@CustomerName")},
                {QStringLiteral("ItemName"), QStringLiteral("@ItemCaption")}};
    s.columns = {textCol(QStringLiteral("State"), QStringLiteral("BillToState"), 28),
                 numberCol(QStringLiteral("Invoice"), QStringLiteral("ID"), 40),
                 dateCol(QStringLiteral("Date"), QStringLiteral("InvoiceDate")),
                 textCol(QStringLiteral("Order #"), QStringLiteral("OrderNumber"), 60),
                 textCol(QStringLiteral("Vendor"), QStringLiteral("Vendor"), 90),
                 yards(QStringLiteral("Ordered"), QStringLiteral("OrderQty"), 52, {})};
    for (Col& c : shippedMoneyColumns())
        s.columns.push_back(c);
    // CustomerName for the outer caption and ItemCaption for the inner one.
    std::vector<FormulaDef> f{itemCaption(), customerName()};
    addShippedMoney(f);
    return build(s, std::move(f));
}

Layout crptSalesByItem3()
{
    Spec s{QStringLiteral("crptSalesByItem3"), QStringLiteral("Sales By Customer Summary")};
    s.table = QStringLiteral("ItemDetail_ttx");
    // No groups, so besides the detail the only totals line is the grand total, which sums both
    // periods side by side.
    s.header = {{QStringLiteral("Period 1:"), QStringLiteral("txtPeriod1"), 130}, {QStringLiteral("Period 2:"), QStringLiteral("txtPeriod2"), 130}};
    s.columns = {textCol(QStringLiteral("Customer"), QStringLiteral("Customer"), 120),
                 textCol(QStringLiteral("State"), QStringLiteral("BillToState"), 28),
                 textCol(QStringLiteral("Sales Rep"), QStringLiteral("Rep"), 70),
                 textCol(QStringLiteral("Ship To"), QStringLiteral("@ShipToLine"), 130),
                 yards(QStringLiteral("Ordered 1"), QStringLiteral("OrderQty1"), 52),
                 yards(QStringLiteral("Shipped 1"), QStringLiteral("QtyShipped1"), 52),
                 money(QStringLiteral("Sales 1"), QStringLiteral("PriceExt1"), 60),
                 yards(QStringLiteral("Ordered 2"), QStringLiteral("OrderQty2"), 52),
                 yards(QStringLiteral("Shipped 2"), QStringLiteral("QtyShipped2"), 52),
                 money(QStringLiteral("Sales 2"), QStringLiteral("PriceExt2"), 60)};
    return build(s, {{QStringLiteral("ShipToLine"), {}, [](const Scope& sc) -> QVariant {
                          // Joins the non-empty parts with ", ". With no ship-to name, city "X"
                          // and state "Y" the result is "X, Y"; when all three are empty it is an
                          // empty string.
                          QStringList parts;
                          for (const char* c : {"ShipTo", "ShipToCity", "ShipToState"}) {
                              const QString v = sc.text(QString::fromLatin1(c));
                              if (!v.isEmpty())
                                  parts << v;
                          }
                          return parts.join(QStringLiteral(", "));
                      }}});
}

Layout crptSalesByItemByMonthReport()
{
    Spec s{QStringLiteral("crptSalesByItemByMonthReport"), QStringLiteral("Sales By Item By Month")};
    s.table = QStringLiteral("ItemDetail_ttx");
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 105),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 80)};
    for (int n = 1; n <= 12; ++n) {
        // The heading text is empty. Its name, txtMonth1 to txtMonth12, lets a procedure write the
        // month labels. Each month column keeps the default "=" total.
        Col c = yards({}, QStringLiteral("Qty%1").arg(n), 36);
        c.format = kWholeYards;
        c.headingName = QStringLiteral("txtMonth%1").arg(n);
        s.columns.push_back(c);
    }
    // The row's total comes from YearTotal, and the grand total from YearTotalSum.
    Col total = yards(QStringLiteral("Total"), QStringLiteral("@YearTotal"), 42, QStringLiteral("@YearTotalSum"));
    total.format = kWholeYards;
    s.columns.push_back(total);
    s.detailSuppressIf = QStringLiteral("HideRow");
    // HideRow comes first, carrying "false" and no function; the builder header says formulas a
    // procedure sets by position go at the front. detailSuppressIf names it to hide rows.
    return build(s, {{QStringLiteral("HideRow"), QStringLiteral("false"), {}},
                     {QStringLiteral("YearTotal"), {}, [](const Scope& sc) -> QVariant {
                          double t = 0;
                          // The row's 12 monthly quantities added up, for example 5 + 0 + … + 7.
                          for (int n = 1; n <= 12; ++n)
                              t += sc.number(QStringLiteral("Qty%1").arg(n));
                          return t;
                      }},
                     {QStringLiteral("YearTotalSum"), {}, [](const Scope& sc) -> QVariant {
                          double t = 0;
                          // With no current row the sum stays 0; otherwise each month's total over
                          // the scope is added up.
                          if (sc.row() >= 0)
                              for (int n = 1; n <= 12; ++n)
                                  t += sc.sum(QStringLiteral("Qty%1").arg(n));
                          return t;
                      }}});
}

Layout crptSalesByItemOnly()
{
    Spec s{QStringLiteral("crptSalesByItemOnly"), QStringLiteral("Sales By Item Only")};
    s.table = QStringLiteral("ItemDetail_ttx");
    s.header = period();
    // Flat, with no groups. The Cost and Margin figures go through cost(), which names them
    // CostExt and Margin plus their Heading and Total objects, the same names costObjects lists
    // for this layout.
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("Name"), 140),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 170),
                 textCol(QStringLiteral("Vendor"), QStringLiteral("Vendor"), 100),
                 yards(QStringLiteral("Ordered"), QStringLiteral("QtyOrdered"), 60),
                 yards(QStringLiteral("Shipped"), QStringLiteral("QtyShipped"), 60),
                 money(QStringLiteral("Sales"), QStringLiteral("PriceExt"), 70),
                 cost(money(QStringLiteral("Cost"), QStringLiteral("CostExt"), 70), QStringLiteral("CostExt")),
                 cost(money(QStringLiteral("Margin"), QStringLiteral("@Margin"), 60, QStringLiteral("@MarginTotal")),
                      QStringLiteral("Margin"))};
    s.detailSuppressIf = QStringLiteral("HideRow");
    return build(s, {{QStringLiteral("HideRow"), QStringLiteral("false"), {}},
                     {QStringLiteral("Margin"), {}, [](const Scope& sc) -> QVariant {
                          // Per row: sales 150 and cost 90 give 60.
                          return sc.number(QStringLiteral("PriceExt")) - sc.number(QStringLiteral("CostExt"));
                      }},
                     {QStringLiteral("MarginTotal"), {}, [](const Scope& sc) -> QVariant {
                          // The scope's sales total minus its cost total, or 0.0 with no current
                          // row.
                          return sc.row() < 0 ? 0.0 : sc.sum(QStringLiteral("PriceExt")) - sc.sum(QStringLiteral("CostExt"));
                      }}});
}

// ----------------------------------------------------------------------------------- sales analysis

namespace {

Layout salesByRep(const QString& name, bool summary)
{
    Spec s{name, summary ? QStringLiteral("Sales By Rep - Summary") : QStringLiteral("Sales By Rep")};
    s.header = period();
    // The inner Customer level prints a header only in the detailed report. In the summary its
    // prefix is empty, so each customer footer shows just the customer name with its totals.
    s.groups = {{QStringLiteral("Name"), QStringLiteral("@RepName")},
                {QStringLiteral("Customer"), QStringLiteral("@CustomerName"), !summary, true, {}, {},
                 summary ? QString() : QStringLiteral("Total ")}};
    // cost() gives CostField and CostFieldTotal. headingName takes the place of CostFieldHeading
    // with txtCostHeading, and those three names are what costObjects returns for both rep
    // layouts.
    Col costCol = cost(money(QStringLiteral("Cost"), QStringLiteral("TotalCost"), 62), QStringLiteral("CostField"));
    costCol.headingName = QStringLiteral("txtCostHeading");
    if (summary) {
        // The summary's only text column is 230 wide, so its totals labels are 226 wide. The
        // detailed columns add up to 42+4+52+4+62+4+30+4 = 202, giving labels 198 wide.
        s.columns = {textCol(QStringLiteral("Customer"), QStringLiteral("Customer"), 230)};
    } else {
        s.columns = {numberCol(QStringLiteral("Invoice"), QStringLiteral("ID"), 42),
                     dateCol(QStringLiteral("Date"), QStringLiteral("InvoiceDate")),
                     textCol(QStringLiteral("Order #"), QStringLiteral("OrderNumber"), 62),
                     textCol(QStringLiteral("State"), QStringLiteral("BillToState"), 30)};
    }
    for (const Col& c : {money(QStringLiteral("Subtotal"), QStringLiteral("Subtotal"), 64),
                         money(QStringLiteral("Freight"), QStringLiteral("Freight"), 56),
                         money(QStringLiteral("Misc"), QStringLiteral("Miscellaneous"), 54),
                         money(QStringLiteral("Total"), QStringLiteral("Total"), 66), costCol,
                         money(QStringLiteral("Paid"), QStringLiteral("Paid"), 62)})
        s.columns.push_back(c);
    s.countLabel = QStringLiteral("Invoices:");
    Layout l = build(s, {customerName(), repName(QStringLiteral("Name"))});
    // The summary hides the detail after build, so only the rep headers and the per-customer
    // footers print.
    if (summary)
        for (Section& sec : l.sections)
            if (sec.kind == SectionKind::Detail)
                sec.suppressed = true;
    return l;
}

} // namespace

Layout crptSalesByRep() { return salesByRep(QStringLiteral("crptSalesByRep"), false); }
Layout crptSalesByRepSummary() { return salesByRep(QStringLiteral("crptSalesByRepSummary"), true); }

Layout crptSalesByState()
{
    Spec s{QStringLiteral("crptSalesByState"), QStringLiteral("Sales By State Report")};
    s.header = period();
    // A single Customer level, with shipped-line columns under it.
    s.groups = {{QStringLiteral("Customer"), QStringLiteral("@CustomerName")}};
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 130),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 110),
                 numberCol(QStringLiteral("Invoice"), QStringLiteral("ID"), 40),
                 dateCol(QStringLiteral("Date"), QStringLiteral("InvoiceDate")),
                 numberCol(QStringLiteral("Order"), QStringLiteral("Order"), 40)};
    for (Col& c : shippedMoneyColumns())
        s.columns.push_back(c);
    // CustomerName for the caption and the Shipped formulas for the money columns.
    std::vector<FormulaDef> f{customerName()};
    addShippedMoney(f);
    return build(s, std::move(f));
}

Layout crptSalesByCategoryAndCustomer()
{
    Spec s{QStringLiteral("crptSalesByCategoryAndCustomer"), QStringLiteral("Sales By Category & Customer")};
    s.header = period();
    // Category outside ItemName. CategoryName shows "(no category)" for an empty Category.
    s.groups = {{QStringLiteral("Category"), QStringLiteral("@CategoryName")},
                {QStringLiteral("ItemName"), QStringLiteral("@ItemCaption")}};
    s.columns = {textCol(QStringLiteral("Customer"), QStringLiteral("Customer"), 130),
                 textCol(QStringLiteral("State"), QStringLiteral("BillToState"), 28),
                 numberCol(QStringLiteral("Invoice"), QStringLiteral("ID"), 40),
                 dateCol(QStringLiteral("Date"), QStringLiteral("InvoiceDate")),
                 textCol(QStringLiteral("Order #"), QStringLiteral("OrderNumber"), 60)};
    for (Col& c : shippedMoneyColumns())
        s.columns.push_back(c);
    std::vector<FormulaDef> f{itemCaption(),
                              textOr(QStringLiteral("CategoryName"), QStringLiteral("Category"), QStringLiteral("(no category)"))};
    addShippedMoney(f);
    return build(s, std::move(f));
}

Layout crptSalesByCategory()
{
    Spec s{QStringLiteral("crptSalesByCategory"), QStringLiteral("Sales By Category")};
    s.header = period();
    s.groups = {{QStringLiteral("Category"), QStringLiteral("@CategoryName")}};
    // The same columns as crptSalesByItemOnly without Ordered, and without a HideRow formula.
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("Name"), 140),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 170),
                 textCol(QStringLiteral("Vendor"), QStringLiteral("Vendor"), 100),
                 yards(QStringLiteral("Shipped"), QStringLiteral("QtyShipped"), 60),
                 money(QStringLiteral("Sales"), QStringLiteral("PriceExt"), 70),
                 cost(money(QStringLiteral("Cost"), QStringLiteral("CostExt"), 70), QStringLiteral("CostExt")),
                 cost(money(QStringLiteral("Margin"), QStringLiteral("@Margin"), 60, QStringLiteral("@MarginTotal")),
                      QStringLiteral("Margin"))};
    return build(s, {textOr(QStringLiteral("CategoryName"), QStringLiteral("Category"), QStringLiteral("(no category)")),
                     {QStringLiteral("Margin"), {}, [](const Scope& sc) -> QVariant {
                          return sc.number(QStringLiteral("PriceExt")) - sc.number(QStringLiteral("CostExt"));
                      }},
                     {QStringLiteral("MarginTotal"), {}, [](const Scope& sc) -> QVariant {
                          return sc.row() < 0 ? 0.0 : sc.sum(QStringLiteral("PriceExt")) - sc.sum(QStringLiteral("CostExt"));
                      }}});
}

Layout crptSalesOrderSummaryReport()
{
    Spec s{QStringLiteral("crptSalesOrderSummaryReport"), QStringLiteral("Sales Order Summary")};
    s.header = period();
    // Grouped on Name. CustomerName here reads the Name column and not Customer.
    s.groups = {{QStringLiteral("Name"), QStringLiteral("@CustomerName")}};
    s.columns = {numberCol(QStringLiteral("ID"), QStringLiteral("ID"), 36),
                 textCol(QStringLiteral("Order #"), QStringLiteral("OrderNumber"), 60),
                 dateCol(QStringLiteral("Ordered"), QStringLiteral("OrderDate")),
                 textCol(QStringLiteral("Shipped"), QStringLiteral("ShipDate"), 52),
                 textCol(QStringLiteral("Status"), QStringLiteral("Status"), 70),
                 textCol(QStringLiteral("Sales Rep"), QStringLiteral("Rep"), 75),
                 textCol(QStringLiteral("Ship To"), QStringLiteral("ShipTo"), 100),
                 textCol(QStringLiteral("Terms"), QStringLiteral("Terms"), 50),
                 money(QStringLiteral("Subtotal"), QStringLiteral("Subtotal"), 62),
                 money(QStringLiteral("Total"), QStringLiteral("Total"), 62),
                 money(QStringLiteral("Cost"), QStringLiteral("TotalCost"), 60)};
    // The grand-total line counts the rows as "Orders:".
    s.countLabel = QStringLiteral("Orders:");
    return build(s, {textOr(QStringLiteral("CustomerName"), QStringLiteral("Name"), QStringLiteral("(no customer record)"))});
}

Layout crptSalesOrderSummaryReportDetail()
{
    Spec s{QStringLiteral("crptSalesOrderSummaryReportDetail"), QStringLiteral("Sales Order Summary - Line Item Detail")};
    s.header = period();
    // The inner level changes on ID and is captioned by OrderCaption. Its footer reads "Total
    // Order " followed by the OrderNumber text.
    s.groups = {{QStringLiteral("Name"), QStringLiteral("@CustomerName")},
                {QStringLiteral("ID"), QStringLiteral("@OrderCaption"), true, true, {}, {}, QStringLiteral("Total Order "),
                 QStringLiteral("OrderNumber")}};
    s.columns = orderLineColumns();
    return build(s, {textOr(QStringLiteral("CustomerName"), QStringLiteral("Name"), QStringLiteral("(no customer record)")),
                     orderCaption()});
}

Layout crptSalesRepSummaryReportDetail()
{
    Spec s{QStringLiteral("crptSalesRepSummaryReportDetail"), QStringLiteral("Sales Rep Summary")};
    s.header = period();
    // The same order lines as the order summary detail, under sales reps grouped on Rep.
    s.groups = {{QStringLiteral("Rep"), QStringLiteral("@RepName")},
                {QStringLiteral("ID"), QStringLiteral("@OrderCaption"), true, true, {}, {}, QStringLiteral("Total Order "),
                 QStringLiteral("OrderNumber")}};
    s.columns = orderLineColumns();
    return build(s, {repName(QStringLiteral("Rep")), orderCaption()});
}

QStringList costObjects(const QString& layoutName)
{
    // For each base it returns base, base + "Heading" and base + "Total", the names that cost()
    // and the page header assign.
    auto named = [](const QStringList& bases) {
        QStringList out;
        for (const QString& b : bases)
            out << b << b + QStringLiteral("Heading") << b + QStringLiteral("Total");
        return out;
    };
    // The rep layouts name their heading through headingName, so they are listed directly.
    if (layoutName == QLatin1String("crptSalesByRep") || layoutName == QLatin1String("crptSalesByRepSummary"))
        return {QStringLiteral("txtCostHeading"), QStringLiteral("CostField"), QStringLiteral("CostFieldTotal")};
    if (layoutName == QLatin1String("crptSalesByItemOnly") || layoutName == QLatin1String("crptSalesByCategory"))
        return named({QStringLiteral("CostExt"), QStringLiteral("Margin")});
    // The shipped-line layouts: cost each and the shipped yards' cost.
    QStringList out{QStringLiteral("CostEach"), QStringLiteral("CostEachHeading")};
    // CostEach has no total, so only its detail and heading names are listed. ShippedCost has all
    // three. Any other layout name also falls through to this list.
    out << named({QStringLiteral("ShippedCost")});
    return out;
}

} // namespace layouts
