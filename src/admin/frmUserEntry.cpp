/*
 * Maintains one user record at a time: leaving the name box runs FillForm, which either loads the
 * matching stored user through showUser or clears the window for a new user under the typed name.
 * The two tab pages move permissions and web customers between an "all" list and the user's list,
 * and Save gathers every box, list and role into a users::UserEntry for users::save. A user
 * without the User Entry permission gets a restricted window showing only their own record, where
 * just the password, Save and Exit stay usable. Member flags carry state across these steps:
 * filledName_ is the name last loaded, userId_ is 0 for a new user,
 * settingDate_/accessDateEdited_/accessDateEmpty_ decide whether a date is stored, and closing_
 * turns off the focus-out checks.
 */
#include "frmUserEntry.h"

#include "FormHelpers.h"

#include "BusyCursor.h"
#include "ComboTypeAhead.h"
#include "ControlKit.h"
#include "Forms.h"
#include "Guard.h"
#include "MainMod.h"
#include "Permissions.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"
#include "UserAdmin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Moves the entry at `row` from one list to the end of the other, with the ID it carries.
void moveEntry(QListWidget* from, int row, QListWidget* to)
{
    // takeItem removes the item without deleting it and addItem hands it to the other list, so the
    // permission ID kept in its data moves with it.
    QListWidgetItem* item = from->takeItem(row);
    item->setSelected(false);
    to->addItem(item);
}

// Moves the selected entries (or all of them), walking from the last to the first, so that the moved
// entries land at the end of the other list in the reverse of their order.
void moveEntries(QListWidget* from, QListWidget* to, bool all)
{
    // Walking backwards keeps the lower row numbers valid while items are taken. For rows A, B, C
    // with A and C selected, C moves first and then A, so the other list ends with C, A.
    for (int row = from->count() - 1; row >= 0; --row)
        if (all || from->item(row)->isSelected())
            moveEntry(from, row, to);
}

void addPermission(QListWidget* list, const users::Permission& p)
{
    // Giving the list as parent appends the item; the permission ID stored under Qt::UserRole is
    // what btnSave_Click reads back.
    auto* item = new QListWidgetItem(p.name, list);
    item->setData(Qt::UserRole, p.id);
}

