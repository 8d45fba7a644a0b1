/*
 * Writes, reads and removes the work rows behind customer statements, all keyed by a run ID from
 * newRunId. ensureTables rebuilds any work table that lacks a RunID column. fill first purges rows
 * older than a day. It then inserts each customer's totals from before the period, followed by the
 * period's invoice, payment and adjustment lines. rows gives the query over one run's statement
 * lines, and clear deletes that run's rows from all three tables. Within fill, the two
 * brought-forward inserts must come first, because every line joins tmpCustomerInvoices and
 * tmpCustomerPayments on the same run ID to fill BeginInvoiced and BeginPaid.
 */
#include "StatementWork.h"

#include "Db.h"
#include "Schema.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QUuid>

namespace statements {

namespace {

// This is the order in which ensureTables, the purge in fill and clear walk the work tables.
const char* const kTables[] = {"tmpCustomerStatement", "tmpCustomerInvoices", "tmpCustomerPayments"};

// This column list is used by the invoice-line insert. RunID and RunStarted come from runParams,
// BeginInvoiced through Contact come from kCustomerColumns, and ID through Memo come from the
// invoice columns, in exactly this order.
const QString kInsertColumns = QStringLiteral(
    "INSERT INTO tmpCustomerStatement (RunID, RunStarted, BeginInvoiced, BeginPaid, Customer, BillTo, Address1, "
    "Address2, City, State, Zip, Phone, Contact, ID, OrderNumber, [Date], Due, Term, Total, Memo) ");

// The customer's master and balances brought forward, joined to the rows of the run.
const QString kCustomerJoins = QStringLiteral(
    "LEFT JOIN Customer ON Invoice.Customer = Customer.Name) "
    "LEFT JOIN tmpCustomerInvoices ON Invoice.Customer = tmpCustomerInvoices.Customer AND tmpCustomerInvoices.RunID = ?) "
    "LEFT JOIN tmpCustomerPayments ON Invoice.Customer = tmpCustomerPayments.Customer AND tmpCustomerPayments.RunID = ?)");

// The trailing comma expects the caller's next column. The four opening parentheses in each FROM
// clause close against the caller's first join and the three joins in kCustomerJoins.
const QString kCustomerColumns = QStringLiteral(
    "tmpCustomerInvoices.Invoiced, tmpCustomerPayments.Payments, Invoice.Customer, Customer.BillTo, "
    "Customer.BillAddress1, Customer.BillAddress2, Customer.BillCity, Customer.BillState, Customer.BillZip, "
    "Customer.BillPhone, Customer.BillContact, ");

// A bound value alone in a select list: typed where the server must know its type (SQLite takes it as it comes,
// and a cast there would turn a date into a number).
QString param(schema::Type type)
{
    // On SQLite the pair written by fill is just "?, ?". On other engines each placeholder comes
    // from the dialect's typedParam for text and for date-time.
    return db::engine() == db::Engine::SQLite ? QStringLiteral("?") : db::dialect().typedParam(type);
}

bool allCustomers(const QString& customer)
{
    return customer == report::sentinel::kAllCustomers;
}

// Values are bound positionally in list order, so each caller builds its list in the same order as
// the placeholders in its SQL.
void bindAll(db::Query& q, const QVariantList& values)
{
    for (const QVariant& v : values)
        q.bind(v);
    q.exec();
}

} // namespace

QString newRunId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void ensureTables()
{
    for (const char* name : kTables) {
        const QString table = QString::fromLatin1(name);
        // A table that exists and already has RunID is kept with its rows. Any other table is
        // dropped and recreated from its schema entry, which discards whatever rows it held.
        if (db::tableExists(table) && db::connection().record(table).indexOf(QStringLiteral("RunID")) >= 0)
            continue;
        db::dropTable(table);
        db::createTable(*schema::find(name));
    }
}

void fill(const QString& runId, const QString& customer, const QDate& start, const QDate& end)
{
    const db::Dialect& d = db::dialect();
    // The same moment becomes every row's RunStarted and also sets the one-day purge cutoff below.
    const QDateTime now = QDateTime::currentDateTime();
    const QString runParams = param(schema::Type::Text) + QStringLiteral(", ") + param(schema::Type::DateTime);
    const bool all = allCustomers(customer);
    const QString invoiceCustomer = all ? QString() : QStringLiteral(" AND Invoice.Customer = ?");
    const QString paymentCustomer = all ? QString() : QStringLiteral(" AND Payments.Customer = ?");

    // Rows of runs that never finished, a day on.
    for (const char* name : kTables)
        db::execute(QStringLiteral("DELETE FROM %1 WHERE RunStarted < ?").arg(QString::fromLatin1(name)), {now.addDays(-1)});

    {
        // For all customers this holds three values: the run ID and start time for runParams, then
        // start for the date test. A single customer adds a fourth value for the customer test.
        QVariantList v{runId, now, start};
        if (!all)
            v << customer;
        // Invoiced is the sum of Total over each customer's invoices dated before start. A
        // customer with no such invoice gets no row, so the statement's LEFT JOIN leaves
        // BeginInvoiced NULL for them.
        db::Query q(QStringLiteral("INSERT INTO tmpCustomerInvoices (RunID, RunStarted, Customer, Invoiced) SELECT ")
                    + runParams
                    + QStringLiteral(", Customer, SUM(Total) FROM Invoice WHERE Invoice.InvoiceDate < ?") + invoiceCustomer
                    + QStringLiteral(" GROUP BY Customer"));
        bindAll(q, v);
    }
    {
        QVariantList v{runId, now, start};
        if (!all)
            v << customer;
        // Each part is coalesced on its own, so a payment of 100 with a NULL adjustment still adds
        // 100 rather than dropping out of the sum as NULL.
        db::Query q(QStringLiteral("INSERT INTO tmpCustomerPayments (RunID, RunStarted, Customer, Payments) SELECT ")
                    + runParams
                    + QStringLiteral(", Payments.Customer, SUM(COALESCE(Amount, 0) + COALESCE(Adjustment, 0)) FROM Payments "
                                     "WHERE Payments.EntryDate < ?")
                    + paymentCustomer + QStringLiteral(" GROUP BY Payments.Customer"));
        bindAll(q, v);
    }
    // Invoices of the period.
    {
        // The values follow the placeholders: the two run values in the select list, the run ID
        // once for each brought-forward join, the inclusive start and end dates, and then the
        // customer when there is one.
        QVariantList v{runId, now, runId, runId, start, end};
        if (!all)
            v << customer;
        db::Query q(kInsertColumns + QStringLiteral("SELECT ") + runParams + QStringLiteral(", ") + kCustomerColumns
                    + QStringLiteral("Invoice.ID, Orders.OrderNumber, Invoice.InvoiceDate, Invoice.DueDate, Invoice.TermName, "
                                     "Invoice.Total, Invoice.MemoField "
                                     "FROM ((((Invoice LEFT JOIN Orders ON Invoice.OrderID = Orders.ID) ")
                    + kCustomerJoins
                    + QStringLiteral(" WHERE Invoice.InvoiceDate >= ? AND Invoice.InvoiceDate <= ?") + invoiceCustomer);
        bindAll(q, v);
    }
    // Payments and adjustments of the period; an application whose invoice is gone is left out.
    const QString method = d.concat({QStringLiteral("COALESCE(Payments.Method, '')"), QStringLiteral("' '"),
                                     QStringLiteral("COALESCE(Payments.CheckNum, '')")});
    // Payment rows and adjustment rows differ only in amount column, memo label and extra
    // condition. The method and check number go into Term, and the amount goes into Total negated,
    // so a payment of 250 is written as −250 and lowers the running balance. ID and OrderNumber
    // are not written.
    const auto paymentRows = [&](const QString& amountColumn, const QString& label, const QString& extra) {
        QVariantList v{runId, now, runId, runId, start, end};
        if (!all)
            v << customer;
        // The invoice number is cast to text for the concatenation, so a payment on invoice 1042
        // gets the memo "Pmt. Invoice: 1042".
        const QString memo = d.concat({QStringLiteral("'%1'").arg(label), QStringLiteral("CAST(Payments.Invoice AS VARCHAR(12))")});
        db::Query q(QStringLiteral("INSERT INTO tmpCustomerStatement (RunID, RunStarted, BeginInvoiced, BeginPaid, Customer, "
                                   "BillTo, Address1, Address2, City, State, Zip, Phone, Contact, [Date], Term, Total, Memo) "
                                   "SELECT ")
                    + runParams + QStringLiteral(", ") + kCustomerColumns + QStringLiteral("Payments.EntryDate, ") + method
                    + QStringLiteral(", ") + amountColumn + QStringLiteral(" * -1, ") + memo
                    + QStringLiteral(" FROM ((((Payments JOIN Invoice ON Invoice.ID = Payments.Invoice) ") + kCustomerJoins
                    + QStringLiteral(" WHERE Payments.EntryDate >= ? AND Payments.EntryDate <= ?") + invoiceCustomer + extra);
        bindAll(q, v);
    };
    // Every payment entered in the period gets a row. A NULL amount is written as 0.
    paymentRows(QStringLiteral("COALESCE(Payments.Amount, 0)"), QStringLiteral("Pmt. Invoice: "), QString());
    // Adjustment rows are limited to nonzero adjustments. A NULL adjustment also fails "<> 0", so
    // it gets no row either.
    paymentRows(QStringLiteral("Payments.Adjustment"), QStringLiteral("Adj. Invoice: "),
                QStringLiteral(" AND Payments.Adjustment <> 0"));
}

// Returns the query text with the run ID bound, not the rows themselves. The caller runs it.
report::Sql rows(const QString& runId)
{
    return report::Sql(QStringLiteral("SELECT * FROM tmpCustomerStatement"))
        .where(QStringLiteral("RunID = ?"), {runId})
        .tail(QStringLiteral("ORDER BY Customer, [Date], Total DESC, ID"));
}

void clear(const QString& runId)
{
    // Deletes by run ID only, so rows of runs still printing on other workstations stay.
    for (const char* name : kTables)
        db::execute(QStringLiteral("DELETE FROM %1 WHERE RunID = ?").arg(QString::fromLatin1(name)), {runId});
}

} // namespace statements
