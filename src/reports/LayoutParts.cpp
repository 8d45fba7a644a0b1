/*
 * Builds the pieces that layouts share: the title block, the page header and footer, a row-count
 * footer, a document's line headings and detail, captioned values, and formula definitions for
 * labelled values, the first non-empty column, and discount and tax. Most functions return objects
 * or sections for the caller to place. addCountFooter and addChargeFormulas instead append
 * formulas, and for the count a footer section, to the layout they are given. Any source written
 * "@Name" becomes a formula object named Name through valueObject.
 */
#include "LayoutParts.h"

#include "Helpers.h"
#include "Money.h"
#include "Report.h"
#include "ReportFrame.h"
#include "ReportRenderer.h"

namespace report::parts {

Layout frame(const QString& name, QPageLayout::Orientation orientation)
{
    Layout l;
    l.name = name;
    l.orientation = orientation;
    return l;
}

std::vector<Object> titleBlock(const Layout& layout, const QString& title)
{
    const double w = layout.bodyWidth();
    // names[0] to names[3] are indexed, so companyLineObjects must hold at least four names.
    const QStringList& names = companyLineObjects();
    const Style company{13, true, false, Align::Center};
    const Style line{8.5, false, false, Align::Center};
    const Style titleStyle{12, true, false, Align::Center};
    // Rows sit at y 0, 18, 29 and 40, and the title at 56 with height 16 ends at 72, inside
    // kTitleBlockHeight (74).
    return {
        text({}, {0, 0, w, 17}, company).named(names[0]),
        text({}, {0, 18, w, 11}, line).named(names[1]),
        text({}, {0, 29, w, 11}, line).named(names[2]),
        text({}, {0, 40, w, 11}, line).named(names[3]),
        text(title, {0, 56, w, 16}, titleStyle).named(QStringLiteral("txtTitle")),
    };
}

Object valueObject(const QString& source, QRectF rect, const QString& format, Style style)
{
    // Only the leading '@' is stripped, so "@RowCount" becomes formula "RowCount"; any other text
    // is read as a field of that name.
    return source.startsWith(QLatin1Char('@')) ? formula(source.mid(1), rect, format, style)
                                               : field(source, rect, format, style);
}

Section pageHeader(const Layout& layout, const QString& title, const std::vector<Heading>& headings)
{
    const double w = layout.bodyWidth();
    std::vector<Object> objects = titleBlock(layout, title);
    // The headings start below the title block. With 74 and 16 the rule falls at 88 and the
    // section is 92 high, leaving 2 points under the rule.
    const double y = kTitleBlockHeight;
    for (const Heading& h : headings) {
        const Style s{8.5, true, false, h.align};
        objects.push_back(text(h.text, {h.x, y + 2, h.width, 11}, s));
    }
    objects.push_back(hline(0, y + kHeadingsHeight - 2, w, 0.8));
    return section(SectionKind::PageHeader, y + kHeadingsHeight + 2, std::move(objects), QStringLiteral("PageHeader"));
}

Section pageFooter(const Layout& layout)
{
    const double w = layout.bodyWidth();
    return section(SectionKind::PageFooter, 18,
                   {
                       hline(0, 3, w, 0.5),
                       printDate({0, 6, 150, 10}, styles::small),
                       pageNofM({w - 150, 6, 150, 10}, styles::smallRight),
                   },
                   QStringLiteral("PageFooter"));
}

void addCountFooter(Layout& layout, const QString& label)
{
    // The label is captured by value and the count comes from the scope at render time, so label
    // "Items" over 42 rows gives "Items 42".
    layout.formulas.push_back({QStringLiteral("RowCount"), {}, [label](const Scope& s) -> QVariant {
                                   return QStringLiteral("%1 %2").arg(label).arg(s.count());
                               }});
    const double w = layout.bodyWidth();
    layout.sections.push_back(section(SectionKind::ReportFooter, 22,
                                      {
                                          hline(0, 3, w, 0.5),
                                          formula(QStringLiteral("RowCount"), {0, 8, 300, 11}, {}, styles::bold),
                                      },
                                      QStringLiteral("ReportFooter")));
}

namespace {

constexpr double kLineRow = 12;       // a document line's row
constexpr double kDocumentRight = 540; // the right margin of a document's blocks

} // namespace

Section lineHeadings(const std::vector<LineColumn>& columns)
{
    std::vector<Object> headings;
    for (const LineColumn& c : columns) {
        // Headings sit at y 4, the rule at 17 and the section is 21 high, which leaves the rule 4
        // points above the first detail line.
        Object h = text(c.heading, {c.x, 4, c.width, kLineRow}, Style{8.5, true, false, c.align});
        if (!c.name.isEmpty())
            h.named(QStringLiteral("hdr") + c.name);
        headings.push_back(h);
    }
    headings.push_back(hline(0, 17, kDocumentRight, 0.75));
    return section(SectionKind::PageHeader, 21, std::move(headings), QStringLiteral("ColumnHeadings"));
}

Section lineDetail(const std::vector<LineColumn>& columns)
{
    std::vector<Object> o;
    for (const LineColumn& c : columns) {
        Object f = valueObject(c.source, {c.x, 0, c.width, kLineRow}, c.format, Style{8.5, false, false, c.align});
        if (!c.name.isEmpty())
            f.named(c.name);
        // Only an exact source of ItemName or Description grows; a formula source such as
        // "@ItemName" keeps a fixed height.
        if (c.source == QLatin1String("ItemName") || c.source == QLatin1String("Description"))
            f.grow();
        o.push_back(f);
    }
    return section(SectionKind::Detail, 14, std::move(o), QStringLiteral("Detail"));
}

void addCaptioned(std::vector<Object>& objects, double valueX, double y, const QString& caption, const QString& source,
                  const QString& format)
{
    // The caption spans 330 to valueX − 5. For valueX 430 the caption is 95 wide, then a 5-point
    // gap, then a value 110 wide up to 540. A valueX of 335 or less gives the caption no positive
    // width.
    objects.push_back(text(caption, {330, y, valueX - 335, kLineRow}, Style{8.5, true, false, Align::Right}));
    objects.push_back(valueObject(source, {valueX, y, kDocumentRight - valueX, kLineRow}, format));
}

FormulaDef labelledLines(const QString& name, const std::vector<Labelled>& items, const QString& separator)
{
    return {name, {}, [items, separator](const Scope& s) -> QVariant {
                QStringList out;
                for (const Labelled& i : items) {
                    // Each value is formatted, then trimmed, and a blank result drops its label
                    // too. Label "Tax", value 5 and suffix "%" give "Tax: 5%".
                    const QString v = render::formatValue(s.value(i.column), i.format).trimmed();
                    if (!v.isEmpty())
                        out << i.label + QStringLiteral(": ") + v + i.suffix;
                }
                return out.join(separator);
            }};
}

FormulaDef firstNotEmpty(const QString& name, const QStringList& columns)
{
    return {name, {}, [columns](const Scope& s) -> QVariant {
                // Columns are tried in order; if every formatted value is blank, the result is an
                // empty string.
                for (const QString& c : columns)
                    if (const QString v = render::formatValue(s.value(c), {}).trimmed(); !v.isEmpty())
                        return v;
                return QString();
            }};
}

void addChargeFormulas(Layout& layout, const ChargeColumns& c)
{
    const auto money = [](const Scope& s, const QString& column) { return Money::fromVariant(s.value(column)); };
    const auto discount = [money, c](const Scope& s) {
        // The discount goes through double and is rounded to cents: a subtotal of 200 at 10 gives
        // 20.00.
        return Money::fromDouble(money(s, c.subtotal).toDouble() * s.number(c.discountPercent) / 100).rounded(2);
    };
    layout.formulas.push_back({QStringLiteral("DiscountAmount"), {}, [discount](const Scope& s) -> QVariant {
                                   const Money off = discount(s);
                                   // The amount is shown unsigned, and a positive discount is
                                   // wrapped: 20 gives "($20.00)". Zero or negative values show
                                   // without parentheses.
                                   const QString amount = FormatMoney(off.sign() < 0 ? -off : off, QStringLiteral("$#,##0.00"));
                                   return off.sign() <= 0 ? amount : QStringLiteral("(") + amount + QStringLiteral(")");
                               }});
    layout.formulas.push_back({QStringLiteral("TaxAmount"), {}, [money, discount, c](const Scope& s) -> QVariant {
                                   // The discount is recomputed here, so tax uses the same rounded
                                   // figure that is shown. With subtotal 200, discount 20, freight
                                   // 15 and miscellaneous 5, the base is 200, and 5% gives 10.00,
                                   // returned as a double.
                                   const Money base = money(s, c.subtotal) - discount(s) + money(s, c.freight)
                                                      + money(s, c.miscellaneous);
                                   return Money::fromDouble(base.toDouble() * s.number(c.taxPercent) / 100).rounded(2).toDouble();
                               }});
    layout.formulas.push_back({QStringLiteral("DiscountCaption"), {}, [c](const Scope& s) -> QVariant {
                                   // The percentage is printed as QString::arg formats a double,
                                   // so 10 shows as "10" and 7.5 as "7.5".
                                   return QStringLiteral("Discount (%1%)").arg(s.number(c.discountPercent));
                               }});
    layout.formulas.push_back({QStringLiteral("TaxCaption"), {}, [c](const Scope& s) -> QVariant {
                                   return QStringLiteral("Tax (%1%)").arg(s.number(c.taxPercent));
                               }});
}

} // namespace report::parts
