#pragma once
// The report's pages: which section prints where, for which row. Worked out once per report (Report keeps
// the result) and then drawn page by page on any device. Internal to the report engine.

#include "ReportLayout.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace report {

class Report;
class RowSet;

// The text of an object that grows, wrapped to the object's width: its lines, one line break between two.
struct GrownText {
    QString lines;
    int count = 0;  // how many lines; none when the object shows nothing
};

// One printed instance of a section.
struct Band {
    const Layout* layout = nullptr;
    const Section* section = nullptr;
    const RowSet* rows = nullptr;
    int row = -1;     // the row whose values it shows; -1 when there are no rows
    int first = 0;    // the rows of its group (of the report, outside groups), for sums and group formulas
    int last = -1;
    double x = 0;     // top left on the page, points
    double y = 0;
    double height = 0;
    std::vector<GrownText> grown; // the objects that can grow, by object position
};

struct Page {
    std::vector<Band> bands;
};

struct Pagination {
    std::vector<Page> pages;
};

namespace render {

// Lays the report out into pages. Throws ReportError when the layout names a column the rows lack or a
// formula cannot be evaluated.
Pagination paginate(const Report& report);

// Draws one page; the painter's device has the page's size at its own resolution.
void paintPage(const Report& report, const Page& page, int pageNumber, int pageCount, QPainter& painter);

// The texts of a page, top to bottom, the texts of one line joined by blanks.
QStringList pageText(const Report& report, const Page& page, int pageNumber, int pageCount);

// A value as an object with this display format shows it.
QString formatValue(const QVariant& value, const QString& format);

// The text an object of a band shows (fields, formulas, sums, texts, page numbers).
QString displayText(const Report& report, const Band& band, const Object& object, int pageNumber, int pageCount);

} // namespace render

} // namespace report