// Selects the entry that equals the stored text exactly, or no entry for an empty text. A stored value the
// list does not offer is added to the list and shown as it is, never replaced by a look-alike: "admin" stays
// "admin", so that a save writes back what was stored.
void selectText(QComboBox* combo, const QString& text)
{
    if (text.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    // With a list holding "Admin" and a stored "admin", no entry matches, so "admin" is appended
    // and selected.
    int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        combo->addItem(text);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

} // namespace

frmUserEntry::frmUserEntry(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    // Order matters: the permission lists start disabled until a type that allows them is chosen,
    // the lists are filled before anything selects in them, and the restricted check runs last
    // because it loads the user's own record over the defaults.
    guarded([this] {
        BusyCursor busy;
        cmbTerritory->setEnabled(false);
        DisablePermissionLists();
        fillLists();
        FillAllCustomers();
        SetWebCustomerLists();
        setAccessDate(QDate::currentDate());
        FillAllPermissions();
        if (!HasPermission(kUserEntryPermission))
            applyRestrictedMode();
    });
    (restricted_ ? static_cast<QWidget*>(txtPassword) : cmbName)->setFocus();
    // Registers the form with unsaved-change tracking, giving it a function that returns the shown
    // name and one that runs btnSave_Click.
    unsaved::watchRecord(
        this, QStringLiteral("user"), [this] { return cmbName->currentText(); }, [this] { btnSave_Click(); });
}

void frmUserEntry::buildControls()
{
    setWindowTitle(kCaption);
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // Line boxes default to 50 characters, the same cap set on the name box's editor.
    auto box = [this](const char* name, int maxLength = 50) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    auto list = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumContentsLength(16);
        ComboTypeAhead::install(c);
        return c;
    };

    cmbName = new QComboBox(this);
    cmbName->setObjectName(QStringLiteral("cmbName"));
    cmbName->setEditable(true);
    cmbName->setInsertPolicy(QComboBox::NoInsert);
    cmbName->setCompleter(nullptr);  // a typed name stays as typed: it may be a new user
    cmbName->setMinimumContentsLength(24);
    cmbName->lineEdit()->setMaxLength(50);
    txtUsername = box("txtUsername");
    txtPassword = box("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    cmbType = list("cmbType");
    cmbTerritory = list("cmbTerritory");
    dtDate = ui::datePicker(this, "dtDate");
    cmbLocation = list("cmbLocation");
    cmbSaleType = list("cmbSaleType");

    txtAddress1 = box("txtAddress1");
    txtAddress2 = box("txtAddress2");
    txtCity = box("txtCity");
    cmbState = list("cmbState");
    cmbState->setMinimumContentsLength(4);
    txtZip = box("txtZip");
    txtPhone = ui::phoneBox(this, "txtPhone");
    txtFax = ui::phoneBox(this, "txtFax");
    txtEmail = box("txtEmail");
    chkInActive = new QCheckBox(QStringLiteral("Inactive"), this);
    chkInActive->setObjectName(QStringLiteral("chkInActive"));

    auto* login = new QFormLayout;
    login->addRow(label("lblName", QStringLiteral("Name")), cmbName);
    login->addRow(label("lblUsername", QStringLiteral("Username")), txtUsername);
    login->addRow(label("lblPassword", QStringLiteral("Password")), txtPassword);
    login->addRow(label("lblType", QStringLiteral("Type")), cmbType);
    login->addRow(label("lblTerritory", QStringLiteral("Territory")), cmbTerritory);
    login->addRow(label("lblAccessDate", QStringLiteral("Access Date")), dtDate);
    login->addRow(label("lblLocation", QStringLiteral("Location")), cmbLocation);
    login->addRow(label("lblSaleType", QStringLiteral("Sale Type")), cmbSaleType);

    auto* contact = new QFormLayout;
    contact->addRow(label("lblAddress1", QStringLiteral("Address1")), txtAddress1);
    contact->addRow(label("lblAddress2", QStringLiteral("Address2")), txtAddress2);
    contact->addRow(label("lblCity", QStringLiteral("City")), txtCity);
    auto* stateZip = new QHBoxLayout;
    stateZip->addWidget(cmbState);
    stateZip->addWidget(txtZip, 1);
    txtZip->setAccessibleName(QStringLiteral("Zip"));
    contact->addRow(label("lblStateZip", QStringLiteral("State/Zip")), stateZip);
    contact->addRow(label("lblPhone", QStringLiteral("Phone")), txtPhone);
    contact->addRow(label("lblFax", QStringLiteral("Fax")), txtFax);
    contact->addRow(label("lblEmail", QStringLiteral("Email")), txtEmail);
    contact->addRow(QString(), chkInActive);

    auto* printing = new QGroupBox(QStringLiteral("Printing Preferences"), this);
    printing->setObjectName(QStringLiteral("fraPrinting"));
    txtSalesOrderPrintQty = box("txtSalesOrderPrintQty");
    txtInvoicePrintQty = box("txtInvoicePrintQty");
    txtPackingSlipPrintQty = box("txtPackingSlipPrintQty");
    txtPickTicketPrintQty = box("txtPickTicketPrintQty");
    auto* counts = new QGridLayout(printing);
    const std::pair<QLabel*, QLineEdit*> countRows[] = {
        {label("lblSalesOrderPrintQty", QStringLiteral("Sales Order Qty")), txtSalesOrderPrintQty},
        {label("lblInvoicePrintQty", QStringLiteral("Invoice Qty")), txtInvoicePrintQty},
        {label("lblPackingSlipPrintQty", QStringLiteral("Pack. Slip Qty")), txtPackingSlipPrintQty},
        {label("lblPickTicketPrintQty", QStringLiteral("Pick Ticket Qty")), txtPickTicketPrintQty},
    };
    // Lays the four counts out two to a row: row i / 2, label in column (i % 2) * 2 and box next
    // to it. For i = 3 that is row 1, label column 2, box column 3; column 4 takes the spare
    // width.
    for (int i = 0; i < 4; ++i) {
        countRows[i].second->setMaximumWidth(60);
        counts->addWidget(countRows[i].first, i / 2, (i % 2) * 2);
        counts->addWidget(countRows[i].second, i / 2, (i % 2) * 2 + 1);
    }
    counts->setColumnStretch(4, 1);

    // The two pages: this program's permissions, and the web role with its customers.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* local = new QWidget(SSTab1);
    lstAllPermissions = new QListWidget(local);
    lstAllPermissions->setObjectName(QStringLiteral("lstAllPermissions"));
    lstAllPermissions->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstUserPermissions = new QListWidget(local);
    lstUserPermissions->setObjectName(QStringLiteral("lstUserPermissions"));
    lstUserPermissions->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto button = [this](const char* name, const QString& caption, QWidget* parent) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        // These buttons never become default when focused, so they are pressed only by click or
        // Space.
        b->setAutoDefault(false);
        return b;
    };
    btnAdd = button("btnAdd", QStringLiteral("Add >"), local);
    btnRemove = button("btnRemove", QStringLiteral("< Rem"), local);
    btnAddAll = button("btnAddAll", QStringLiteral("Add >>"), local);
    btnRemoveAll = button("btnRemoveAll", QStringLiteral("<< Rem"), local);
    auto* permissionButtons = new QVBoxLayout;
    permissionButtons->addStretch();
    for (QPushButton* b : {btnAdd, btnRemove, btnAddAll, btnRemoveAll})
        permissionButtons->addWidget(b);
    permissionButtons->addStretch();
    auto* localGrid = new QGridLayout(local);
    localGrid->addWidget(new QLabel(QStringLiteral("All Permissions"), local), 0, 0);
    localGrid->addWidget(new QLabel(QStringLiteral("User Permissions"), local), 0, 2);
    localGrid->addWidget(lstAllPermissions, 1, 0);
    localGrid->addLayout(permissionButtons, 1, 1);
    localGrid->addWidget(lstUserPermissions, 1, 2);
    localGrid->setColumnStretch(0, 1);
    localGrid->setColumnStretch(2, 1);
    SSTab1->addTab(local, QStringLiteral("Local Software Interface"));

    auto* web = new QWidget(SSTab1);
    auto radio = [web](const char* name, const QString& caption) {
        auto* r = new QRadioButton(caption, web);
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    optNoWeb = radio("optNoWeb", QStringLiteral("No Web Access"));
    optWebAdmin = radio("optWebAdmin", QStringLiteral("Web Admin"));
    optWebSalesRep = radio("optWebSalesRep", QStringLiteral("Web Sales Rep"));
    optWebCustomer = radio("optWebCustomer", QStringLiteral("Web Customer"));
    auto* roles = new QButtonGroup(web);
    auto* roleRow = new QHBoxLayout;
    for (QRadioButton* r : {optNoWeb, optWebAdmin, optWebSalesRep, optWebCustomer}) {
        roles->addButton(r);
        roleRow->addWidget(r);
    }
    roleRow->addStretch();
    // No web access is the starting role; the toggled signals are connected later in wireSignals,
    // so the constructor sets the customer lists' state itself.
    optNoWeb->setChecked(true);
    lstAllCustomers = new QListWidget(web);
    lstAllCustomers->setObjectName(QStringLiteral("lstAllCustomers"));
    lstAllCustomers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstUserCustomers = new QListWidget(web);
    lstUserCustomers->setObjectName(QStringLiteral("lstUserCustomers"));
    lstUserCustomers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnAddCustomer = button("btnAddCustomer", QStringLiteral("Add >"), web);
    btnRemoveCustomer = button("btnRemoveCustomer", QStringLiteral("< Rem"), web);
    auto* customerButtons = new QVBoxLayout;
    customerButtons->addStretch();
    customerButtons->addWidget(btnAddCustomer);
    customerButtons->addWidget(btnRemoveCustomer);
    customerButtons->addStretch();
    auto* webGrid = new QGridLayout(web);
    webGrid->addLayout(roleRow, 0, 0, 1, 3);
    webGrid->addWidget(new QLabel(QStringLiteral("All Customers"), web), 1, 0);
    webGrid->addWidget(new QLabel(QStringLiteral("User Customers"), web), 1, 2);
    webGrid->addWidget(lstAllCustomers, 2, 0);
    webGrid->addLayout(customerButtons, 2, 1);
    webGrid->addWidget(lstUserCustomers, 2, 2);
    webGrid->setColumnStretch(0, 1);
    webGrid->setColumnStretch(2, 1);
    SSTab1->addTab(web, QStringLiteral("Web Software Interface"));

    btnSave = button("btnSave", QStringLiteral("Save And Close"), this);
    btnDelete = button("btnDelete", QStringLiteral("Delete"), this);
    btnExit = button("btnExit", QStringLiteral("Exit"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnExit);

    auto* right = new QVBoxLayout;
    right->addLayout(contact);
    right->addWidget(printing);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(login, 1);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);

    const QList<QWidget*> order = {cmbName, txtUsername, txtPassword, cmbType, cmbTerritory, dtDate, cmbLocation,
                                   cmbSaleType, txtAddress1, txtAddress2, txtCity, cmbState, txtZip, txtPhone, txtFax,
                                   txtEmail, chkInActive, txtSalesOrderPrintQty, txtInvoicePrintQty,
                                   txtPackingSlipPrintQty, txtPickTicketPrintQty, SSTab1, lstAllPermissions, btnAdd,
                                   btnRemove, btnAddAll, btnRemoveAll, lstUserPermissions, optNoWeb, optWebAdmin,
                                   optWebSalesRep, optWebCustomer, lstAllCustomers, btnAddCustomer,
                                   btnRemoveCustomer, lstUserCustomers, btnSave, btnDelete, btnExit};
    // Chains every control in the listed order, pair by pair, including the buttons of both tab
    // pages.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (QLineEdit* e : {txtUsername, txtPassword, txtAddress1, txtAddress2, txtCity, txtZip, txtEmail, txtPhone,
                         txtFax, txtSalesOrderPrintQty, txtInvoicePrintQty, txtPackingSlipPrintQty,
                         txtPickTicketPrintQty})
        selectAllOnFocus(e);
}

