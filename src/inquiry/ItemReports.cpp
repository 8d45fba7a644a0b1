#include "ItemReports.h"

#include "ItemInquiry.h"
#include "LayoutParts.h"
#include "Prompter.h"
#include "Report.h"

namespace inquiry {

using namespace report;

namespace {
constexpr double kRow = 12;
}

Layout crptItemNavSOReport()
{
    Layout l;
    l.name = QStringLiteral("crptItemNavSOReport");
    l.orientation = QPageLayout::Portrait;
    Section header = parts::pageHeader(l, QStringLiteral("Open Sales Orders by Item"),
                                       {{QStringLiteral("Order"), 0, 70},
                                        {QStringLiteral("Customer"), 75, 160},
                                        {QStringLiteral("Location"), 240, 70},
                                        {QStringLiteral("Order Date"), 315, 60},
                                        {QStringLiteral("Req. Ship"), 380, 60},
                                        {QStringLiteral("Status"), 445, 50},
                                        {QStringLiteral("Qty Open"), 500, 60, Align::Right}});
    header.objects.push_back(text({}, {l.bodyWidth() - 220, 58, 220, 12}, styles::right).named(QStringLiteral("txtItem")));
    l.sections.push_back(header);
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("OrderNumber"), {0, 0, 70, kRow}),
                                     field(QStringLiteral("Customer"), {75, 0, 160, kRow}),
                                     field(QStringLiteral("Location"), {240, 0, 70, kRow}),
                                     field(QStringLiteral("OrderDate"), {315, 0, 60, kRow}, QStringLiteral("M/d/yyyy")),
                                     field(QStringLiteral("RequestedShipDate"), {380, 0, 60, kRow}, QStringLiteral("M/d/yyyy")),
                                     field(QStringLiteral("Status"), {445, 0, 50, kRow}),
                                     field(QStringLiteral("QtyOpen"), {500, 0, 60, kRow}, QStringLiteral("#,##0.00"),
                                           styles::right),
                                 },
                                 QStringLiteral("Detail")));
    Section total = section(SectionKind::ReportFooter, 18,
                            {
                                hline(440, 2, 120, 0.5),
                                text(QStringLiteral("Total Open:"), {380, 4, 110, kRow}, styles::bold),
                                sum(QStringLiteral("QtyOpen"), {500, 4, 60, kRow}, QStringLiteral("#,##0.00"),
                                    styles::boldRight),
                            },
                            QStringLiteral("ReportFooter"));
    l.sections.push_back(total);
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

Request itemNavSalesOrders(qint64 itemId, const QString& itemName)
{
    QVariantList values;
    const QString sql = ItemInquiry::salesLineQuery(&values, itemId);
    Request r;
    r.layout = crptItemNavSOReport;
    r.query = Sql(QStringLiteral("SELECT Orders.OrderNumber, Orders.Customer, Orders.Location, Orders.OrderDate, "
                                 "Orders.RequestedShipDate, Orders.Status, OrderItems.Quantity - OrderItems.Shipped AS QtyOpen "
                                 "FROM Orders INNER JOIN OrderItems ON Orders.ID = OrderItems.OrderID"))
                  .where(QStringLiteral("Orders.OrderDate >= ? AND NOT ((OrderItems.Quantity - OrderItems.Shipped) < 0.001 "
                                        "AND (OrderItems.Quantity - OrderItems.Shipped) > -0.001) AND OrderItems.Item = ? "
                                        "AND COALESCE(Orders.Status, '') <> 'Void'"),
                         values)
                  .tail(QStringLiteral("ORDER BY Orders.OrderDate, Orders.ID, OrderItems.ItemNumber"));
    Q_UNUSED(sql);
    r.fill = [itemName](Report& rep) { rep.setText(QStringLiteral("txtItem"), itemName); };
    return r;
}

} // namespace inquiry

void ShowItemNavSOReport(qint64 itemId, const QString& itemName)
{
    report::run(inquiry::itemNavSalesOrders(itemId, itemName));
}

void PrintPickTicketFromNavigator(const QString& orderId)
{
    Q_UNUSED(orderId);
    prompter().tell(inquiry::kPickTicketUnavailable, QStringLiteral("Print PT"), Prompter::Icon::Information);
}
