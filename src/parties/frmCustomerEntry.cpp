/*
 * This is the customer entry screen. Typing or choosing a name in cmbCustomer loads that customer,
 * or clears the boxes for a new one. The boxes and lists are held in boxes_ and lists_, keyed by
 * object name; the bill-to and ship-to tabs name their fields as "txt" plus prefix plus field.
 * customerId_ records the loaded row, and values() passes it to CustomerSave so the save writes
 * that row. After a successful save the name is handed back to a waiting caller, or the screen is
 * cleared for the next entry; the unsaved-changes tracker is marked clean after each load and
 * save.
 */
#include "frmCustomerEntry.h"

#include "ApostropheGuard.h"
#include "BusyCursor.h"
#include "CurrencyBox.h"
#include "CustomerSave.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "HandBack.h"
#include "Permissions.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"
#include "frmCustomerNameChange.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace ui;

namespace {
// The address fields of a bill-to or ship-to tab after its prefix ("Bill", "Ship"), in tab order.
const char* const kBlockFields[] = {"Address1", "Address2", "City", "Zip", "Contact", "Phone", "Fax"};
// The main-block boxes they copy.
const char* const kMainFields[] = {"txtAddress1", "txtAddress2", "txtCity", "txtZip", "txtContact", "txtPhone", "txtFax"};

// Example: field("Bill", "Zip") gives "txtBillZip", the object name under which buildAddressTab
// stored that box.
QByteArray field(const char* prefix, const char* rest)
{
    return QByteArray("txt") + prefix + rest;
}
} // namespace

frmCustomerEntry::frmCustomerEntry(QWidget* parent) : QWidget(parent)
{
    // The controls must exist before wireSignals connects them, and the lists are filled after
    // wiring.
    buildControls();
    wireSignals();
    // The Inactive box can be changed only by users who hold the status-change permission.
    chkInActive->setEnabled(HasPermission(QStringLiteral("Customer Status Change")));
    box("txtTaxRate")->setText(QStringLiteral("0"));
    box("txtDiscount")->setText(QStringLiteral("0"));
    loadLists();
    setFocusProxy(cmbCustomer);
    // The tracker is given a getter for the record's name and a way to save, which it can call
    // itself.
    unsaved::watchRecord(
        this, QStringLiteral("customer"), [this] { return cmbCustomer->currentText(); }, [this] { btnSave_Click(); });
}

frmCustomerEntry::~frmCustomerEntry() = default;

QLineEdit* frmCustomerEntry::box(const char* name) const
{
    // Every box made by buildControls and buildAddressTab is found here by the object name it was
    // given. list() does the same for the pick lists.
    return boxes_.value(QString::fromLatin1(name));
}

QComboBox* frmCustomerEntry::list(const char* name) const
{
    return lists_.value(QString::fromLatin1(name));
}