void frmUserEntry::wireSignals()
{
    // Filters cmbName and txtUsername for their focus-out checks in eventFilter.
    cmbName->installEventFilter(this);
    txtUsername->installEventFilter(this);
    connect(cmbName, &QComboBox::editTextChanged, this, &frmUserEntry::cmbName_Change);
    // Typing and choosing from the drop-down both go through the apostrophe check.
    connect(cmbName, &QComboBox::activated, this, &frmUserEntry::cmbName_Change);
    // Enter in the name box goes on to the next box, which loads the user as leaving the box does.
    connect(cmbName->lineEdit(), &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(cmbType, &QComboBox::currentIndexChanged, this, &frmUserEntry::cmbType_Click);
    // Only date changes not made by setAccessDate count as the user's edit, which decides whether
    // a missing access date gets stored.
    connect(dtDate, &QDateEdit::dateChanged, this, [this] {
        if (!settingDate_)
            accessDateEdited_ = true;
    });
    connect(btnSave, &QPushButton::clicked, this, &frmUserEntry::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmUserEntry::btnDelete_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmUserEntry::btnExit_Click);
    connect(btnAdd, &QPushButton::clicked, this, &frmUserEntry::btnAdd_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmUserEntry::btnRemove_Click);
    connect(btnAddAll, &QPushButton::clicked, this, &frmUserEntry::btnAddAll_Click);
    connect(btnRemoveAll, &QPushButton::clicked, this, &frmUserEntry::btnRemoveAll_Click);
    connect(btnAddCustomer, &QPushButton::clicked, this, &frmUserEntry::btnAddCustomer_Click);
    connect(btnRemoveCustomer, &QPushButton::clicked, this, &frmUserEntry::btnRemoveCustomer_Click);
    for (QRadioButton* r : {optNoWeb, optWebAdmin, optWebSalesRep, optWebCustomer})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                SetWebCustomerLists();
        });
}

