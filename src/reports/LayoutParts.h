#pragma once
// Pieces that most layouts share: the page header with the company lines, title and column headings; the
// page footer with the date and page numbers; a closing count; labelled lines for blocks of details.

#include "ReportLayout.h"

#include <vector>

namespace report::parts {

// The measures most layouts share: one detail line's height, the date, a number with two decimals, money.
namespace units {
inline constexpr double kRow = 12;
inline const QString kDate = QStringLiteral("M/d/yyyy");
inline const QString kTwo = QStringLiteral("#,##0.00");
inline const QString kMoney = QStringLiteral("$#,##0.00");
} // namespace units

// An empty layout of that name and orientation, for the sections to be added to.
Layout frame(const QString& name, QPageLayout::Orientation orientation);

struct Heading {
    QString text;
    double x;
    double width;
    Align align = Align::Left;
};

// Height of the page header above the column headings, and of the headings row.
inline constexpr double kTitleBlockHeight = 74;
inline constexpr double kHeadingsHeight = 16;

// The four company lines centred over the page (text objects txtCompanyName, txtCompanyAddress,
// txtCompanyCityStateZip, txtCompanyPhoneWebsite, which the frame fills) and the title under them (text
// object txtTitle, holding `title` until a procedure sets it), kTitleBlockHeight high.
std::vector<Object> titleBlock(const Layout& layout, const QString& title);

// A field, or for a source written "@Name" the formula Name.
Object valueObject(const QString& source, QRectF rect, const QString& format = {}, Style style = {});

// The page header: the four company lines centred over the page (text objects txtCompanyName,
// txtCompanyAddress, txtCompanyCityStateZip, txtCompanyPhoneWebsite, which the frame fills), the title
// (text object txtTitle, holding `title` until a procedure sets it), then the column headings, ruled off.
Section pageHeader(const Layout& layout, const QString& title, const std::vector<Heading>& headings);

// The page footer: a rule, the day the report was made at the left, "Page n of m" at the right.
Section pageFooter(const Layout& layout);

// Adds a report footer to the layout: a rule and "<label> <number of rows>" (formula RowCount).
void addCountFooter(Layout& layout, const QString& label);

// The line table of a document (an invoice, a packing slip, a purchase order): each column's heading over the
// lines and its value in each line stand in one place.
struct LineColumn {
    QString heading;
    QString source;   // a column, or "@Formula"
    double x;
    double width;
    QString format = {};
    Align align = Align::Left;
    QString name = {}; // the value's object name (a procedure sets or hides it); its heading is named "hdr" + it
};
// The column headings, ruled off, in a page header section of their own ("ColumnHeadings") so that they
// always follow the blocks above them.
Section lineHeadings(const std::vector<LineColumn>& columns);
// The detail section ("Detail"): each line's values; the item name and the description grow with their text.
Section lineDetail(const std::vector<LineColumn>& columns);
// A "caption value" pair of a document's header block: the caption right-aligned from x 330, the value (a
// column, or "@Formula") from `valueX` to the right margin.
void addCaptioned(std::vector<Object>& objects, double valueX, double y, const QString& caption, const QString& source,
                  const QString& format = {});

// "Label: value" for the values that are not empty, one per line (a block that can grow) or joined by
// `separator` on one line.
struct Labelled {
    QString label;
    QString column;
    QString format = {};
    QString suffix = {};  // after the value ("%")
};
FormulaDef labelledLines(const QString& name, const std::vector<Labelled>& items,
                         const QString& separator = QStringLiteral("\n"));

// The first of the columns whose value is not empty ("Order #": the customer's order number, else the
// order's ID, so that an order taken without one still names itself on its papers).
FormulaDef firstNotEmpty(const QString& name, const QStringList& columns);

// The charges below the lines of an order or an invoice, from the columns that hold its subtotal, freight,
// miscellaneous and its discount and tax percentages: the discount taken off the subtotal, shown in
// parentheses (formula DiscountAmount, caption DiscountCaption "Discount (10%)"), and the tax on the subtotal
// less the discount plus freight and miscellaneous (formula TaxAmount, caption TaxCaption "Tax (5%)"), each
// rounded to the cent, so that the lines of the block add up to the total as the order and the invoice
// compute it.
struct ChargeColumns {
    QString subtotal;
    QString discountPercent;
    QString taxPercent;
    QString freight = QStringLiteral("Freight");
    QString miscellaneous = QStringLiteral("Miscellaneous");
};
void addChargeFormulas(Layout& layout, const ChargeColumns& columns);

} // namespace report::parts
