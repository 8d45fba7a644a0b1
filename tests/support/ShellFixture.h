#pragma once
// Helpers shared by the shell's tests: users with grants, and stand-ins for screens other parts of the
// program provide, so that the menu's own behaviour can be tried on any command.

#include "MenuTable.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace shellfixture {

// Creates an active user (name = user name) with a password, a type and grants; returns its ID.
int addUser(const QString& username, const QString& password, const QString& type,
            const QStringList& grants = {}, const QString& state = QStringLiteral("NY"));
// Grants one more permission to a user.
void grant(int userId, const QString& permission);
// The ID of a permission name.
int permissionId(const QString& permission);

// Registers a stand-in for the target of a menu command: an empty form when no form is registered, and for
// every other command one that counts its runs. Returns the target.
QString ensureTarget(const QString& control);
// How many times stand-in commands ran, by target.
QHash<QString, int>& commandRuns();

// The menu's command of that control name (nullptr when the menu has none).
const menu::Entry* command(const char* control);

} // namespace shellfixture
