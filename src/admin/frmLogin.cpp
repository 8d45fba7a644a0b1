/*
 * Builds the login window and, on a database where session::needsFirstAdministrator() says nobody
 * can log in yet, a group for creating the first administrator, which hides nothing but disables
 * the login boxes while it shows. The login path hands the two texts to session::login, whose
 * outcome picks one of four answers: a message with focus on the box to fix, or loggedIn()
 * followed by closing the form. The create path hands the four admin texts to
 * session::createFirstAdministrator, whose empty return means success. On success it moves the new
 * username into the login box and switches back to plain login.
 */
#include "frmLogin.h"

#include "SelectOnFocus.h"

#include "Forms.h"
#include "Guard.h"
#include "Prompter.h"
#include "Session.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLogin::frmLogin(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    // Runs after buildControls and wireSignals because showFirstAdministrator touches the boxes
    // and group built there; the database question is asked inside guarded.
    guarded([this] { showFirstAdministrator(session::needsFirstAdministrator()); });
}

void frmLogin::buildControls()
{
    setWindowTitle(QStringLiteral("Login"));
    setProperty("fixedBorder", true);
    setProperty("centered", true);
    txtUsername = new QLineEdit(this);
    txtUsername->setObjectName(QStringLiteral("txtUsername"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    selectAllOnFocus(txtUsername);
    selectAllOnFocus(txtPassword);
    btnLogin = new QPushButton(QStringLiteral("Login"), this);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    // Login is the default button; Enter in the two login boxes reaches btnLogin_Click through the
    // returnPressed connections as well.
    btnLogin->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Close"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* fields = new QFormLayout;
    auto* lblUsername = new QLabel(QStringLiteral("Username"), this);
    lblUsername->setObjectName(QStringLiteral("lblUsername"));
    auto* label1 = new QLabel(QStringLiteral("Password"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    fields->addRow(lblUsername, txtUsername);
    fields->addRow(label1, txtPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnLogin);
    buttons->addWidget(btnCancel);

    fraFirstAdmin = new QGroupBox(QStringLiteral("Create the first administrator"), this);
    fraFirstAdmin->setObjectName(QStringLiteral("fraFirstAdmin"));
    txtAdminName = new QLineEdit(fraFirstAdmin);
    txtAdminName->setObjectName(QStringLiteral("txtAdminName"));
    txtAdminUsername = new QLineEdit(fraFirstAdmin);
    txtAdminUsername->setObjectName(QStringLiteral("txtAdminUsername"));
    // The admin username and both passwords are capped at 50 characters; the admin name box has no
    // limit.
    txtAdminUsername->setMaxLength(50);
    txtAdminPassword = new QLineEdit(fraFirstAdmin);
    txtAdminPassword->setObjectName(QStringLiteral("txtAdminPassword"));
    txtAdminPassword->setEchoMode(QLineEdit::Password);
    txtAdminPassword->setMaxLength(50);
    txtAdminPassword2 = new QLineEdit(fraFirstAdmin);
    txtAdminPassword2->setObjectName(QStringLiteral("txtAdminPassword2"));
    txtAdminPassword2->setEchoMode(QLineEdit::Password);
    txtAdminPassword2->setMaxLength(50);
    btnCreateAdmin = new QPushButton(QStringLiteral("Create Administrator"), fraFirstAdmin);
    btnCreateAdmin->setObjectName(QStringLiteral("btnCreateAdmin"));
    auto* adminForm = new QFormLayout(fraFirstAdmin);
    auto* hint = new QLabel(QStringLiteral("Nobody can log in to this database yet. Create the administrator who "
                                           "will set up the company and the other users."), fraFirstAdmin);
    hint->setWordWrap(true);
    adminForm->addRow(hint);
    adminForm->addRow(QStringLiteral("Name"), txtAdminName);
    adminForm->addRow(QStringLiteral("Username"), txtAdminUsername);
    adminForm->addRow(QStringLiteral("Password"), txtAdminPassword);
    adminForm->addRow(QStringLiteral("Repeat password"), txtAdminPassword2);
    adminForm->addRow(QString(), btnCreateAdmin);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(fraFirstAdmin);
    // Only the login controls get an explicit tab order; the admin group's boxes keep the order in
    // which they were created.
    setTabOrder(txtUsername, txtPassword);
    setTabOrder(txtPassword, btnLogin);
    setTabOrder(btnLogin, btnCancel);
}

void frmLogin::wireSignals()
{
    connect(btnLogin, &QPushButton::clicked, this, &frmLogin::btnLogin_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmLogin::btnCancel_Click);
    connect(btnCreateAdmin, &QPushButton::clicked, this, &frmLogin::btnCreateAdmin_Click);
    // Enter in either box presses Login, the default button.
    connect(txtUsername, &QLineEdit::returnPressed, this, &frmLogin::btnLogin_Click);
    connect(txtPassword, &QLineEdit::returnPressed, this, &frmLogin::btnLogin_Click);
    // Enter in the repeat-password box creates the administrator, the same as pressing its button.
    connect(txtAdminPassword2, &QLineEdit::returnPressed, this, &frmLogin::btnCreateAdmin_Click);
}

void frmLogin::showFirstAdministrator(bool show)
{
    // Showing the group disables the login boxes and button, so nobody tries to log in before an
    // administrator exists; hiding it enables them again.
    fraFirstAdmin->setVisible(show);
    txtUsername->setEnabled(!show);
    txtPassword->setEnabled(!show);
    btnLogin->setEnabled(!show);
    if (show)
        txtAdminName->setFocus();
    else
        txtUsername->setFocus();
    // The form and its parent, if any, are resized because the group appearing or vanishing
    // changes the needed height.
    adjustSize();
    if (parentWidget())
        parentWidget()->adjustSize();
}

void frmLogin::btnLogin_Click()
{
    // The method is public and also runs on returnPressed, so this check keeps a login from being
    // tried while btnLogin is disabled for the first-administrator group.
    if (!btnLogin->isEnabled())
        return;
    guarded([this] {
        switch (session::login(txtUsername->text(), txtPassword->text())) {
        case session::LoginOutcome::EmptyUsername:
            prompter().tell(kNoUsername, kNoUsernameTitle, Prompter::Icon::Warning);
            txtUsername->setFocus();
            return;
        case session::LoginOutcome::EmptyPassword:
            prompter().tell(kNoPassword, kNoPasswordTitle, Prompter::Icon::Warning);
            txtPassword->setFocus();
            return;
        case session::LoginOutcome::Invalid:
            prompter().tell(kInvalid, kInvalidTitle, Prompter::Icon::Warning);
            // A wrong pair clears both boxes and starts again at the username.
            txtUsername->clear();
            txtPassword->clear();
            txtUsername->setFocus();
            return;
        case session::LoginOutcome::Ok:
            // The signal goes out before the form closes, so receivers run while the form still
            // exists.
            emit loggedIn();
            forms::close(this);
            return;
        }
    });
}

void frmLogin::btnCancel_Click()
{
    CloseAndEnd();
}

void frmLogin::btnCreateAdmin_Click()
{
    guarded([this] {
        // An empty returned text means the administrator was created; any other text is shown as
        // the warning and the group stays open.
        const QString error = session::createFirstAdministrator(txtAdminName->text(), txtAdminUsername->text(),
                                                                txtAdminPassword->text(), txtAdminPassword2->text());
        if (!error.isEmpty()) {
            prompter().tell(error, QStringLiteral("First Administrator"), Prompter::Icon::Warning);
            return;
        }
        // The new username goes into the login box trimmed; both admin passwords are cleared so
        // they are not left in the hidden group.
        txtUsername->setText(txtAdminUsername->text().trimmed());
        txtAdminPassword->clear();
        txtAdminPassword2->clear();
        showFirstAdministrator(false);
        // Comes after showFirstAdministrator(false), which focuses the username box, so focus ends
        // on the password the user must type next.
        txtPassword->setFocus();
    });
}
