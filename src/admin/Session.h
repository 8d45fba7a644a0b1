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

// True while [User] holds no row but the house user (ID 34): the login form then offers to create the first
// administrator.
bool needsFirstAdministrator();
// Creates the first administrator (type "Admin"); returns an error text, empty on success. Asked again inside
// its transaction under the user table's lock: of two workstations creating one at once, the second is told
// "An administrator already exists.".
QString createFirstAdministrator(const QString& name, const QString& username, const QString& password,
                                 const QString& repeated);

} // namespace session

// Loads the company row into the globals; false when the table has no row (nothing changes then).
bool LoadCompanySettings();
// Loads gDefaultLocation and gDefaultSalesType for gUserName.
void LoadUserDefaults();
// Forgets the logged-in user (File > Log Off): identity, type, name, access date and defaults are cleared, so
// HasPermission answers false until the next login. The copy counts go back to the company's.
void ForgetUser();

// Closes the connection and ends the program at once, asking no open window anything. Work registered with
// onProgramEnd (releasing the single-copy lock) runs first.
[[noreturn]] void CloseAndEnd();
void onProgramEnd(std::function<void()> work);
// Runs the work registered with onProgramEnd once (the ordinary ways out call it; CloseAndEnd too).
void RunProgramEndWork();
