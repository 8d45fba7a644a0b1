#include "Session.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace session {

namespace {
// The house user, who takes over the orders and customers of deleted users (see users::kHouseUserId).
constexpr int kHouseUserId = 34;
} // namespace

LoginOutcome login(const QString& username, const QString& password)
{
    if (username.isEmpty())
        return LoginOutcome::EmptyUsername;
    // A password of blanks is no password: it is refused like an empty one.
    if (password.trimmed().isEmpty())
        return LoginOutcome::EmptyPassword;
    db::Query q(QStringLiteral("SELECT ID, Type, Username, SalesOrderPrintQty, InvoicePrintQty, PackingSlipPrintQty, "
                               "PickTicketPrintQty, AccessDate, Password FROM [User] "
                               "WHERE Username = ? AND Inactive <> 1 ORDER BY ID"),
                {username.trimmed()});
    q.exec();
    // The name compares without regard to case; the password must match exactly.
    const QString typed = password.trimmed();
    while (q.next()) {
        // A user whose stored password is empty or missing never logs in, whatever is typed.
        const QVariant stored = q.value(QStringLiteral("Password"));
        if (db::isNull(stored) || stored.toString().trimmed().isEmpty() || stored.toString() != typed)
            continue;
        gUserID = q.value(QStringLiteral("ID")).toInt();
        gUserType = q.value(QStringLiteral("Type")).toString();
        gUserName = q.value(QStringLiteral("Username")).toString();
        const QDate access = db::toDate(q.value(QStringLiteral("AccessDate")));
        gAccessDate = access.isValid() ? ShortDate(access) : QStringLiteral("1/1/2000");
        const QVariant so = q.value(QStringLiteral("SalesOrderPrintQty"));
        const QVariant inv = q.value(QStringLiteral("InvoicePrintQty"));
        const QVariant ps = q.value(QStringLiteral("PackingSlipPrintQty"));
        if (!db::isNull(so)) gSalesOrderPrintQty = so.toInt();
        if (!db::isNull(inv)) gInvoicePrintQty = inv.toInt();
        if (!db::isNull(ps)) gPackingSlipPrintQty = ps.toInt();
        LoadUserDefaults();
        return LoginOutcome::Ok;
    }
    return LoginOutcome::Invalid;
}

bool needsFirstAdministrator()
{
    // Only a database whose [User] table holds nobody but the house user.
    return !db::exists(QStringLiteral("SELECT ID FROM [User] WHERE ID <> ?"), {kHouseUserId});
}

QString createFirstAdministrator(const QString& name, const QString& username, const QString& password,
                                 const QString& repeated)
{
    const QString user = username.trimmed();
    if (user.isEmpty() || password.trimmed().isEmpty())
        return QStringLiteral("Enter a user name and a password.");
    if (password != repeated)
        return QStringLiteral("The two passwords do not match.");
    if (user.contains('\''))
        return QStringLiteral("You cannot use apostrophe in user names");
    if (!needsFirstAdministrator())
        return QStringLiteral("An administrator already exists.");
    db::Transaction tx;
    // Asked again under the [User] table's write lock, so that two workstations cannot both create one: the
    // second waits here for the first and then finds its administrator.
    db::lockTablesExclusive({QStringLiteral("User")});
    if (!needsFirstAdministrator())
        return QStringLiteral("An administrator already exists.");
    db::insert(QStringLiteral("INSERT INTO [User] (Name, Username, Password, Type, Inactive, WebPermission, DateEntered) "
                              "VALUES (?, ?, ?, 'Admin', 0, 'None', ?)"),
               {name.trimmed().isEmpty() ? user : name.trimmed(), user, password.trimmed(), QDate::currentDate()});
    tx.commit();
    return {};
}

} // namespace session

bool LoadCompanySettings()
{
    db::Query q(db::dialect().firstRows(QStringLiteral("SELECT * FROM Company"), 1));
    q.exec();
    if (!q.next())
        return false;
    auto text = [&](const char* c) { return q.value(QString::fromLatin1(c)).toString(); };
    gCompanyName = text("Name");
    gCompanyAddress1 = text("Address1");
    gCompanyCity = text("City");
    gCompanyState = text("State");
    gCompanyZip = text("Zip");
    gCompanyPhone = text("Phone");
    gCompanyWebsite = text("Website");
    gKeyPressDelay = q.value(QStringLiteral("KeyPressDelay")).toDouble();
    gImageDirectory = text("ImageDirectory");
    gSalesOrderFooter = text("SalesOrderFooter");
    gInvoiceFooter = text("InvoiceFooter");
    gPackingSlipFooter = text("PackingSlipFooter");
    gAcknowledgementFooter = text("AcknowledgementFooter");
    gSalesOrderPrintQty = q.value(QStringLiteral("SalesOrderPrintQty")).toInt();
    gInvoicePrintQty = q.value(QStringLiteral("InvoicePrintQty")).toInt();
    gPackingSlipPrintQty = q.value(QStringLiteral("PackingSlipPrintQty")).toInt();
    return true;
}

void LoadUserDefaults()
{
    db::Query q(QStringLiteral("SELECT Location.Name AS LocationName, [User].DefaultSalesType FROM [User] "
                               "LEFT JOIN Location ON [User].DefaultLocationID = Location.ID WHERE [User].Username = ?"),
                {gUserName});
    q.exec();
    if (!q.next())
        return;
    gDefaultLocation = q.value(0).toString();
    gDefaultSalesType = q.value(1).toString();
}

void ForgetUser()
{
    gUserID = 0;
    gUserType.clear();
    gUserName.clear();
    gAccessDate.clear();
    gDefaultLocation.clear();
    gDefaultSalesType.clear();
    // The copy counts a login replaced by the user's own go back to the company's.
    try {
        LoadCompanySettings();
    } catch (const db::DbError&) {
        // The database is away: the next login sets the counts again from what it reads.
    }
}

namespace {
std::vector<std::function<void()>>& endWork()
{
    static std::vector<std::function<void()>> work;
    return work;
}
} // namespace

void onProgramEnd(std::function<void()> work)
{
    endWork().push_back(std::move(work));
}

void RunProgramEndWork()
{
    auto work = std::move(endWork());
    endWork().clear();
    for (auto& w : work)
        w();
}

void CloseAndEnd()
{
    RunProgramEndWork();
    db::close();
    std::fflush(nullptr);
    std::_Exit(0);
}