bool frmUserEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !closing_) {
        // Leaving a box for a message box or a drop-down list is not leaving it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // Leaving the name unchanged (for another window, say) keeps what was typed for it.
            if (watched == cmbName && cmbName->currentText().trimmed() != filledName_)
                guarded([this] { FillForm(); });
            else if (watched == txtUsername)
                guarded([this] { txtUsername_LostFocus(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}


void frmUserEntry::fillLists()
{
    fillNames();
    // Each location's ID rides along as item data; showUser finds it with findData and
    // btnSave_Click reads it with currentData.
    for (const users::Location& l : users::locations())
        cmbLocation->addItem(l.name, l.id);
    cmbSaleType->addItems(users::salesTypes());
    cmbType->addItems(users::userTypes());
    cmbTerritory->addItems(users::territories());
    cmbState->addItems(users::states());
    // Every list starts with no selection, so nothing is picked until a user is loaded or the user
    // picks.
    for (QComboBox* c : {cmbLocation, cmbSaleType, cmbType, cmbTerritory, cmbState})
        c->setCurrentIndex(-1);
}

void frmUserEntry::fillNames()
{
    // Blocks cmbName's signals so clearing and refilling do not run cmbName_Change.
    const QSignalBlocker block(cmbName);
    cmbName->clear();
    cmbName->addItems(users::userNames());
    cmbName->setCurrentIndex(-1);
    cmbName->setEditText(QString());
}

void frmUserEntry::applyRestrictedMode()
{
    // Set first, so FillForm returns at once from here on and the loaded own record is never
    // replaced.
    restricted_ = true;
    // The user's own row is loaded whole, so that saving a new password keeps everything else.
    if (const auto own = users::findById(gUserID)) {
        // The name is set with signals blocked so the apostrophe check does not run; ClearForm
        // leaves cmbName alone, so the name survives it.
        const QSignalBlocker block(cmbName);
        cmbName->setEditText(own->name);
        ClearForm();
        showUser(*own);
    }
    // Disables every input kind in the window, tab pages included, then enables just the password
    // box, Save and Exit again.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<QTabWidget*>(w))
            w->setEnabled(false);
    }
    txtPassword->setEnabled(true);
    btnSave->setEnabled(true);
    btnExit->setEnabled(true);
}

void frmUserEntry::setAccessDate(const QDate& date)
{
    // Raising settingDate_ around the set keeps the dateChanged handler from marking the date as
    // edited.
    settingDate_ = true;
    dtDate->setDate(date);
    settingDate_ = false;
}

void frmUserEntry::FillForm()
{
    if (restricted_)
        return;
    // Whatever the name chose, the window now shows a stored user or a new one.
    const auto shown = qScopeGuard([this] { unsaved::markClean(this); });
    ClearForm();
    const QString name = cmbName->currentText().trimmed();
    // Recorded before the lookup so that the focus-out comparison treats this name as loaded
    // whether or not a user has it.
    filledName_ = name;
    if (name.isEmpty())
        return;
    const auto user = users::findByName(name);
    if (!user) {
        // A name no user has: a new user. The typed name stays; the "all" lists are offered in full.
        {
            // Setting index -1 on an editable combo also empties its text, so the typed text is
            // kept and put back with signals blocked.
            const QSignalBlocker block(cmbName);
            const QString typed = cmbName->currentText();
            cmbName->setCurrentIndex(-1);
            cmbName->setEditText(typed);
        }
        ClearForm();
        FillAllPermissions();
        FillAllCustomers();
        return;
    }
    showUser(*user);
}

void frmUserEntry::showUser(const users::UserRecord& u)
{
    BusyCursor busy;
    lstAllPermissions->clear();
    lstUserPermissions->clear();
    // userId_ is what Save, Delete and the username check use to tell this record from the others.
    userId_ = u.id;
    {
        const QSignalBlocker block(cmbName);
        // The list entry is found ignoring case, then the edit text is set to the stored name
        // exactly as stored.
        const int index = cmbName->findText(u.name, Qt::MatchFixedString);
        cmbName->setCurrentIndex(index);
        cmbName->setEditText(u.name);
    }
    txtUsername->setText(u.username);
    txtPassword->setText(u.password);
    txtEmail->setText(u.email);
    txtAddress1->setText(u.address1);
    txtAddress2->setText(u.address2);
    txtCity->setText(u.city);
    txtZip->setText(u.zip);
    txtPhone->setText(u.phone);
    txtFax->setText(u.fax);
    selectText(cmbType, u.type);
    selectText(cmbState, u.state);
    chkInActive->setChecked(u.inactive);
    // With no stored date the box keeps today's date from ClearForm, but accessDateEmpty_ makes
    // Save write no date unless the user changes it.
    if (u.accessDate.isValid())
        setAccessDate(u.accessDate);
    else
        accessDateEmpty_ = true;
    dtDate->setToolTip(accessDateEmpty_ ? QStringLiteral("No access date is stored for this user; it is stored "
                                                         "only when you change the date.")
                                        : QString());
    if (u.defaultLocationId)
        cmbLocation->setCurrentIndex(cmbLocation->findData(*u.defaultLocationId));
    if (!u.defaultSalesType.isEmpty())
        selectText(cmbSaleType, u.defaultSalesType);
    if (!u.territory.isEmpty())
        selectText(cmbTerritory, u.territory);
    const std::pair<QLineEdit*, const std::optional<int>*> counts[] = {
        {txtSalesOrderPrintQty, &u.salesOrderPrintQty},
        {txtInvoicePrintQty, &u.invoicePrintQty},
        {txtPackingSlipPrintQty, &u.packingSlipPrintQty},
        {txtPickTicketPrintQty, &u.pickTicketPrintQty},
    };
    // Counts with no stored value leave their box empty rather than showing 0.
    for (const auto& [box, value] : counts)
        if (*value)
            box->setText(QString::number(**value));

    for (const users::Permission& p : u.notGranted)
        addPermission(lstAllPermissions, p);
    for (const users::Permission& p : u.granted)
        addPermission(lstUserPermissions, p);
    // Checking a role fires toggled, but when the role is None, already checked by ClearForm,
    // nothing toggles, so SetWebCustomerLists is also called directly below.
    switch (users::webRoleFromWord(u.webPermission)) {
    case users::WebRole::None: optNoWeb->setChecked(true); break;
    case users::WebRole::WebAdmin: optWebAdmin->setChecked(true); break;
    case users::WebRole::WebSalesRep: optWebSalesRep->setChecked(true); break;
    case users::WebRole::WebCustomer: optWebCustomer->setChecked(true); break;
    }
    SetWebCustomerLists();
    // A loaded user's customer lists come from the record, not from users::activeCustomers().
    lstAllCustomers->addItems(u.otherCustomers);
    lstUserCustomers->addItems(u.webCustomers);
}

void frmUserEntry::ClearForm()
{
    // Clearing cmbType emits currentIndexChanged, so cmbType_Click runs with an empty type and
    // disables the permission lists.
    cmbType->setCurrentIndex(-1);
    cmbTerritory->setCurrentIndex(-1);
    cmbState->setCurrentIndex(-1);
    cmbTerritory->setEnabled(false);
    // The default location, sale type and web role go back to none too, so that a save never gives one
    // user the values of the user shown before.
    cmbLocation->setCurrentIndex(-1);
    cmbSaleType->setCurrentIndex(-1);
    optNoWeb->setChecked(true);
    for (QLineEdit* e : {txtAddress1, txtAddress2, txtCity, txtZip, txtPhone, txtFax, txtEmail, txtUsername,
                         txtPassword, txtSalesOrderPrintQty, txtInvoicePrintQty, txtPackingSlipPrintQty,
                         txtPickTicketPrintQty})
        e->clear();
    userId_ = 0;
    chkInActive->setChecked(false);
    lstAllPermissions->clear();
    lstUserPermissions->clear();
    lstAllCustomers->clear();
    lstUserCustomers->clear();
    // Resets the date and both date flags so a new or next user starts with today's date counted
    // as neither stored nor edited.
    setAccessDate(QDate::currentDate());
    accessDateEmpty_ = false;
    accessDateEdited_ = false;
    dtDate->setToolTip(QString());
}

void frmUserEntry::FillAllPermissions()
{
    for (const users::Permission& p : users::allPermissions())
        addPermission(lstAllPermissions, p);
}

void frmUserEntry::FillAllCustomers()
{
    lstAllCustomers->addItems(users::activeCustomers());
}

void frmUserEntry::EnablePermissionLists()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lstAllPermissions, lstUserPermissions, btnAdd, btnRemove,
                                                      btnAddAll, btnRemoveAll})
        w->setEnabled(true);
}

