/*
 * Defines the stock, item continuity, order and shipment layouts. Most are built through the
 * shared Spec and build helpers: each sets a Spec's title, header fields, groups and columns, and
 * hands build the formulas that its "@" column sources name. The inventory and order status layout
 * is extended after build. It gains two subreports linked on ItemID, the sales periods and the
 * open purchase lines, plus a notes section, all inserted right after its detail section. Row
 * formulas read the current row through Scope, and the total formulas return 0.0 when Scope
 * reports no row. stockCostObjects lists the tags given to the cost columns together with their
 * heading counterparts.
 */
#include "StockLayouts.h"

#include "Helpers.h"
#include "Report.h"
#include "SalesLayoutBuilder.h"

#include <memory>

namespace layouts {

using namespace report;
using namespace report::sales;

namespace {

// This whole-number format is used by the Customers count in the continuity summary.
const QString kWhole = QStringLiteral("#,##0");

std::vector<HeaderText> period()
{
    // This From/To pair reads txtStartDate and txtEndDate at width 70 each. It is shared by the
    // item sales summary, shipping, promise date and order/ship detail layouts.
    return {{QStringLiteral("From:"), QStringLiteral("txtStartDate"), 70}, {QStringLiteral("To:"), QStringLiteral("txtEndDate"), 70}};
}

FormulaDef difference(const QString& name, const QString& a, const QString& b)
{
    // The column names are captured by value, so the formula still holds them after this call
    // returns. For example, Quantity 300 and SpokenFor 120 give 180.
    return {name, {}, [a, b](const Scope& s) -> QVariant { return s.number(a) - s.number(b); }};
}

FormulaDef named(const QString& name, const QString& column, const QString& none)
{
    // Forwards to textOr with the fallback text for the column. It is used for ItemName, UserName
    // and CustomerName, which group captions and columns name with "@".
    return textOr(name, column, none);
}

// A row's figure that is empty when the column is NULL (no stock row), else the number.
Col figure(const QString& heading, const QString& source, double width = 52)
{
    // Every stock quantity column uses this form, right-aligned in kYards format, with a default
    // width of 52.
    return {heading, source, width, kYards, Align::Right, {}, QStringLiteral("=")};
}

// The sales of the three periods of an item, with their weekly averages.
std::shared_ptr<const Layout> salesPeriodsLayout()
{
    // This name and the one in openPurchaseLinesLayout identify the two subreports attached to
    // crptInventoryAndOrderStatusReport.
    Layout l;
    l.name = QStringLiteral("crptInventoryAndOrderStatusReportSub1");
    l.orientation = QPageLayout::Landscape;
    // Each period reads its week count from AverageN and its yards from SoldPeriodN. With 8 weeks
    // and 1200 sold, the per-week figure is 1200 / 8 = 150. A week count of 0 or less prints 0 per
    // week instead of dividing.
    auto period = [](int n) {
        return FormulaDef{QStringLiteral("Period%1").arg(n), {}, [n](const Scope& s) -> QVariant {
                              const double weeks = s.number(QStringLiteral("Average%1").arg(n));
                              const double sold = s.number(QStringLiteral("SoldPeriod%1").arg(n));
                              return QStringLiteral("%1 wks: %2 yd (%3 / wk)")
                                  .arg(FormatNumber(weeks, QStringLiteral("#,##0")), FormatNumber(sold, kYards),
                                       FormatNumber(weeks > 0 ? sold / weeks : 0, kYards));
                          }};
    };
    l.formulas = {period(1), period(2), period(3)};
    const Style s{7.5, false, true};
    // A bold "Sales" label is followed by the three periods, each 190 wide and placed 192 points
    // apart at 62, 254 and 446, so they fit one 11-point landscape row.
    l.sections.push_back(section(SectionKind::Detail, 11,
                                 {text(QStringLiteral("Sales"), {20, 0, 40, 10}, Style{7.5, true, true}),
                                  formula(QStringLiteral("Period1"), {62, 0, 190, 10}, {}, s),
                                  formula(QStringLiteral("Period2"), {254, 0, 190, 10}, {}, s),
                                  formula(QStringLiteral("Period3"), {446, 0, 190, 10}, {}, s)},
                                 QStringLiteral("Detail")));
    // The layout is wrapped as shared and const so that it can be handed to the parent's subreport
    // entry.
    return std::make_shared<const Layout>(std::move(l));
}

// The open purchase order lines of an item at the location.
std::shared_ptr<const Layout> openPurchaseLinesLayout()
{
    Layout l;
    l.name = QStringLiteral("crptInventoryAndOrderStatusReportSub2");
    l.orientation = QPageLayout::Landscape;
    // NoLine is true when the row's PO is NULL, as on the row an item brings with no open purchase
    // line. suppressIf below hides that row.
    l.formulas = {{QStringLiteral("NoLine"), {}, [](const Scope& s) -> QVariant { return s.value(QStringLiteral("PO")).isNull(); }},
                  {QStringLiteral("Etas"), {}, [](const Scope& s) -> QVariant {
                       // This builds "ETA x, due y" and drops either part whose text is empty.
                       // When both are empty the result is an empty string.
                       QStringList parts;
                       const QString eta = s.text(QStringLiteral("POEta"));
                       const QString due = s.text(QStringLiteral("POItemDueDate"));
                       if (!eta.isEmpty())
                           parts << QStringLiteral("ETA ") + eta;
                       if (!due.isEmpty())
                           parts << QStringLiteral("due ") + due;
                       return parts.join(QStringLiteral(", "));
                   }}};
    const Style s{7.5, false, true};
    // The labels "ships" and "open" sit between fields as fixed text. The open quantity is the
    // only right-aligned field.
    Section d = section(SectionKind::Detail, 11,
                        {text(QStringLiteral("PO"), {20, 0, 20, 10}, Style{7.5, true, true}),
                         field(QStringLiteral("PO"), {40, 0, 40, 10}, {}, s),
                         field(QStringLiteral("PODate"), {82, 0, 50, 10}, kDate, s),
                         text(QStringLiteral("ships"), {134, 0, 24, 10}, s),
                         field(QStringLiteral("POShipDate"), {160, 0, 50, 10}, kDate, s),
                         formula(QStringLiteral("Etas"), {212, 0, 150, 10}, {}, s),
                         text(QStringLiteral("open"), {364, 0, 24, 10}, s),
                         field(QStringLiteral("POItemQtyOpen"), {390, 0, 50, 10}, kYards, Style{7.5, false, true, Align::Right}),
                         field(QStringLiteral("POItemNote"), {446, 0, 270, 10}, {}, s)},
                        QStringLiteral("Detail"));
    d.suppressIf = QStringLiteral("NoLine");
    l.sections.push_back(d);
    return std::make_shared<const Layout>(std::move(l));
}

// The stock figures of the available inventory layouts, with the six cost objects.
std::vector<Col> itemCostColumns()
{
    // The factory and landed cost columns are each wrapped by cost with their source column's name
    // as the tag. Those tags, together with Value, are the names listed in stockCostObjects.
    return {cost(money(QStringLiteral("Factory"), QStringLiteral("FactoryCost"), 50, {}), QStringLiteral("FactoryCost")),
            cost(money(QStringLiteral("Landed"), QStringLiteral("LandedCost"), 50, {}), QStringLiteral("LandedCost"))};
}

} // namespace

Layout crptInventoryAndOrderStatusReport()
{
    // Clearing groups makes this a flat list of items. The notes and subreports inserted below sit
    // under each item row instead.
    Spec s{QStringLiteral("crptInventoryAndOrderStatusReport"), QStringLiteral("Inventory And Order Status Report")};
    s.groups = {};
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 95),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 100),
                 numberCol(QStringLiteral("Reorder"), QStringLiteral("ReOrderPoint"), 40),
                 figure(QStringLiteral("On Hand"), QStringLiteral("OnHand"), 44),
                 figure(QStringLiteral("On Order"), QStringLiteral("TotalOnOrder"), 44),
                 figure(QStringLiteral("Reserved"), QStringLiteral("TotalSpokenFor"), 44),
                 figure(QStringLiteral("Available"), QStringLiteral("@Available"), 44),
                 figure(QStringLiteral("Sold"), QStringLiteral("EightWeekSales"), 44),
                 figure(QStringLiteral("Past Due"), QStringLiteral("QTYPastDue"), 44),
                 figure(QStringLiteral("0-4 Wks"), QStringLiteral("QTYPeriod2"), 40),
                 figure(QStringLiteral("4-12 Wks"), QStringLiteral("QTYPeriod3"), 44),
                 figure(QStringLiteral("12+ Wks"), QStringLiteral("QTYPeriod4"), 40),
                 figure(QStringLiteral("Ordered"), QStringLiteral("QTYOrderedForDateRange"), 44)};
    // The Available column's total is pointed at @AvailableTotal, which subtracts the two column
    // sums. On-hand figures of 100 and 50 with reserved figures of 30 and 10 give 150 − 40 = 110,
    // the same as 70 + 40.
    for (Col& c : s.columns)
        if (c.source == QLatin1String("@Available"))
            c.total = QStringLiteral("@AvailableTotal");
    s.countLabel = QStringLiteral("Items:");
    Layout l = build(s, {{QStringLiteral("Available"), {}, [](const Scope& sc) -> QVariant {
                              return sc.number(QStringLiteral("OnHand")) - sc.number(QStringLiteral("TotalSpokenFor"));
                          }},
                         {QStringLiteral("AvailableTotal"), {}, [](const Scope& sc) -> QVariant {
                              // When Scope reports no row, through row() below zero, the total is
                              // 0.0 and no sum is read.
                              return sc.row() < 0 ? 0.0 : sc.sum(QStringLiteral("OnHand")) - sc.sum(QStringLiteral("TotalSpokenFor"));
                          }},
                         {QStringLiteral("Notes"), {}, [](const Scope& sc) -> QVariant { return sc.text(QStringLiteral("ItemNotes")); }},
                         {QStringLiteral("NoNotes"), {}, [](const Scope& sc) -> QVariant {
                              return sc.text(QStringLiteral("ItemNotes")).isEmpty();
                          }}});
    // Both subreports link on ItemID in the main row and ItemID in their own rows.
    l.subreports.push_back({QStringLiteral("Sales"), salesPeriodsLayout(), QStringLiteral("ItemID"), QStringLiteral("ItemID")});
    l.subreports.push_back({QStringLiteral("OpenPO"), openPurchaseLinesLayout(), QStringLiteral("ItemID"), QStringLiteral("ItemID")});
    // Under each item: its notes, its sales periods and its open purchase lines.
    auto at = std::find_if(l.sections.begin(), l.sections.end(), [](const Section& x) { return x.kind == SectionKind::Detail; });
    // The notes are indented 20 points, span the rest of the body width and grow. NoNotes hides
    // the section when ItemNotes is empty.
    Section notes = section(SectionKind::Detail, 10,
                            {formula(QStringLiteral("Notes"), {20, 0, l.bodyWidth() - 20, 10}, {}, Style{7.5, false, true}).grow()},
                            QStringLiteral("DetailNotes"));
    notes.suppressIf = QStringLiteral("NoNotes");
    // This 4-point section places Sales at y 0 and OpenPO at y 1, each 1 point high, with a 0.2
    // rule at y 3 that separates one item from the next.
    Section subs = section(SectionKind::Detail, 4,
                           {subreport(QStringLiteral("Sales"), {0, 0, l.bodyWidth(), 1}),
                            subreport(QStringLiteral("OpenPO"), {0, 1, l.bodyWidth(), 1}), hline(0, 3, l.bodyWidth(), 0.2)},
                           QStringLiteral("DetailSubreports"));
    // at is taken from insert's result, so the second insert lands directly after the notes. The
    // resulting order is Detail, DetailNotes, DetailSubreports.
    at = l.sections.insert(at + 1, notes);
    l.sections.insert(at + 1, subs);
    return l;
}