void frmCustomerEntry::buildControls()
{
    setWindowTitle(kCaption);
    // Each text box is stored in boxes_ under its object name as it is created, so later code
    // reaches it through box().
    auto text = [this](const char* name, int maxLength) {
        QLineEdit* e = textBox(this, name, maxLength);
        boxes_.insert(e->objectName(), e);
        return e;
    };
    auto pick = [this](const char* name, bool typeAhead) {
        QComboBox* c = pickList(this, name, typeAhead);
        lists_.insert(c->objectName(), c);
        return c;
    };

    cmbCustomer = typedCombo(this, "cmbCustomer");
    cmbCustomer->setMinimumContentsLength(36);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Address 1"), text("txtAddress1", 50));
    left->addRow(QStringLiteral("Address 2"), text("txtAddress2", 50));
    left->addRow(QStringLiteral("City"), text("txtCity", 50));
    auto* stateZip = new QHBoxLayout;
    stateZip->addWidget(pick("cmbState", true));
    stateZip->addWidget(new QLabel(QStringLiteral("Zip"), this));
    stateZip->addWidget(text("txtZip", 50), 1);
    left->addRow(QStringLiteral("State"), stateZip);
    left->addRow(QStringLiteral("Contact"), text("txtContact", 50));
    left->addRow(QStringLiteral("Phone"), text("txtPhone", 50));
    left->addRow(QStringLiteral("Fax"), text("txtFax", 50));
    left->addRow(QStringLiteral("Email"), text("txtEmail", 50));
    left->addRow(QStringLiteral("Tax ID"), text("txtTaxID", 50));

    auto* right = new QFormLayout;
    auto* percents = new QHBoxLayout;
    percents->addWidget(text("txtTaxRate", 50));
    percents->addWidget(new QLabel(QStringLiteral("/"), this));
    percents->addWidget(text("txtDiscount", 50));
    right->addRow(QStringLiteral("Tax % / Disc. %"), percents);
    right->addRow(QStringLiteral("Terms"), pick("cmbTerms", true));
    right->addRow(QStringLiteral("Credit Limit"), text("txtCreditLimit", 50));
    cmbSalesRep = pick("cmbSalesRep", true);
    right->addRow(QStringLiteral("Sales Rep"), cmbSalesRep);
    right->addRow(QStringLiteral("Ship Zone"), pick("cmbZone", true));
    // The rate shows as money, "$#,##0.00;($#,##0.00)", while the box does not have the focus.
    auto* freightRate = new CurrencyBox(this);
    freightRate->setObjectName(QStringLiteral("txtFreightRate"));
    boxes_.insert(freightRate->objectName(), freightRate);
    right->addRow(QStringLiteral("Ocean Freight Rate"), freightRate);
    right->addRow(QStringLiteral("Freight Acct"), text("txtFreightAcct", 0));
    right->addRow(QStringLiteral("Memo"), text("txtMemo", 0));
    right->addRow(QStringLiteral("Memo 2"), text("txtMemo2", 0));
    right->addRow(QStringLiteral("Type"), pick("cmbType", false));
    chkInActive = new QCheckBox(QStringLiteral("Inactive"), this);
    chkInActive->setObjectName(QStringLiteral("chkInActive"));
    chkRetainPrice = new QCheckBox(QStringLiteral("Retain Item Pricing"), this);
    chkRetainPrice->setObjectName(QStringLiteral("chkRetainPrice"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkInActive);
    checks->addWidget(chkRetainPrice);
    checks->addStretch();
    right->addRow(QString(), checks);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Customer"), this));
    nameRow->addWidget(cmbCustomer, 1);

    auto* main = new QHBoxLayout;
    main->addLayout(left, 1);
    main->addSpacing(16);
    main->addLayout(right, 1);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabCustomer"));
    // The Ship tab's name box is "txtShipto", with a lower-case t; every lookup of it uses that
    // spelling.
    tabs_->addTab(buildAddressTab("Bill", "chkSameBill", "txtBillTo", QStringLiteral("Bill To")),
                  QStringLiteral("Billing Information"));
    tabs_->addTab(buildAddressTab("Ship", "chkSameShip", "txtShipto", QStringLiteral("Ship To")),
                  QStringLiteral("Shipping Information"));
    auto* notesPage = new QWidget(tabs_);
    txtNotes = new QPlainTextEdit(notesPage);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setTabChangesFocus(true);
    auto* notesLayout = new QVBoxLayout(notesPage);
    notesLayout->addWidget(txtNotes);
    tabs_->addTab(notesPage, QStringLiteral("Notes"));
    // The two "Same as Above" boxes are created inside buildAddressTab and found by name here,
    // once both tabs exist, for wireSignals and the tab order.
    chkSameBill = findChild<QCheckBox*>(QStringLiteral("chkSameBill"));
    chkSameShip = findChild<QCheckBox*>(QStringLiteral("chkSameShip"));

    btnChangeName = button(this, "btnChangeName", QStringLiteral("Change Name"));
    // Change Name stays hidden until a stored customer is shown, in cmbCustomer_Change.
    btnChangeName->hide();
    btnSave = button(this, "btnSave", QStringLiteral("Save"));
    btnExit = button(this, "btnExit", QStringLiteral("Exit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnChangeName);
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);

    // The buttons stay in sight below the content, which scrolls where the main window is small.
    QVBoxLayout* below = nullptr;
    QVBoxLayout* layout = ui::scrollingContent(this, &below);
    layout->addLayout(nameRow);
    layout->addLayout(main);
    layout->addWidget(tabs_, 1);
    below->addLayout(buttons);

    // Tab order: the main block as the screen lists it, the tabs, then the buttons.
    QList<QWidget*> order = {cmbCustomer, box("txtAddress1"), box("txtAddress2"), box("txtCity"), list("cmbState"),
                             box("txtZip"), box("txtContact"), box("txtPhone"), box("txtFax"), box("txtEmail"),
                             box("txtTaxID"), box("txtTaxRate"), box("txtDiscount"), list("cmbTerms"),
                             box("txtCreditLimit"), cmbSalesRep, list("cmbZone"), box("txtFreightRate"),
                             box("txtFreightAcct"), box("txtMemo"), box("txtMemo2"), list("cmbType"), chkInActive,
                             chkRetainPrice, tabs_};
    // For each tab the order is: the check box, the name box, Address1 to City, the state list,
    // then Zip to Fax, matching the tab's layout.
    for (const char* prefix : {"Bill", "Ship"}) {
        order << (prefix[0] == 'B' ? chkSameBill : chkSameShip)
              << box(prefix[0] == 'B' ? "txtBillTo" : "txtShipto");
        for (const char* f : {"Address1", "Address2", "City"})
            order << box(field(prefix, f).constData());
        order << list(QByteArray("cmb").append(prefix).append("State").constData());
        for (const char* f : {"Zip", "Contact", "Phone", "Fax"})
            order << box(field(prefix, f).constData());
    }
    order << txtNotes << btnSave << btnExit << btnChangeName;
    // Each widget is chained to the next, giving one continuous tab order from the customer name
    // to the Change Name button.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (const char* name : {"txtAddress1", "txtAddress2", "txtCity", "txtZip", "txtContact", "txtPhone", "txtFax",
                             "txtEmail", "txtTaxID", "txtTaxRate", "txtDiscount", "txtFreightAcct", "txtMemo",
                             "txtBillTo", "txtShipto"})
        selectAllOnFocus(box(name));
    // All seven address fields of both tabs select their whole text on focus, as the main block's
    // boxes do.
    for (const char* prefix : {"Bill", "Ship"})
        for (const char* f : kBlockFields)
            selectAllOnFocus(box(field(prefix, f).constData()));
}

