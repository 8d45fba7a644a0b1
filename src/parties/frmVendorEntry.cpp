/*
 * Enters and edits vendors by name. Text boxes are created through helper lambdas that register
 * each one in boxes_ under its object name, and box() looks them up there. A typed or picked name,
 * through ApostropheGuard, runs cmbName_Change: ShowVendor loads the vendor or blanks the fields,
 * the record is marked clean, and Change Name appears once a stored vendor is shown. Save collects
 * values(), calls VendorMaster::saveChecked, reports the outcome, marks the record clean, hands
 * the stored name back and closes. Delete removes by name and refills the list; Change Name opens
 * frmVendorNameChange.
 */
#include "frmVendorEntry.h"

#include "ApostropheGuard.h"
#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "HandBack.h"
#include "PartyText.h"
#include "Permissions.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"
#include "frmVendorNameChange.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

frmVendorEntry::frmVendorEntry(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    guarded([this] {
        BusyCursor busy;
        BindVendors();
        // The state list is filled once, when the form opens.
        fill(cmbState, VendorMaster::states());
    });
    setFocusProxy(cmbName);
    // The unsaved-changes watch gets the current name as its record text and btnSave_Click as its
    // save action.
    unsaved::watchRecord(
        this, QStringLiteral("vendor"), [this] { return cmbName->currentText(); }, [this] { btnSave_Click(); });
}

frmVendorEntry::~frmVendorEntry() = default;

QLineEdit* frmVendorEntry::box(const char* name) const
{
    // An unregistered name gives a null pointer, since QHash::value returns a default-constructed
    // value.
    return boxes_.value(QString::fromLatin1(name));
}

void frmVendorEntry::buildControls()
{
    setWindowTitle(kCaption);
    // Each box is stored under the objectName textBox gives it, which box() expects to equal the
    // name passed in.
    auto text = [this](const char* name) {
        QLineEdit* e = textBox(this, name, 50);
        boxes_.insert(e->objectName(), e);
        return e;
    };
    auto phone = [this](const char* name) {
        QLineEdit* e = phoneBox(this, name);
        boxes_.insert(e->objectName(), e);
        return e;
    };
    cmbName = typedCombo(this, "cmbName");
    cmbName->setMinimumContentsLength(32);
    cmbState = pickList(this, "cmbState", true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), cmbName);
    form->addRow(QStringLiteral("Address 1"), text("txtAddress1"));
    form->addRow(QStringLiteral("Address 2"), text("txtAddress2"));
    form->addRow(QStringLiteral("City"), text("txtCity"));
    auto* stateZip = new QHBoxLayout;
    stateZip->addWidget(cmbState);
    stateZip->addWidget(new QLabel(QStringLiteral("Zip"), this));
    stateZip->addWidget(text("txtZip"), 1);
    form->addRow(QStringLiteral("State"), stateZip);
    form->addRow(QStringLiteral("Country"), text("txtCountry"));
    form->addRow(QStringLiteral("Phone"), phone("txtPhone"));
    form->addRow(QStringLiteral("Fax"), phone("txtFax"));
    form->addRow(QStringLiteral("Email"), text("txtEmail"));
    form->addRow(QStringLiteral("Website"), text("txtWebsite"));

    btnSave = button(this, "btnSave", QStringLiteral("Save And Close"));
    btnSave->setDefault(true);
    btnDelete = button(this, "btnDelete", QStringLiteral("Delete"));
    btnChangeName = button(this, "btnChangeName", QStringLiteral("Change Name"));
    // Change Name stays hidden until a stored vendor is shown.
    btnChangeName->hide();
    btnExit = button(this, "btnExit", QStringLiteral("Exit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnChangeName);
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The hidden Change Name button is last in the tab chain.
    const QList<QWidget*> order = {cmbName, box("txtAddress1"), box("txtAddress2"), box("txtCity"), cmbState,
                                   box("txtZip"), box("txtCountry"), box("txtPhone"), box("txtFax"),
                                   box("txtEmail"), box("txtWebsite"), btnSave, btnDelete, btnExit, btnChangeName};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QLineEdit* e : std::as_const(boxes_))
        selectAllOnFocus(e);
}

void frmVendorEntry::wireSignals()
{
    connect(ApostropheGuard::install(cmbName, kNameApostrophe), &ApostropheGuard::textChanged, this,
            &frmVendorEntry::cmbName_Change);
    connect(btnSave, &QPushButton::clicked, this, &frmVendorEntry::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmVendorEntry::btnDelete_Click);
    connect(btnChangeName, &QPushButton::clicked, this, &frmVendorEntry::btnChangeName_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmVendorEntry::btnExit_Click);
    // Save And Close is the default button: Enter in any box presses it.
    connect(cmbName->lineEdit(), &QLineEdit::returnPressed, this, &frmVendorEntry::btnSave_Click);
    for (QLineEdit* e : std::as_const(boxes_))
        connect(e, &QLineEdit::returnPressed, this, &frmVendorEntry::btnSave_Click);
}