Layout crptAvailableInventoryReport()
{
    Spec s{QStringLiteral("crptAvailableInventoryReport"), QStringLiteral("Available Inventory Report")};
    // The header shows txtLocations in a 300-wide field. This layout itself has no grouping.
    s.header = {{QStringLiteral("Locations:"), QStringLiteral("txtLocations"), 300}};
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("Name"), 100),
                 textCol(QStringLiteral("Category"), QStringLiteral("Category"), 60),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 120),
                 figure(QStringLiteral("On Hand"), QStringLiteral("Quantity"), 50),
                 figure(QStringLiteral("Reserved"), QStringLiteral("SpokenFor"), 50),
                 figure(QStringLiteral("Available"), QStringLiteral("@Available"), 50),
                 figure(QStringLiteral("On Order"), QStringLiteral("OnOrder"), 50),
                 figure(QStringLiteral("In Rolls"), QStringLiteral("RollYards"), 50)};
    // This is the same redirect as above, so the Available total comes from the Quantity and
    // SpokenFor sums.
    for (Col& c : s.columns)
        if (c.source == QLatin1String("@Available"))
            c.total = QStringLiteral("@AvailableTotal");
    // The cost columns and then the Value column are appended after the stock figures, so they are
    // the rightmost columns.
    for (const Col& c : itemCostColumns())
        s.columns.push_back(c);
    s.columns.push_back(cost(money(QStringLiteral("Value"), QStringLiteral("@Value"), 60, {}), QStringLiteral("Value")));
    s.detailSuppressIf = QStringLiteral("HideRow");
    s.countLabel = QStringLiteral("Items:");
    return build(s, {{QStringLiteral("Available"), {}, [](const Scope& sc) -> QVariant {
                          return sc.number(QStringLiteral("Quantity")) - sc.number(QStringLiteral("SpokenFor"));
                      }},
                     {QStringLiteral("AvailableTotal"), {}, [](const Scope& sc) -> QVariant {
                          return sc.row() < 0 ? 0.0 : sc.sum(QStringLiteral("Quantity")) - sc.sum(QStringLiteral("SpokenFor"));
                      }},
                     {QStringLiteral("Value"), {}, [](const Scope& sc) -> QVariant {
                          // Value is on-hand quantity times landed cost, so 120 at 3.50 gives 420.
                          return sc.number(QStringLiteral("Quantity")) * sc.number(QStringLiteral("LandedCost"));
                      }},
                     {QStringLiteral("ValueTotal"), {}, [](const Scope& sc) -> QVariant {
                          // A product cannot be totalled from column sums. Rows (10, 2) and (20,
                          // 3) give 20 + 60 = 80, not 30 × 5 = 150, so the total uses sumProduct
                          // over the two columns.
                          return sc.row() < 0 ? 0.0 : sc.sumProduct(QStringLiteral("Quantity"), QStringLiteral("LandedCost"));
                      }},
                     named(QStringLiteral("ItemName"), QStringLiteral("Name"), QStringLiteral("(no name)")),
                     difference(QStringLiteral("OnHandLessReserved"), QStringLiteral("Quantity"), QStringLiteral("SpokenFor")),
                     {QStringLiteral("HideRow"), QStringLiteral("false"), {}}});
}

