/*
 * Loads, saves and deletes users together with their permission grants and web customer lists.
 * readUser turns the first row of a [User] query into a UserRecord and runs four more queries
 * keyed by its ID for the granted and ungranted permissions and the customers on and off its web
 * list. save checks the required texts, then runs write inside db::retrying, and write does all
 * its work in one transaction: it settles which user ID to write, checks the user name, writes the
 * user row, then replaces the grant and web customer rows before committing. deleteUser hands a
 * user's orders and customers to kHouseUserId and removes the user in one transaction.
 */
#include "UserAdmin.h"

#include "Db.h"
#include "Helpers.h"
#include "Row.h"
#include "Values.h"

#include <cmath>
#include <limits>

namespace users {

namespace {

// Runs the query with its bound values and reads the columns by the names ID and Name, so every
// query passed here must return them under those names (the granted query aliases them with AS).
QList<Permission> permissions(const QString& sql, std::initializer_list<QVariant> values = {})
{
    db::Query q(sql, values);
    q.exec();
    QList<Permission> out;
    while (q.next())
        out.append({q.value(QStringLiteral("ID")).toInt(), q.value(QStringLiteral("Name")).toString()});
    return out;
}

// A null column becomes nullopt, so an unset location or copy count stays apart from a stored 0.
std::optional<int> optionalInt(const QVariant& v)
{
    if (db::isNull(v))
        return std::nullopt;
    return v.toInt();
}

// A copy-count box is written only when it holds a number; other text is passed over.
std::optional<int> copyCount(const QString& text)
{
    // IsNumber fills value only for numeric text; anything else is skipped, like an empty box.
    double value = 0;
    if (!IsNumber(text, &value))
        return std::nullopt;
    // Rounds half away from zero, e.g. "2.5" writes 3 and "2.4" writes 2; a value outside int's
    // range is skipped too, which keeps the cast below defined.
    const double rounded = std::round(value);
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<UserRecord> readUser(db::Query& q)
{
    // Reads only the query's first row; no row gives nullopt and runs none of the list queries.
    if (!q.next())
        return std::nullopt;
    auto text = [&](const char* c) { return db::text(q.value(QString::fromLatin1(c))); };
    UserRecord u;
    u.id = q.value(QStringLiteral("ID")).toInt();
    u.name = text("Name");
    u.username = text("Username");
    u.password = text("Password");
    u.type = text("Type");
    u.territory = text("Territory");
    u.address1 = text("Address1");
    u.address2 = text("Address2");
    u.city = text("City");
    u.state = text("State");
    u.zip = text("Zip");
    u.phone = text("Phone");
    u.fax = text("Fax");
    u.email = text("Email");
    // Any stored value other than 0 counts as inactive.
    u.inactive = q.value(QStringLiteral("Inactive")).toInt() != 0;
    u.accessDate = db::toDate(q.value(QStringLiteral("AccessDate")));
    u.defaultLocationId = optionalInt(q.value(QStringLiteral("DefaultLocationID")));
    u.defaultSalesType = text("DefaultSalesType");
    u.salesOrderPrintQty = optionalInt(q.value(QStringLiteral("SalesOrderPrintQty")));
    u.invoicePrintQty = optionalInt(q.value(QStringLiteral("InvoicePrintQty")));
    u.packingSlipPrintQty = optionalInt(q.value(QStringLiteral("PackingSlipPrintQty")));
    u.pickTicketPrintQty = optionalInt(q.value(QStringLiteral("PickTicketPrintQty")));
    u.webPermission = text("WebPermission");

    // A grant whose permission no longer exists has no name to show; it is left out and goes at the next save.
    u.notGranted = permissions(QStringLiteral("SELECT ID, Name FROM Permission WHERE ID NOT IN "
                                              "(SELECT PermissionID FROM UserPermission WHERE UserID = ?) "
                                              "ORDER BY Name"),
                               {u.id});
    u.granted = permissions(QStringLiteral("SELECT Permission.ID AS ID, Permission.Name AS Name FROM UserPermission "
                                           "JOIN Permission ON UserPermission.PermissionID = Permission.ID "
                                           "WHERE UserPermission.UserID = ? ORDER BY Permission.Name"),
                            {u.id});
    // Customers are matched by name text, so this list is every customer name not on the user's
    // web list.
    u.otherCustomers = db::column(QStringLiteral("SELECT Name FROM Customer WHERE Name NOT IN "
                                             "(SELECT CustomerName FROM WebUserCustomers WHERE UserID = ?) "
                                             "ORDER BY Name"),
                              {u.id});
    u.webCustomers = db::column(QStringLiteral("SELECT CustomerName FROM WebUserCustomers WHERE UserID = ? "
                                           "ORDER BY CustomerName"),
                            {u.id});
    return u;
}

} // namespace

QString webRoleWord(WebRole role)
{
    // None and any value not listed fall through to the word "None".
    switch (role) {
    case WebRole::WebAdmin: return QStringLiteral("WebAdmin");
    case WebRole::WebSalesRep: return QStringLiteral("WebSalesRep");
    case WebRole::WebCustomer: return QStringLiteral("WebCustomer");
    case WebRole::None: break;
    }
    return QStringLiteral("None");
}

WebRole webRoleFromWord(const QString& word)
{
    // Exact, case-sensitive comparison: "webadmin" reads as None.
    if (word == QLatin1String("WebAdmin"))
        return WebRole::WebAdmin;
    if (word == QLatin1String("WebSalesRep"))
        return WebRole::WebSalesRep;
    if (word == QLatin1String("WebCustomer"))
        return WebRole::WebCustomer;
    return WebRole::None;
}

bool webRoleHasCustomers(WebRole role)
{
    return role == WebRole::WebSalesRep || role == WebRole::WebCustomer;
}

QStringList userNames()
{
    // Excludes kHiddenUser by an exact match on Name.
    return db::column(QStringLiteral("SELECT Name FROM [User] WHERE Name <> ? ORDER BY Name"), {kHiddenUser});
}

QList<Location> locations()
{
    db::Query q(QStringLiteral("SELECT Name, ID FROM Location ORDER BY Name"));
    q.exec();
    QList<Location> out;
    // The query selects Name then ID, so column 1 is the ID and column 0 the name.
    while (q.next())
        out.append({q.value(1).toInt(), q.value(0).toString()});
    return out;
}

QStringList salesTypes() { return db::column(QStringLiteral("SELECT Name FROM SalesType ORDER BY Name")); }
QStringList userTypes() { return db::column(QStringLiteral("SELECT Name FROM UserType ORDER BY Name")); }
QStringList territories() { return db::column(QStringLiteral("SELECT Name FROM Territory ORDER BY Name")); }
QStringList states() { return db::column(QStringLiteral("SELECT State FROM State ORDER BY State")); }

QList<Permission> allPermissions()
{
    return permissions(QStringLiteral("SELECT ID, Name FROM Permission ORDER BY Name"));
}

QStringList activeCustomers()
{
    return db::column(QStringLiteral("SELECT Name FROM Customer WHERE Inactive = 0 ORDER BY Name"));
}

std::optional<UserRecord> findByName(const QString& name)
{
    // A name of blanks queries nothing and finds no user.
    const QString key = name.trimmed();
    if (key.isEmpty())
        return std::nullopt;
    // Limited to one row ordered by ID, so of several users sharing a name the lowest ID is found.
    db::Query q(db::dialect().firstRows(QStringLiteral("SELECT * FROM [User] WHERE Name = ? ORDER BY ID"), 1), {key});
    q.exec();
    return readUser(q);
}

std::optional<UserRecord> findById(int id)
{
    db::Query q(QStringLiteral("SELECT * FROM [User] WHERE ID = ?"), {id});
    q.exec();
    return readUser(q);
}

bool usernameTaken(const QString& username, int excludeId)
{
    // An excludeId of 0 checks every user; otherwise that user's own user name does not count as
    // taken. Names compare as the database compares text.
    if (excludeId)
        return db::exists(QStringLiteral("SELECT ID FROM [User] WHERE Username = ? AND ID <> ?"), {username, excludeId});
    return db::exists(QStringLiteral("SELECT ID FROM [User] WHERE Username = ?"), {username});
}

bool hasApostrophe(const QString& text)
{
    return text.contains(QLatin1Char('\''));
}

namespace {
Outcome write(const UserEntry& e, const QString& name);
} // namespace

Outcome save(const UserEntry& e)
{
    // Only the name is trimmed before the test; state and type are tested as given. Every check
    // here runs before any database work.
    const QString name = e.name.trimmed();
    if (name.isEmpty() || e.state.isEmpty() || e.type.isEmpty())
        return Outcome::refused(kRequired, kRequiredTitle);
    if (hasApostrophe(name))
        return Outcome::refused(kApostrophe, kApostropheTitle);

    Outcome result;
    try {
        // result is assigned inside the lambda, so it holds what write returned.
        db::retrying([&] { result = write(e, name); });
    } catch (const db::DbError& error) {
        // Another workstation saved the same user name a moment earlier: the unique index refused this one.
        if (!error.isUniqueViolation())
            throw;
        return Outcome::refused(kUsernameExists, kUsernameExistsTitle);
    }
    return result;
}

namespace {

Outcome write(const UserEntry& e, const QString& name)
{
    // Every refusal below returns before tx.commit().
    db::Transaction tx;
    int existingId = 0;
    if (e.id != 0) {
        // The user the form loaded, by its ID, whatever happened to names meanwhile.
        if (!db::exists(QStringLiteral("SELECT ID FROM [User] WHERE ID = ?"), {e.id}))
            return Outcome::refused(kUserGone, kUserGoneTitle);
        existingId = e.id;
    } else {
        // A new user: two workstations creating the same name at once take turns, and the second edits the
        // first one's user instead of adding a second one.
        db::lockTablesExclusive({QStringLiteral("User")});
        const QVariant existing = db::scalar(
            db::dialect().firstRows(QStringLiteral("SELECT ID FROM [User] WHERE Name = ? ORDER BY ID"), 1), {name});
        // An invalid result (no row) leaves existingId 0, so the row is inserted below; otherwise
        // the user of that name is updated.
        existingId = existing.isValid() ? existing.toInt() : 0;
    }
    // A user name is unique among users: the login finds a user by it.
    if (!e.username.trimmed().isEmpty() && usernameTaken(e.username.trimmed(), existingId))
        return Outcome::refused(kUsernameExists, kUsernameExistsTitle);

    // The columns written, each with its value; a box left empty leaves its stored value as it was.
    db::Row row(QStringLiteral("User"));
    auto set = [&](const char* c, const QVariant& v) { row.set(QString::fromLatin1(c), v); };
    auto setIfText = [&](const char* c, const QString& text) { row.keepIfEmpty(QString::fromLatin1(c), text); };
    setIfText("Address1", e.address1);
    setIfText("Address2", e.address2);
    setIfText("City", e.city);
    setIfText("State", e.state);
    setIfText("Zip", e.zip);
    setIfText("Phone", e.phone);
    setIfText("Fax", e.fax);
    setIfText("Email", e.email);
    set("Inactive", e.inactive ? 1 : 0);
    set("AccessDate", e.accessDate.isValid() ? QVariant(e.accessDate) : QVariant(QMetaType(QMetaType::QDate)));
    // An unset location is not written, so an update keeps the stored one.
    if (e.defaultLocationId)
        set("DefaultLocationID", *e.defaultLocationId);
    set("DefaultSalesType", e.defaultSalesType);
    set("Type", e.type);
    // Territory is written only for a Sales Rep with a territory; otherwise the column is not
    // written and an update keeps what was stored.
    if (e.type == kSalesRep && !e.territory.isEmpty())
        set("Territory", e.territory);
    // The login trims what is typed, so both are stored trimmed; a box of blanks only counts as empty.
    setIfText("Username", e.username.trimmed());
    setIfText("Password", e.password.trimmed());
    // Each copy-count column with its box; copyCount skips text that is not a number, so "" or
    // "two" leaves the stored count and "3" writes 3.
    const std::pair<const char*, const QString*> counts[] = {
        {"SalesOrderPrintQty", &e.salesOrderPrintQty},
        {"InvoicePrintQty", &e.invoicePrintQty},
        {"PackingSlipPrintQty", &e.packingSlipPrintQty},
        {"PickTicketPrintQty", &e.pickTicketPrintQty},
    };
    for (const auto& [c, text] : counts)
        if (const auto n = copyCount(*text))
            set(c, *n);
    set("WebPermission", webRoleWord(e.webRole));

    // Name and DateEntered are written only on insert, whose return value is the new user's ID.
    int id = existingId;
    if (id == 0)
        id = static_cast<int>(row.set(QStringLiteral("Name"), name).set(QStringLiteral("DateEntered"), QDate::currentDate()).insert());
    else
        row.update(id);

    // The grants: an "Admin" holds every permission and keeps no rows.
    db::execute(QStringLiteral("DELETE FROM UserPermission WHERE UserID = ?"), {id});
    // The delete above still runs for an Admin, so a user changed to Admin loses any stored grant
    // rows.
    if (e.type != kAdmin) {
        QList<int> written;
        for (int permissionId : e.grantedPermissionIds) {
            // Duplicate IDs in the entry are written once: {3, 5, 3} inserts 3 and 5.
            if (written.contains(permissionId))
                continue;
            written << permissionId;
            db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) VALUES (?, ?)"),
                        {id, permissionId});
        }
    }

