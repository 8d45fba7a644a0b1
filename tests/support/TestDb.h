#pragma once
// The database of a test executable. INVDESK_TEST_ENGINE picks the engine: "sqlite" (the default; an
// in-memory database) or "postgresql" (a fresh database created on the server that INVDESK_TEST_PG names,
// as a connection string like "Driver=PostgreSQL;Server=127.0.0.1;Port=54329;Database=postgres;UID=me;",
// and dropped at the end), or "odbc" (the same PostgreSQL database reached through ODBC with the psqlODBC
// driver, so that binding, identities, transactions and type conversions through ODBC are exercised). A
// server run without a server is skipped (exit code 77).

#include <QString>

namespace testdb {

// Opens the test database and applies the schema; returns false (with the reason printed) on failure.
// Sets *skip when the run must be skipped.
bool open(bool* skip);
void close();
QString engineName();
// True for both server runs (PostgreSQL reached directly or through ODBC).
bool isPostgres();
bool isOdbc();
// The connection string that reaches the test database (for a second workstation's process).
QString connectString();

// Empties every table and applies the reference rows again, and puts the globals back.
void reset();

// Logs in a user for rules that stamp the user: creates the user when missing. Type "Admin" by default.
int loginAs(const QString& username, const QString& type = QStringLiteral("Admin"));

} // namespace testdb


// Several test classes in one executable: each file registers its class with INVDESK_TEST(Class), and one
// file of the executable holds INVDESK_TEST_MAIN_ALL().
#include <QObject>
#include <functional>
#include <vector>

namespace testdb {
std::vector<std::function<QObject*()>>& registeredTests();
struct TestRegistrar {
    explicit TestRegistrar(std::function<QObject*()> f) { registeredTests().push_back(std::move(f)); }
};
int runRegistered(int argc, char** argv);
// Work done once before the tests of the executable run (registering a subsystem's forms, test callers).
std::vector<void (*)()>& setups();
struct SetupRegistrar {
    explicit SetupRegistrar(void (*f)()) { setups().push_back(f); }
};
} // namespace testdb

#define INVDESK_TEST_SETUP(function) static testdb::SetupRegistrar setup_##function(function);

#define INVDESK_TEST(TestClass) \
    static testdb::TestRegistrar registrar_##TestClass([] { return static_cast<QObject*>(new TestClass); });

#define INVDESK_TEST_MAIN_ALL()                                                        \
    int main(int argc, char** argv)                                                    \
    {                                                                                  \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM")); \
        QApplication app(argc, argv);                                                  \
        bool skip = false;                                                             \
        if (!testdb::open(&skip))                                                      \
            return skip ? 77 : 1;                                                      \
        const int rc = testdb::runRegistered(argc, argv);                              \
        testdb::close();                                                               \
        return rc;                                                                     \
    }

// The main() of a test executable with one test class.
#define INVDESK_TEST_MAIN(TestClass) \
    INVDESK_TEST(TestClass)          \
    INVDESK_TEST_MAIN_ALL()
