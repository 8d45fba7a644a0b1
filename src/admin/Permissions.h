#pragma once
// Whether the logged-in user holds a named permission. An "Admin" (exactly so) holds every permission;
// anyone else holds the ones granted to them. Before any login nobody holds anything.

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
