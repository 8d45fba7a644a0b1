#include "ShellFixture.h"

#include "Db.h"
#include "Forms.h"
#include "MenuTable.h"

#include <QDate>

namespace shellfixture {

int permissionId(const QString& permission)
{
    // An unknown name gives a null scalar, which toInt turns into 0.
    return db::scalar(QStringLiteral("SELECT ID FROM Permission WHERE Name = ?"), {permission}).toInt();
}

void grant(int userId, const QString& permission)
{
    // The ID is looked up separately, so an unknown permission name is inserted as PermissionID 0.
    db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) VALUES (?, ?)"),
                {userId, permissionId(permission)});
}

int addUser(const QString& username, const QString& password, const QString& type, const QStringList& grants,
            const QString& state)
{
    // The user name doubles as the display name. Inactive 0 and WebPermission 'None' are fixed,
    // and DateEntered is today.
    const int id = static_cast<int>(db::insert(
        QStringLiteral("INSERT INTO [User] (Name, Username, Password, Type, State, Inactive, WebPermission, "
                       "DateEntered) VALUES (?, ?, ?, ?, ?, 0, 'None', ?)"),
        {username, username, password, type, state, QDate::currentDate()}));
    for (const QString& g : grants)
        grant(id, g);
    return id;
}

QHash<QString, int>& commandRuns()
{
    static QHash<QString, int> runs;
    return runs;
}

QString ensureTarget(const QString& control)
{
    for (const auto& e : menu::entries()) {
        // Skips entries of other controls and entries with no target; the first match ends the
        // search.
        if (control != QLatin1String(e.control) || !e.target)
            continue;
        const QString target = QString::fromUtf8(e.target);
        if (target.startsWith(QLatin1String("frm"))) {
            // A form that is already registered keeps its real factory.
            if (!forms::isRegistered(target))
                forms::registerForm(target, [] { return new QWidget; });
        } else if (target != QLatin1String("LogOff") && target != QLatin1String("CloseAndEnd")) {
            // The menu's own gate is under test: a command (a report, a maintenance routine) is replaced
            // by one that only counts its runs.
            commands::registerCommand(target, [target] { ++commandRuns()[target]; });
        }
        return target;
    }
    // Empty when no entry has this control with a target.
    return {};
}

const menu::Entry* command(const char* control)
{
    const menu::Entry* entry = nullptr;
    // The loop does not stop at a match, so when the control repeats, the last Command entry wins.
    for (const menu::Entry& e : menu::entries())
        if (e.kind == menu::Kind::Command && qstrcmp(e.control, control) == 0)
            entry = &e;
    return entry;
}

} // namespace shellfixture
