#pragma once
// Whether the logged-in user holds a named permission. An "Admin" (exactly so) holds every permission;
// anyone else holds the ones granted to them. Before any login, and after a log-off, nobody holds anything.
// Asked at the moment of the action, never remembered from when a form was built. A look-up that fails
// throws db::DbError (told by ui/Guard.h or, at the latest, by the application's catch of every handler).

#include <QString>

bool HasPermission(const QString& permissionName);

// The refusal texts and titles the program shows.
namespace refusal {
inline const QString kTitle = QStringLiteral("Invalid Permission");
inline const QString kScreen = QStringLiteral("You do not have permission to view this screen.");
inline const QString kReport = QStringLiteral("You do not have permission to view this report.");
inline const QString kRun = QStringLiteral("You do not have permission to run this report.");
inline const QString kSave = QStringLiteral("You do not have permission to save this record.");
inline const QString kDelete = QStringLiteral("You do not have permission to delete this record.");
inline const QString kDeniedTitle = QStringLiteral("Permission Denied");
inline const QString kDenied = QStringLiteral("You do not have permission.");
} // namespace refusal