Layout crptAvailableInventoryAsOfReport()
{
    Spec s{QStringLiteral("crptAvailableInventoryAsOfReport"), QStringLiteral("Available Inventory As Of")};
    s.header = {{QStringLiteral("As Of:"), QStringLiteral("txtAsOf"), 340}};
    // Rows are grouped by Location, so each location's items are listed and totalled under it.
    s.groups = {{QStringLiteral("Location"), QStringLiteral("Location")}};
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("Name"), 110),
                 textCol(QStringLiteral("Category"), QStringLiteral("Category"), 70),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 150),
                 figure(QStringLiteral("On Hand"), QStringLiteral("Qty"), 60),
                 money(QStringLiteral("FOB"), QStringLiteral("FOBPrice"), 50, {}),
                 money(QStringLiteral("Warehouse"), QStringLiteral("WarehousePrice"), 50, {})};
    for (const Col& c : itemCostColumns())
        s.columns.push_back(c);
    s.columns.push_back(cost(money(QStringLiteral("Value"), QStringLiteral("@Value"), 60, {}), QStringLiteral("Value")));
    s.detailSuppressIf = QStringLiteral("HideRow");
    // This layout's quantity column is Qty, so Value and ValueTotal multiply Qty rather than
    // Quantity by LandedCost.
    return build(s, {{QStringLiteral("Value"), {}, [](const Scope& sc) -> QVariant {
                          return sc.number(QStringLiteral("Qty")) * sc.number(QStringLiteral("LandedCost"));
                      }},
                     {QStringLiteral("ValueTotal"), {}, [](const Scope& sc) -> QVariant {
                          return sc.row() < 0 ? 0.0 : sc.sumProduct(QStringLiteral("Qty"), QStringLiteral("LandedCost"));
                      }},
                     {QStringLiteral("Quantity"), {}, [](const Scope& sc) -> QVariant { return sc.number(QStringLiteral("Qty")); }},
                     named(QStringLiteral("ItemName"), QStringLiteral("Name"), QStringLiteral("(no name)")),
                     {QStringLiteral("HideRow"), QStringLiteral("false"), {}}});
}

