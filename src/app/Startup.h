#pragma once
// Start-up of the program: configuration, connection, schema, company settings, the second-copy refusal,
// the main window and the login form.

#include <QString>

class MDI;

// Registers the core's own forms and commands (login, setup, users, About box).
void RegisterCoreForms();

// Builds the full connection string from the configuration text and opens the database, bringing a new
// database up to the schema. Returns the error text, empty on success.
QString OpenConnection(const QString& baseFolder);

// The whole start-up; returns the process exit code once the event loop ends (or the error code).
int Main(int argc, char** argv, void (*registerSubsystems)());
