#include "LayoutParts.h"

#include "Helpers.h"
#include "Money.h"
#include "Report.h"
#include "ReportFrame.h"
#include "ReportRenderer.h"

namespace report::parts {

Section pageHeader(const Layout& layout, const QString& title, const std::vector<Heading>& headings)
{
    const double w = layout.bodyWidth();
    const QStringList& names = companyLineObjects();
    const Style company{13, true, false, Align::Center};
    const Style line{8.5, false, false, Align::Center};
    const Style titleStyle{12, true, false, Align::Center};
    std::vector<Object> objects{
        text({}, {0, 0, w, 17}, company).named(names[0]),
        text({}, {0, 18, w, 11}, line).named(names[1]),
        text({}, {0, 29, w, 11}, line).named(names[2]),
        text({}, {0, 40, w, 11}, line).named(names[3]),
        text(title, {0, 56, w, 16}, titleStyle).named(QStringLiteral("txtTitle")),
    };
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

FormulaDef labelledLines(const QString& name, const std::vector<Labelled>& items, const QString& separator)
{
    return {name, {}, [items, separator](const Scope& s) -> QVariant {
                QStringList out;
                for (const Labelled& i : items) {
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
        return Money::fromDouble(money(s, c.subtotal).toDouble() * s.number(c.discountPercent) / 100).rounded(2);
    };
    layout.formulas.push_back({QStringLiteral("DiscountAmount"), {}, [discount](const Scope& s) -> QVariant {
                                   const Money off = discount(s);
                                   const QString amount = FormatMoney(off.sign() < 0 ? -off : off, QStringLiteral("$#,##0.00"));
                                   return off.sign() <= 0 ? amount : QStringLiteral("(") + amount + QStringLiteral(")");
                               }});
    layout.formulas.push_back({QStringLiteral("TaxAmount"), {}, [money, discount, c](const Scope& s) -> QVariant {
                                   const Money base = money(s, c.subtotal) - discount(s) + money(s, c.freight)
                                                      + money(s, c.miscellaneous);
                                   return Money::fromDouble(base.toDouble() * s.number(c.taxPercent) / 100).rounded(2).toDouble();
                               }});
    layout.formulas.push_back({QStringLiteral("DiscountCaption"), {}, [c](const Scope& s) -> QVariant {
                                   return QStringLiteral("Discount (%1%)").arg(s.number(c.discountPercent));
                               }});
    layout.formulas.push_back({QStringLiteral("TaxCaption"), {}, [c](const Scope& s) -> QVariant {
                                   return QStringLiteral("Tax (%1%)").arg(s.number(c.taxPercent));
                               }});
}

} // namespace report::parts
