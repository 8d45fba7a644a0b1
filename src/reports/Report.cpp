/*
 * Report holds a layout, its rows and the settings made at run time: texts, suppression and
 * replaced formula texts. It paginates lazily. Every setter drops the cached pages, and the next
 * call that needs them paginates again through the renderer. Scope is what a formula sees: one row
 * (none when row < 0) and a range first..last that the sum functions add over. Formulas are found
 * by name without regard to case, and a parsed text formula wins over the layout's lambda. Pages
 * go to a painter or a PDF, and rows to CSV.
 */
#include "Report.h"

#include "Csv.h"
#include "Money.h"
#include "ReportRenderer.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace report {

// ---------------------------------------------------------------------------------------------- Scope

Scope::Scope(const Report& report, const Layout& layout, const RowSet& rows, int row, int first, int last)
    : report_(report), layout_(layout), rows_(rows), row_(row), first_(first), last_(last)
{
}

// A negative row means no current row, so every value is null.
QVariant Scope::value(const QString& column) const
{
    return row_ < 0 ? QVariant() : rows_.value(row_, column);
}

double Scope::number(const QString& column) const
{
    return Money::fromVariant(value(column)).toDouble();
}

double Scope::sum(const QString& column) const
{
    // A column the rows lack throws rather than adding as zero. The loop starts at no less than 0
    // and stops at the last row, so a range reaching past the data adds only the rows that exist,
    // and first > last gives 0. The total builds up in Money and becomes a double only at the end.
    const int c = rows_.indexOf(column);
    if (c < 0)
        throw ReportError(QStringLiteral("The layout %1 adds up the column %2, which its rows do not have.")
                              .arg(layout_.name, column));
    Money total;
    for (int r = std::max(first_, 0); r <= last_ && r < rows_.rowCount(); ++r)
        total += Money::fromVariant(rows_.value(r, c));
    return total.toDouble();
}

double Scope::sumOf(const std::function<QVariant(const Scope&)>& perRow) const
{
    // Each row is evaluated through its own Scope over the same range, and the results add up as
    // doubles.
    double total = 0;
    for (int r = std::max(first_, 0); r <= last_ && r < rows_.rowCount(); ++r)
        total += perRow(Scope(report_, layout_, rows_, r, first_, last_)).toDouble();
    return total;
}

double Scope::sumProduct(const QString& a, const QString& b) const
{
    const int ca = rows_.indexOf(a);
    const int cb = rows_.indexOf(b);
    if (ca < 0 || cb < 0)
        throw ReportError(QStringLiteral("The layout %1 adds up %2 times %3, which its rows do not have.")
                              .arg(layout_.name, a, b));
    // Each pair is multiplied as doubles, so quantity 3 at price 2.50 adds 7.5.
    double total = 0;
    for (int r = std::max(first_, 0); r <= last_ && r < rows_.rowCount(); ++r)
        total += Money::fromVariant(rows_.value(r, ca)).toDouble() * Money::fromVariant(rows_.value(r, cb)).toDouble();
    return total;
}

QVariant Scope::field(const QString& table, const QString& name) const
{
    const int c = rows_.indexOf(name);
    // A missing field throws only when the rows have columns. Rows with no columns at all yield
    // null, so a layout can be laid out without data.
    if (c < 0 && rows_.columnCount() > 0)
        throw ReportError(QStringLiteral("A formula of the layout %1 refers to the field {%2}, which its rows do "
                                         "not have.")
                              .arg(layout_.name, table.isEmpty() ? name : table + '.' + name));
    return row_ < 0 || c < 0 ? QVariant() : rows_.value(row_, c);
}

QVariant Scope::formula(const QString& name) const
{
    // More than 16 nested formula calls are taken as a formula reaching itself. The Leave guard
    // lowers the depth again even when a nested formula throws.
    if (depth_ > 16)
        throw ReportError(QStringLiteral("The formula @%1 of the layout %2 refers to itself.").arg(name, layout_.name));
    ++depth_;
    struct Leave {
        int& d;
        ~Leave() { --d; }
    } leave{depth_};
    return report_.formulaValue(name, *this, layout_);
}

