// The About box: its texts, OK and the keyboard, and System Info with and without a tool on the path.

#include "Forms.h"
#include "MDI.h"
#include "ScriptedPrompter.h"
#include "Startup.h"
#include "TestDb.h"
#include "frmAbout.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each test opens the About box in a fresh main window. PATH is replaced by the System Info tests
// and restored after every test.
class AboutTest : public QObject {
    Q_OBJECT

private:
    // Created in init() and destroyed in cleanup(), so no About box stays open from one test to
    // the next.
    std::unique_ptr<MDI> mdi;
    // PATH as it was before any test; cleanup() writes it back because two tests replace it.
    QByteArray savedPath;

    // Opens the form, then processes events, so the form is shown and laid out before its widgets
    // are checked.
    frmAbout* openAbout()
    {
        auto* about = forms::open<frmAbout>();
        QCoreApplication::processEvents();
        return about;
    }

private slots:
    void initTestCase()
    {
        RegisterCoreForms();
        // PATH is read once, before any test changes it.
        savedPath = qgetenv("PATH");
    }

    void init()
    {
        mdi = std::make_unique<MDI>();
        mdi->show();
        // Waits until the window is on screen, so key clicks and child lookups act on a shown
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(mdi.get()));
    }

    void cleanup()
    {
        mdi.reset();
        qputenv("PATH", savedPath);
    }

    void showsTitleVersionAndAuthorBlock()
    {
        frmAbout* about = openAbout();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("About Screen"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Inventory Management Software"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 21.43 - 8/3/16"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblDescription"))->text(), QStringLiteral("Designed and Written By:"));
        // Label1 to Label5 must hold text, but their wording is not compared.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!about->findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->text().isEmpty());
        QVERIFY(!about->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
        QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(), QStringLiteral("&System Info..."));
        // A fixed box inside the main window, without minimise or maximise buttons.
        auto* frame = qobject_cast<QMdiSubWindow*>(about->parentWidget());
        QVERIFY(frame);
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(frame->windowFlags() & Qt::WindowMinimizeButtonHint));
        // Equal minimum and maximum sizes keep the box at one fixed size.
        QCOMPARE(frame->minimumSize(), frame->maximumSize());
    }

    void okEnterAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        // 0 matches no key used here, so it stands for clicking the OK button.
        QTest::newRow("click OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void okEnterAndEscapeClose()
    {
        QFETCH(int, key);
        frmAbout* about = openAbout();
        if (key == 0)
            about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        else
            QTest::keyClick(about, Qt::Key(key));
        // Closing may be delivered through the event loop, so events are processed before checking
        // that the form is gone.
        QCoreApplication::processEvents();
        QVERIFY(!forms::find<frmAbout>());
    }

    void systemInfoWithoutAToolSaysSo()
    {
        QTemporaryDir empty;
        // PATH then holds only an empty directory, so the lookup of the tool finds nothing.
        qputenv("PATH", QFile::encodeName(empty.path()));
        ScriptedPrompter p;
        frmAbout* about = openAbout();
        about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(p.lastText(), QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(p.lastTitle(), QStringLiteral("Inventory Management Software"));
        // After the message the About box stays open.
        QVERIFY(forms::find<frmAbout>());
    }

    void systemInfoStartsTheToolFoundOnThePath()
    {
#ifdef Q_OS_WIN
        QSKIP("The tool is looked up by another name on this platform.");
#endif
        QTemporaryDir bin;
        const QString marker = bin.filePath(QStringLiteral("started"));
        QFile tool(bin.filePath(QStringLiteral("hardinfo")));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // The script runs touch on the marker file. The full path of touch is resolved here
        // because PATH is set to the temporary directory only after this line.
        tool.write(QStringLiteral("#!/bin/sh\n%1 '%2'\n").arg(QStandardPaths::findExecutable(QStringLiteral("touch")), marker).toUtf8());
        tool.close();
        // The owner-execute bit makes the script usable as a program found on PATH.
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(bin.path()));

        ScriptedPrompter p;
        frmAbout* about = openAbout();
        // findSysInfoTool must return the full path of the script in the temporary directory.
        QCOMPARE(frmAbout::findSysInfoTool(), tool.fileName());
        about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        // Polls, because the marker appears only after the started process has run.
        QTRY_VERIFY(QFile::exists(marker));
        // A successful start shows no message.
        QVERIFY(p.messages.isEmpty());
    }
};

INVDESK_TEST(AboutTest)

#include "tst_about.moc"
