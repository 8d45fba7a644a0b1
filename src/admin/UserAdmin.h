#pragma once
// User administration: loading, saving and deleting users with their permission grants, web role and web
// customer list. The user form is a thin screen over these rules.
//
// A user is found and saved by its name: saving under a name another user has edits that user, and saving
// under a new name creates a new user. The house user (ID 34) takes over the orders and customers of every
// deleted user, so it can never be deleted itself.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace users {

// The built-in user that the name list never shows (it can still be typed in and loaded).
inline const QString kHiddenUser = QStringLiteral("Osgrave Works");
// The user who receives the orders and customers of a deleted user.
constexpr int kHouseUserId = 34;

// Messages and titles of user administration.
inline const QString kApostrophe = QStringLiteral("You cannot use apostrophe in user names");
inline const QString kApostropheTitle = QStringLiteral("Invalid Input");
inline const QString kUsernameExists = QStringLiteral("This username already exists.  Please choose a different username.");
inline const QString kUsernameExistsTitle = QStringLiteral("Username Exists");
inline const QString kRequired = QStringLiteral("Name, State, and Type are Required.");
inline const QString kRequiredTitle = QStringLiteral("Required Fields");
inline const QString kConfirmDelete = QStringLiteral("Are you sure you want to permanently delete the selected user?");
inline const QString kConfirmDeleteTitle = QStringLiteral("Delete Confirmation");
inline const QString kDeleteRefusedTitle = QStringLiteral("Delete User");
inline const QString kHouseUserKept = QStringLiteral(
    "This user takes over the orders and customers of every deleted user and cannot be deleted.");
inline const QString kHouseUserMissing = QStringLiteral(
    "The user who takes over the orders and customers of a deleted user (ID 34) is missing, so no user can be "
    "deleted. Nothing was changed.");

// The user types the program tests.
inline const QString kAdmin = QStringLiteral("Admin");
inline const QString kSalesRep = QStringLiteral("Sales Rep");
inline const QString kUser = QStringLiteral("User");

// The user's role in the web software interface, stored as a word in User.WebPermission.
enum class WebRole { None, WebAdmin, WebSalesRep, WebCustomer };
QString webRoleWord(WebRole role);
// Any word but the three web words reads as None.
WebRole webRoleFromWord(const QString& word);
// Whether the role keeps a customer list.
bool webRoleHasCustomers(WebRole role);

// A named permission.
struct Permission {
    int id = 0;
    QString name;
    bool operator==(const Permission&) const = default;
};

// A stored location offered as the default location.
struct Location {
    int id = 0;
    QString name;
};

// One user row as stored, with its grants and web customers.
struct UserRecord {
    int id = 0;
    QString name, username, password, type, territory;
    QString address1, address2, city, state, zip, phone, fax, email;
    bool inactive = false;
    QDate accessDate;                       // invalid when empty
    std::optional<int> defaultLocationId;
    QString defaultSalesType;
    std::optional<int> salesOrderPrintQty, invoicePrintQty, packingSlipPrintQty, pickTicketPrintQty;
    QString webPermission;                  // the stored word
    QList<Permission> notGranted;           // every other permission, by name
    QList<Permission> granted;              // by name
    QStringList otherCustomers;             // customers not on the web list (inactive ones included), by name
    QStringList webCustomers;               // by name
};

// What the user form holds when it is saved. Texts are as typed; the rules decide what is written.
struct UserEntry {
    int id = 0;                             // the ID the user was loaded with; 0 for a new user
    QString name, username, password, type, territory;
    QString address1, address2, city, state, zip, phone, fax, email;
    bool inactive = false;
    QDate accessDate;                       // stored as is; an invalid date stores an empty access date
    std::optional<int> defaultLocationId;   // written only when set
    QString defaultSalesType;               // always written, empty included
    QString salesOrderPrintQty, invoicePrintQty, packingSlipPrintQty, pickTicketPrintQty;
    WebRole webRole = WebRole::None;
    QList<int> grantedPermissionIds;        // written unless the type is "Admin"
    QStringList webCustomers;               // written for the two roles that keep a customer list
};

// The outcome of a save or delete: done, or refused with a message and title (nothing written then).
struct Outcome {
    bool ok = false;
    QString message;
    QString title;
    int userId = 0;  // the saved user's ID
    static Outcome done(int id = 0) { return {true, {}, {}, id}; }
    static Outcome refused(const QString& message, const QString& title) { return {false, message, title, 0}; }
};

// Pick lists of the user form.
QStringList userNames();                 // every user, inactive ones included, by name, without kHiddenUser
QList<Location> locations();             // by name
QStringList salesTypes();
QStringList userTypes();
QStringList territories();
QStringList states();
QList<Permission> allPermissions();      // by name
QStringList activeCustomers();           // by name

// The stored user of that name (the first one when several share it), or of that ID.
std::optional<UserRecord> findByName(const QString& name);
std::optional<UserRecord> findById(int id);

// Whether another user (any but excludeId; 0 for none) has this user name.
bool usernameTaken(const QString& username, int excludeId = 0);

// Whether a text is one the rules refuse in a user name.
bool hasApostrophe(const QString& text);

// Saves the user, its grants and its web customers, all or nothing: the user it was loaded with (entry.id),
// or for a new user (id 0) the user of entry.name, created when no user has that name. Refuses a missing
// name, state or type, a user name that another user has (also when another workstation saved it a moment
// earlier: the unique index refuses it) and a loaded user that was deleted meanwhile. Throws db::DbError when
// the database fails otherwise.
Outcome save(const UserEntry& entry);

inline const QString kUserGone = QStringLiteral(
    "This user was deleted at another workstation after you opened it. Nothing was saved.");
inline const QString kUserGoneTitle = QStringLiteral("User Not Found");

// A user without "User Entry" changes only their own password; an empty password changes nothing.
void changeOwnPassword(int userId, const QString& password);

// Whether the user may be deleted (the house user may not, nor any user while the house user is missing).
Outcome checkDelete(int userId);
// Hands the user's orders and customers to the house user and deletes the user with its grants and web
// customers, all or nothing. A userId of 0 deletes nothing.
Outcome deleteUser(int userId);

} // namespace users
