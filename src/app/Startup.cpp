/*
 * Starts the program and runs it to the end. Main reads the configuration, opens the database and
 * applies the schema, loads company settings, then takes a single-copy lock, registers forms,
 * shows the main window and the login, and runs the event loop. Failures before the lock are shown
 * as critical messages and return 1; a second running copy returns 0. After the event loop the
 * program-end work runs, which releases the lock, and the database is closed last.
 */
#include "Startup.h"

#include "AppIcon.h"
#include "Config.h"
#include "Db.h"
#include "Forms.h"
#include "MDI.h"
#include "MainMod.h"
#include "Maintenance.h"
#include "Prompter.h"
#include "Schema.h"
#include "Session.h"
#include "frmAbout.h"
#include "frmCompanyInfo.h"
#include "frmLogin.h"
#include "frmUserEntry.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

#include "BusyCursor.h"
#include "MessageBoxPrompter.h"
#include "SafeApplication.h"

void RegisterCoreForms()
{
    // Forms are built on demand by name through these factories; the login's factory also ties its
    // loggedIn signal to the main window.
    forms::registerForm(QStringLiteral("frmLogin"), [] {
        auto* login = new frmLogin;
        // A login enables the main window's commands.
        QObject::connect(login, &frmLogin::loggedIn, [] {
            if (MDI* mdi = MDI::instance())
                mdi->setLoggedIn(true);
        });
        return login;
    });
    forms::registerForm(QStringLiteral("frmCompanyInfo"), [] { return new frmCompanyInfo; });
    forms::registerForm(QStringLiteral("frmUserEntry"), [] { return new frmUserEntry; });
    forms::registerForm(QStringLiteral("frmAbout"), [] { return new frmAbout; });
    RegisterMaintenanceCommands();
}

QString FullConnectString(const QString& configured)
{
    // The fixed password part comes last, and only when the site gave its role no password of its own.
    if (db::hasOwnPassword(configured))
        return configured;
    // A configured "DSN=x" becomes "DSN=x;" before the password part is added; an empty string
    // gets the password part alone.
    QString text = configured.trimmed();
    if (!text.isEmpty() && !text.endsWith(';'))
        text += ';';
    return text + QStringLiteral("PWD=ZQK;");
}

QString OpenConnection(const QString& baseFolder)
{
    try {
        db::open(db::parseConnectString(FullConnectString(gConnectString)), baseFolder);
        schema::apply();
    } catch (const db::DbError& e) {
        // Only a locked database gets the extra explanation; every other error is passed on with
        // its own message.
        if (e.kind() == db::DbError::Kind::Locked)
            return QStringLiteral("The database is locked by another program or workstation, so the program cannot "
                                  "start now. Try again in a moment.\n\n%1")
                .arg(e.message());
        return e.message();
    }
    // An empty string means success, which Main tests for.
    return {};
}

QString SingleCopyLockPath(const QString& programFolder)
{
    // In the user's own runtime folder: another user of the same workstation has a folder of their own.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    QString key = QDir(programFolder).canonicalPath();
    // canonicalPath is empty when the folder cannot be resolved, so the cleaned absolute path is
    // used instead and the key is never empty.
    if (key.isEmpty())
        key = QDir::cleanPath(QDir(programFolder).absolutePath());
    // The folder path's hash, in hex, gives each program folder its own lock file name.
    const QString lockName = QStringLiteral("inventory-desk-%1.lock").arg(qHash(key), 0, 16);
    return QDir(folder).filePath(lockName);
}

int Main(int argc, char** argv, void (*registerSubsystems)())
{
    SafeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Inventory Management Software"));
    QApplication::setWindowIcon(applicationIcon());
    installMessageBoxPrompter();
    const QString folder = QCoreApplication::applicationDirPath();
    auto fail = [](const QString& text) {
        prompter().tell(text, applicationTitle(), Prompter::Icon::Critical);
        return 1;
    };

    if (QString error = ReadConfig(folder); !error.isEmpty())
        return fail(error);
    if (QString error = OpenConnection(folder); !error.isEmpty())
        return fail(error);
    bool haveCompany = false;
    try {
        haveCompany = LoadCompanySettings();
    } catch (const db::DbError& e) {
        return fail(e.message());
    }
    gPastDueDays = 10;
    gCopyingOrder = false;
    gCopyingPurchaseOrder = false;

    // One running copy per user and program folder. The lock goes on every way out: File > Exit and the
    // login form's Close end the process at once, so they release it through the program's end work.
    QLockFile lock(SingleCopyLockPath(folder));
    // Stale time 0 keeps an old lock from being taken over by age, and tryLock(0) returns at once
    // instead of waiting.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Application Already Running"),
                        QStringLiteral("This application is already running."), QMessageBox::Ok);
        box.exec();
        return 0;
    }

    // The lambda holds the lock by reference, so the program-end work must run while Main's frame
    // still exists.
    onProgramEnd([&lock] { lock.unlock(); });

    RegisterCoreForms();
    // With a null function only the core forms are registered.
    if (registerSubsystems)
        registerSubsystems();

    MDI* mdi = nullptr;
    {
        BusyCursor busy;
        mdi = new MDI;
        mdi->setAttribute(Qt::WA_DeleteOnClose);
        mdi->showOnScreen();
        // Commands stay disabled until the login's loggedIn signal enables them.
        mdi->setLoggedIn(false);
        if (!haveCompany)
            forms::open(QStringLiteral("frmCompanyInfo"));
        ShowLogin();
    }
    const int code = QApplication::exec();
    // This releases the lock before the database is closed.
    RunProgramEndWork();
    db::close();
    return code;
}