QWidget* frmCustomerEntry::buildAddressTab(const char* prefix, const char* sameBox, const char* nameBox,
                                           const QString& nameLabel)
{
    auto* page = new QWidget(this);
    auto text = [this, page](const char* name) {
        QLineEdit* e = textBox(page, name, 50);
        boxes_.insert(e->objectName(), e);
        return e;
    };
    auto* same = new QCheckBox(QStringLiteral("Same as Above"), page);
    same->setObjectName(QString::fromLatin1(sameBox));
    // This produces "cmbBillState" or "cmbShipState", the same names used by loadLists,
    // ShowCustomer and values().
    auto* state = pickList(page, QByteArray("cmb").append(prefix).append("State").constData(), true);
    lists_.insert(state->objectName(), state);

    auto* left = new QFormLayout;
    left->addRow(QString(), same);
    left->addRow(nameLabel, text(nameBox));
    left->addRow(QStringLiteral("Address 1"), text(field(prefix, "Address1").constData()));
    left->addRow(QStringLiteral("Address 2"), text(field(prefix, "Address2").constData()));
    left->addRow(QStringLiteral("City"), text(field(prefix, "City").constData()));
    auto* right = new QFormLayout;
    // The empty label on the right lines up the right column's rows with the check-box row on the
    // left.
    right->addRow(QString(), new QLabel(page));
    right->addRow(QStringLiteral("State"), state);
    right->addRow(QStringLiteral("Zip"), text(field(prefix, "Zip").constData()));
    right->addRow(QStringLiteral("Contact"), text(field(prefix, "Contact").constData()));
    right->addRow(QStringLiteral("Phone"), text(field(prefix, "Phone").constData()));
    right->addRow(QStringLiteral("Fax"), text(field(prefix, "Fax").constData()));
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addSpacing(16);
    layout->addLayout(right, 1);
    return page;
}

void frmCustomerEntry::wireSignals()
{
    // Text changes on the customer name, after the apostrophe guard, drive the loading of the
    // record.
    connect(ApostropheGuard::install(cmbCustomer, kNameApostrophe), &ApostropheGuard::textChanged, this,
            &frmCustomerEntry::cmbCustomer_Change);
    for (const char* name : {"txtBillTo", "txtShipto", "txtContact", "txtBillContact", "txtShipContact"})
        ApostropheGuard::install(box(name), kApostrophe);
    // Checking the box copies the main block into the Bill tab, and unchecking clears that tab.
    // ShowCustomer blocks this handler while it fills the tab.
    connect(chkSameBill, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CopyAddressTo("Bill", "txtBillTo");
        else
            ClearAddress("Bill", "txtBillTo");
    });
    connect(chkSameShip, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CopyAddressTo("Ship", "txtShipto");
        else
            ClearAddress("Ship", "txtShipto");
    });
    connect(btnSave, &QPushButton::clicked, this, &frmCustomerEntry::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmCustomerEntry::btnExit_Click);
    connect(btnChangeName, &QPushButton::clicked, this, &frmCustomerEntry::btnChangeName_Click);
}

