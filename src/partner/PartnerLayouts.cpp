/*
 * Builds the report layouts for the partner previews. A shared helper turns a name and a title
 * into the portrait availability layout: header captions and detail fields sit at matching x
 * positions, followed by a row-count footer and a page footer. The two availability entry points
 * differ only in that name and title. The order status layout is landscape and is built from the
 * caption row it is given. Each caption is split on underscores into one word per heading line,
 * the header grows to fit the tallest caption, and each column gets a field 4 points narrower than
 * its width.
 */
#include "PartnerLayouts.h"

#include "LayoutParts.h"

#include <QStringList>

#include <algorithm>

namespace layouts {

using namespace report;
using parts::Heading;

namespace {

using parts::units::kRow;
using parts::units::kTwo;

// Qt date format for the due date field, month first with a four-digit year.
const QString kDate = QStringLiteral("MM/dd/yyyy");

// Each caption starts at the same x and has the same width as its field below, so headings and
// values line up. Neighbouring columns leave 4 points between them: Part Number 2 starts at 104
// and, at width 90, ends at 194, while Part Number 3 starts at 198.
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

Layout crptOstrelOrderStatus(const QStringList& captions)
{
    Layout l;
    l.name = QStringLiteral("crptOstrelOrderStatus");
    l.orientation = QPageLayout::Landscape;
    // The widths hold the values (a status "CONFIRMED-IN STOCK", a tracking number after its "#"); the file's
    // captions head the columns one word a line ("EXPECTED", "DELIVERY", "DATE"), so that none is cut.
    const std::vector<std::pair<QString, double>> cols{
        {QStringLiteral("OrderNumber"), 50},      {QStringLiteral("ItemNumber"), 46},  {QStringLiteral("ShipmentNumber"), 48},
        {QStringLiteral("VendorName"), 50},       {QStringLiteral("ItemStatus"), 96},  {QStringLiteral("ExpectedShipDate"), 50},
        {QStringLiteral("ShipDate"), 50},         {QStringLiteral("ExpectedDeliveryDate"), 50},
        {QStringLiteral("ShipQty"), 50},          {QStringLiteral("TrackNumber"), 100}, {QStringLiteral("InvoiceNumber"), 48},
        {QStringLiteral("ConfirmationNumber"), 70}};
    const Style headingStyle{7.5, true};
    constexpr double kLine = 10;
    Section header = parts::pageHeader(l, QStringLiteral("Ostrel Order Status"), {});
    // Starts at one so the rule always leaves room for at least one heading line, even when the
    // captions are empty. Captions past the twelfth column still count here, though they head
    // nothing.
    int lines = 1;
    for (const QString& c : captions)
        lines = std::max<int>(lines, static_cast<int>(c.split('_', Qt::SkipEmptyParts).size()));
    const double top = parts::kTitleBlockHeight;
    // Example: with "EXPECTED_DELIVERY_DATE" the tallest caption has three words, so the rule sits
    // at top plus 2 plus 30 plus 2, that is 34 points below the title block, and the header ends 4
    // points after the rule.
    const double rule = top + 2 + lines * kLine + 2;
    for (Object& o : header.objects) // the rule under the headings moves below the taller headings
        if (o.kind == ObjectKind::Line)
            o.rect.moveTop(rule);
    std::vector<Object> detail;
    double x = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const auto& [column, width] = cols[i];
        // value() yields an empty list past the end of the captions, so a short caption row leaves
        // the last columns without headings instead of failing.
        const QStringList words = captions.value(static_cast<qsizetype>(i)).split('_', Qt::SkipEmptyParts);
        for (qsizetype w = 0; w < words.size(); ++w)
            header.objects.push_back(text(words[w].trimmed(), {x, top + 2 + w * kLine, width - 4, kLine}, headingStyle));
        detail.push_back(field(column, {x, 0, width - 4, kRow}, {}, styles::small));
        // The twelve widths add up to 708 points.
        x += width;
    }
    header.height = rule + 4;
    l.sections.push_back(std::move(header));
    l.sections.push_back(section(SectionKind::Detail, 14, std::move(detail), QStringLiteral("Detail")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace layouts
