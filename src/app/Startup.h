#pragma once
// Start-up of the program: configuration, connection, schema, company settings, the second-copy refusal,
// the main window and the login form.

#include <QString>

class MDI;

// Registers the core's own forms and commands (login, setup, users, About box).
void RegisterCoreForms();

// Builds the full connection string from the configuration text and opens the database, bringing a new
// database up to the schema. Returns the error text, empty on success: an unknown driver or a string without
// a database names the supported drivers; a database another program holds locked says so.
QString OpenConnection(const QString& baseFolder);
// The configured string with the fixed password part appended, unless the string carries its own `PWD=`.
QString FullConnectString(const QString& configured);
// Where the single-copy lock of a program folder lives: the user's own runtime folder.
QString SingleCopyLockPath(const QString& programFolder);

// The whole start-up; returns the process exit code once the event loop ends (or the error code).
int Main(int argc, char** argv, void (*registerSubsystems)());