void frmCustomerEntry::loadLists()
{
    guarded([this] {
        // The busy cursor lasts while all the lists are filled.
        BusyCursor busy;
        BindCustomers();
        const QStringList states = customers::states();
        // All three state lists get the same items in the same order. CopyAddressTo relies on this
        // when it copies the state by index.
        for (const char* name : {"cmbState", "cmbBillState", "cmbShipState"})
            fill(list(name), states);
        fill(list("cmbTerms"), customers::terms());
        {
            // The sales rep list is cleared and refilled with its signals blocked. Each entry
            // holds the rep's ID as its data, which values() reads back, and index -1 leaves no
            // rep chosen.
            const QSignalBlocker block(cmbSalesRep);
            cmbSalesRep->clear();
            for (const auto& rep : customers::salesReps())
                cmbSalesRep->addItem(rep.name, rep.id);
            cmbSalesRep->setCurrentIndex(-1);
        }
        fill(list("cmbType"), customers::customerTypes());
        fill(list("cmbZone"), customers::zones());
    });
}

void frmCustomerEntry::BindCustomers()
{
    // The typed name is read before the refill and put back afterwards, with the line edit's
    // signals blocked in the meantime.
    const QString typed = cmbCustomer->currentText();
    const QSignalBlocker block(cmbCustomer->lineEdit());
    fill(cmbCustomer, customers::allNames());
    cmbCustomer->setEditText(typed);
}

void frmCustomerEntry::cmbCustomer_Change(const QString& text)
{
    // The boxes now show either the loaded customer or a cleared record, so this is treated as a
    // clean start.
    guarded([this] { ShowCustomer(); });
    // The name chooses the record: what the boxes show now is the stored customer, or a new one.
    unsaved::markClean(this);
    // The button is shown only when there is a name and a stored customer's ID was loaded.
    if (!text.isEmpty() && !customerId_.isEmpty())
        btnChangeName->show();
}

void frmCustomerEntry::ShowCustomer()
{
    // An empty name leaves the boxes as they were.
    if (cmbCustomer->currentText().isEmpty())
        return;
    const std::optional<CustomerRecord> found = customers::load(cmbCustomer->currentText());
    if (!found) {
        // A name that matches no stored customer clears the boxes and customerId_, so a save adds
        // a new customer.
        ClearCustomer();
        return;
    }
    const CustomerRecord& c = *found;
    customerId_ = c.id.toString();
    auto set = [this](const char* name, const QString& text) { box(name)->setText(text); };
    set("txtAddress1", c.address1);
    set("txtAddress2", c.address2);
    set("txtCity", c.city);
    choose(list("cmbState"), c.state);
    set("txtZip", c.zip);
    set("txtContact", c.contact);
    set("txtPhone", c.phone);
    set("txtFax", c.fax);
    set("txtEmail", c.email);
    set("txtTaxID", c.taxId);
    set("txtTaxRate", c.taxRate);
    choose(list("cmbTerms"), c.terms);
    set("txtDiscount", c.discount);
    // The raw value goes in, and the currency box formats it for display.
    static_cast<CurrencyBox*>(box("txtFreightRate"))->setRawText(c.freightRate);
    set("txtFreightAcct", c.freightAcct);
    set("txtMemo", c.memo);
    set("txtMemo2", c.memo2);
    choose(list("cmbType"), c.customerType);
    showSalesRep(c.salesRep, c.salesRepName);
    chkInActive->setChecked(c.inactive);
    chkRetainPrice->setChecked(c.retainPrice);
    // The "Same as Above" boxes are left as they are; filling the tabs must not run their copy or clear.
    const QSignalBlocker blockBill(chkSameBill);
    const QSignalBlocker blockShip(chkSameShip);
    // The Bill and Ship tabs are filled by the same steps, taking their prefix, name box and
    // address block from each tuple.
    for (const auto& [prefix, nameBox, block] : {std::tuple{"Bill", "txtBillTo", &c.bill},
                                                 std::tuple{"Ship", "txtShipto", &c.ship}}) {
        set(nameBox, block->name);
        set(field(prefix, "Address1").constData(), block->address1);
        set(field(prefix, "Address2").constData(), block->address2);
        set(field(prefix, "City").constData(), block->city);
        choose(list(QByteArray("cmb").append(prefix).append("State").constData()), block->state);
        set(field(prefix, "Zip").constData(), block->zip);
        set(field(prefix, "Contact").constData(), block->contact);
        set(field(prefix, "Phone").constData(), block->phone);
        set(field(prefix, "Fax").constData(), block->fax);
    }
    choose(list("cmbZone"), c.zone);
    set("txtCreditLimit", c.creditLimit);
    txtNotes->setPlainText(c.notes);
}