void frmUserEntry::DisablePermissionLists()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lstAllPermissions, lstUserPermissions, btnAdd, btnRemove,
                                                      btnAddAll, btnRemoveAll})
        w->setEnabled(false);
}

void frmUserEntry::SetWebCustomerLists()
{
    // Customer lists are usable only for the sales rep and customer roles; other roles keep what
    // the lists hold but cannot change it.
    const bool on = optWebSalesRep->isChecked() || optWebCustomer->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lstAllCustomers, lstUserCustomers, btnAddCustomer,
                                                      btnRemoveCustomer})
        w->setEnabled(on);
}

void frmUserEntry::cmbName_Change()
{
    // setEditText below fires editTextChanged again; the flag stops that call from re-entering the
    // loop.
    if (checkingName_)
        return;
    QString text = cmbName->currentText();
    if (!users::hasApostrophe(text))
        return;
    // One message per character taken off the end, until no apostrophe is left.
    checkingName_ = true;
    // Each pass shows the message and chops one character from the end, so a text flagged until
    // three characters are gone shows three messages.
    while (users::hasApostrophe(text)) {
        prompter().tell(users::kApostrophe, users::kApostropheTitle);
        text.chop(1);
    }
    cmbName->setEditText(text);
    checkingName_ = false;
}

void frmUserEntry::cmbType_Click()
{
    const QString type = cmbType->currentText();
    // Territory is offered only to sales reps; the permission lists only to the sales rep and user
    // types.
    cmbTerritory->setEnabled(type == users::kSalesRep);
    if (type == users::kSalesRep || type == users::kUser)
        EnablePermissionLists();
    else
        DisablePermissionLists();
}

