#include "PartnerLayouts.h"

#include "LayoutParts.h"

namespace layouts {

using namespace report;
using parts::Heading;

namespace {

constexpr double kRow = 12;
const QString kTwo = QStringLiteral("#,##0.00");
const QString kDate = QStringLiteral("MM/dd/yyyy");

Layout availability(const QString& name, const QString& title)
{
    Layout l;
    l.name = name;
    l.orientation = QPageLayout::Portrait;
    l.sections.push_back(parts::pageHeader(
        l, title,
        {{QStringLiteral("Part Number 1"), 0, 100}, {QStringLiteral("Part Number 2"), 104, 90},
         {QStringLiteral("Part Number 3"), 198, 80}, {QStringLiteral("UOM"), 282, 40},
         {QStringLiteral("Available"), 326, 70, Align::Right}, {QStringLiteral("In Production"), 400, 80, Align::Right},
         {QStringLiteral("Due"), 488, 60}}));
    l.sections.push_back(section(SectionKind::Detail, 14,
                                 {field(QStringLiteral("CustomerPartNumber1"), {0, 0, 100, kRow}),
                                  field(QStringLiteral("CustomerPartNumber2"), {104, 0, 90, kRow}),
                                  field(QStringLiteral("CustomerPartNumber3"), {198, 0, 80, kRow}),
                                  field(QStringLiteral("UOM"), {282, 0, 40, kRow}),
                                  field(QStringLiteral("QtyAvail"), {326, 0, 70, kRow}, kTwo, styles::right),
                                  field(QStringLiteral("InProduction"), {400, 0, 80, kRow}, kTwo, styles::right),
                                  field(QStringLiteral("DueDate2"), {488, 0, 60, kRow}, kDate)},
                                 QStringLiteral("Detail")));
    parts::addCountFooter(l, QStringLiteral("Rows:"));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace

Layout crptOstrelAvailInv()
{
    return availability(QStringLiteral("crptOstrelAvailInv"), QStringLiteral("Ostrel Available Inventory"));
}

Layout crptCustomerAvailInv()
{
    return availability(QStringLiteral("crptCustomerAvailInv"), QStringLiteral("Available Inventory By Customer"));
}

Layout crptOstrelOrderStatus()
{
    Layout l;
    l.name = QStringLiteral("crptOstrelOrderStatus");
    l.orientation = QPageLayout::Landscape;
    const std::vector<std::pair<QString, double>> cols{
        {QStringLiteral("OrderNumber"), 60},      {QStringLiteral("ItemNumber"), 50},  {QStringLiteral("ShipmentNumber"), 50},
        {QStringLiteral("VendorName"), 60},       {QStringLiteral("ItemStatus"), 110}, {QStringLiteral("ExpectedShipDate"), 60},
        {QStringLiteral("ShipDate"), 60},         {QStringLiteral("ExpectedDeliveryDate"), 40},
        {QStringLiteral("ShipQty"), 50},          {QStringLiteral("TrackNumber"), 90}, {QStringLiteral("InvoiceNumber"), 50},
        {QStringLiteral("ConfirmationNumber"), 40}};
    std::vector<Object> detail;
    double x = 0;
    for (const auto& [column, width] : cols) {
        detail.push_back(field(column, {x, 0, width - 4, kRow}));
        x += width;
    }
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Ostrel Order Status"), {}));
    l.sections.push_back(section(SectionKind::Detail, 14, std::move(detail), QStringLiteral("Detail")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace layouts