void frmCustomerEntry::showSalesRep(const QVariant& id, const QString& name)
{
    if (!id.isValid()) {
        cmbSalesRep->setCurrentIndex(-1);
        return;
    }
    // A rep who is not offered (no longer a sales rep) is added once; showing more customers of the same rep
    // finds the entry already there.
    int index = cmbSalesRep->findData(id.toInt());
    if (index < 0) {
        cmbSalesRep->addItem(name, id.toInt());
        index = cmbSalesRep->count() - 1;
    }
    cmbSalesRep->setCurrentIndex(index);
}

void frmCustomerEntry::ClearCustomer()
{
    clearRecordBoxes();
    customerId_.clear();
}

void frmCustomerEntry::clearRecordBoxes()
{
    for (const char* name : {"txtAddress1", "txtAddress2", "txtCity", "txtZip", "txtContact", "txtPhone", "txtFax",
                             "txtEmail", "txtTaxID", "txtFreightAcct", "txtMemo", "txtMemo2"})
        box(name)->clear();
    list("cmbState")->setCurrentIndex(-1);
    // Tax rate, discount and credit limit go back to "0", like the defaults set in the
    // constructor; the other boxes become empty.
    box("txtTaxRate")->setText(QStringLiteral("0"));
    list("cmbTerms")->setCurrentIndex(-1);
    box("txtDiscount")->setText(QStringLiteral("0"));
    cmbSalesRep->setCurrentIndex(-1);
    chkInActive->setChecked(false);
    // Unchecking fires toggled only when the box was checked. The explicit ClearAddress call
    // clears the tab even when it was already unchecked.
    chkSameBill->setChecked(false);
    ClearAddress("Bill", "txtBillTo");
    chkSameShip->setChecked(false);
    ClearAddress("Ship", "txtShipto");
    list("cmbZone")->setCurrentIndex(-1);
    chkRetainPrice->setChecked(false);
    list("cmbType")->setCurrentIndex(-1);
    box("txtCreditLimit")->setText(QStringLiteral("0"));
    txtNotes->clear();
}

void frmCustomerEntry::CopyAddressTo(const char* prefix, const char* nameBox)
{
    // The tab's name box takes the customer name. kBlockFields and kMainFields are paired by
    // index, so "Zip" takes the value of "txtZip".
    box(nameBox)->setText(cmbCustomer->currentText());
    for (size_t i = 0; i < std::size(kBlockFields); ++i)
        box(field(prefix, kBlockFields[i]).constData())->setText(box(kMainFields[i])->text());
    // The state is copied by index, which works because loadLists fills all three state lists
    // identically.
    list(QByteArray("cmb").append(prefix).append("State").constData())->setCurrentIndex(list("cmbState")->currentIndex());
}

void frmCustomerEntry::ClearAddress(const char* prefix, const char* nameBox)
{
    box(nameBox)->clear();
    for (const char* f : kBlockFields)
        box(field(prefix, f).constData())->clear();
    list(QByteArray("cmb").append(prefix).append("State").constData())->setCurrentIndex(-1);
}

