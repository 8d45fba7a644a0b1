/*
 * Builds the receivables layouts: the customer statement is put together by hand from sections and
 * objects, and the open-invoice and payment listings go through the sales layout builder from a
 * Spec of columns and group levels. Each formula is a named lambda over a Scope. It reads the
 * current row, or sums the rows of the group in scope. Groups and detail rows then name the
 * formulas that hide them. The statement's HideZeroBalance is fifth in its formula list and is
 * given as the text "false", so a procedure can replace it by its position. Both open-invoice
 * layouts come from one function and differ only in name, title, table and an outer sales-rep
 * level.
 */
#include "ReceivablesLayouts.h"

#include "LayoutParts.h"
#include "Report.h"
#include "SalesLayoutBuilder.h"

namespace layouts {

using namespace report;
using namespace report::sales;

namespace {

// Thousands separators and two decimals, for every money value of these layouts.
const QString kAmount = QStringLiteral("#,##0.00");

// Counts a value within 0.001 either side of zero as zero, so a rounding leftover such as 100.00 -
// 99.9995 = 0.0005 is treated as settled.
bool nearZero(double v)
{
    return v >= -0.001 && v <= 0.001;
}

} // namespace

// One statement per customer, each on its own page: the bill-to block and the period, the balance brought
// forward, every invoice, payment and adjustment of the period, and the ending balance.
Layout crptCustomerStatements()
{
    Layout l;
    l.name = QStringLiteral("crptCustomerStatements");
    l.table = QStringLiteral("CustomerStatementReport_ttx");
    // The right-hand block and the amount column are placed from the body width (the amount at w -
    // 85, 85 wide), so they stay against the right margin whatever the page width.
    const double w = l.bodyWidth();
    l.formulas = {
        {QStringLiteral("BeginningBalance"), {}, [](const Scope& s) -> QVariant {
             // Invoiced less paid before the period, read from the BeginInvoiced and BeginPaid of
             // the row in scope.
             return s.number(QStringLiteral("BeginInvoiced")) - s.number(QStringLiteral("BeginPaid"));
         }},
        {QStringLiteral("EndingBalance"), {}, [](const Scope& s) -> QVariant {
             // Adds the Total of every row in the scope's range to the beginning balance. For
             // example, 500 invoiced and 200 paid before the period, with rows of 150 and -100,
             // gives 300 + 50 = 350.
             return s.number(QStringLiteral("BeginInvoiced")) - s.number(QStringLiteral("BeginPaid"))
                    + s.sum(QStringLiteral("Total"));
         }},
        formulas::cityLine(QStringLiteral("CityLine"), QStringLiteral("City"), QStringLiteral("State"), QStringLiteral("Zip")),
        {QStringLiteral("AddressBlock"), {}, [](const Scope& s) -> QVariant {
             // One line per part: the bill-to name, or the customer name when BillTo is empty,
             // then each non-empty address line, the city line, "Attn:" contact and phone. Empty
             // parts leave no blank lines.
             QStringList lines;
             const QString billTo = s.text(QStringLiteral("BillTo"));
             lines << (billTo.isEmpty() ? s.text(QStringLiteral("Customer")) : billTo);
             for (const QString& c : {QStringLiteral("Address1"), QStringLiteral("Address2")})
                 if (!s.text(c).isEmpty())
                     lines << s.text(c);
             // Goes through the report's formula lookup rather than building the city line again,
             // so the layout's CityLine formula is the one place that shapes it.
             const QString city = s.formula(QStringLiteral("CityLine")).toString();
             if (!city.isEmpty())
                 lines << city;
             if (!s.text(QStringLiteral("Contact")).isEmpty())
                 lines << QStringLiteral("Attn: ") + s.text(QStringLiteral("Contact"));
             if (!s.text(QStringLiteral("Phone")).isEmpty())
                 lines << s.text(QStringLiteral("Phone"));
             return lines.join(QLatin1Char('\n'));
         }},
        {QStringLiteral("HideZeroBalance"), QStringLiteral("false")},
        {QStringLiteral("RowKind"), {}, [](const Scope& s) -> QVariant {
             // "Invoice" for a row with an ID, and empty for one without.
             return s.text(QStringLiteral("ID")).isEmpty() ? QString() : QStringLiteral("Invoice");
         }},
    };
    // The second value names the group's suppress formula, so a customer's whole statement
    // (header, rows and footer) is hidden when HideZeroBalance gives true.
    l.groups.push_back({QStringLiteral("Customer"), QStringLiteral("HideZeroBalance")});

    const Style title{16, true, false, Align::Right};
    const Style heading = styles::heading;
    // The header is 170 high: the title block and bill-to address at the top, the beginning
    // balance at 118, the column headings at 150 and a rule at 164 just above the first detail
    // row.
    Section header = section(SectionKind::GroupHeader, 170,
                             {
                                 text(QStringLiteral("STATEMENT"), {w - 250, 0, 250, 20}, title),
                                 text(QStringLiteral("Period:"), {w - 250, 26, 80, 11}, styles::boldRight),
                                 text({}, {w - 165, 26, 165, 11}, styles::right).named(QStringLiteral("txtPeriod")),
                                 text(QStringLiteral("Customer:"), {w - 250, 40, 80, 11}, styles::boldRight),
                                 field(QStringLiteral("Customer"), {w - 165, 40, 165, 11}, {}, styles::right),
                                 text(QStringLiteral("Bill To:"), {0, 30, 60, 11}, styles::bold),
                                 formula(QStringLiteral("AddressBlock"), {0, 43, 260, 70}).grow(),
                                 text(QStringLiteral("Beginning Balance"), {w - 250, 118, 160, 12}, styles::boldRight),
                                 formula(QStringLiteral("BeginningBalance"), {w - 85, 118, 85, 12}, kAmount, styles::boldRight),
                                 text(QStringLiteral("Date"), {0, 150, 55, 11}, heading),
                                 text(QStringLiteral("Invoice #"), {58, 150, 50, 11}, heading),
                                 text(QStringLiteral("Order #"), {112, 150, 70, 11}, heading),
                                 text(QStringLiteral("Due Date"), {186, 150, 55, 11}, heading),
                                 text(QStringLiteral("Terms / Payment"), {245, 150, 110, 11}, heading),
                                 text(QStringLiteral("Memo"), {358, 150, 100, 11}, heading),
                                 text(QStringLiteral("Amount"), {w - 85, 150, 85, 11}, styles::headingRight),
                                 hline(0, 164, w, 0.8),
                             },
                             QStringLiteral("GroupHeader1"));
    // Binding to group 0, the customer level, prints this header once per customer. Repeating it
    // on a new page keeps the headings over a statement that runs on.
    header.group = 0;
    header.repeatOnNewPage = true;
    l.sections.push_back(header);
    // The x positions match the headings above. Memo starts at 358 and is w - 447 wide, so it ends
    // at w - 89, leaving 4 points before the amount at w - 85.
    l.sections.push_back(section(SectionKind::Detail, 13,
                                 {
                                     field(QStringLiteral("Date"), {0, 0, 55, 12}, QStringLiteral("M/d/yyyy")),
                                     field(QStringLiteral("ID"), {58, 0, 50, 12}),
                                     field(QStringLiteral("OrderNumber"), {112, 0, 70, 12}),
                                     field(QStringLiteral("Due"), {186, 0, 55, 12}, QStringLiteral("M/d/yyyy")),
                                     field(QStringLiteral("Term"), {245, 0, 110, 12}),
                                     field(QStringLiteral("Memo"), {358, 0, w - 85 - 362, 12}),
                                     field(QStringLiteral("Total"), {w - 85, 0, 85, 12}, kAmount, styles::right),
                                 },
                                 QStringLiteral("Detail")));
    Section footer = section(SectionKind::GroupFooter, 30,
                             {
                                 hline(w - 250, 3, 250, 0.5),
                                 text(QStringLiteral("Ending Balance"), {w - 250, 8, 160, 13}, Style{9.5, true, false, Align::Right}),
                                 formula(QStringLiteral("EndingBalance"), {w - 85, 8, 85, 13}, kAmount,
                                         Style{9.5, true, false, Align::Right}),
                             },
                             QStringLiteral("GroupFooter1"));
    footer.group = 0;
    // Ends the page after each customer's footer, which puts every statement on its own page.
    footer.newPageAfter = true;
    l.sections.push_back(footer);
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

namespace {

// Balance is a formula column (the @ prefix) whose total is the BalanceTotal formula. Total and
// Paid are plain row values.
std::vector<Col> openInvoiceColumns()
{
    return {
        numberCol(QStringLiteral("Invoice"), QStringLiteral("ID"), 45),
        textCol(QStringLiteral("Order #"), QStringLiteral("OrderNumber"), 70),
        dateCol(QStringLiteral("Inv. Date"), QStringLiteral("InvoiceDate"), 55),
        dateCol(QStringLiteral("Due Date"), QStringLiteral("DueDate"), 55),
        textCol(QStringLiteral("Terms"), QStringLiteral("TermName"), 70),
        textCol(QStringLiteral("Memo"), QStringLiteral("MemoField"), 150),
        money(QStringLiteral("Total"), QStringLiteral("Total"), 70, {}),
        money(QStringLiteral("Paid"), QStringLiteral("Paid"), 70, {}),
        money(QStringLiteral("Balance"), QStringLiteral("@Balance"), 75, QStringLiteral("@BalanceTotal")),
        numberCol(QStringLiteral("Days"), QStringLiteral("DaysAging"), 40),
    };
}

std::vector<FormulaDef> openInvoiceFormulas()
{
    return {
        {QStringLiteral("Balance"), {}, [](const Scope& s) -> QVariant {
             // Per row, what is still owed on the invoice.
             return s.number(QStringLiteral("Total")) - s.number(QStringLiteral("Paid"));
         }},
        {QStringLiteral("BalanceTotal"), {}, [](const Scope& s) -> QVariant {
             // Summed over the rows of the group in scope, so one formula serves the customer
             // level and, in the by-rep layout, the rep level.
             return s.sum(QStringLiteral("Total")) - s.sum(QStringLiteral("Paid"));
         }},
        // An invoice paid by the as-of date is not printed, nor a customer who owes nothing.
        {QStringLiteral("HideRow"), {}, [](const Scope& s) -> QVariant {
             return nearZero(s.number(QStringLiteral("Total")) - s.number(QStringLiteral("Paid")));
         }},
        {QStringLiteral("HideGroup"), {}, [](const Scope& s) -> QVariant {
             // A customer with invoices of 100 (paid 100) and 50 (paid 0) sums to 150 - 100 = 50
             // and is printed. One with everything paid sums to 0 and is hidden.
             return nearZero(s.sum(QStringLiteral("Total")) - s.sum(QStringLiteral("Paid")));
         }},
        {QStringLiteral("CustomerCaption"), {}, [](const Scope& s) -> QVariant {
             const QString phone = s.text(QStringLiteral("BillPhone"));
             // The customer name, followed after five spaces by the billing phone when there is
             // one.
             return s.text(QStringLiteral("Customer")) + (phone.isEmpty() ? QString() : QStringLiteral("     ") + phone);
         }},
        {QStringLiteral("RepCaption"), {}, [](const Scope& s) -> QVariant {
             const QString rep = s.text(QStringLiteral("SalesRepName"));
             // Rows whose order has no sales rep carry an empty name, and their group gets this
             // caption.
             return rep.isEmpty() ? QStringLiteral("(no sales rep)") : rep;
         }},
    };
}

Layout openInvoices(const QString& name, bool byRep)
{
    Spec spec(name, byRep ? QStringLiteral("Open Invoices By Rep") : QStringLiteral("Open Invoices"));
    spec.table = byRep ? QStringLiteral("OpenInvoiceByRepReport_ttx") : QStringLiteral("OpenInvoiceReport_ttx");
    spec.header = {{QStringLiteral("As of:"), QStringLiteral("txtAsOfDate"), 80}};
    // Pushed before the customer level, so reps are the outer grouping and customers fall within
    // each rep.
    if (byRep)
        spec.groups.push_back(Level(QStringLiteral("SalesRepName"), QStringLiteral("@RepCaption")));
    spec.groups.push_back(Level(QStringLiteral("Customer"), QStringLiteral("@CustomerCaption"), true, true, {}, {},
                                QStringLiteral("Total "), QStringLiteral("Customer")));
    spec.columns = openInvoiceColumns();
    // Rows paid in full by the as-of date are hidden, yet they stay in the data.
    spec.detailSuppressIf = QStringLiteral("HideRow");
    Layout l = build(spec, openInvoiceFormulas());
    // Every level, the rep level included, is hidden when its rows sum to no balance.
    for (Group& g : l.groups)
        g.suppressIf = QStringLiteral("HideGroup");
    return l;
}

} // namespace

Layout crptOpenInvoices()
{
    return openInvoices(QStringLiteral("crptOpenInvoices"), false);
}

Layout crptOpenInvoicesByRep()
{
    return openInvoices(QStringLiteral("crptOpenInvoicesByRep"), true);
}

// A flat list of the applications with no grouping, ending in a count of the rows under the label
// "Payments:".
Layout crptCustomerPaymentsReport()
{
    Spec spec(QStringLiteral("crptCustomerPaymentsReport"), QStringLiteral("Customer Payments"));
    spec.table = QStringLiteral("CustomerPaymentsReport_ttx");
    spec.header = {{QStringLiteral("Period:"), QStringLiteral("txtPeriod"), 150}};
    spec.columns = {
        dateCol(QStringLiteral("Date"), QStringLiteral("EntryDate"), 55),
        textCol(QStringLiteral("Customer"), QStringLiteral("Customer"), 180),
        numberCol(QStringLiteral("Invoice"), QStringLiteral("Invoice"), 45),
        numberCol(QStringLiteral("Payment"), QStringLiteral("ReceivePaymentID"), 45),
        textCol(QStringLiteral("Method"), QStringLiteral("Method"), 60),
        textCol(QStringLiteral("Check #"), QStringLiteral("CheckNum"), 70),
        money(QStringLiteral("Amount"), QStringLiteral("Amount"), 75),
        money(QStringLiteral("Adjustment"), QStringLiteral("Adjustment"), 75),
        textCol(QStringLiteral("Entered By"), QStringLiteral("EnteredBy"), 80),
    };
    spec.countLabel = QStringLiteral("Payments:");
    return build(spec);
}

} // namespace layouts