Layout crptReorderReport()
{
    Spec s{QStringLiteral("crptReorderReport"), QStringLiteral("Inventory Reorder Report")};
    s.orientation = QPageLayout::Portrait;
    s.header = {{QStringLiteral("Location:"), QStringLiteral("txtLocation"), 160}};
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("Name"), 110),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 120),
                 numberCol(QStringLiteral("Reorder Pt"), QStringLiteral("ReorderPoint"), 48),
                 figure(QStringLiteral("On Hand"), QStringLiteral("Quantity"), 50),
                 figure(QStringLiteral("Reserved"), QStringLiteral("SpokenFor"), 50),
                 figure(QStringLiteral("On Order"), QStringLiteral("OnOrder"), 50),
                 textCol(QStringLiteral(""), QStringLiteral("@Flag"), 60)};
    // The reorder list prints no grand total.
    s.grandTotal = false;
    return build(s, {{QStringLiteral("Flag"), {}, [](const Scope& sc) -> QVariant {
                          // The available figure counts stock still on order. With a reorder point
                          // of 500, 400 on hand, 150 reserved and 200 on order, that is 400 − 150
                          // + 200 = 450, which is at or below 500, so the row is flagged. A point
                          // of 0 or less never flags.
                          const double point = sc.number(QStringLiteral("ReorderPoint"));
                          const double have = sc.number(QStringLiteral("Quantity")) - sc.number(QStringLiteral("SpokenFor")) +
                                              sc.number(QStringLiteral("OnOrder"));
                          return point > 0 && have <= point ? QStringLiteral("REORDER") : QString();
                      }}});
}