// --------------------------------------------------------------------------------------------- Report

namespace {
// Matches names without regard to case; -1 when none matches.
int formulaIndex(const Layout& layout, const QString& name)
{
    for (size_t i = 0; i < layout.formulas.size(); ++i)
        if (layout.formulas[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}
} // namespace

// The text-object map keeps each object's kind, so setText can refuse fields and formulas.
// Compiled formulas are keyed by the layout's address and index, so the main layout and each
// subreport keep apart.
Report::Report(Layout layout) : layout_(std::move(layout)), printDate_(QDate::currentDate())
{
    for (const auto& s : layout_.sections) {
        if (!s.name.isEmpty())
            sectionNames_.insert(s.name.toLower(), 1);
        for (const auto& o : s.objects)
            if (!o.name.isEmpty())
                textObjects_.insert(o.name.toLower(), static_cast<int>(o.kind));
    }
    auto compileAll = [this](const Layout& l) {
        for (size_t i = 0; i < l.formulas.size(); ++i)
            formulas_[{&l, static_cast<int>(i)}] = Formula::parse(l.formulas[i].text);
    };
    compileAll(layout_);
    for (const auto& sub : layout_.subreports)
        compileAll(*sub.layout);
}

Report::~Report() = default;

void Report::invalidate()
{
    pages_.reset();
}

QString Report::displayName() const
{
    // The title text when set. Otherwise the layout name without its "crpt" prefix, so
    // "crptOpenInvoices" gives "OpenInvoices".
    const QString title = text(QStringLiteral("txtTitle")).trimmed();
    if (!title.isEmpty())
        return title;
    return layout_.name.startsWith(QLatin1String("crpt")) ? layout_.name.mid(4) : layout_.name;
}

void Report::setData(RowSet rows)
{
    rows_ = std::move(rows);
    invalidate();
}

void Report::setSubreportData(const QString& subreport, RowSet rows)
{
    // Only a subreport the layout declares can be given rows.
    const bool known = std::any_of(layout_.subreports.begin(), layout_.subreports.end(),
                                   [&](const SubreportDef& d) { return d.name == subreport; });
    if (!known)
        throw ReportError(QStringLiteral("The layout %1 has no sub-report %2.").arg(layout_.name, subreport));
    subrows_[subreport] = std::move(rows);
    invalidate();
}

const RowSet& Report::subreportRows(const QString& subreport) const
{
    // An unknown or unfilled subreport gets this shared empty set.
    static const RowSet none;
    auto it = subrows_.find(subreport);
    return it == subrows_.end() ? none : it->second;
}

void Report::setText(const QString& objectName, const QString& text)
{
    auto it = textObjects_.find(objectName.toLower());
    // A field or formula object with that name throws too, since only text objects take text.
    if (it == textObjects_.end() || it.value() != static_cast<int>(ObjectKind::Text))
        throw ReportError(QStringLiteral("The layout %1 has no text object %2.").arg(layout_.name, objectName));
    texts_.insert(objectName.toLower(), text);
    invalidate();
}

QString Report::text(const QString& objectName) const
{
    // A text set at run time wins. Otherwise the layout's own text of the first object with that
    // name.
    auto it = texts_.find(objectName.toLower());
    if (it != texts_.end())
        return it.value();
    for (const auto& s : layout_.sections)
        for (const auto& o : s.objects)
            if (o.name.compare(objectName, Qt::CaseInsensitive) == 0)
                return o.text;
    return {};
}

bool Report::hasObject(const QString& objectName) const
{
    return textObjects_.contains(objectName.toLower());
}

void Report::setSuppressed(const QString& name, bool suppressed)
{
    const QString key = name.toLower();
    // Accepts any named object or section, not only text objects.
    if (!textObjects_.contains(key) && !sectionNames_.contains(key))
        throw ReportError(QStringLiteral("The layout %1 has no object or section %2.").arg(layout_.name, name));
    suppressed_.insert(key, suppressed);
    invalidate();
}

bool Report::isSuppressed(const QString& name) const
{
    const QString key = name.toLower();
    auto it = suppressed_.find(key);
    if (it != suppressed_.end())
        return it.value();
    for (const auto& s : layout_.sections) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return s.suppressed;
        for (const auto& o : s.objects)
            if (o.name.compare(name, Qt::CaseInsensitive) == 0)
                return o.suppressed;
    }
    return false;
}

void Report::setFormulaText(int position, const QString& text)
{
    // Positions count from 1, so position 5 replaces the formula at index 4.
    if (position < 1 || position > static_cast<int>(layout_.formulas.size()))
        throw ReportError(QStringLiteral("The layout %1 has no formula at position %2.").arg(layout_.name).arg(position));
    formulas_[{&layout_, position - 1}] = Formula::parse(text);
    invalidate();
}

QString Report::formulaText(int position) const
{
    // The text of the compiled formula at that position, or empty when there is none.
    auto it = formulas_.find({&layout_, position - 1});
    return it == formulas_.end() ? QString() : it->second.text();
}

QVariant Report::formulaValue(const QString& name, const Scope& scope, const Layout& layout) const
{
    // The index is looked up once per layout and name and then cached, misses (-1) included.
    auto found = formulaIndex_.find({&layout, name});
    if (found == formulaIndex_.end())
        found = formulaIndex_.emplace(std::make_pair(&layout, name), formulaIndex(layout, name)).first;
    const int i = found->second;
    if (i < 0)
        throw ReportError(QStringLiteral("The layout %1 has no formula @%2.").arg(layout.name, name));
    auto it = formulas_.find({&layout, i});
    // A compiled text formula that is not empty is used first. Otherwise the layout's lambda, or
    // null when it has none.
    if (it != formulas_.end() && !it->second.isEmpty())
        return it->second.evaluate(scope);
    const auto& def = layout.formulas[static_cast<size_t>(i)];
    return def.compute ? def.compute(scope) : QVariant();
}

bool Report::objectSuppressed(const Object& object) const
{
    if (!object.name.isEmpty()) {
        auto it = suppressed_.find(object.name.toLower());
        if (it != suppressed_.end())
            return it.value();
    }
    return object.suppressed;
}

bool Report::sectionSuppressed(const Section& section) const
{
    if (!section.name.isEmpty()) {
        auto it = suppressed_.find(section.name.toLower());
        if (it != suppressed_.end())
            return it.value();
    }
    return section.suppressed;
}

QString Report::objectText(const Object& object) const
{
    if (!object.name.isEmpty()) {
        auto it = texts_.find(object.name.toLower());
        if (it != texts_.end())
            return it.value();
    }
    return object.text;
}

const Pagination& Report::pagination() const
{
    // Paginates on first need; setters reset the cache through invalidate.
    if (!pages_)
        pages_ = std::make_unique<Pagination>(render::paginate(*this));
    return *pages_;
}

int Report::pageCount() const
{
    return static_cast<int>(pagination().pages.size());
}

void Report::paintPage(QPainter& painter, int page) const
{
    const Pagination& p = pagination();
    // A page outside the range paints nothing.
    if (page < 0 || page >= static_cast<int>(p.pages.size()))
        return;
    render::paintPage(*this, p.pages[static_cast<size_t>(page)], page + 1, static_cast<int>(p.pages.size()), painter);
}

namespace {
// The PDF and print engines take large buffers for every page. The C library would hand that memory back to
// the system after each page and fault it in again for the next, which costs more than drawing the page;
// while a report is written, freed memory stays with the program.
class KeepHeap {
public:
    KeepHeap()
    {
#ifdef __GLIBC__
        // The thresholds are raised for as long as the object lives: 32 MiB before a block is
        // mapped on its own, 256 MiB before the heap is trimmed.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
        mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
    }
    ~KeepHeap()
    {
#ifdef __GLIBC__
        // Puts back fixed values rather than the ones in force before, then returns free memory
        // with malloc_trim.
        mallopt(M_TOP_PAD, 0);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        malloc_trim(0);
#endif
    }
    KeepHeap(const KeepHeap&) = delete;
    KeepHeap& operator=(const KeepHeap&) = delete;
};
} // namespace

void Report::paintAll(QPagedPaintDevice& device, int copies) const
{
    const Pagination& p = pagination();
    // Lives until painting ends, so the larger thresholds cover every page and copy.
    KeepHeap keep;
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("The report %1 could not be started on its output.").arg(layout_.name));
    const int n = static_cast<int>(p.pages.size());
    // A copy count below 1 prints once. Every page after the very first of all copies starts with
    // newPage.
    for (int c = 0; c < std::max(copies, 1); ++c)
        for (int i = 0; i < n; ++i) {
            if (c > 0 || i > 0)
                device.newPage();
            render::paintPage(*this, p.pages[static_cast<size_t>(i)], i + 1, n, painter);
        }
    painter.end();
}

