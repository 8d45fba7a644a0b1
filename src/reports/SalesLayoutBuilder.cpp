/*
 * Turns a Spec into a Layout whose sections run in a fixed order: page header, a group header for
 * each level that has one, the detail line, group footers from the innermost level out, an
 * optional grand-total footer, then the page footer. Each object row starts at x = 0 and advances
 * by the column width plus kGap, so headings, detail values and totals line up under one another.
 * Group footers and the grand total add their own label formulas to l.formulas, after the formulas
 * the caller passed in. The column and formula makers below build the parts that the sales layouts
 * put in their specs.
 */
#include "SalesLayoutBuilder.h"

#include "LayoutParts.h"
#include "Report.h"
#include "ReportFrame.h"

namespace report::sales {

namespace {

// The page header, detail and totals loops all add kGap after every column, so changing it moves
// all three rows together.
constexpr double kGap = 4;  // between columns

// Column objects differ only in alignment and boldness; the header-line labels and group captions
// build their own styles instead.
Style styleOf(Align align, bool bold = false)
{
    return Style{8, bold, false, align};
}

// The page header: company lines, title, the header line, the column headings, a rule.
Section pageHeader(const Layout& l, const Spec& spec)
{
    const double w = l.bodyWidth();
    std::vector<Object> objects = parts::titleBlock(l, spec.title);
    // Header texts and column headings start below the title block.
    double y = parts::kTitleBlockHeight;
    if (!spec.header.empty()) {
        // Each header text takes a 60-wide label slot plus its own width. With period() the row is
        // (60+70)+(60+70) = 260 wide, so on a body 700 wide it starts at x = 220. A row wider than
        // the body is clamped to start at 0.
        double total = 0;
        for (const HeaderText& h : spec.header)
            total += 60 + h.width;
        double x = std::max(0.0, (w - total) / 2);
        for (const HeaderText& h : spec.header) {
            // The label is 56 wide and right-aligned, which leaves 4 before its value at x + 60.
            objects.push_back(text(h.label, {x, y, 56, 11}, Style{8.5, true, false, Align::Right}));
            // The value is created empty. It is found by h.object, the name a procedure uses to
            // write the period or location into it.
            objects.push_back(text({}, {x + 60, y, h.width, 11}, Style{8.5}).named(h.object));
            x += 60 + h.width;
        }
        // The header-text line takes 15 only when there are texts, so a spec with no header puts
        // its headings straight under the title.
        y += 15;
    }
    double x = 0;
    for (const Col& c : spec.columns) {
        Object o = text(c.heading, {x, y + 2, c.width, 11}, styleOf(c.align, true));
        // headingName wins over name + "Heading". costObjects relies on this to list names such as
        // "txtCostHeading" and "CostExtHeading".
        if (!c.headingName.isEmpty())
            o.named(c.headingName);
        else if (!c.name.isEmpty())
            o.named(c.name + QStringLiteral("Heading"));
        objects.push_back(o);
        x += c.width + kGap;
    }
    // The rule sits 15 below the heading row, and the section ends 3 below the rule.
    objects.push_back(hline(0, y + 15, w, 0.8));
    return section(SectionKind::PageHeader, y + 18, std::move(objects), QStringLiteral("PageHeader"));
}

// The totals line under the columns that have a total; `label` at the left.
std::vector<Object> totals(const Spec& spec, const QString& label, double y, bool bold)
{
    std::vector<Object> objects;
    double x = 0;
    // Stays -1 until the first column with a total is seen. It then holds that column's x, which
    // is where the left-hand label has to stop.
    double firstTotal = -1;
    for (const Col& c : spec.columns) {
        if (!c.total.isEmpty()) {
            if (firstTotal < 0)
                firstTotal = x;
            // "=" totals the column's own source. Any other text is its own source, either a
            // column name or "@Name". For example, money("Sales", "@ShippedPrice", 64,
            // "@ShippedPriceTotal") totals through the ShippedPriceTotal formula.
            const QString source = c.total == QStringLiteral("=") ? c.source : c.total;
            // A leading '@' is stripped and the rest is used as the formula name; otherwise the
            // column is added up with sum.
            Object o = source.startsWith('@') ? formula(source.mid(1), {x, y, c.width, kRow}, c.format, styleOf(c.align, bold))
                                              : sum(source, {x, y, c.width, kRow}, c.format, styleOf(c.align, bold));
            if (!c.totalName.isEmpty())
                o.named(c.totalName);
            objects.push_back(o);
        }
        x += c.width + kGap;
    }
    // For invoiceColumns(false) the first money column starts at 42+4+52+4+62+4+45+4 = 217, so the
    // label is 213 wide. If no column has a total, or the first column has one (firstTotal 0), the
    // label is 200 wide.
    const double labelWidth = firstTotal > 0 ? firstTotal - kGap : 200;
    // The label goes at the front of the list. Its callers pass "@" plus the name of a label
    // formula they register themselves.
    objects.insert(objects.begin(), parts::valueObject(label, {0, y, labelWidth, kRow}, {}, styleOf(Align::Left, true)));
    return objects;
}

} // namespace

Layout build(const Spec& spec, std::vector<FormulaDef> formulas)
{
    Layout l;
    l.name = spec.name;
    l.table = spec.table;
    l.orientation = spec.orientation;
    // The caller's formulas go first; the group and grand-total label formulas are appended after
    // them below.
    l.formulas = std::move(formulas);
    const double w = l.bodyWidth();
    l.sections.push_back(pageHeader(l, spec));

    for (size_t g = 0; g < spec.groups.size(); ++g) {
        const Level& level = spec.groups[g];
        // Every level is added to l.groups, including levels without a header. This keeps the
        // index g, which is stored in section.group, equal to the level's position in spec.groups.
        l.groups.push_back({level.column});
        if (!level.header)
            continue;
        // The outermost caption is 9.5 bold in a 17-high section. Inner captions are 8.5 in
        // 14-high sections and are indented by 10 per level, so level 1 starts at x = 10 with
        // width w − 10.
        const Style s{g == 0 ? 9.5 : 8.5, true};
        Section h = section(SectionKind::GroupHeader, g == 0 ? 17 : 14,
                            {parts::valueObject(level.caption, {g * 10.0, g == 0 ? 4.0 : 2.0, w - g * 10.0, kRow}, {}, s)},
                            level.headerName.isEmpty() ? QStringLiteral("GroupHeader%1").arg(g + 1) : level.headerName);
        h.group = static_cast<int>(g);
        // Only the outermost group header repeats at the top of a new page.
        h.repeatOnNewPage = g == 0;
        l.sections.push_back(h);
    }

    std::vector<Object> detail;
    double x = 0;
    for (const Col& c : spec.columns) {
        Object o = parts::valueObject(c.source, {x, 0, c.width, kRow}, c.format, styleOf(c.align));
        if (!c.name.isEmpty())
            o.named(c.name);
        detail.push_back(o);
        x += c.width + kGap;
    }
    Section d = section(SectionKind::Detail, kRow, std::move(detail), spec.detailName);
    // An empty detailSuppressIf is copied as is. A formula name here hides each row for which that
    // formula is true.
    d.suppressIf = spec.detailSuppressIf;
    l.sections.push_back(d);

    // Counts down with i-- > 0 so that the unsigned index stops at 0 without wrapping. With two
    // levels the footers come out as level 1, then level 0. With no levels the loop does not run.
    for (size_t i = spec.groups.size(); i-- > 0;) {
        const Level& level = spec.groups[i];
        if (!level.footer)
            continue;
        // The label names the formula pushed at the end of this iteration. For i = 1 that is
        // "@GroupTotalLabel2", and the two names must match.
        std::vector<Object> objects = totals(spec, QStringLiteral("@GroupTotalLabel%1").arg(i + 1), 2, true);
        objects.push_back(hline(0, 1, w, 0.3));
        Section f = section(SectionKind::GroupFooter, 18, std::move(objects),
                            level.footerName.isEmpty() ? QStringLiteral("GroupFooter%1").arg(i + 1) : level.footerName);
        f.group = static_cast<int>(i);
        l.sections.push_back(f);
        // For an inner ID level with footerCaption "ID" and prefix "Total Invoice ", an ID of 12
        // gives "Total Invoice 12" in place of the long header caption.
        const QString caption = level.footerCaption.isEmpty() ? level.caption : level.footerCaption;
        const QString prefix = level.totalPrefix;
        // caption and prefix are captured by value, so the formula does not depend on spec once
        // build has returned.
        l.formulas.push_back({QStringLiteral("GroupTotalLabel%1").arg(i + 1), {}, [caption, prefix](const Scope& s) -> QVariant {
                                  const QString v = caption.startsWith('@') ? s.formula(caption.mid(1)).toString()
                                                                            : s.text(caption);
                                  return prefix + v.trimmed();
                              }});
    }

    if (spec.grandTotal) {
        const QString countLabel = spec.countLabel;
        l.formulas.push_back({QStringLiteral("GrandTotalLabel"), {}, [countLabel](const Scope& s) -> QVariant {
                                  if (countLabel.isEmpty())
                                      return QStringLiteral("Grand Total");
                                  // With countLabel "Invoices:" and 57 rows this gives "Grand
                                  // Total    Invoices: 57". When the scope has no current row
                                  // (row() < 0), the count shown is 0.
                                  return QStringLiteral("Grand Total    %1 %2").arg(countLabel).arg(s.row() < 0 ? 0 : s.count());
                              }});
        // The totals sit at y 6, below a 0.8 rule at y 3, in a 22-high footer.
        std::vector<Object> objects = totals(spec, QStringLiteral("@GrandTotalLabel"), 6, true);
        objects.push_back(hline(0, 3, w, 0.8));
        l.sections.push_back(section(SectionKind::ReportFooter, 22, std::move(objects), QStringLiteral("ReportFooter")));
    }
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

Col money(const QString& heading, const QString& source, double width, const QString& total)
{
    // Right-aligned, with kMoney format. total defaults to "=" in the declaration, so the column
    // is summed unless {} is passed.
    return {heading, source, width, kMoney, Align::Right, {}, total};
}

// The same as money, except for the format kYards.
Col yards(const QString& heading, const QString& source, double width, const QString& total)
{
    return {heading, source, width, kYards, Align::Right, {}, total};
}

Col textCol(const QString& heading, const QString& source, double width)
{
    // No format and no total, so a text column never appears in a totals line.
    return {heading, source, width};
}

Col dateCol(const QString& heading, const QString& source, double width)
{
    return {heading, source, width, kDate};
}

Col numberCol(const QString& heading, const QString& source, double width)
{
    // Right-aligned, with no format and no total.
    return {heading, source, width, {}, Align::Right};
}

Col cost(Col c, const QString& name)
{
    c.name = name;
    // totalName is set only when there is a total. cost(money(..., {}), "CostEach") therefore has
    // a detail name and a heading name but no "CostEachTotal".
    if (!c.total.isEmpty())
        c.totalName = name + QStringLiteral("Total");
    return c;
}

FormulaDef product(const QString& name, const QString& a, const QString& b)
{
    // Per row: for example, 10 yards at 3.50 gives 35.0.
    return {name, {}, [a, b](const Scope& s) -> QVariant { return s.number(a) * s.number(b); }};
}

FormulaDef productSum(const QString& name, const QString& a, const QString& b)
{
    // Returns 0.0 when the scope has no current row; otherwise it returns the scope's sum of a × b
    // taken row by row.
    return {name, {}, [a, b](const Scope& s) -> QVariant { return s.row() < 0 ? 0.0 : s.sumProduct(a, b); }};
}

FormulaDef textOr(const QString& name, const QString& column, const QString& none)
{
    return {name, {}, [column, none](const Scope& s) -> QVariant {
                // An empty text gives none; any other text is returned unchanged.
                const QString v = s.text(column);
                return v.isEmpty() ? none : v;
            }};
}

} // namespace report::sales