namespace {
Layout continuity(const QString& name, bool byItem)
{
    Spec s{name, byItem ? QStringLiteral("Item Continuity Report By Item") : QStringLiteral("Item Continuity Report By Customer")};
    s.orientation = QPageLayout::Landscape;
    const Col item = textCol(QStringLiteral("Item"), QStringLiteral("@ItemName"), 120);
    const Col customer = textCol(QStringLiteral("Customer"), QStringLiteral("Customer"), 140);
    // By item, rows are grouped on the item's ID but captioned with @ItemName, so two items with
    // the same name stay apart. By customer, Customer is both the key and the caption.
    s.groups = {{byItem ? QStringLiteral("ID") : QStringLiteral("Customer"), byItem ? QStringLiteral("@ItemName") : QStringLiteral("Customer"),
                 true, false}};
    // The column not used for grouping is shown first: the customer when grouped by item, the item
    // when grouped by customer.
    s.columns = {byItem ? customer : item,
                 textCol(QStringLiteral("Category"), QStringLiteral("Category"), 70),
                 textCol(QStringLiteral("Start"), QStringLiteral("StartDate"), 55),
                 textCol(QStringLiteral("End"), QStringLiteral("EndDate"), 55),
                 textCol(QStringLiteral("Notes"), QStringLiteral("Notes"), 200),
                 textCol(QStringLiteral("Entered By"), QStringLiteral("EnteredBy"), 60),
                 dateCol(QStringLiteral("Entered"), QStringLiteral("EnteredDate")),
                 textCol(QStringLiteral("Edited By"), QStringLiteral("EditedBy"), 60)};
    s.grandTotal = true;
    // Each row is one continuity period, which is what the count footer counts.
    s.countLabel = QStringLiteral("Periods:");
    // The "(item deleted)" fallback fills the caption or column when the row's Name gives no text.
    return build(s, {named(QStringLiteral("ItemName"), QStringLiteral("Name"), QStringLiteral("(item deleted)"))});
}
} // namespace

