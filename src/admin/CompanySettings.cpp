/*
 * Keeps the single Company row in step with a CompanyValues made of texts. fields() pairs each
 * text member with its column and form box. load reads the first row through that table, turning
 * nulls into empty text. validate runs numberBoxMessage over the delay and the four copy counts
 * and stops at the first failure. save writes the values back: it updates the row, or inserts it
 * when none exists, and falls back to an update when another workstation inserted first.
 */
#include "CompanySettings.h"

#include "Db.h"
#include "Helpers.h"

namespace company {

// Built once on the first call. load walks this table, but save lists its own columns, so the two
// must be kept in step by hand.
const std::vector<Field>& fields()
{
    static const std::vector<Field> all{
        {&CompanyValues::name, "Name", "txtCompany"},
        {&CompanyValues::address1, "Address1", "txtAddress1"},
        {&CompanyValues::address2, "Address2", "txtAddress2"},
        {&CompanyValues::city, "City", "txtCity"},
        {&CompanyValues::state, "State", "txtState"},
        {&CompanyValues::zip, "Zip", "txtZip"},
        {&CompanyValues::phone, "Phone", "txtPhone"},
        {&CompanyValues::fax, "Fax", "txtFax"},
        {&CompanyValues::email, "Email", "txtEmail"},
        {&CompanyValues::website, "Website", "txtWebsite"},
        {&CompanyValues::taxId, "TaxID", "txtTaxID"},
        {&CompanyValues::logo, "Logo", "txtLogo"},
        {&CompanyValues::keyPressDelay, "KeyPressDelay", "txtKeyPressDelay"},
        {&CompanyValues::imageDirectory, "ImageDirectory", "txtImageDirectory"},
        {&CompanyValues::salesOrderFooter, "SalesOrderFooter", "txtSalesOrderFooter"},
        {&CompanyValues::invoiceFooter, "InvoiceFooter", "txtInvoiceFooter"},
        {&CompanyValues::packingSlipFooter, "PackingSlipFooter", "txtPackingSlipFooter"},
        {&CompanyValues::acknowledgementFooter, "AcknowledgementFooter", "txtAcknowledgementFooter"},
        {&CompanyValues::salesOrderPrintQty, "SalesOrderPrintQty", "txtSalesOrderPrintQty"},
        {&CompanyValues::invoicePrintQty, "InvoicePrintQty", "txtInvoicePrintQty"},
        {&CompanyValues::packingSlipPrintQty, "PackingSlipPrintQty", "txtPackingSlipPrintQty"},
        {&CompanyValues::pickTicketPrintQty, "PickTicketPrintQty", "txtPickTicketPrintQty"},
        {&CompanyValues::emailNotification, "ReqEmailAddress", "txtEmailNotification"},
    };
    return all;
}

bool load(CompanyValues& v)
{
    // firstRows asks the dialect for at most one row. An empty table resets v to empty texts and
    // returns false.
    db::Query q(db::dialect().firstRows(QStringLiteral("SELECT * FROM Company"), 1));
    q.exec();
    if (!q.next()) {
        v = CompanyValues{};
        return false;
    }
    // A null becomes empty text. A double goes through QString::number's default format of six
    // significant digits, so 2.5 reads "2.5".
    auto t = [&](const char* c) {
        const QVariant x = q.value(QString::fromLatin1(c));
        if (db::isNull(x))
            return QString();
        if (x.typeId() == QMetaType::Double)
            return QString::number(x.toDouble());
        return x.toString();
    };
    // The pointer to member writes each column's text into its matching field of v.
    for (const Field& f : fields())
        v.*f.member = t(f.column);
    return true;
}

// A text that is not a number, or is below 1, fails; so do "0" and "-3". The delay may be
// fractional ("1.5" passes), but a copy count must be whole: "2.5" fails because the cast to long
// long gives 2. Values above 2147483647 fail, which keeps save's int casts in range.
QString numberBoxMessage(const QString& control, const QString& text)
{
    // Each box must hold a number of at least 1; copy counts must be whole numbers.
    const bool delay = control == QLatin1String("txtKeyPressDelay");
    double value = 0;
    const bool number = IsNumber(text, &value);
    if (!number || value < 1 || (!delay && value != static_cast<double>(static_cast<long long>(value)))
        || value > 2147483647.0)
        return delay ? kDelayMessage : kPrintQtyMessage;
    return {};
}

Invalid validate(const CompanyValues& v)
{
    // The boxes are checked in this order and only the first failure is returned. A delay of "0"
    // together with an invoice count of "abc" reports only the delay.
    const std::pair<const char*, const QString*> boxes[] = {
        {"txtKeyPressDelay", &v.keyPressDelay},
        {"txtSalesOrderPrintQty", &v.salesOrderPrintQty},
        {"txtInvoicePrintQty", &v.invoicePrintQty},
        {"txtPackingSlipPrintQty", &v.packingSlipPrintQty},
        {"txtPickTicketPrintQty", &v.pickTicketPrintQty},
    };
    for (const auto& [control, text] : boxes) {
        const QString message = numberBoxMessage(QString::fromLatin1(control), *text);
        if (!message.isEmpty())
            return {QString::fromLatin1(control), message};
    }
    return {};
}

// Returns empty for blank text and keeps any trailing separator. Otherwise it adds '/' when the
// text has forward slashes and no backslash, and '\' in every other case: "/srv/pics" gives
// "/srv/pics/", and "C:\Pics" or "pics" gets a backslash.
QString normalizedImageDirectory(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return {};
    if (t.endsWith('\\') || t.endsWith('/'))
        return t;
    return t + (t.contains('/') && !t.contains('\\') ? '/' : '\\');
}

void save(const CompanyValues& v)
{
    // The order here must match the placeholder order of both the UPDATE and the INSERT below.
    const QVariantList values = {
        v.name, v.address1, v.address2, v.city, v.state, v.zip, v.phone, v.fax, v.email, v.website, v.taxId, v.logo,
        ValueOrZero(v.keyPressDelay), normalizedImageDirectory(v.imageDirectory),
        v.salesOrderFooter, v.invoiceFooter, v.packingSlipFooter, v.acknowledgementFooter,
        static_cast<int>(ValueOrZero(v.salesOrderPrintQty)), static_cast<int>(ValueOrZero(v.invoicePrintQty)),
        static_cast<int>(ValueOrZero(v.packingSlipPrintQty)), static_cast<int>(ValueOrZero(v.pickTicketPrintQty)),
        v.emailNotification,
    };
    // The table holds one row (its unique index on OneRow refuses a second). The first save at two
    // workstations at once: one adds the row, the other's insert is refused and it updates that row instead.
    auto update = [&values] {
        // The UPDATE has no WHERE, so it sets whatever row exists. Its result is tested against
        // zero below to tell whether a row was there.
        return db::execute(QStringLiteral(
            "UPDATE Company SET Name = ?, Address1 = ?, Address2 = ?, City = ?, State = ?, Zip = ?, Phone = ?, Fax = ?, "
            "Email = ?, Website = ?, TaxID = ?, Logo = ?, KeyPressDelay = ?, ImageDirectory = ?, SalesOrderFooter = ?, "
            "InvoiceFooter = ?, PackingSlipFooter = ?, AcknowledgementFooter = ?, SalesOrderPrintQty = ?, "
            "InvoicePrintQty = ?, PackingSlipPrintQty = ?, PickTicketPrintQty = ?, ReqEmailAddress = ?"), values);
    };
    db::retrying([&] {
        try {
            db::Transaction tx;
            // No row was changed, so the table is empty and this save creates the row.
            if (update() == 0)
                db::execute(QStringLiteral(
                    "INSERT INTO Company (Name, Address1, Address2, City, State, Zip, Phone, Fax, Email, Website, TaxID, "
                    "Logo, KeyPressDelay, ImageDirectory, SalesOrderFooter, InvoiceFooter, PackingSlipFooter, "
                    "AcknowledgementFooter, SalesOrderPrintQty, InvoicePrintQty, PackingSlipPrintQty, PickTicketPrintQty, "
                    "ReqEmailAddress) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"), values);
            tx.commit();
        } catch (const db::DbError& e) {
            // Only a unique violation means another workstation inserted first. Any other error
            // propagates.
            if (!e.isUniqueViolation())
                throw;
            // A fresh transaction is used because the first one was left by the exception. The
            // update then writes over the row the other workstation added.
            db::Transaction tx;
            update();
            tx.commit();
        }
    });
}

} // namespace company