void frmVendorEntry::BindVendors()
{
    // The line edit's signals are blocked during the refill, so the fill's text changes reach no
    // handler connected to that edit.
    const QSignalBlocker block(cmbName->lineEdit());
    fill(cmbName, VendorMaster::names());
}

void frmVendorEntry::cmbName_Change(const QString& text)
{
    // ShowVendor runs first, so vendorId_ reflects the new name before the Change Name test below.
    guarded([this] { ShowVendor(); });
    // The name chooses the record: what the boxes show now is the stored vendor, or a new one.
    unsaved::markClean(this);
    if (!text.isEmpty() && !vendorId_.isEmpty())
        btnChangeName->show();
}

void frmVendorEntry::ShowVendor()
{
    // An empty name leaves the boxes, the state and vendorId_ unchanged.
    if (cmbName->currentText().isEmpty())
        return;
    const std::optional<VendorRecord> v = VendorMaster::load(cmbName->currentText());
    if (!v) {
        // For a name with no stored vendor, all nine text boxes are cleared, no state is selected
        // and vendorId_ is emptied, so a save goes in as a new vendor.
        for (const char* name : {"txtAddress1", "txtAddress2", "txtCity", "txtZip", "txtPhone", "txtFax", "txtEmail",
                                 "txtWebsite", "txtCountry"})
            box(name)->clear();
        cmbState->setCurrentIndex(-1);
        vendorId_.clear();
        return;
    }
    vendorId_ = v->id.toString();
    box("txtEmail")->setText(v->email);
    box("txtWebsite")->setText(v->website);
    box("txtAddress1")->setText(v->address1);
    box("txtAddress2")->setText(v->address2);
    box("txtCity")->setText(v->city);
    choose(cmbState, v->state);
    box("txtZip")->setText(v->zip);
    box("txtPhone")->setText(v->phone);
    box("txtCountry")->setText(v->country);
    box("txtFax")->setText(v->fax);
}

VendorRecord frmVendorEntry::values() const
{
    VendorRecord v;
    // The id is set only when a vendor was loaded; otherwise it keeps VendorRecord's default.
    if (!vendorId_.isEmpty())
        v.id = vendorId_.toInt(); // the vendor as loaded: the save writes that row
    v.name = cmbName->currentText();
    v.address1 = box("txtAddress1")->text();
    v.address2 = box("txtAddress2")->text();
    v.city = box("txtCity")->text();
    v.state = chosenText(cmbState);
    v.zip = box("txtZip")->text();
    // Phone and fax are read through phoneText rather than the raw box text.
    v.phone = phoneText(box("txtPhone"));
    v.fax = phoneText(box("txtFax"));
    v.email = box("txtEmail")->text();
    v.website = box("txtWebsite")->text();
    v.country = box("txtCountry")->text();
    return v;
}

void frmVendorEntry::btnSave_Click()
{
    if (!HasPermission(QStringLiteral("Vendor Entry"))) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    const VendorRecord v = values();
    // Only the emptiness test uses the cleaned name; v.name is passed as typed.
    if (parties::cleanName(v.name).isEmpty()) {
        prompter().tell(VendorMaster::kRequired, VendorMaster::kRequiredTitle);
        cmbName->setFocus();
        return;
    }
    VendorMaster::SaveResult saved;
    if (!guarded([&] { saved = VendorMaster::saveChecked(v); }))
        return;
    // Renamed or deleted elsewhere, or added elsewhere under this name: told, and the window keeps what was typed.
    if (!showOutcome(this, saved.outcome))
        return;
    // The name handed back is the one the save reports, which can differ from what was typed.
    const QString stored = saved.name;
    // The record is marked clean before closing, so the unsaved-changes watch has nothing pending
    // when the form closes.
    unsaved::markClean(this);
    handBack::deliver(this, stored);
    forms::close(this);
}

void frmVendorEntry::btnDelete_Click()
{
    // Delete asks for the "Delete Location" permission and gives a different refusal than Save.
    if (!HasPermission(QStringLiteral("Delete Location"))) {
        prompter().tell(refusal::kDenied, refusal::kDeniedTitle);
        return;
    }
    if (!prompter().ask(VendorMaster::kDeleteConfirm, VendorMaster::kDeleteConfirmTitle))
        return;
    // The name is read after the confirmation. BindVendors then empties the box and refills the
    // list.
    const QString name = cmbName->currentText();
    guarded([&] {
        VendorMaster::remove(name);
        BindVendors();
    });
}

void frmVendorEntry::btnChangeName_Click()
{
    const QString name = cmbName->currentText().trimmed();
    if (name.isEmpty())
        return;
    // forms::open may return null, in which case the old name is not passed on.
    if (auto* f = forms::open<frmVendorNameChange>())
        f->setOldName(name);
}

void frmVendorEntry::btnExit_Click()
{
    forms::close(this);
}

void frmVendorEntry::closeEvent(QCloseEvent* event)
{
    // Any close, including after a save, drops this form's hand-back registration.
    handBack::forget(this);
    QWidget::closeEvent(event);
}