Layout crptItemContinuityByCustomerReport() { return continuity(QStringLiteral("crptItemContinuityByCustomerReport"), false); }
Layout crptItemContinuityByItemReport() { return continuity(QStringLiteral("crptItemContinuityByItemReport"), true); }

Layout crptItemContinuitySummaryReport()
{
    Spec s{QStringLiteral("crptItemContinuitySummaryReport"), QStringLiteral("Item Continuity Summary Report")};
    s.orientation = QPageLayout::Portrait;
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("Name"), 140),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 250),
                 {QStringLiteral("Customers"), QStringLiteral("ContinuityCount"), 60, kWhole, Align::Right, {}, QStringLiteral("=")}};
    s.countLabel = QStringLiteral("Items:");
    return build(s);
}

Layout crptItemSalesSummaryReport()
{
    Spec s{QStringLiteral("crptItemSalesSummaryReport"), QStringLiteral("Item Sales Summary Report")};
    s.orientation = QPageLayout::Portrait;
    s.header = period();
    s.columns = {textCol(QStringLiteral("Item"), QStringLiteral("Name"), 170),
                 figure(QStringLiteral("Shipped"), QStringLiteral("Shipped"), 60),
                 figure(QStringLiteral("On Hand"), QStringLiteral("Quantity"), 60),
                 figure(QStringLiteral("On Order"), QStringLiteral("OnOrder"), 60),
                 figure(QStringLiteral("Reserved"), QStringLiteral("SpokenFor"), 60),
                 figure(QStringLiteral("Available"), QStringLiteral("@Available"), 60)};
    // back() is the Available column, the last of the six.
    s.columns.back().total = QStringLiteral("@AvailableTotal");
    return build(s, {{QStringLiteral("Available"), {}, [](const Scope& sc) -> QVariant {
                          return sc.number(QStringLiteral("Quantity")) - sc.number(QStringLiteral("SpokenFor"));
                      }},
                     {QStringLiteral("AvailableTotal"), {}, [](const Scope& sc) -> QVariant {
                          return sc.row() < 0 ? 0.0 : sc.sum(QStringLiteral("Quantity")) - sc.sum(QStringLiteral("SpokenFor"));
                      }}});
}

Layout crptOrdersEnteredByUserReport()
{
    Spec s{QStringLiteral("crptOrdersEnteredByUserReport"), QStringLiteral("Orders Entered By User")};
    s.orientation = QPageLayout::Portrait;
    s.header = {{QStringLiteral("Period:"), QStringLiteral("txtPeriod"), 150}};
    // Rows are grouped on the raw EnteredBy value and captioned through @UserName, which falls
    // back to "(no user)".
    s.groups = {{QStringLiteral("EnteredBy"), QStringLiteral("@UserName")}};
    s.columns = {textCol(QStringLiteral("Customer"), QStringLiteral("Customer"), 190),
                 dateCol(QStringLiteral("Date"), QStringLiteral("OrderDate"), 60),
                 textCol(QStringLiteral("Order #"), QStringLiteral("OrderNumber"), 90),
                 money(QStringLiteral("Total"), QStringLiteral("Total"), 80)};
    s.countLabel = QStringLiteral("Orders:");
    return build(s, {named(QStringLiteral("UserName"), QStringLiteral("EnteredBy"), QStringLiteral("(no user)"))});
}

