/*
 * Turns a report into pages and draws them. Paginator walks the main layout's sections in print
 * order (report header, page headers, groups with their details, report footer), measuring each
 * band and breaking pages when a band would reach the page footers; its y_, pageHasBody_,
 * pendingNewPage_, currentRow_ and open_ carry the page state between calls. Each Band records its
 * section, rows, row range, position and the wrapped lines of its growing objects, and paintPage
 * and pageText read those bands later, so pagination must run before either. formatValue and
 * displayText turn values into the text both use.
 */
#include "ReportRenderer.h"

#include "Formula.h"

#include "Db.h"
#include "Helpers.h"
#include "Money.h"
#include "Report.h"
#include "ReportText.h"

#include <QImage>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>

namespace report::render {

namespace {

// A date as the database hands it back as text: "2024-01-15" or "2024-01-15 00:00:00".
bool isDateText(const QString& s)
{
    // Compiled once and shared by every call.
    static const QRegularExpression iso(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?$"));
    // The length and '-' checks reject most texts before the expression runs; size() >= 10 also
    // keeps s[4] in range.
    return s.size() >= 10 && s[4] == '-' && iso.match(s).hasMatch();
}

bool sameGroupValue(const QVariant& a, const QVariant& b)
{
    // A null or invalid value matches only another null; other values compare as text, so the
    // number 1 and the text "1" fall into one group.
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn;
    return a.toString() == b.toString();
}

int columnOrThrow(const RowSet& rows, const Layout& layout, const QString& column)
{
    const int c = rows.indexOf(column);
    if (c < 0)
        throw ReportError(QStringLiteral("The layout %1 shows the column %2, which its rows do not have.")
                              .arg(layout.name, column));
    return c;
}

void checkColumns(const Layout& layout, const RowSet& rows)
{
    // Rows without columns (a sub-report that was given nothing) show nothing and are not checked.
    if (rows.columnCount() == 0)
        return;
    // Only Field, Sum and Picture sources and group columns are checked; columns named inside
    // formulas are not checked here.
    for (const auto& s : layout.sections)
        for (const auto& o : s.objects)
            if (o.kind == ObjectKind::Field || o.kind == ObjectKind::Sum || o.kind == ObjectKind::Picture)
                columnOrThrow(rows, layout, o.source);
    for (const auto& g : layout.groups)
        columnOrThrow(rows, layout, g.column);
}

bool objectHidden(const Report& report, const Band& band, const Object& o)
{
    // The procedure's or layout's suppression is checked first; the suppressIf formula is
    // evaluated only when set, in a scope of the band's row and range.
    if (report.objectSuppressed(o))
        return true;
    if (o.suppressIf.isEmpty())
        return false;
    Scope s(report, *band.layout, *band.rows, band.row, band.first, band.last);
    return truthOf(report.formulaValue(o.suppressIf, s, *band.layout));
}

class Paginator {
public:
    explicit Paginator(const Report& report) : report_(report), main_(report.layout())
    {
        // footerTop_ is where the page footers start: page height less bottom margin less the
        // unsuppressed footers' heights, e.g. 792 - 30 - 24 = 738.
        const QSizeF size = main_.pageSize();
        top_ = main_.margins.top();
        double footer = 0;
        for (const auto& s : main_.sections)
            if (s.kind == SectionKind::PageFooter && !report_.sectionSuppressed(s))
                footer += s.height;
        footerTop_ = size.height() - main_.margins.bottom() - footer;
    }

    Pagination run()
    {
        const RowSet& rows = report_.rows();
        // Every column is checked before anything is placed, so a missing column throws before any
        // page exists.
        checkColumns(main_, rows);
        for (const auto& sub : main_.subreports)
            checkColumns(*sub.layout, report_.subreportRows(sub.name));

        // The first page starts without page headers so the report header prints above them;
        // placePageHeaders follows it.
        startPage(false);
        const int first = 0;
        const int last = rows.rowCount() - 1;
        // -1 marks no current row for an empty report; fields of sections placed with it show
        // empty.
        currentRow_ = rows.isEmpty() ? -1 : 0;
        emitSections(main_, rows, SectionKind::ReportHeader, -1, currentRow_, first, last, 0);
        placePageHeaders();
        emitGroups(main_, rows, 0, first, last, 0, true);
        // The report footer sees the last row, or none when there are no rows.
        emitSections(main_, rows, SectionKind::ReportFooter, -1, rows.isEmpty() ? -1 : last, first, last, 0);
        finishPage();
        return std::move(out_);
    }

private:
    struct OpenGroup {
        int level;
        int row, first, last;
    };

    Scope scope(const Layout& layout, const RowSet& rows, int row, int first, int last) const
    {
        return Scope(report_, layout, rows, row, first, last);
    }

    void startPage(bool withHeaders)
    {
        out_.pages.emplace_back();
        y_ = top_;
        pageHasBody_ = false;
        // Repeated headers are placed with repeating set, so they never break the page and do not
        // count as body.
        if (withHeaders) {
            placePageHeaders();
            // The headers of the groups that go on over the page break come again where the layout asks.
            for (const OpenGroup& g : open_)
                emitSections(main_, report_.rows(), SectionKind::GroupHeader, g.level, g.row, g.first, g.last, 0,
                             true);
        }
    }

    void placePageHeaders()
    {
        const RowSet& rows = report_.rows();
        for (const auto& s : main_.sections)
            if (s.kind == SectionKind::PageHeader)
                place(main_, s, rows, currentRow_, 0, rows.rowCount() - 1, 0, true);
    }

    void finishPage()
    {
        const RowSet& rows = report_.rows();
        double y = footerTop_;
        for (const auto& s : main_.sections) {
            if (s.kind != SectionKind::PageFooter || report_.sectionSuppressed(s))
                continue;
            Band b{&main_, &s, &rows, currentRow_, 0, rows.rowCount() - 1, main_.margins.left(), y, s.height, {}};
            bandHeight(b);  // the lines of objects that grow; the footer keeps its height
            out_.pages.back().bands.push_back(std::move(b));
            // Footers stack downward from footerTop_ in listed order; their heights were already
            // reserved in the constructor.
            y += s.height;
        }
    }

    void emitGroups(const Layout& layout, const RowSet& rows, int level, int first, int last, double x, bool isMain)
    {
        // Past the last grouping level each row of the range gets its detail sections.
        if (level >= static_cast<int>(layout.groups.size())) {
            for (int r = first; r <= last; ++r) {
                if (isMain)
                    currentRow_ = r;
                emitSections(layout, rows, SectionKind::Detail, -1, r, first, last, x);
            }
            return;
        }
        const Group& group = layout.groups[static_cast<size_t>(level)];
        const int c = rows.indexOf(group.column);
        int a = first;
        // Each run of consecutive rows with the same group value forms one group, so rows must
        // arrive ordered by the group columns; values A, A, B give ranges 0–1 and 2–2.
        while (a <= last) {
            int b = a;
            while (b + 1 <= last && sameGroupValue(rows.value(b + 1, c), rows.value(a, c)))
                ++b;
            // A hidden group skips its header, nested groups, details and footer; the formula sees
            // the group's first row and range.
            const bool hidden = !group.suppressIf.isEmpty()
                                && truthOf(report_.formulaValue(group.suppressIf, scope(layout, rows, a, a, b), layout));
            if (!hidden) {
                if (isMain)
                    currentRow_ = a;
                // The header gets the group's first row, the footer below gets its last.
                emitSections(layout, rows, SectionKind::GroupHeader, level, a, a, b, x);
                // Only main-report groups enter open_, so startPage can repeat their headers;
                // sub-report groups never repeat.
                if (isMain)
                    open_.push_back({level, a, a, b});
                emitGroups(layout, rows, level + 1, a, b, x, isMain);
                if (isMain)
                    open_.pop_back();
                emitSections(layout, rows, SectionKind::GroupFooter, level, b, a, b, x);
            }
            a = b + 1;
        }
    }

    void emitSections(const Layout& layout, const RowSet& rows, SectionKind kind, int level, int row, int first,
                      int last, double x, bool repeating = false)
    {
        for (const auto& s : layout.sections) {
            // Level -1 takes sections regardless of group; otherwise only the sections of that
            // grouping level.
            if (s.kind != kind || (level >= 0 && s.group != level))
                continue;
            if (repeating && !s.repeatOnNewPage)
                continue;
            place(layout, s, rows, row, first, last, x, false, repeating);
        }
    }

    void place(const Layout& layout, const Section& s, const RowSet& rows, int row, int first, int last, double x,
               bool isPageHeader, bool repeating = false)
    {
        if (report_.sectionSuppressed(s))
            return;
        if (!s.suppressIf.isEmpty()
            && truthOf(report_.formulaValue(s.suppressIf, scope(layout, rows, row, first, last), layout)))
            return;
        // A page asked for by newPageAfter starts only when the next body section arrives, so no
        // empty page follows the last section.
        if (!isPageHeader && !repeating && pendingNewPage_) {
            pendingNewPage_ = false;
            finishPage();
            startPage(true);
        }
        Band b{&layout, &s, &rows, row, first, last, main_.margins.left() + x, y_, s.height, {}};
        b.height = bandHeight(b);
        // A band breaks to a new page only when the page already holds body, so a band taller than
        // the page is placed anyway; 0.01 absorbs rounding.
        if (!isPageHeader && !repeating && pageHasBody_ && y_ + b.height > footerTop_ + 0.01) {
            finishPage();
            startPage(true);
            // The band moves to the top of the new page, below its repeated headers.
            b.y = y_;
        }
        y_ += b.height;
        out_.pages.back().bands.push_back(std::move(b));
        if (!isPageHeader && !repeating)
            pageHasBody_ = true;
        // Sub-reports print below the band that holds them, shifted right by the object's x.
        for (const auto& o : s.objects)
            if (o.kind == ObjectKind::Subreport && !report_.objectSuppressed(o))
                emitSubreport(layout, rows, row, o, x + o.rect.x());
        if (s.newPageAfter && !isPageHeader)
            pendingNewPage_ = true;
    }

    void emitSubreport(const Layout& parent, const RowSet& parentRows, int parentRow, const Object& o, double x)
    {
        auto def = std::find_if(parent.subreports.begin(), parent.subreports.end(),
                                [&](const SubreportDef& d) { return d.name == o.source; });
        if (def == parent.subreports.end())
            throw ReportError(QStringLiteral("The layout %1 has no sub-report %2.").arg(parent.name, o.source));
        const Layout& layout = *def->layout;
        const RowSet& rows = report_.subreportRows(def->name);
        int first = 0;
        int last = rows.rowCount() - 1;
        // Linked rows: the first run whose child value equals the parent's is taken; child values
        // 1, 1, 2, 2, 2 with key 2 give first 2, last 4.
        if (!def->parentColumn.isEmpty() && rows.rowCount() > 0) {
            // The sub-report's rows arrive ordered by their link column: the linked ones follow one another.
            const QVariant key = parentRow < 0 ? QVariant() : parentRows.value(parentRow, def->parentColumn);
            const int c = columnOrThrow(rows, layout, def->childColumn);
            first = 0;
            while (first < rows.rowCount() && !sameGroupValue(rows.value(first, c), key))
                ++first;
            last = first - 1;
            while (last + 1 < rows.rowCount() && sameGroupValue(rows.value(last + 1, c), key))
                ++last;
            // No linked row: nothing of the sub-report prints.
            if (first >= rows.rowCount())
                return;
        }
        // An unlinked sub-report without rows still prints its headers and footers, with no row.
        const int headRow = last >= first ? first : -1;
        emitSections(layout, rows, SectionKind::ReportHeader, -1, headRow, first, last, x);
        // The sub-report's page headers print once, as body, above its rows.
        emitSections(layout, rows, SectionKind::PageHeader, -1, headRow, first, last, x);
        // isMain is false, so sub-report rows leave currentRow_ and open_ untouched.
        emitGroups(layout, rows, 0, first, last, x, false);
        emitSections(layout, rows, SectionKind::ReportFooter, -1, last >= first ? last : -1, first, last, x);
    }

    // The band's height, with the lines of its objects that grow (kept for drawing).
    double bandHeight(Band& b) const
    {
        double h = b.section->height;
        const auto& objects = b.section->objects;
        for (size_t i = 0; i < objects.size(); ++i) {
            const Object& o = objects[i];
            if (!o.canGrow || objectHidden(report_, b, o))
                continue;
            // Measured as page 1 of 1, since the page count is known only after pagination.
            const QString t = displayText(report_, b, o, 1, 1);
            if (t.isEmpty())
                continue;
            // grown is sized to the section's objects on first need, so its index matches the
            // object's.
            if (b.grown.empty())
                b.grown.resize(objects.size());
            GrownText& g = b.grown[i];
            g.count = typeset::wrap(t, o.style, o.rect.width(), g.lines);
            const double need = g.count * typeset::lineSpacing(o.style);
            // The section keeps the space it had below the object.
            const double below = std::max(b.section->height - o.rect.bottom(), 0.0);
            // Example: section 12, object at y 2 with height 8 leaves 2 below; three lines of
            // spacing 10 need 30, so the band grows to 34.
            h = std::max(h, o.rect.y() + need + below);
        }
        return h;
    }

    const Report& report_;
    const Layout& main_;
    Pagination out_;
    double top_ = 0;
    double footerTop_ = 0;
    double y_ = 0;
    bool pageHasBody_ = false;
    bool pendingNewPage_ = false;
    int currentRow_ = -1;
    std::vector<OpenGroup> open_;
};

// The text up to its first line break.
QStringView firstLine(const QString& t)
{
    const qsizetype end = t.indexOf(u'\n');
    return end < 0 ? QStringView(t) : QStringView(t).first(end);
}

bool isTextKind(ObjectKind k)
{
    // Kinds whose content is drawn as text; lines, boxes, sub-reports and pictures give none.
    return k != ObjectKind::Line && k != ObjectKind::Box && k != ObjectKind::Subreport && k != ObjectKind::Picture;
}

// Draws the picture kept in the band's row, scaled into the target rectangle (device units) with its
// proportions kept and centred there. An empty value, or bytes that are no picture, draw nothing.
void drawPicture(const Band& band, const Object& o, const QRectF& target, QPainter& painter)
{
    if (band.row < 0 || target.isEmpty())
        return;
    const QVariant v = band.rows->value(band.row, o.source);
    // Only byte arrays are read as pictures; any other type draws nothing.
    if (v.isNull() || v.typeId() != QMetaType::QByteArray)
        return;
    const QByteArray bytes = v.toByteArray();
    if (bytes.isEmpty())
        return;
    QImage picture;
    if (!picture.loadFromData(bytes) || picture.isNull())
        return;
    // Example: a 200 × 100 picture in a 100 × 100 target scales to 100 × 50 and sits 25 down.
    const QSizeF size = QSizeF(picture.size()).scaled(target.size(), Qt::KeepAspectRatio);
    const QRectF place(target.x() + (target.width() - size.width()) / 2,
                       target.y() + (target.height() - size.height()) / 2, size.width(), size.height());
    // save/restore keeps the smooth-scaling hint off the drawing that follows.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, picture);
    painter.restore();
}

// Draws the lines of a text (one line break between two) in the object's place.
void drawLines(const Band& band, const Object& o, QStringView lines, double k, typeset::TextPainter& text)
{
    const double spacing = typeset::lineSpacing(o.style);
    // The first baseline is the object's top plus the font's ascent; each further line adds the
    // style's line spacing.
    double baseline = band.y + o.rect.y() + typeset::ascent(o.style);
    for (QStringView line : lines.tokenize(u'\n')) {
        double x = band.x + o.rect.x();
        if (o.style.align != Align::Left) {
            // Example: a 40-wide line in a 100-wide rectangle moves 60 for Right, 30 for Center.
            const double free = o.rect.width() - typeset::width(line, o.style);
            x += o.style.align == Align::Right ? free : free / 2;
        }
        // Positions are in points and are multiplied by k into device units.
        text.drawLine(QPointF(x * k, baseline * k), line, o.style, k);
        baseline += spacing;
    }
}

} // namespace

Pagination paginate(const Report& report)
{
    return Paginator(report).run();
}

QString formatValue(const QVariant& value, const QString& format)
{
    if (!value.isValid() || value.isNull())
        return {};
    const bool isMoney = value.userType() == qMetaTypeId<Money>();
    if (format.isEmpty()) {
        if (isMoney)
            return value.value<Money>().toString(2);
        if (value.typeId() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', 15);
        if (value.typeId() == QMetaType::QDate)
            return ShortDate(value.toDate());
        return value.toString();
    }
    if (format.startsWith(QLatin1String("M/d/yyyy"))) {
        // A format longer than "M/d/yyyy" carries a time of day and goes to QDateTime; a value
        // that is no date shows as its text.
        if (format.size() > 8) {
            const QDateTime dt = db::toDateTime(value);
            return dt.isValid() ? dt.toString(format) : value.toString();
        }
        const QDate d = db::toDate(value);
        return d.isValid() ? ShortDate(d) : value.toString();
    }
    // A number pattern reads money, numbers, booleans and numeric text; text that is no number is
    // shown unchanged.
    if (format.contains('0') || format.contains('#')) {
        double d = 0;
        if (isMoney)
            d = value.value<Money>().toDouble();
        else if (isNumeric(value) || value.typeId() == QMetaType::Bool)
            d = value.toDouble();
        else {
            bool ok = false;
            d = value.toString().trimmed().toDouble(&ok);
            if (!ok)
                return value.toString();
        }
        return FormatNumber(d, format);
    }
    // Any other format leaves the value's text as it is.
    return value.toString();
}

QString displayText(const Report& report, const Band& band, const Object& o, int pageNumber, int pageCount)
{
    switch (o.kind) {
    case ObjectKind::Text:
        return report.objectText(o);
    case ObjectKind::Field: {
        // No row (a header of an empty range) shows nothing.
        if (band.row < 0)
            return {};
        const QVariant v = band.rows->value(band.row, o.source);
        QString s = formatValue(v, o.format);
        // Dates that the database hands back as text show as dates even without a format.
        if (o.format.isEmpty() && v.typeId() == QMetaType::QString && isDateText(s))
            s = formatValue(v, QStringLiteral("M/d/yyyy"));
        // Decimals that the database hands back as text (PostgreSQL's "300.0000") show as the number they
        // hold, as the other engines give them: 300, 12.5.
        if (o.format.isEmpty() && v.typeId() == QMetaType::QString) {
            const int column = band.rows->indexOf(o.source);
            bool ok = false;
            const double d = s.toDouble(&ok);
            // Only when the column's type is Double: "300.0000" becomes 300.
            if (ok && column >= 0 && band.rows->columnType(column).id() == QMetaType::Double)
                s = formatValue(d, {});
        }
        return s;
    }
    case ObjectKind::Formula: {
        Scope s(report, *band.layout, *band.rows, band.row, band.first, band.last);
        return formatValue(report.formulaValue(o.source, s, *band.layout), o.format);
    }
    case ObjectKind::Sum: {
        Scope s(report, *band.layout, *band.rows, band.row, band.first, band.last);
        return formatValue(s.sum(o.source), o.format);
    }
    case ObjectKind::Count:
        // The band's row range: a group's rows in group sections, all rows in report sections; 0
        // when the set is empty.
        return formatValue(band.rows->isEmpty() ? 0 : band.last - band.first + 1, o.format);
    case ObjectKind::PageNofM:
        return QStringLiteral("Page %1 of %2").arg(pageNumber).arg(pageCount);
    case ObjectKind::PrintDate:
        return ShortDate(report.printDate());
    default:
        return {};
    }
}

void paintPage(const Report& report, const Page& page, int pageNumber, int pageCount, QPainter& painter)
{
    QPaintDevice* device = painter.device();
    // k converts points to device units; 600 dpi gives about 8.33.
    const double k = device->logicalDpiY() / 72.0;
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    typeset::TextPainter text(painter);
    for (const Band& band : page.bands) {
        const auto& objects = band.section->objects;
        for (size_t i = 0; i < objects.size(); ++i) {
            const Object& o = objects[i];
            if (o.kind == ObjectKind::Subreport)
                continue;
            if (o.canGrow) {
                // Growing objects draw the lines wrapped during pagination; whether they were
                // hidden was decided there.
                if (i < band.grown.size() && band.grown[i].count > 0)
                    drawLines(band, o, band.grown[i].lines, k, text);
                continue;
            }
            if (objectHidden(report, band, o))
                continue;
            const QRectF r((band.x + o.rect.x()) * k, (band.y + o.rect.y()) * k, o.rect.width() * k,
                           o.rect.height() * k);
            if (o.kind == ObjectKind::Line) {
                // At least one device unit wide, so thin rules still show at low resolution.
                painter.setPen(QPen(Qt::black, std::max(o.lineWidth * k, 1.0)));
                painter.drawLine(r.topLeft(), r.bottomRight());
                continue;
            }
            if (o.kind == ObjectKind::Box) {
                painter.setPen(QPen(Qt::black, std::max(o.lineWidth * k, 1.0)));
                painter.drawRect(r);
                continue;
            }
            if (o.kind == ObjectKind::Picture) {
                drawPicture(band, o, r, painter);
                continue;
            }
            const QString t = displayText(report, band, o, pageNumber, pageCount);
            // A fixed-size object shows only its first line, elided to its width.
            if (!t.isEmpty())
                drawLines(band, o, typeset::elided(firstLine(t), o.style, o.rect.width()), k, text);
        }
    }
    text.flush();
    painter.restore();
}

QStringList pageText(const Report& report, const Page& page, int pageNumber, int pageCount)
{
    struct Piece {
        double y, x;
        QString text;
    };
    // Every text line is collected with its position, then ordered top to bottom and left to
    // right.
    std::vector<Piece> pieces;
    for (const Band& band : page.bands)
        for (size_t i = 0; i < band.section->objects.size(); ++i) {
            const Object& o = band.section->objects[i];
            if (!isTextKind(o.kind))
                continue;
            QStringList lines;
            if (o.canGrow) {
                if (i < band.grown.size() && band.grown[i].count > 0)
                    lines = band.grown[i].lines.split(u'\n');
            } else if (!objectHidden(report, band, o)) {
                const QString t = displayText(report, band, o, pageNumber, pageCount);
                if (!t.isEmpty())
                    lines << typeset::elided(firstLine(t), o.style, o.rect.width());
            }
            double y = band.y + o.rect.y();
            for (const QString& line : lines) {
                pieces.push_back({y, band.x + o.rect.x(), line});
                y += typeset::lineSpacing(o.style);
            }
        }
    // Pieces within a point of one another in height share a line.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        const long ya = std::lround(a.y), yb = std::lround(b.y);
        return ya != yb ? ya < yb : a.x < b.x;
    });
    QStringList lines;
    // lastY starts far from any page position so the first piece opens a line.
    double lastY = -1e9;
    for (const Piece& p : pieces) {
        if (std::lround(p.y) != std::lround(lastY) || lines.isEmpty()) {
            lines << p.text;
            lastY = p.y;
        } else {
            // A piece at the same rounded height joins the line after a space: "A" at x 10 and
            // "Total" at x 50 give "A Total".
            lines.last() += ' ' + p.text;
        }
    }
    return lines;
}

} // namespace report::render
