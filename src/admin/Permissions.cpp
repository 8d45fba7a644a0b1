#include "Permissions.h"

#include "Db.h"
#include "MainMod.h"

bool HasPermission(const QString& permissionName)
{
    if (gUserType == QLatin1String("Admin"))
        return true;
    // Nobody logged in holds nothing. A failed look-up is a database error (db::DbError), never a "no".
    if (gUserID == 0)
        return false;
    return db::exists(QStringLiteral("SELECT 1 FROM UserPermission up JOIN Permission p ON p.ID = up.PermissionID "
                                     "WHERE up.UserID = ? AND p.Name = ?"),
                      {gUserID, permissionName});
}