Layout crptShippingReport()
{
    Spec s{QStringLiteral("crptShippingReport"), QStringLiteral("Shipping Report")};
    s.header = period();
    // The customer group is captioned through @CustomerName, so rows without a customer still get
    // a heading.
    s.groups = {{QStringLiteral("Customer"), QStringLiteral("@CustomerName")}};
    s.columns = {textCol(QStringLiteral("Order #"), QStringLiteral("OrderNumber"), 60),
                 dateCol(QStringLiteral("Shipped"), QStringLiteral("ShipDate")),
                 textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 110),
                 textCol(QStringLiteral("Description"), QStringLiteral("ItemDescription"), 140),
                 yards(QStringLiteral("Ordered"), QStringLiteral("Quantity"), 50, {}),
                 yards(QStringLiteral("Shipped"), QStringLiteral("Shipped"), 50),
                 textCol(QStringLiteral("Tracking"), QStringLiteral("TrackNumber"), 90),
                 textCol(QStringLiteral("Type"), QStringLiteral("OrderType"), 55),
                 numberCol(QStringLiteral("Invoice"), QStringLiteral("InvoiceID"), 45)};
    return build(s, {named(QStringLiteral("CustomerName"), QStringLiteral("Customer"), QStringLiteral("(no customer)"))});
}

Layout crptPromiseDateReport()
{
    Spec s{QStringLiteral("crptPromiseDateReport"), QStringLiteral("Promise Date Report")};
    s.header = period();
    s.groups = {{QStringLiteral("Customer"), QStringLiteral("@CustomerName")}};
    s.columns = {textCol(QStringLiteral("Order #"), QStringLiteral("OrderNumber"), 55),
                 dateCol(QStringLiteral("Ordered"), QStringLiteral("OrderDate")),
                 textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 100),
                 textCol(QStringLiteral("Description"), QStringLiteral("Description"), 115),
                 textCol(QStringLiteral("Vendor"), QStringLiteral("Vendor"), 70),
                 dateCol(QStringLiteral("Promised"), QStringLiteral("PromiseDate")),
                 yards(QStringLiteral("Ordered"), QStringLiteral("QtyOrdered"), 48),
                 yards(QStringLiteral("Shipped"), QStringLiteral("QtyShipped"), 48),
                 money(QStringLiteral("Price"), QStringLiteral("PriceEach"), 45, {}),
                 money(QStringLiteral("Extension"), QStringLiteral("PriceExt"), 60)};
    return build(s, {named(QStringLiteral("CustomerName"), QStringLiteral("Customer"), QStringLiteral("(no customer)"))});
}

Layout crptItemOrderShipDetailReport()
{
    Spec s{QStringLiteral("crptItemOrderShipDetailReport"), QStringLiteral("Item Order/Ship Detail Report")};
    s.header = period();
    s.header.push_back({QStringLiteral("Customer:"), QStringLiteral("txtCustomer"), 120});
    s.header.push_back({QStringLiteral("Location:"), QStringLiteral("txtLocation"), 100});
    // Orders are nested inside customers: the inner group keys on OrderID, heads each order with
    // @OrderCaption and labels its footer with "Total Order " and OrderNumber.
    s.groups = {{QStringLiteral("Customer"), QStringLiteral("@CustomerName")},
                {QStringLiteral("OrderID"), QStringLiteral("@OrderCaption"), true, true, QStringLiteral("OrderHeader"), {},
                 QStringLiteral("Total Order "), QStringLiteral("OrderNumber")}};
    s.columns = {numberCol(QStringLiteral("Line"), QStringLiteral("ItemNumber"), 28),
                 textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 150),
                 yards(QStringLiteral("Ordered"), QStringLiteral("QuantityOrdered"), 55, {}),
                 numberCol(QStringLiteral("Shipment"), QStringLiteral("ShipmentID"), 50),
                 dateCol(QStringLiteral("Shipped On"), QStringLiteral("ShipDate"), 60),
                 yards(QStringLiteral("Shipped"), QStringLiteral("QuantityShipped"), 55)};
    return build(s, {named(QStringLiteral("CustomerName"), QStringLiteral("Customer"), QStringLiteral("(no customer)")),
                     {QStringLiteral("OrderCaption"), {}, [](const Scope& sc) -> QVariant {
                          // Joins the order number, order date, requested ship date, order type
                          // and location, with three spaces between them, into one heading line.
                          return QStringLiteral("Order %1   ordered %2   requested %3   %4   %5")
                              .arg(sc.text(QStringLiteral("OrderNumber")),
                                   ShortDate(sc.value(QStringLiteral("OrderDate")).toDate()),
                                   ShortDate(sc.value(QStringLiteral("RequestedShipDate")).toDate()),
                                   sc.text(QStringLiteral("OrderType")), sc.text(QStringLiteral("Location")));
                      }}});
}

