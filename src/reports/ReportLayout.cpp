/*
 * Builds the pieces of a report layout. Each object maker starts from placed, which sets the kind,
 * rectangle and source, and then fills in only what its kind uses. Several makers reuse another
 * and change just the kind: formula and sum reuse field, and pageNofM and printDate reuse count.
 * Layout works out its page from US Letter in points, turned for landscape. The formulas namespace
 * returns FormulaDefs whose lambdas copy the column names in and read them through the Scope they
 * are evaluated in.
 */
#include "ReportLayout.h"

#include "Report.h"

#include <QPageSize>

namespace report {

namespace {

// An object of the kind in its place; the makers below fill in the rest.
Object placed(ObjectKind kind, QRectF rect, const QString& source = {})
{
    Object o;
    o.kind = kind;
    o.source = source;
    o.rect = rect;
    return o;
}

// A line or a box of the given width.
Object ruled(ObjectKind kind, QRectF rect, double lineWidth)
{
    Object o = placed(kind, rect);
    o.lineWidth = lineWidth;
    return o;
}

} // namespace

Object text(const QString& t, QRectF rect, Style style)
{
    Object o = placed(ObjectKind::Text, rect);
    o.text = t;
    o.style = style;
    return o;
}

Object field(const QString& column, QRectF rect, const QString& format, Style style)
{
    Object o = placed(ObjectKind::Field, rect, column);
    o.format = format;
    o.style = style;
    return o;
}

Object formula(const QString& formulaName, QRectF rect, const QString& format, Style style)
{
    // The formula's name goes into source, where field puts a column, so only the kind tells them
    // apart.
    Object o = field(formulaName, rect, format, style);
    o.kind = ObjectKind::Formula;
    return o;
}

Object sum(const QString& column, QRectF rect, const QString& format, Style style)
{
    Object o = field(column, rect, format, style);
    o.kind = ObjectKind::Sum;
    return o;
}

Object count(QRectF rect, Style style)
{
    Object o = placed(ObjectKind::Count, rect);
    o.style = style;
    return o;
}

Object pageNofM(QRectF rect, Style style)
{
    Object o = count(rect, style);
    o.kind = ObjectKind::PageNofM;
    return o;
}

Object printDate(QRectF rect, Style style)
{
    // Made from count, so it carries only the rectangle and style and has no source or format.
    Object o = count(rect, style);
    o.kind = ObjectKind::PrintDate;
    return o;
}

Object hline(double x, double y, double width, double lineWidth)
{
    // A horizontal line is a rectangle of zero height, and the line width is its only stroke.
    return ruled(ObjectKind::Line, QRectF(x, y, width, 0), lineWidth);
}

Object box(QRectF rect, double lineWidth)
{
    return ruled(ObjectKind::Box, rect, lineWidth);
}

Object subreport(const QString& name, QRectF rect)
{
    return placed(ObjectKind::Subreport, rect, name);
}

Object picture(const QString& column, QRectF rect)
{
    return placed(ObjectKind::Picture, rect, column);
}

Section section(SectionKind kind, double height, std::vector<Object> objects, const QString& name)
{
    Section s;
    s.kind = kind;
    s.height = height;
    s.objects = std::move(objects);
    s.name = name;
    return s;
}

QSizeF Layout::pageSize() const
{
    // Letter is 612 by 792 points, so a landscape page is 792 by 612.
    const QSizeF letter = QPageSize(QPageSize::Letter).size(QPageSize::Point);
    return orientation == QPageLayout::Landscape ? letter.transposed() : letter;
}

double Layout::bodyWidth() const
{
    // For example, a portrait page with 36-point side margins has a body 612 - 36 - 36 = 540
    // points wide.
    return pageSize().width() - margins.left() - margins.right();
}

QString cityStateZip(const QString& city, const QString& state, const QString& zip, const QString& zipSeparator)
{
    // Each part is trimmed, and a separator goes in only when text already precedes it: city "",
    // state "OH", zip "44101" gives "OH" plus the zip separator plus "44101". All parts empty
    // gives an empty line.
    QString line = city.trimmed();
    const QString st = state.trimmed();
    const QString z = zip.trimmed();
    if (!st.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + st;
    if (!z.isEmpty())
        line += (line.isEmpty() ? QString() : zipSeparator) + z;
    return line;
}

namespace formulas {

FormulaDef cityLine(const QString& name, const QString& city, const QString& state, const QString& zip)
{
    return {name, {}, [city, state, zip](const Scope& s) -> QVariant {
                return cityStateZip(s.text(city), s.text(state), s.text(zip));
            }};
}

FormulaDef lines(const QString& name, const QStringList& columns)
{
    return {name, {}, [columns](const Scope& s) -> QVariant {
                QStringList out;
                for (const QString& c : columns) {
                    // A column name in the list may also name one of the layout's formulas ("@CityLine").
                    const QString v = c.startsWith('@') ? s.formula(c.mid(1)).toString().trimmed() : s.text(c);
                    // Empty values are dropped, so a missing address line leaves no blank line
                    // between the others.
                    if (!v.isEmpty())
                        out << v;
                }
                return out.join('\n');
            }};
}

FormulaDef flagText(const QString& name, const QString& column, const QString& whenSet)
{
    return {name, {}, [column, whenSet](const Scope& s) -> QVariant {
                // Any nonzero number yields the text, and zero yields an empty string.
                return s.number(column) != 0 ? whenSet : QString();
            }};
}

} // namespace formulas

} // namespace report
