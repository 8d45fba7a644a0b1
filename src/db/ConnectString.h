#pragma once
// The database connection string of config.txt: which engine it names and how to reach it.
//
//   Driver=SQLite;Database=inventory.db;                          SQLite file (the default without a driver)
//   Driver=PostgreSQL;Server=host;Port=5432;Database=inv;UID=u;   PostgreSQL through Qt's own driver
//   Driver=SQL Server;Server=host\INST;Database=inv;UID=u;        SQL Server through ODBC (FreeTDS on Linux)
//   Provider=SQLOLEDB;Data Source=host;Initial Catalog=inv;User ID=u;     the same, as an ADO string
//   DSN=Inventory;                                                an ODBC data source; its server decides
//   Driver={PostgreSQL Unicode};Server=host;Database=inv;UID=u;   PostgreSQL through ODBC (psqlODBC)
//
// Keys are case-insensitive; a later key replaces an earlier one (the program appends its own password part
// last). A value may be written in braces to hold a semicolon: PWD={a;b}. A string that names a driver the
// program does not know, or a SQLite or PostgreSQL string without a database, is refused (`problem`) with a
// message that names the supported ones; a string without any driver means SQLite. A brace left open is
// refused too.

#include "Dialect.h"

#include <QList>
#include <QPair>
#include <QString>

namespace db {

struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    bool odbc = false;             // reached through the ODBC driver manager (Qt's QODBC driver)
    bool engineFromServer = false; // a data source name: the engine is the one the server reports
    QString database;              // SQLite: file path (relative to the program's folder); servers: database
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString odbcString;            // ODBC: the connection string handed to the driver manager
    // Why the string cannot be used, empty when it can; db::open() refuses such settings with this text.
    QString problem;
    int busyTimeoutMs = 10000;     // SQLite: how long a statement waits for another program's lock
};

// Never throws: a string that cannot be used says why in `problem`.
ConnectionSettings parseConnectString(const QString& text);

// Whether the string carries a password of its own (`PWD=` or `Password=`).
bool hasOwnPassword(const QString& text);

// The connection string's keys in order, braces taken off the values (duplicates kept). `wellFormed`, when
// given, says false for a value opened with "{" and never closed: it would swallow every key after it.
QList<QPair<QString, QString>> connectStringPairs(const QString& text, bool* wellFormed = nullptr);

// One sentence naming the drivers the program works with, for the messages that refuse a connection.
QString supportedDriversText();

} // namespace db
