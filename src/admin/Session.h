#pragma once
// Logging in and out, the company settings and the user's defaults: the rules behind the login form and
// the company settings form.

#include <QString>

#include <functional>

namespace session {

enum class LoginOutcome { Ok, EmptyUsername, EmptyPassword, Invalid };

// Looks up an active user by name and password (both trimmed; the name without regard to case, the
// password exactly) and, on success, sets the user globals, the copy counts and the defaults.
LoginOutcome login(const QString& username, const QString& password);

// True when [User] holds no user who can log in: the login form then offers to create the first administrator.
bool needsFirstAdministrator();
// Creates the first administrator (type "Admin"); returns an error text, empty on success.
QString createFirstAdministrator(const QString& name, const QString& username, const QString& password,
                                 const QString& repeated);

} // namespace session

// Loads the company row into the globals; false when the table has no row (nothing changes then).
bool LoadCompanySettings();
// Loads gDefaultLocation and gDefaultSalesType for gUserName.
void LoadUserDefaults();

// Closes the connection and ends the program at once, asking no open window anything. Work registered with
// onProgramEnd (releasing the single-copy lock) runs first.
[[noreturn]] void CloseAndEnd();
void onProgramEnd(std::function<void()> work);