QStringList Report::pageText(int page) const
{
    const Pagination& p = pagination();
    if (page < 0 || page >= static_cast<int>(p.pages.size()))
        return {};
    return render::pageText(*this, p.pages[static_cast<size_t>(page)], page + 1, static_cast<int>(p.pages.size()));
}

void Report::writePdf(const QString& path) const
{
    pagination();  // a layout fault shows before the file is touched
    {
        // Opening for writing gives an error with its reason before any PDF work starts, and it
        // truncates an existing file.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw ReportError(QStringLiteral("The file %1 could not be written: %2").arg(path, probe.errorString()));
    }
    QPdfWriter writer(path);
    // 720 dots per inch and zero margins, since the layout places everything itself.
    writer.setResolution(720);
    writer.setCreator(QStringLiteral("Inventory Management Software"));
    writer.setTitle(displayName());
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), layout_.orientation, QMarginsF(0, 0, 0, 0)));
    paintAll(writer, 1);
}

void Report::writeCsv(const QString& path) const
{
    // The columns: those the layout names for its export, else the detail's fields from left to right.
    struct Column {
        QString source;
        QString format;
        bool isFormula;
    };
    std::vector<Column> columns;
    if (!layout_.exportColumns.isEmpty()) {
        for (const QString& c : layout_.exportColumns)
            columns.push_back({c, {}, false});
    } else {
        std::vector<const Object*> objs;
        for (const auto& s : layout_.sections)
            if (s.kind == SectionKind::Detail)
                for (const auto& o : s.objects)
                    if ((o.kind == ObjectKind::Field || o.kind == ObjectKind::Formula) && !objectSuppressed(o))
                        objs.push_back(&o);
        // Top to bottom, then left to right. Objects whose tops differ by at most 1 count as on
        // the same line.
        std::stable_sort(objs.begin(), objs.end(), [](const Object* a, const Object* b) {
            return std::abs(a->rect.y() - b->rect.y()) > 1 ? a->rect.y() < b->rect.y() : a->rect.x() < b->rect.x();
        });
        for (const Object* o : objs)
            columns.push_back({o->source, o->format, o->kind == ObjectKind::Formula});
    }

    // QSaveFile replaces the target only on commit, so a failure leaves any earlier file as it
    // was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString()));
    QByteArray out;
    for (int r = 0; r < rows_.rowCount(); ++r) {
        // A row whose every detail section is hidden by its suppress formula is not exported.
        bool shown = false;
        for (const auto& s : layout_.sections) {
            if (s.kind != SectionKind::Detail || sectionSuppressed(s))
                continue;
            // The scope spans every row, so a suppress formula that sums sees the whole data.
            Scope scope(*this, layout_, rows_, r, 0, rows_.rowCount() - 1);
            if (s.suppressIf.isEmpty() || !truthOf(formulaValue(s.suppressIf, scope, layout_))) {
                shown = true;
                break;
            }
        }
        if (!shown)
            continue;
        QStringList fields;
        Scope scope(*this, layout_, rows_, r, 0, rows_.rowCount() - 1);
        for (const Column& c : columns) {
            // A field is read by its column name, and a formula column is evaluated by name for
            // this row.
            const QVariant v = c.isFormula ? formulaValue(c.source, scope, layout_) : rows_.value(r, c.source);
            fields << render::formatValue(v, c.format);
        }
        // The whole export is built in memory and written in one call.
        out += csv::record(fields).toUtf8();
    }
    file.write(out);
    if (!file.commit())
        throw ReportError(QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString()));
}

} // namespace report