    // The web customers: replaced by the list for the two roles that keep one (an emptied list removes them),
    // removed for the others.
    db::execute(QStringLiteral("DELETE FROM WebUserCustomers WHERE UserID = ?"), {id});
    // Empty names in the list are skipped.
    if (webRoleHasCustomers(e.webRole)) {
        for (const QString& customer : e.webCustomers)
            if (!customer.isEmpty())
                db::execute(QStringLiteral("INSERT INTO WebUserCustomers (UserID, CustomerName) VALUES (?, ?)"),
                            {id, customer});
    }
    tx.commit();
    // The ID lets the form save again to the same user, new ones included.
    return Outcome::done(id);
}

} // namespace

void changeOwnPassword(int userId, const QString& password)
{
    const QString stored = password.trimmed();
    // Trimmed as the login trims what is typed; a blank password or a userId of 0 changes nothing.
    // No permission is tested here.
    if (stored.isEmpty() || userId == 0)
        return;
    db::execute(QStringLiteral("UPDATE [User] SET Password = ? WHERE ID = ?"), {stored, userId});
}

Outcome checkDelete(int userId)
{
    // A userId of 0 (no user loaded) passes: there is nothing to delete.
    if (userId == 0)
        return Outcome::done();
    if (userId == kHouseUserId)
        return Outcome::refused(kHouseUserKept, kDeleteRefusedTitle);
    // Without the house user there is nobody to hand orders and customers to, so every user is
    // refused.
    if (!db::exists(QStringLiteral("SELECT ID FROM [User] WHERE ID = ?"), {kHouseUserId}))
        return Outcome::refused(kHouseUserMissing, kDeleteRefusedTitle);
    return Outcome::done();
}

Outcome deleteUser(int userId)
{
    if (userId == 0)
        return Outcome::done();
    db::Transaction tx;
    // Checked again inside the transaction, so the house user's presence is tested together with
    // the writes that depend on it.
    if (Outcome refusal = checkDelete(userId); !refusal.ok)
        return refusal;
    // Orders and customers are handed over before the user row is deleted; their SalesRep columns
    // hold user IDs.
    db::execute(QStringLiteral("UPDATE Orders SET SalesRep = ? WHERE SalesRep = ?"), {kHouseUserId, userId});
    db::execute(QStringLiteral("UPDATE Customer SET SalesRep = ? WHERE SalesRep = ?"), {kHouseUserId, userId});
    db::execute(QStringLiteral("DELETE FROM UserPermission WHERE UserID = ?"), {userId});
    db::execute(QStringLiteral("DELETE FROM WebUserCustomers WHERE UserID = ?"), {userId});
    db::execute(QStringLiteral("DELETE FROM [User] WHERE ID = ?"), {userId});
    tx.commit();
    return Outcome::done(userId);
}

} // namespace users
