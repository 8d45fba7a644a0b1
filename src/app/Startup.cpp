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

void RegisterCoreForms()
{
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

QString OpenConnection(const QString& baseFolder)
{
    try {
        db::open(db::parseConnectString(gConnectString + QStringLiteral("PWD=ZQK;")), baseFolder);
        schema::apply();
    } catch (const db::DbError& e) {
        return e.message();
    }
    return {};
}

int Main(int argc, char** argv, void (*registerSubsystems)())
{
    QApplication app(argc, argv);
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

    // One running copy per user and program folder.
    const QString lockName = QStringLiteral("inventory-desk-%1.lock")
                                 .arg(qHash(QDir(folder).canonicalPath()), 0, 16);
    QLockFile lock(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(lockName));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Application Already Running"),
                        QStringLiteral("This application is already running."), QMessageBox::Ok);
        box.exec();
        return 0;
    }

    RegisterCoreForms();
    if (registerSubsystems)
        registerSubsystems();

    MDI* mdi = nullptr;
    {
        BusyCursor busy;
        mdi = new MDI;
        mdi->setAttribute(Qt::WA_DeleteOnClose);
        mdi->show();
        mdi->setLoggedIn(false);
        if (!haveCompany)
            forms::open(QStringLiteral("frmCompanyInfo"));
        ShowLogin();
    }
    const int code = QApplication::exec();
    db::close();
    return code;
}