Layout crptShipmentDetailReport()
{
    Spec s{QStringLiteral("crptShipmentDetailReport"), QStringLiteral("Shipment Detail Report")};
    // This header field has an empty label and shows txtRange 260 wide.
    s.header = {{QStringLiteral(""), QStringLiteral("txtRange"), 260}};
    // Each shipment is its own group, headed by @ShipmentCaption, and its footer is labelled
    // "Total Shipment " with the ShipmentID.
    s.groups = {{QStringLiteral("ShipmentID"), QStringLiteral("@ShipmentCaption"), true, true, {}, {}, QStringLiteral("Total Shipment "),
                 QStringLiteral("ShipmentID")}};
    s.columns = {numberCol(QStringLiteral("Line"), QStringLiteral("ItemNumber"), 28),
                 textCol(QStringLiteral("Item"), QStringLiteral("ItemName"), 110),
                 textCol(QStringLiteral("Description"), QStringLiteral("ItemDescription"), 150),
                 yards(QStringLiteral("Shipped"), QStringLiteral("Shipped"), 55),
                 money(QStringLiteral("Price"), QStringLiteral("PriceEach"), 50, {}),
                 money(QStringLiteral("Sales"), QStringLiteral("@ShippedSales"), 60, QStringLiteral("@ShippedSalesTotal")),
                 yards(QStringLiteral("Weight"), QStringLiteral("@ShippedWeight"), 55, QStringLiteral("@ShippedWeightTotal")),
                 money(QStringLiteral("Per Yard"), QStringLiteral("@YardCharge"), 60, QStringLiteral("@YardChargeTotal"))};
    // The caption reads the shipment number, ship date, customer, order number and then the
    // ship-to name, city and state.
    return build(s, {{QStringLiteral("ShipmentCaption"), {}, [](const Scope& sc) -> QVariant {
                          return QStringLiteral("Shipment %1   %2   %3   order %4   to %5, %6 %7")
                              .arg(sc.text(QStringLiteral("ShipmentID")), ShortDate(sc.value(QStringLiteral("ShipDate")).toDate()),
                                   sc.text(QStringLiteral("Customer")), sc.text(QStringLiteral("OrderNumber")),
                                   sc.text(QStringLiteral("ShipTo")), sc.text(QStringLiteral("ShipToCity")),
                                   sc.text(QStringLiteral("ShipToState")));
                      }},
                     product(QStringLiteral("ShippedSales"), QStringLiteral("Shipped"), QStringLiteral("PriceEach")),
                     productSum(QStringLiteral("ShippedSalesTotal"), QStringLiteral("Shipped"), QStringLiteral("PriceEach")),
                     product(QStringLiteral("ShippedWeight"), QStringLiteral("Shipped"), QStringLiteral("WeightEach")),
                     productSum(QStringLiteral("ShippedWeightTotal"), QStringLiteral("Shipped"), QStringLiteral("WeightEach")),
                     product(QStringLiteral("YardCharge"), QStringLiteral("Shipped"), QStringLiteral("PricePerYard")),
                     productSum(QStringLiteral("YardChargeTotal"), QStringLiteral("Shipped"), QStringLiteral("PricePerYard"))});
}

QStringList stockCostObjects()
{
    // These are the three cost tags used above (FactoryCost, LandedCost and Value), each followed
    // by its Heading name, six names in all.
    return {QStringLiteral("FactoryCost"), QStringLiteral("FactoryCostHeading"), QStringLiteral("LandedCost"),
            QStringLiteral("LandedCostHeading"), QStringLiteral("Value"), QStringLiteral("ValueHeading")};
}

} // namespace layouts