void frmUserEntry::txtUsername_LostFocus()
{
    const QString username = txtUsername->text().trimmed();
    // userId_ is passed along, 0 for a new user, so the username check can tell the record being
    // edited from others.
    if (username.isEmpty() || !users::usernameTaken(username, userId_))
        return;
    prompter().tell(users::kUsernameExists, users::kUsernameExistsTitle);
    txtUsername->clear();
    txtUsername->setFocus();
}

void frmUserEntry::btnSave_Click()
{
    // The right to edit users is asked now, not remembered from when the form opened.
    bool mayEditUsers = false;
    // If asking fails, nothing is saved and the form stays open.
    if (!guarded([&] { mayEditUsers = HasPermission(kUserEntryPermission); }))
        return;
    if (restricted_ || !mayEditUsers) {
        // Whoever lacks "User Entry" changes only their own password.
        if (restricted_ && userId_ == 0) {
            prompter().tell(users::kRequired, users::kRequiredTitle);
            return;
        }
        // Without the permission, only the logged-in user's own loaded record may be saved, and
        // only when someone is logged in.
        if (gUserID == 0 || userId_ != gUserID) {
            prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
            return;
        }
        // Only the password goes to the database on this path; the form closes only if the change
        // succeeds.
        if (guarded([this] { users::changeOwnPassword(userId_, txtPassword->text()); })) {
            unsaved::markClean(this);
            closing_ = true;
            forms::close(this);
        }
        return;
    }

    users::UserEntry e;
    e.id = userId_;
    e.name = cmbName->currentText();
    e.username = txtUsername->text();
    e.password = txtPassword->text();
    e.type = cmbType->currentText();
    e.territory = cmbTerritory->currentText();
    e.address1 = txtAddress1->text();
    e.address2 = txtAddress2->text();
    e.city = txtCity->text();
    e.state = cmbState->currentText();
    e.zip = txtZip->text();
    e.phone = ui::phoneText(txtPhone);
    e.fax = ui::phoneText(txtFax);
    e.email = txtEmail->text();
    e.inactive = chkInActive->isChecked();
    // A user stored without a date keeps none unless the date was changed here; otherwise the
    // box's date is saved.
    e.accessDate = accessDateEmpty_ && !accessDateEdited_ ? QDate() : dtDate->date();
    // With no location selected, the entry's default location is left unset.
    if (cmbLocation->currentIndex() >= 0)
        e.defaultLocationId = cmbLocation->currentData().toInt();
    e.defaultSalesType = cmbSaleType->currentText();
    e.salesOrderPrintQty = txtSalesOrderPrintQty->text();
    e.invoicePrintQty = txtInvoicePrintQty->text();
    e.packingSlipPrintQty = txtPackingSlipPrintQty->text();
    e.pickTicketPrintQty = txtPickTicketPrintQty->text();
    e.webRole = optWebAdmin->isChecked()      ? users::WebRole::WebAdmin
                : optWebSalesRep->isChecked() ? users::WebRole::WebSalesRep
                : optWebCustomer->isChecked() ? users::WebRole::WebCustomer
                                              : users::WebRole::None;
    // Every entry in the user list is granted, its ID taken from the item data.
    for (int row = lstUserPermissions->count() - 1; row >= 0; --row)
        e.grantedPermissionIds << lstUserPermissions->item(row)->data(Qt::UserRole).toInt();
    for (int row = 0; row < lstUserCustomers->count(); ++row)
        e.webCustomers << lstUserCustomers->item(row)->text();

    users::Outcome outcome;
    if (!guarded([&] { outcome = users::save(e); }))
        return;
    if (!outcome.ok) {
        prompter().tell(outcome.message, outcome.title);
        // A username clash clears the box and returns focus to it for a new name.
        if (outcome.message == users::kUsernameExists) {
            txtUsername->clear();
            txtUsername->setFocus();
        }
        return;
    }
    // userId_ takes the saved record's ID before the form is marked clean and closed.
    userId_ = outcome.userId;
    unsaved::markClean(this);
    closing_ = true;
    forms::close(this);
}

