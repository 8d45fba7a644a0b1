/*
 * Reads one customer row, joined to the user named as its sales rep, into the text fields the
 * customer screen shows, giving empty numeric columns as "0". The other functions each run one
 * fixed query and return ordered values for the screen's pick lists. load takes the only input and
 * returns nothing when the cleaned name is empty or matches no row.
 */
#include "CustomerRecord.h"

#include "Db.h"
#include "Values.h"
#include "PartyText.h"

namespace customers {

std::optional<CustomerRecord> load(const QString& name)
{
    const QString key = parties::cleanName(name);
    // A blank name returns nothing without running a query.
    if (key.isEmpty())
        return std::nullopt;
    // The LEFT JOIN keeps a customer whose SalesRep matches no user; repName is then null and
    // reads as empty text.
    db::Query q(QStringLiteral("SELECT Customer.*, [User].Name AS repName FROM Customer "
                               "LEFT JOIN [User] ON Customer.SalesRep = [User].ID WHERE Customer.Name = ?"),
                {key});
    q.exec();
    // Only the first row returned is read.
    if (!q.next())
        return std::nullopt;
    auto t = [&q](const char* c) { return db::text(q.value(QString::fromLatin1(c))); };
    CustomerRecord r;
    // The raw column value is kept, so CustomerSave::save can tell a stored customer from a new
    // one.
    r.id = q.value(QStringLiteral("ID"));
    r.name = t("Name");
    r.address1 = t("Address1");
    r.address2 = t("Address2");
    r.city = t("City");
    r.state = t("State");
    r.zip = t("Zip");
    r.contact = t("Contact");
    r.phone = t("Phone");
    r.fax = t("Fax");
    r.email = t("Email");
    r.taxId = t("TaxID");
    // The number boxes show "0" for an empty column.
    auto number = [&q](const char* c) {
        const QString s = db::numberText(q.value(QString::fromLatin1(c)));
        // Example: a null TaxRate column loads as "0" rather than an empty box.
        return s.isEmpty() ? QStringLiteral("0") : s;
    };
    r.taxRate = number("TaxRate");
    r.discount = number("Discounts");
    r.terms = t("Terms");
    const QVariant rep = q.value(QStringLiteral("SalesRep"));
    r.salesRepName = t("repName");
    // The rep is set only when the ID is present and the join found that user, so an ID that
    // points at no user loads as no rep, and CustomerSave::check then refuses the save until one
    // is chosen.
    if (!rep.isNull() && !r.salesRepName.isEmpty())
        r.salesRep = rep.toInt();
    // A null column reads as 0, so it loads as false.
    r.inactive = q.value(QStringLiteral("Inactive")).toInt() != 0;
    r.freightRate = number("OceanFreightRate");
    r.freightAcct = t("FreightAcct");
    r.memo = t("Memo");
    r.memo2 = t("Memo2");
    r.zone = t("Zone");
    r.retainPrice = q.value(QStringLiteral("RetainItemPrice")).toInt() != 0;
    r.customerType = t("CustomerType");
    r.creditLimit = number("CreditLimit");
    r.notes = t("Notes");
    // The braces fill AddressBlock in field order, so BillTo lands in name and BillFax in fax.
    r.bill = {t("BillTo"), t("BillAddress1"), t("BillAddress2"), t("BillCity"), t("BillState"),
              t("BillZip"), t("BillContact"), t("BillPhone"), t("BillFax")};
    r.ship = {t("ShipTo"), t("ShipAddress1"), t("ShipAddress2"), t("ShipCity"), t("ShipState"),
              t("ShipZip"), t("ShipContact"), t("ShipPhone"), t("ShipFax")};
    return r;
}

QStringList allNames()
{
    return db::column(QStringLiteral("SELECT Name FROM Customer ORDER BY Name"));
}

QStringList activeNames()
{
    // Under SQL rules a null Inactive makes the comparison unknown, so such rows are left out here
    // but appear in allNames.
    return db::column(QStringLiteral("SELECT Name FROM Customer WHERE Inactive <> 1 ORDER BY Name"));
}

std::vector<SalesRep> salesReps()
{
    std::vector<SalesRep> out;
    db::Query q(QStringLiteral("SELECT ID, Name FROM [User] WHERE Type = 'Sales Rep' ORDER BY Name"));
    q.exec();
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

QStringList states()
{
    return db::column(QStringLiteral("SELECT State FROM State ORDER BY State"));
}

QStringList terms()
{
    return db::column(QStringLiteral("SELECT Name FROM Term ORDER BY Name"));
}

QStringList zones()
{
    return db::column(QStringLiteral("SELECT Name FROM Zone ORDER BY Name"));
}

QStringList customerTypes()
{
    return db::column(QStringLiteral("SELECT Name FROM CustomerType ORDER BY Name"));
}

} // namespace customers
