#pragma once
// The main window: a multiple-document frame whose menu bar is built from the menu table. Before login
// only File > Exit can be chosen; login enables every command whose screen or report is built.

#include <QHash>
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;

class MDI : public QMainWindow {
    Q_OBJECT
public:
    explicit MDI(QWidget* parent = nullptr);
    ~MDI() override;
    static MDI* instance();

    QMdiArea* area() const { return area_; }
    // Shows the window as a desktop program opens: on a screen with room for its first size, at nine tenths
    // of the screen (never smaller than its first size) in the middle; maximised on a screen too small for
    // that (a laptop, a small office screen).
    void showOnScreen();
    // Enables every available command (true) or only File > Exit (false).
    void setLoggedIn(bool loggedIn);
    bool isLoggedIn() const { return loggedIn_; }
    // The action or menu of a control name (tests walk the table through these).
    QAction* action(const QString& control) const { return actions_.value(control); }
    QMenu* menu(const QString& control) const { return menus_.value(control); }
    // Runs a command of the menu table as its click would.
    void trigger(const QString& control);
    // Whether the command's screen, report or routine exists in this build.
    static bool isAvailable(const QString& target);

    // File > Log Off: closes every open window (their close handling runs), forgets the user and shows the
    // login form. Each window holding unsaved changes asks first; Cancel (or a window that keeps itself
    // open) keeps the user logged in.
    void LogOff_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void runEntry(int index);

    QMdiArea* area_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, int> entryIndex_;
    bool loggedIn_ = false;
};

// Opens the login form inside the main window.
void ShowLogin();