void frmUserEntry::btnDelete_Click()
{
    guarded([this] {
        // The delete right is checked at each click.
        if (!HasPermission(kDeleteUserPermission)) {
            prompter().tell(refusal::kDenied, refusal::kDeniedTitle);
            return;
        }
        if (const users::Outcome check = users::checkDelete(userId_); !check.ok) {
            prompter().tell(check.message, check.title, Prompter::Icon::Warning);
            return;
        }
        if (!prompter().ask(users::kConfirmDelete, users::kConfirmDeleteTitle))
            return;
        if (const users::Outcome done = users::deleteUser(userId_); !done.ok) {
            prompter().tell(done.message, done.title, Prompter::Icon::Warning);
            return;
        }
        // After a delete the name list is refilled without the user and the window cleared,
        // leaving nothing unsaved.
        fillNames();
        ClearForm();
        unsaved::markClean(this);
    });
}

void frmUserEntry::btnExit_Click()
{
    // Raised before closing so that focus leaving the boxes during the close does not run their
    // checks.
    closing_ = true;
    forms::close(this);
    closing_ = !isVisible(); // kept open (changes not given up): its checks go on
}

void frmUserEntry::btnAdd_Click()
{
    // A current row is required, but every selected entry moves, not only the current one.
    if (lstAllPermissions->currentRow() >= 0)
        moveEntries(lstAllPermissions, lstUserPermissions, false);
}

void frmUserEntry::btnRemove_Click()
{
    if (lstUserPermissions->currentRow() >= 0)
        moveEntries(lstUserPermissions, lstAllPermissions, false);
}

void frmUserEntry::btnAddAll_Click()
{
    moveEntries(lstAllPermissions, lstUserPermissions, true);
}

void frmUserEntry::btnRemoveAll_Click()
{
    moveEntries(lstUserPermissions, lstAllPermissions, true);
}

void frmUserEntry::btnAddCustomer_Click()
{
    const int row = lstAllCustomers->currentRow();
    // Only the current customer moves, and an empty entry never does.
    if (row >= 0 && !lstAllCustomers->item(row)->text().isEmpty())
        moveEntry(lstAllCustomers, row, lstUserCustomers);
}

void frmUserEntry::btnRemoveCustomer_Click()
{
    const int row = lstUserCustomers->currentRow();
    if (row >= 0 && !lstUserCustomers->item(row)->text().isEmpty())
        moveEntry(lstUserCustomers, row, lstAllCustomers);
}
