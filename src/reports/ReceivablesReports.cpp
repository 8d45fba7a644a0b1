/*
 * Builds the receivables report requests. Each gives a layout, a query and a fill callback that
 * sets the layout's text objects; the Show procedures pass them to report::run. Statements work in
 * steps: the before callback writes work rows under a run ID, the query reads them, and fill
 * clears them. When the run shows nothing, its caller clears them instead. The open-invoice query
 * binds the as-of date three times, in the order its marks appear in the select list.
 */
#include "ReceivablesReports.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "ReceivablesLayouts.h"
#include "Report.h"
#include "StatementWork.h"

using report::Request;
using report::Sql;

namespace {

// Throws a ReportError that names the text, so a mistyped date stops the report before any query
// runs.
QDate dateOf(const QString& text)
{
    const QDate d = ParseShortDate(text);
    if (!d.isValid())
        throw report::ReportError(QStringLiteral("\"%1\" is not a date.").arg(text));
    return d;
}

// Header line 3 of these reports: "City, ST Zip", without the separators of the parts left empty.
QString cityLine()
{
    return report::cityStateZip(gCompanyCity, gCompanyState, gCompanyZip, QStringLiteral(" "));
}

// A bound value alone in a select list: typed where the server must know its type (SQLite takes it as it comes,
// and a cast there would turn a date into a number).
QString param(schema::Type type)
{
    return db::engine() == db::Engine::SQLite ? QStringLiteral("?") : db::dialect().typedParam(type);
}

// Left joins keep an invoice in the list even when it has no order or no matching customer row.
const QString kOpenInvoiceFrom = QStringLiteral(
    "FROM (Invoice LEFT JOIN Orders ON Invoice.OrderID = Orders.ID LEFT JOIN Customer ON Invoice.Customer = Customer.Name)");

// The open-invoice columns up to the as-of date, and the query's values for their marks.
QString openInvoiceColumns(bool byRep)
{
    // Paid adds every payment's amount and adjustment entered up to the as-of date, and COALESCE
    // turns an invoice with none into 0. The marks come in the order Paid date, as-of text, then
    // the days-between date; the by-rep columns add none, so the order holds both ways.
    const db::Dialect& d = db::dialect();
    const QString date = param(schema::Type::Date);
    return QStringLiteral("SELECT Invoice.Customer, Customer.BillTo, Customer.BillPhone, Invoice.ID, Orders.OrderNumber, "
                          "Invoice.InvoiceDate, Invoice.DueDate, Invoice.TermName, Invoice.Total, Invoice.MemoField, "
                          "COALESCE((SELECT SUM(COALESCE(Amount, 0)) + SUM(COALESCE(Adjustment, 0)) FROM Payments "
                          "WHERE Payments.Invoice = Invoice.ID AND Payments.EntryDate <= %1), 0) AS Paid, "
                          "%2 AS AsOfDate, ")
               .arg(date, param(schema::Type::Text))
           + (byRep ? QStringLiteral("SalesReps.ID AS SalesRepID, SalesReps.Name AS SalesRepName, ") : QString())
           + d.daysBetween(QStringLiteral("Invoice.InvoiceDate"), date) + QStringLiteral(" AS DaysAging ");
}

Request openInvoiceRequest(const QString& asOfDate, const QString& customerType, bool byRep, const QString& salesRep)
{
    // Parsed first, so an invalid as-of date throws before the query is built.
    const QDate asOf = dateOf(asOfDate);
    const QString from = kOpenInvoiceFrom
                         + (byRep ? QStringLiteral(" LEFT JOIN (SELECT ID, Name FROM [User] WHERE Type = 'Sales Rep') SalesReps "
                                                   "ON Orders.SalesRep = SalesReps.ID")
                                  : QString());
    // The values follow the select list's marks, which come ahead of those added by the where
    // calls below.
    Sql q(openInvoiceColumns(byRep) + from, {asOf, asOfDate, asOf});
    q.equalsUnlessAll(QStringLiteral("Customer.CustomerType"), customerType, report::sentinel::kAllTypes);
    // Invoices dated before the user's access date are not listed.
    q.where(QStringLiteral("Invoice.InvoiceDate >= ?"), {ParseShortDate(gAccessDate)});
    q.where(QStringLiteral("Invoice.InvoiceDate <= ?"), {asOf});
    // salesRep holds the rep's user ID as text. A value that is not a number converts to 0.
    if (byRep && !report::isAll(salesRep, report::sentinel::kAllSalesReps))
        q.where(QStringLiteral("Orders.SalesRep = ?"), {salesRep.toLongLong()});
    q.tail(byRep ? QStringLiteral("ORDER BY SalesReps.Name, Invoice.Customer, Invoice.InvoiceDate, Invoice.ID")
                 : QStringLiteral("ORDER BY Invoice.Customer, Invoice.InvoiceDate, Invoice.ID"));
    Request r;
    r.layout = byRep ? layouts::crptOpenInvoicesByRep : layouts::crptOpenInvoices;
    r.query = q;
    // No company lines are set by the frame. The fill below writes the name, first address line
    // and city line into the first three company-line objects itself.
    r.companyLines = report::CompanyLines::None;
    r.fill = [asOfDate](report::Report& rep) {
        const QStringList& names = report::companyLineObjects();
        rep.setText(QStringLiteral("txtAsOfDate"), asOfDate);
        rep.setText(names[0], gCompanyName);
        rep.setText(names[1], gCompanyAddress1);
        rep.setText(names[2], cityLine());
    };
    return r;
}

} // namespace

