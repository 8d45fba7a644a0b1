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

// Another process of the test executable, which a test starts (a second workstation): when `is` recognises the
// command line, `run` runs in a QCoreApplication instead of the tests, and its result is the exit code.
namespace testdb {
void registerOtherProcess(std::function<bool(int, char**)> is, std::function<int(int, char**)> run);
struct OtherProcessRegistrar {
    OtherProcessRegistrar(bool (*is)(int, char**), int (*run)(int, char**)) { registerOtherProcess(is, run); }
};
// A condition the tests of an executable need (a print server, say): when a check returns false (having said
// why), the executable's run is skipped (exit code 77).
struct RequirementRegistrar {
    explicit RequirementRegistrar(bool (*check)());
};

// Runs another process the command line asks for (its exit code in *rc), or tells whether a requirement is
// missing (*rc 77); false when the tests are to run.
bool endsBeforeTests(int argc, char** argv, int* rc);
// Offscreen unless QT_QPA_PLATFORM names a platform.
void useOffscreenByDefault();
// Opens the test database, runs the registered tests and drops the database; exit code 77 when the server of
// the run is not configured.
int runOnTestDatabase(int argc, char** argv);

// The main of a test executable: another process or a missing requirement first; then, in an application of
// type App, the registered tests on a fresh test database.
template <class App>
int runTestExecutable(int argc, char** argv)
{
    int rc = 0;
    if (endsBeforeTests(argc, argv, &rc))
        return rc;
    useOffscreenByDefault();
    App app(argc, argv);
    return runOnTestDatabase(argc, argv);
}
} // namespace testdb

#define INVDESK_TEST_JOIN_(a, b) a##b
#define INVDESK_TEST_JOIN(a, b) INVDESK_TEST_JOIN_(a, b)
#define INVDESK_TEST_OTHER_PROCESS(is, run) \
    static testdb::OtherProcessRegistrar INVDESK_TEST_JOIN(otherProcess_, __LINE__)(is, run);
#define INVDESK_TEST_REQUIRES(check) static testdb::RequirementRegistrar requires_##check(check);

// The main() of a test executable whose tests run in an application of type App.
#define INVDESK_TEST_MAIN_IN(App) \
    int main(int argc, char** argv) { return testdb::runTestExecutable<App>(argc, argv); }

#define INVDESK_TEST_MAIN_ALL() INVDESK_TEST_MAIN_IN(QApplication)

// The main() of a test executable with one test class.
#define INVDESK_TEST_MAIN(TestClass) \
    INVDESK_TEST(TestClass)          \
    INVDESK_TEST_MAIN_ALL()
