#include "MDI.h"

#include "AppIcon.h"
#include "Db.h"
#include "Forms.h"
#include "MenuTable.h"
#include "Permissions.h"
#include "Prompter.h"
#include "Session.h"
#include "UnsavedChanges.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

#include <cstdlib>

namespace {
MDI* g_instance = nullptr;

QString refusalText(menu::Refusal r)
{
    switch (r) {
    case menu::Refusal::Screen: return refusal::kScreen;
    case menu::Refusal::Report: return refusal::kReport;
    case menu::Refusal::Run: return refusal::kRun;
    case menu::Refusal::None: break;
    }
    return {};
}

// An "&" followed by a blank marks no access key: it was meant to be shown.
QString displayCaption(const char* stored)
{
    QString c = QString::fromUtf8(stored);
    c.replace(QStringLiteral("& "), QStringLiteral("&& "));
    c.replace(QStringLiteral("&&& "), QStringLiteral("&& "));
    return c;
}
} // namespace

MDI::MDI(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this))
{
    g_instance = this;
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(QStringLiteral(" Inventory Management Software"));
    setWindowIcon(applicationIcon());
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    forms::setArea(area_);
    resize(1100, 780);
    buildMenu();
    setLoggedIn(false);
}

MDI::~MDI()
{
    forms::closeAll();
    forms::setArea(nullptr);
    if (g_instance == this)
        g_instance = nullptr;
}

MDI* MDI::instance()
{
    return g_instance;
}

bool MDI::isAvailable(const QString& target)
{
    if (target == QLatin1String("LogOff") || target == QLatin1String("CloseAndEnd"))
        return true;
    // A form's name may stand for a command until the form itself is registered.
    if (target.startsWith(QLatin1String("frm")) || target == QLatin1String("Viewer"))
        return forms::isRegistered(target) || commands::isRegistered(target);
    return commands::isRegistered(target);
}

void MDI::showOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    if (!room.isValid()) {
        show();
        return;
    }
    // Room for the window's frame and title bar besides its client size.
    const QSize frame(16, 40);
    const QSize fits = room.size() - frame;
    if (fits.width() < width() || fits.height() < height()) {
        // Restored again, it still fits the screen.
        resize(size().boundedTo(fits));
        move(room.topLeft());
        showMaximized();
        return;
    }
    // A larger screen: nine tenths of it, in its middle, so the entry windows show whole.
    resize((room.size() * 0.9).expandedTo(size()).boundedTo(fits));
    move(room.center() - QPoint(width() / 2, height() / 2));
    show();
}

void MDI::buildMenu()
{
    const auto& entries = menu::entries();
    QMenu* parents[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const menu::Entry& e = entries[static_cast<size_t>(i)];
        const QString control = QString::fromUtf8(e.control);
        if (e.kind == menu::Kind::Menu) {
            QMenu* m = e.level == 0 ? menuBar()->addMenu(displayCaption(e.caption))
                                    : parents[e.level - 1]->addMenu(displayCaption(e.caption));
            m->setObjectName(control);
            m->menuAction()->setObjectName(control);
            menus_.insert(control, m);
            actions_.insert(control, m->menuAction());
            parents[e.level] = m;
            continue;
        }
        QAction* a = parents[e.level - 1]->addAction(displayCaption(e.caption));
        a->setObjectName(control);
        actions_.insert(control, a);
        entryIndex_.insert(control, i);
        connect(a, &QAction::triggered, this, [this, i] { runEntry(i); });
    }
}

void MDI::setLoggedIn(bool loggedIn)
{
    loggedIn_ = loggedIn;
    for (const auto& e : menu::entries()) {
        const QString control = QString::fromUtf8(e.control);
        QAction* a = actions_.value(control);
        if (!a)
            continue;
        bool enabled = loggedIn;
        if (e.kind == menu::Kind::Command && loggedIn)
            enabled = isAvailable(QString::fromUtf8(e.target));
        if (control == QLatin1String("File") || control == QLatin1String("Exit"))
            enabled = true;
        a->setEnabled(enabled);
        if (QMenu* m = menus_.value(control))
            m->setEnabled(enabled);
    }
}

void MDI::trigger(const QString& control)
{
    if (QAction* a = actions_.value(control); a && a->isEnabled())
        runEntry(entryIndex_.value(control, -1));
}

void MDI::runEntry(int index)
{
    if (index < 0)
        return;
    const menu::Entry& e = menu::entries()[static_cast<size_t>(index)];
    if (e.permission && !HasPermission(QString::fromUtf8(e.permission))) {
        prompter().tell(refusalText(e.refusal), refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    const QString target = QString::fromUtf8(e.target);
    if (target == QLatin1String("LogOff"))
        LogOff_Click();
    else if (target == QLatin1String("CloseAndEnd")) {
        if (unsaved::settleAll(forms::openForms()))
            CloseAndEnd();
    }
    else if (forms::isRegistered(target))
        forms::open(target);
    else
        commands::run(target);
}

void MDI::LogOff_Click()
{
    // Nothing of the user stays usable: every open window closes (its own close handling runs) and the user
    // is forgotten, so no window or permission check carries the user's rights to the next person. Each
    // window holding unsaved changes asks first; Cancel on any of them keeps every window open and the user
    // logged in. A window that keeps itself open all the same keeps the user logged in too.
    if (!unsaved::settleAll(forms::openForms()))
        return;
    if (!forms::closeAllWindows())
        return;
    ForgetUser();
    setLoggedIn(false);
    ShowLogin();
}

void MDI::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program: the windows holding unsaved changes ask first.
    if (!unsaved::settleAll(forms::openForms())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void ShowLogin()
{
    forms::open(QStringLiteral("frmLogin"));
}
