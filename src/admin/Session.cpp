#include "Session.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace session {

LoginOutcome login(const QString& username, const QString& password)
{
    if (username.isEmpty())
        return LoginOutcome::EmptyUsername;
    if (password.isEmpty())
        return LoginOutcome::EmptyPassword;
    db::Query q(QStringLiteral("SELECT ID, Type, Username, SalesOrderPrintQty, InvoicePrintQty, PackingSlipPrintQty, "
                               "PickTicketPrintQty, AccessDate, Password FROM [User] "
                               "WHERE Username = ? AND Inactive <> 1 ORDER BY ID"),
                {username.trimmed()});
    q.exec();
    // The name compares without regard to case; the password must match exactly.
    const QString typed = password.trimmed();
    while (q.next()) {
        if (q.value(QStringLiteral("Password")).toString() != typed)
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
    return !db::exists(QStringLiteral("SELECT ID FROM [User] WHERE Inactive <> 1 AND Username IS NOT NULL "
                                      "AND Password IS NOT NULL AND Password <> ''"));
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

void CloseAndEnd()
{
    for (auto& work : endWork())
        work();
    db::close();
    std::fflush(nullptr);
    std::_Exit(0);
}
