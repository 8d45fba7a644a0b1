// Every window the menu opens fits the main window's work area on an office screen: its frame lies inside
// the area and its Exit (or Close, Cancel, OK) button can be seen without moving or resizing anything. The
// navigators sit at the top left, nine tenths of the main window high.

#include "FormHelpers.h"
#include "Forms.h"
#include "MDI.h"
#include "Registration.h"
#include "ScriptedPrompter.h"
#include "Startup.h"
#include "TestDb.h"

#include <QAbstractButton>
#include <QDir>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include <memory>

namespace {

const QSize kAreas[] = {{1024, 600}, {1366, 690}};

// The navigators that place themselves at the top left, 0.9 of the main window's height high.
const QStringList kNavigators = {
    QStringLiteral("frmInvoiceNavigator"),       QStringLiteral("frmItemHistoryNavigator"),
    QStringLiteral("frmItemNavigator"),          QStringLiteral("frmOrderNavigator"),
    QStringLiteral("frmOrderReqNavigator"),      QStringLiteral("frmPurchaseOrderNavigator"),
    QStringLiteral("frmShipmentNavigator"),
};

// The windows left by their frame's close box alone: the report viewer, the partner transfer and the scan
// station. Their frame lying inside the work area is what counts.
const QStringList kNoLeavingButton = {
    QStringLiteral("Viewer"),
    QStringLiteral("frmOstrelDataTxfr"),
    QStringLiteral("frmShipScan"),
};

QString plainCaption(const QAbstractButton* b)
{
    QString t = b->text();
    t.remove(QLatin1Char('&'));
    return t.trimmed();
}

// The button that leaves the window: Exit or Close first, else Cancel (or the Cancel button captioned "No"),
// else OK.
QAbstractButton* leavingButton(QWidget* form)
{
    const auto buttons = form->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons)
        if (b->isVisibleTo(form) && b->objectName() == QLatin1String("btnCancel"))
            return b;
    for (const QStringList& captions : {QStringList{QStringLiteral("Exit"), QStringLiteral("Close")},
                                        QStringList{QStringLiteral("Cancel")}, QStringList{QStringLiteral("OK")}}) {
        for (QAbstractButton* b : buttons)
            if (b->isVisibleTo(form) && captions.contains(plainCaption(b), Qt::CaseInsensitive))
                return b;
    }
    return nullptr;
}

