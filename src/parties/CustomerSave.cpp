/*
 * Turns the customer screen's record into a Customer row and writes it. check refuses missing
 * required fields and numeric boxes that do not read as numbers; save builds column assignments,
 * then inside a retried transaction either updates the stored row after confirming it still exists
 * under the same name, or inserts a new one. Blank optional text boxes are left out of the row, so
 * on update their stored values stay. A unique violation on insert becomes an Exists refusal
 * instead of an error.
 */
#include "CustomerSave.h"

#include "Db.h"
#include "MainMod.h"
#include "Money.h"
#include "PartyText.h"
#include "Row.h"

#include <QDateTime>

#include <utility>
#include <vector>

namespace {

using Assignments = std::vector<std::pair<QString, QVariant>>;

// A text written only when the screen's box holds one (the stored value stays otherwise).
void setIfGiven(Assignments& a, const char* column, const QString& text)
{
    // The test is on untrimmed text, so a box holding only spaces is written.
    if (!text.isEmpty())
        a.emplace_back(QString::fromLatin1(column), text);
}

QVariant percent(const QString& text)
{
    double v = 0;
    // The value written is v as readNumber leaves it, starting from 0.
    parties::readNumber(text, &v);
    return v;
}

QVariant money(const QString& text)
{
    bool ok = false;
    const Money m = Money::fromString(text.trimmed(), &ok);
    // Text that Money cannot parse, including empty text, is stored as a default Money.
    return (ok ? m : Money()).toVariant();
}

void addBlock(Assignments& a, const char* prefix, const char* nameColumn, const AddressBlock& b)
{
    const QString p = QString::fromLatin1(prefix);
    // Only the block's name is trimmed and is skipped when empty; the other fields go through
    // setIfGiven as typed.
    if (!b.name.isEmpty())
        a.emplace_back(QString::fromLatin1(nameColumn), b.name.trimmed());
    // Example: prefix "Bill" and "City" give "BillCity". Each temporary byte array lives until the
    // end of its full expression, which covers the setIfGiven call.
    auto col = [&p](const char* rest) { return (p + QString::fromLatin1(rest)).toLatin1(); };
    setIfGiven(a, col("Address1").constData(), b.address1);
    setIfGiven(a, col("Address2").constData(), b.address2);
    setIfGiven(a, col("City").constData(), b.city);
    setIfGiven(a, col("Zip").constData(), b.zip);
    setIfGiven(a, col("State").constData(), b.state);
    setIfGiven(a, col("Contact").constData(), b.contact);
    setIfGiven(a, col("Phone").constData(), b.phone);
    setIfGiven(a, col("Fax").constData(), b.fax);
}

// The main block as a bill-to or ship-to block ("Same as Above").
AddressBlock mainBlock(const CustomerRecord& c)
{
    // Field order matches AddressBlock, so the customer's name becomes BillTo or ShipTo.
    return {c.name, c.address1, c.address2, c.city, c.state, c.zip, c.contact, c.phone, c.fax};
}

} // namespace

Outcome CustomerSave::check(const CustomerRecord& c)
{
    // Required fields are tested before the numeric boxes; of the address, only the state is
    // required.
    if (parties::cleanName(c.name).isEmpty() || c.customerType.isEmpty() || c.zone.isEmpty()
        || !c.salesRep.isValid() || c.terms.isEmpty() || c.state.isEmpty())
        return Outcome::refused(kRequired, kRequiredTitle);
    const std::pair<const QString*, const char*> numbers[] = {
        {&c.taxRate, "txtTaxRate"},
        {&c.discount, "txtDiscount"},
        {&c.creditLimit, "txtCreditLimit"},
        {&c.freightRate, "txtFreightRate"},
    };
    // The first bad box in this order is reported, and its control name goes with the refusal.
    for (const auto& [text, control] : numbers)
        if (!text->trimmed().isEmpty() && !parties::readNumber(*text))
            return Outcome::refused(kNotANumber, kInvalidEntryTitle, Prompter::Icon::None, QString::fromLatin1(control));
    return Outcome::done();
}

