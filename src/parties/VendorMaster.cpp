/*
 * Vendors are listed, loaded by their trimmed name, saved and deleted here. vendorRow builds the
 * columns to write and marks each one keep-if-empty. saveChecked decides between updating the
 * loaded vendor's ID and inserting a new name, and reports a concurrent delete, rename or
 * duplicate insert as a refusal. save() looks up the ID by name for callers that have none, and
 * turns a refusal into a thrown error.
 */
#include "VendorMaster.h"

#include "Db.h"
#include "Row.h"
#include "Values.h"
#include "PartyText.h"

#include <utility>
#include <vector>

QStringList VendorMaster::names()
{
    return db::column(QStringLiteral("SELECT Name FROM Vendor ORDER BY Name"));
}

QStringList VendorMaster::states()
{
    return db::column(QStringLiteral("SELECT State FROM State ORDER BY State"));
}

std::optional<VendorRecord> VendorMaster::load(const QString& name)
{
    const QString key = parties::cleanName(name);
    if (key.isEmpty())
        return std::nullopt;
    db::Query q(QStringLiteral("SELECT * FROM Vendor WHERE Name = ?"), {key});
    q.exec();
    if (!q.next())
        return std::nullopt;
    // t reads a column by its name and passes it through db::text, so SELECT * needs no fixed
    // column order.
    auto t = [&q](const char* c) { return db::text(q.value(QString::fromLatin1(c))); };
    VendorRecord v;
    v.id = q.value(QStringLiteral("ID"));
    v.name = t("Name");
    v.email = t("Email");
    v.website = t("Website");
    v.address1 = t("Address1");
    v.address2 = t("Address2");
    v.city = t("City");
    v.state = t("State");
    v.zip = t("Zip");
    v.phone = t("Phone");
    v.country = t("Country");
    v.fax = t("Fax");
    return v;
}

namespace {

db::Row vendorRow(const VendorRecord& v)
{
    // A box left empty keeps what the row holds.
    db::Row row(QStringLiteral("Vendor"));
    // Name is not part of this row. An update therefore never rewrites the name, and only the
    // insert path adds it.
    row.keepIfEmpty(QStringLiteral("Address1"), v.address1)
        .keepIfEmpty(QStringLiteral("Address2"), v.address2)
        .keepIfEmpty(QStringLiteral("City"), v.city)
        .keepIfEmpty(QStringLiteral("State"), v.state)
        .keepIfEmpty(QStringLiteral("Zip"), v.zip)
        .keepIfEmpty(QStringLiteral("Phone"), v.phone)
        .keepIfEmpty(QStringLiteral("Fax"), v.fax)
        .keepIfEmpty(QStringLiteral("Email"), v.email)
        .keepIfEmpty(QStringLiteral("Website"), v.website)
        .keepIfEmpty(QStringLiteral("Country"), v.country);
    return row;
}

bool isLoaded(const VendorRecord& v)
{
    // An ID whose text is empty counts as not loaded, just like an invalid one.
    return v.id.isValid() && !v.id.toString().isEmpty();
}

} // namespace

VendorMaster::SaveResult VendorMaster::saveChecked(const VendorRecord& v)
{
    const QString name = parties::cleanName(v.name);
    if (name.isEmpty())
        throw db::DbError(kRequired);
    SaveResult result{name, Outcome::done()};
    try {
        db::retrying([&] {
            // result is reset at the start of each run of the lambda, so a refusal set in an
            // earlier run does not remain.
            result = {name, Outcome::done()};
            db::Row row = vendorRow(v);
            db::Transaction tx;
            if (isLoaded(v)) {
                // The vendor as loaded, by its ID.
                const QVariant stored = db::scalar(QStringLiteral("SELECT Name FROM Vendor WHERE ID = ?"), {v.id});
                // The loaded ID no longer exists. The lambda returns without committing, so
                // nothing is written.
                if (!stored.isValid()) {
                    result.outcome = Outcome::refused(kGone.arg(name), kNotSavedTitle, Prompter::Icon::Warning);
                    return;
                }
                // The comparison ignores case, so a stored "ACME" saved as "Acme" passes. The
                // stored spelling is returned, because the update does not touch Name.
                if (stored.toString().compare(name, Qt::CaseInsensitive) != 0) {
                    result.outcome = Outcome::refused(kRenamed.arg(name), kNotSavedTitle, Prompter::Icon::Warning);
                    return;
                }
                result.name = stored.toString();
                row.update(v.id);
            } else {
                // A new vendor: the unique index refuses a name another workstation saved first.
                row.set(QStringLiteral("Name"), name).insert();
            }
            tx.commit();
        });
    } catch (const db::DbError& e) {
        // Only a unique-index violation becomes a refusal; every other database error is rethrown
        // to the caller.
        if (!e.isUniqueViolation())
            throw;
        result.outcome = Outcome::refused(kExists.arg(name), kNotSavedTitle, Prompter::Icon::Warning);
    }
    return result;
}

QString VendorMaster::save(const VendorRecord& v)
{
    VendorRecord byName = v;
    // Given no ID, this looks up the vendor with the cleaned name. When one exists, its ID makes
    // saveChecked update that row rather than insert a new one.
    if (!isLoaded(byName))
        byName.id = db::scalar(QStringLiteral("SELECT ID FROM Vendor WHERE Name = ?"), {parties::cleanName(v.name)});
    const SaveResult r = saveChecked(byName);
    if (!r.outcome.ok)
        throw db::DbError(r.outcome.text);
    return r.name;
}

void VendorMaster::remove(const QString& name)
{
    const QString key = parties::cleanName(name);
    if (key.isEmpty())
        return;
    db::Transaction tx;
    // Purchase orders and items are moved to kOther before the vendor row is deleted, all in one
    // transaction.
    db::execute(QStringLiteral("UPDATE PurchaseOrder SET Vendor = ? WHERE Vendor = ?"), {kOther, key});
    db::execute(QStringLiteral("UPDATE Item SET Vendor = ? WHERE Vendor = ?"), {kOther, key});
    db::execute(QStringLiteral("DELETE FROM Vendor WHERE Name = ?"), {key});
    tx.commit();
}