// The part of a widget that shows on the work area, in the area's coordinates: its rectangle cut by every
// window it lies in (a scroll area's viewport hides what is scrolled away).
QRect shownRect(QWidget* w, QWidget* area)
{
    QRect r = w->rect();
    for (QWidget* p = w; p != area; p = p->parentWidget()) {
        r.translate(p->pos());
        r &= p->parentWidget()->rect();
    }
    return r;
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MDI> mdi;
    std::unique_ptr<ScriptedPrompter> prompter;

    // A main window after login, not shown yet; messages are answered No.
    void newMainWindow()
    {
        prompter = std::make_unique<ScriptedPrompter>();
        prompter->defaultAnswer = false;
        mdi = std::make_unique<MDI>();
        mdi->setLoggedIn(true);
    }

    // A main window whose work area has that size.
    void makeMainWindow(QSize areaSize)
    {
        newMainWindow();
        mdi->show();
        QVERIFY(QTest::qWaitForWindowExposed(mdi.get()));
        QWidget* viewport = mdi->area()->viewport();
        mdi->resize(mdi->size() + areaSize - viewport->size());
        QCoreApplication::processEvents();
        QCOMPARE(viewport->size(), areaSize);
    }

private slots:
    void initTestCase()
    {
        RegisterCoreForms();
        RegisterSubsystems();
        testdb::loginAs(QStringLiteral("fitter"));
    }

    void cleanup()
    {
        mdi.reset();
        prompter.reset();
    }

    void opensInsideTheArea_data()
    {
        QTest::addColumn<QSize>("areaSize");
        QTest::addColumn<QString>("form");
        const QStringList names = forms::registeredForms();
        QVERIFY(names.size() > 40);
        for (const QSize& s : kAreas)
            for (const QString& name : names)
                QTest::addRow("%dx%d %s", s.width(), s.height(), qPrintable(name)) << s << name;
    }

    void opensInsideTheArea()
    {
        QFETCH(QSize, areaSize);
        QFETCH(QString, form);
        makeMainWindow(areaSize);
        QWidget* viewport = mdi->area()->viewport();
        QWidget* w = forms::open(form);
        QCoreApplication::processEvents();
        if (!w || !forms::find(form))
            QSKIP("the window closed itself on opening");
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(sub);
        const QRect frame = sub->geometry();
        QVERIFY2(viewport->rect().contains(frame),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));

        // Not squeezed below what its content needs: nothing of it is cut off.
        const QSize needed = sub->minimumSizeHint();
        QVERIFY2(frame.width() >= needed.width() && frame.height() >= needed.height(),
                 qPrintable(QStringLiteral("needs %1x%2").arg(needed.width()).arg(needed.height())));

        if (kNoLeavingButton.contains(form))
            return;
        QAbstractButton* leave = leavingButton(w);
        QVERIFY2(leave, "no Exit, Close, Cancel or OK button");
        const QRect shown = shownRect(leave, viewport);
        QVERIFY2(shown.size() == leave->size(),
                 qPrintable(QStringLiteral("%1 shows %2x%3 of %4x%5").arg(leave->objectName()).arg(shown.width())
                                .arg(shown.height()).arg(leave->width()).arg(leave->height())));

        if (kNavigators.contains(form)) {
            QCOMPARE(frame.topLeft(), QPoint(0, 0));
            QVERIFY2(qAbs(frame.height() - int(areaSize.height() * 0.9)) <= 2, qPrintable(QString::number(frame.height())));
        }
    }

    // Every box the user can reach carries a name: its caption label is its buddy, or it has a name of its own.
    void boxesHaveCaptions_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString& name : forms::registeredForms())
            QTest::newRow(qPrintable(name)) << name;
    }

    void boxesHaveCaptions()
    {
        QFETCH(QString, form);
        makeMainWindow(kAreas[1]);
        QWidget* w = forms::open(form);
        QCoreApplication::processEvents();
        if (!w || !forms::find(form))
            QSKIP("the window closed itself on opening");
        QStringList unnamed;
        for (QWidget* box : ui::captionedBoxes(w))
            if (box->isVisibleTo(w) && !ui::hasCaption(box))
                unnamed << box->objectName();
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    }

    // The main window opens at least at its first size, within the screen, where the screen has room for it;
    // maximised (and within the screen once restored) where not.
    void mainWindowFitsTheScreen()
    {
        MDI main;
        const QSize first = main.size();
        main.showOnScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        const bool small = room.width() < first.width() + 16 || room.height() < first.height() + 40;
        QCOMPARE(main.isMaximized(), small);
        if (!small)
            QVERIFY(main.width() >= first.width() && main.height() >= first.height());
        main.showNormal();
        QVERIFY(main.width() <= room.width() && main.height() <= room.height());
    }

    // Tab runs through the entry windows top to bottom: from the first box through every box of the content
    // to the buttons below it, Exit last, without jumping back up to the header from the middle.
    void tabEndsAtExit_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* name : {"frmOrderEntry", "frmShipmentEntry", "frmPurchaseOrderEntry"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void tabEndsAtExit()
    {
        QFETCH(QString, form);
        makeMainWindow(kAreas[0]);
        QWidget* w = forms::open(form);
        QVERIFY(w);
        QCoreApplication::processEvents();
        QStringList chain;
        QWidget* start = w->focusWidget();
        QVERIFY(start);
        for (QWidget* x = start->nextInFocusChain(); x != start; x = x->nextInFocusChain())
            if (w->isAncestorOf(x) && x->isVisibleTo(w) && x->isEnabled() && (x->focusPolicy() & Qt::TabFocus)
                && !x->objectName().isEmpty())
                chain << x->objectName();
        chain.prepend(start->objectName());
        const qsizetype exit = chain.indexOf(QStringLiteral("btnExit"));
        QVERIFY(exit > 0);
        for (QWidget* box : ui::captionedBoxes(w))
            if (box->isVisibleTo(w) && box->isEnabled() && !box->objectName().isEmpty())
                QVERIFY2(chain.indexOf(box->objectName()) < exit, qPrintable(box->objectName() + QLatin1String(" after Exit: ") + chain.join(' ')));
    }

    // Pictures of the windows a clerk uses all day, in a main window as it opens on this screen, into the
    // folder INVDESK_SCREENSHOTS names (run under a real display server to look at them).
    void pictures()
    {
        const QString folder = qEnvironmentVariable("INVDESK_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("pictures are taken when INVDESK_SCREENSHOTS names a folder");
        newMainWindow();
        mdi->showOnScreen();
        QVERIFY(QTest::qWaitForWindowExposed(mdi.get()));
        QScreen* screen = QGuiApplication::primaryScreen();
        const QString size = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
        const QStringList windows = {
            QStringLiteral("frmOrderEntry"),        QStringLiteral("frmShipmentEntry"),
            QStringLiteral("frmPurchaseOrderEntry"), QStringLiteral("frmItemEntry"),
            QStringLiteral("frmCustomerEntry"),     QStringLiteral("frmVendorEntry"),
            QStringLiteral("frmReceivePayment2"),   QStringLiteral("frmReceivePayment"),
            QStringLiteral("frmUserEntry"),         QStringLiteral("frmCompanyInfo"),
            QStringLiteral("frmKitEntry"),          QStringLiteral("frmShipScan"),
            QStringLiteral("frmInventoryAdjustmentNew"), QStringLiteral("frmRollNavigator"),
        };
        for (const QString& name : windows + kNavigators) {
            if (!forms::open(name))
                continue;
            QTest::qWait(300);
            QVERIFY(screen->grabWindow(0).save(QDir(folder).filePath(size + QLatin1Char('-') + name + QStringLiteral(".png"))));
            forms::closeAll();
        }
    }
};

INVDESK_TEST_MAIN(WindowFitTest)
#include "tst_fit.moc"