CustomerRecord frmCustomerEntry::values() const
{
    auto t = [this](const char* name) { return box(name)->text(); };
    CustomerRecord c;
    // With no customer loaded, id stays unset and the save treats the record as new.
    if (!customerId_.isEmpty())
        c.id = customerId_.toInt(); // the customer as loaded: the save writes that row
    c.name = cmbCustomer->currentText();
    c.address1 = t("txtAddress1");
    c.address2 = t("txtAddress2");
    c.city = t("txtCity");
    c.state = chosenText(list("cmbState"));
    c.zip = t("txtZip");
    c.contact = t("txtContact");
    c.phone = t("txtPhone");
    c.fax = t("txtFax");
    c.email = t("txtEmail");
    c.taxId = t("txtTaxID");
    c.taxRate = t("txtTaxRate");
    c.discount = t("txtDiscount");
    c.terms = chosenText(list("cmbTerms"));
    // Only a chosen rep is passed. Index -1 leaves salesRep unset.
    if (cmbSalesRep->currentIndex() >= 0)
        c.salesRep = cmbSalesRep->currentData();
    c.inactive = chkInActive->isChecked();
    c.freightRate = static_cast<CurrencyBox*>(box("txtFreightRate"))->rawText();
    c.freightAcct = t("txtFreightAcct");
    c.memo = t("txtMemo");
    c.memo2 = t("txtMemo2");
    c.zone = chosenText(list("cmbZone"));
    c.retainPrice = chkRetainPrice->isChecked();
    c.customerType = chosenText(list("cmbType"));
    c.creditLimit = t("txtCreditLimit");
    c.notes = txtNotes->toPlainText();
    c.sameBill = chkSameBill->isChecked();
    c.sameShip = chkSameShip->isChecked();
    // Bill and Ship are read back from the tabs by the same prefixes that ShowCustomer used to
    // fill them.
    for (auto [prefix, nameBox, block] : {std::tuple{"Bill", "txtBillTo", &c.bill},
                                          std::tuple{"Ship", "txtShipto", &c.ship}}) {
        block->name = t(nameBox);
        block->address1 = t(field(prefix, "Address1").constData());
        block->address2 = t(field(prefix, "Address2").constData());
        block->city = t(field(prefix, "City").constData());
        block->state = chosenText(list(QByteArray("cmb").append(prefix).append("State").constData()));
        block->zip = t(field(prefix, "Zip").constData());
        block->contact = t(field(prefix, "Contact").constData());
        block->phone = t(field(prefix, "Phone").constData());
        block->fax = t(field(prefix, "Fax").constData());
    }
    return c;
}

void frmCustomerEntry::btnSave_Click()
{
    // Without the Customer Entry permission, the user is told and nothing is read or saved.
    if (!HasPermission(QStringLiteral("Customer Entry"))) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    const CustomerRecord c = values();
    // A refusal from check() is shown to the user and stops the save before any database work.
    if (!showOutcome(this, CustomerSave::check(c)))
        return;
    CustomerSave::Result saved;
    // A false return from guarded stops the save, leaving the window as it was.
    if (!guarded([&] { saved = CustomerSave::save(c); }))
        return;
    // Renamed or deleted elsewhere, or added elsewhere under this name: told, and the window keeps what was typed.
    if (!showOutcome(this, saved.outcome))
        return;
    unsaved::markClean(this);
    // When a waiting caller accepts the saved name, the window closes. Otherwise it is cleared for
    // the next customer.
    if (handBack::deliver(this, saved.name)) {
        forms::close(this);
        return;
    }
    ClearForm();
    // The list is rebound so a newly added name appears. The form is marked clean again because
    // clearing and rebinding changed the boxes.
    guarded([this] { BindCustomers(); });
    unsaved::markClean(this);
    cmbCustomer->setFocus();
}

void frmCustomerEntry::ClearForm()
{
    // The freight box is cleared here because clearRecordBoxes does not clear it.
    box("txtFreightRate")->clear();
    cmbCustomer->setEditText(QString());
    clearRecordBoxes();
}

void frmCustomerEntry::btnChangeName_Click()
{
    // Names are trimmed, and a blank name opens nothing. The rename screen is given the old name
    // only if it opened.
    const QString name = cmbCustomer->currentText().trimmed();
    if (name.isEmpty())
        return;
    if (auto* f = forms::open<frmCustomerNameChange>())
        f->setOldName(name);
}

void frmCustomerEntry::btnExit_Click()
{
    forms::close(this);
}

void frmCustomerEntry::closeEvent(QCloseEvent* event)
{
    // Any pending hand-back for this window is forgotten when it closes, whether or not a save
    // took place.
    handBack::forget(this);
    QWidget::closeEvent(event);
}
