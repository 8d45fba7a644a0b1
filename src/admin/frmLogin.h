#pragma once
// The login form. On a database where nobody can log in yet it also offers to create the first administrator.

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    void btnLogin_Click();
    void btnCancel_Click();
    void btnCreateAdmin_Click();

signals:
    // A user logged in; the main window enables its commands.
    void loggedIn();
public:

    // Texts and titles of the form's messages.
    static inline const QString kNoUsername = QStringLiteral("You must enter a username");
    static inline const QString kNoUsernameTitle = QStringLiteral("Invalid Username");
    static inline const QString kNoPassword = QStringLiteral("You must enter a password");
    static inline const QString kNoPasswordTitle = QStringLiteral("Invalid Password");
    static inline const QString kInvalid = QStringLiteral("Your username and/or password is invalid.");
    static inline const QString kInvalidTitle = QStringLiteral("Invalid Username/Password");

private:
    void buildControls();
    void wireSignals();
    void showFirstAdministrator(bool show);

    QLineEdit* txtUsername;
    QLineEdit* txtPassword;
    QPushButton* btnLogin;
    QPushButton* btnCancel;
    QGroupBox* fraFirstAdmin;
    QLineEdit* txtAdminName;
    QLineEdit* txtAdminUsername;
    QLineEdit* txtAdminPassword;
    QLineEdit* txtAdminPassword2;
    QPushButton* btnCreateAdmin;
};