namespace receivables {

Request customerStatements(const QString& customer, QString startDate, const QString& endDate, int includeZeroBalances,
                           const QString& runId)
{
    // Raised to the access date before the lambdas copy it, so the work rows and the printed
    // period use the raised date.
    report::floorToAccessDate(startDate);
    Request r;
    r.layout = layouts::crptCustomerStatements;
    r.companyLines = report::CompanyLines::None;
    // Runs before the query: it makes sure the work tables exist and writes this run's rows. A bad
    // date throws here.
    r.before = [customer, startDate, endDate, runId] {
        statements::ensureTables();
        statements::fill(runId, customer, dateOf(startDate), dateOf(endDate));
    };
    r.query = statements::rows(runId);
    // No customer with anything in the period: a blank page would look like a fault.
    r.emptyText = QStringLiteral("There are no statements to print.");
    r.emptyTitle = QStringLiteral("Statements");
    r.fill = [startDate, endDate, includeZeroBalances, runId](report::Report& rep) {
        // The rows are read: the run's work rows are not needed any more.
        statements::clear(runId);
        rep.setText(QStringLiteral("txtPeriod"), startDate + QStringLiteral(" - ") + endDate);
        // With zero balances excluded, formula 5 is replaced so that, for example, an ending
        // balance of 0.0004 hides the statement. Otherwise it stays "false".
        if (includeZeroBalances == 0)
            rep.setFormulaText(5, QStringLiteral("if ({@EndingBalance} >= -0.001) and ({@EndingBalance} <= 0.001) then true"));
    };
    return r;
}

Request openInvoices(const QString& asOfDate, const QString& customerType)
{
    return openInvoiceRequest(asOfDate, customerType, false, {});
}

Request openInvoicesByRep(const QString& asOfDate, const QString& customerType, const QString& salesRep)
{
    return openInvoiceRequest(asOfDate, customerType, true, salesRep);
}

// startDate is taken by reference, so the raise to the access date reaches the caller's string
// too.
Request customerPayments(QString& startDate, const QString& endDate)
{
    report::floorToAccessDate(startDate);
    Request r;
    r.layout = layouts::crptCustomerPaymentsReport;
    // Ordered by entry date and then ID, so payments on the same day keep a fixed order.
    r.query = Sql(QStringLiteral("SELECT * FROM Payments")).dateFrom(QStringLiteral("Payments.EntryDate"), startDate)
                  .dateTo(QStringLiteral("Payments.EntryDate"), endDate)
                  .tail(QStringLiteral("ORDER BY EntryDate, ID"));
    // The frame sets the four company lines, and fill then overwrites the third with the city line
    // built here.
    r.companyLines = report::CompanyLines::Four;
    const QString period = startDate + QStringLiteral(" - ") + endDate;
    r.fill = [period](report::Report& rep) {
        rep.setText(report::companyLineObjects()[2], cityLine());
        rep.setText(QStringLiteral("txtPeriod"), period);
    };
    return r;
}

} // namespace receivables

void ShowCustomerStatements(const QString& customer, QString startDate, const QString& endDate, int includeZeroBalances)
{
    // The run ID is made here rather than inside the request, so this procedure can clear the rows
    // of a run that was not shown.
    const QString runId = statements::newRunId();
    const bool shown = report::run(receivables::customerStatements(customer, startDate, endDate, includeZeroBalances, runId));
    // When the report was not shown, fill may never have run, so the work rows are cleared here. A
    // database error is swallowed so it does not replace whatever stopped the report.
    if (!shown) {
        try {
            statements::clear(runId);
        } catch (const db::DbError&) {
            // Left for a later run to clear.
        }
    }
}

void ShowOpenInvoices(const QString& asOfDate, const QString& customerType)
{
    report::run(receivables::openInvoices(asOfDate, customerType));
}

void ShowOpenInvoicesByRep(const QString& asOfDate, const QString& customerType, const QString& salesRep,
                           const QString& salesRepName)
{
    Q_UNUSED(salesRepName);
    report::run(receivables::openInvoicesByRep(asOfDate, customerType, salesRep));
}

void ShowCustomerPaymentsReport(QString& startDate, const QString& endDate)
{
    report::run(receivables::customerPayments(startDate, endDate));
}