CustomerSave::Result CustomerSave::save(const CustomerRecord& c)
{
    Result result;
    result.name = parties::cleanName(c.name);

    Assignments a;
    setIfGiven(a, "Address1", c.address1);
    setIfGiven(a, "Address2", c.address2);
    setIfGiven(a, "City", c.city);
    // State, Terms, Zone, the memos and similar fields are always written, even when empty, unlike
    // the setIfGiven fields.
    a.emplace_back(QStringLiteral("State"), c.state);
    setIfGiven(a, "Zip", c.zip);
    setIfGiven(a, "Contact", c.contact);
    setIfGiven(a, "Phone", c.phone);
    setIfGiven(a, "Fax", c.fax);
    setIfGiven(a, "Email", c.email);
    setIfGiven(a, "TaxID", c.taxId);
    if (!c.taxRate.trimmed().isEmpty())
        a.emplace_back(QStringLiteral("TaxRate"), percent(c.taxRate));
    a.emplace_back(QStringLiteral("Terms"), c.terms);
    if (!c.discount.trimmed().isEmpty())
        a.emplace_back(QStringLiteral("Discounts"), percent(c.discount));
    // check has already refused an invalid rep, so this is a real user ID.
    a.emplace_back(QStringLiteral("SalesRep"), c.salesRep.toInt());
    a.emplace_back(QStringLiteral("Inactive"), c.inactive ? 1 : 0);
    // Unlike TaxRate and Discounts, which are skipped when blank, the freight rate and credit
    // limit are always written, so a blank box replaces the stored value with a default Money.
    a.emplace_back(QStringLiteral("OceanFreightRate"), money(c.freightRate));
    a.emplace_back(QStringLiteral("FreightAcct"), c.freightAcct);
    a.emplace_back(QStringLiteral("Memo"), c.memo);
    a.emplace_back(QStringLiteral("Memo2"), c.memo2);
    a.emplace_back(QStringLiteral("Zone"), c.zone);
    // EnteredBy is rewritten on every save, updates included.
    a.emplace_back(QStringLiteral("EnteredBy"), gUserName);
    a.emplace_back(QStringLiteral("RetainItemPrice"), c.retainPrice ? 1 : 0);
    a.emplace_back(QStringLiteral("CustomerType"), c.customerType);
    // With "Same as Above" the main block is copied in, but its blank fields are still skipped.
    addBlock(a, "Bill", "BillTo", c.sameBill ? mainBlock(c) : c.bill);
    addBlock(a, "Ship", "ShipTo", c.sameShip ? mainBlock(c) : c.ship);
    a.emplace_back(QStringLiteral("CreditLimit"), money(c.creditLimit));
    a.emplace_back(QStringLiteral("Notes"), c.notes);

    db::Row row(QStringLiteral("Customer"));
    for (const auto& [column, value] : a)
        row.set(column, value);
    // A stored customer is one whose ID is valid and not empty as text.
    const bool loaded = c.id.isValid() && !c.id.toString().isEmpty();
    try {
        // The lambda may run more than once, so every result field it sets is set again on each
        // attempt.
        db::retrying([&] {
            db::Transaction tx;
            if (loaded) {
                result.id = c.id.toInt();
                db::Query q(QStringLiteral("SELECT Name FROM Customer WHERE ID = ?"), {result.id});
                q.exec();
                if (!q.next()) {
                    result.outcome = Outcome::refused(kGone.arg(result.name), kNotSavedTitle, Prompter::Icon::Warning);
                    return;
                }
                const QString stored = q.value(0).toString();
                // The comparison ignores case: a stored "north" and a typed "North" pass, and the
                // stored spelling is kept.
                if (stored.compare(result.name, Qt::CaseInsensitive) != 0) {
                    result.outcome = Outcome::refused(kRenamed.arg(result.name), kNotSavedTitle, Prompter::Icon::Warning);
                    return;
                }
                result.name = stored;
                // Name is not among the update's columns, so the stored name and its case stay as
                // they were.
                row.update(result.id);
            } else {
                db::Row created = row; // a retry starts again from the typed columns
                created.set(QStringLiteral("Name"), result.name).set(QStringLiteral("DateEntered"), QDateTime::currentDateTime());
                // insert's result is narrowed to int for the ID.
                result.id = static_cast<int>(created.insert());
                result.created = true;
            }
            tx.commit();
        });
    } catch (const db::DbError& e) {
        // Only a unique violation while inserting becomes a refusal; any other error, or one
        // during an update, reaches the caller.
        if (loaded || !e.isUniqueViolation())
            throw;
        // A failed attempt may have set these before the throw, so they are reset to show nothing
        // was stored.
        result.created = false;
        result.id = 0;
        result.outcome = Outcome::refused(kExists.arg(result.name), kNotSavedTitle, Prompter::Icon::Warning);
    }
    return result;
}
