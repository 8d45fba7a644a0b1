/*
 * Edits one stock location through a form whose name combo drives everything. Choosing or typing a
 * name runs LoadLocation, which clears the fields and refills them from Locations::load. Save
 * gathers every field into a LocationValues for Locations::save and closes the form only on
 * success. Delete checks Locations::mayDelete, asks, removes the name, then refreshes the names
 * and blanks the form. Database work runs inside guarded, and a handler stops when guarded returns
 * false.
 */
#include "frmLocationEntry.h"

#include "ApostropheGuard.h"
#include "BusyCursor.h"
#include "ComboTypeAhead.h"
#include "Db.h"
#include "Forms.h"
#include "Guard.h"
#include "Locations.h"
#include "SelectOnFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace items;

frmLocationEntry::frmLocationEntry(QWidget* parent) : QWidget(parent)
{
    // Controls must exist before signals are wired and before bindNames, which needs the editable
    // combo's line edit.
    buildControls();
    wireSignals();
    setProperty("fixedBorder", true);
    guarded([this] {
        BusyCursor busy;
        bindNames();
        db::Query q(QStringLiteral("SELECT State FROM State ORDER BY State"));
        q.exec();
        while (q.next())
            cmbState->addItem(q.value(0).toString());
        // The state list starts with no selection, so a new location shows no state until one is
        // picked.
        cmbState->setCurrentIndex(-1);
    });
}

void frmLocationEntry::buildControls()
{
    setWindowTitle(QStringLiteral("Location Entry/Edit"));
    // Gives every line edit an object name and select-all on focus, so typing replaces the old
    // value.
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        selectAllOnFocus(e);
        return e;
    };
    cmbName = new QComboBox(this);
    cmbName->setObjectName(QStringLiteral("cmbName"));
    cmbName->setEditable(true);
    // A typed name is never added to the list; the list changes only through bindNames.
    cmbName->setInsertPolicy(QComboBox::NoInsert);
    cmbName->setMinimumWidth(240);
    txtAddress1 = box("txtAddress1");
    txtAddress2 = box("txtAddress2");
    txtCity = box("txtCity");
    cmbState = new QComboBox(this);
    cmbState->setObjectName(QStringLiteral("cmbState"));
    ComboTypeAhead::install(cmbState);
    txtZip = box("txtZip");
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of typing a tab into the description.
    txtDescription->setTabChangesFocus(true);
    txtDescription->setFixedHeight(90);
    chkInActive = new QCheckBox(QStringLiteral("InActive"), this);
    chkInActive->setObjectName(QStringLiteral("chkInActive"));
    btnDelete = new QPushButton(QStringLiteral("Delete"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnSave = new QPushButton(QStringLiteral("Save And Close"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnExit = new QPushButton(QStringLiteral("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Location"), cmbName);
    form->addRow(QStringLiteral("Address 1"), txtAddress1);
    form->addRow(QStringLiteral("Address 2"), txtAddress2);
    form->addRow(QStringLiteral("City"), txtCity);
    form->addRow(QStringLiteral("State"), cmbState);
    form->addRow(QStringLiteral("Zip"), txtZip);
    form->addRow(QStringLiteral("Description"), txtDescription);
    form->addRow(QString(), chkInActive);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    const QList<QWidget*> order = {cmbName, txtAddress1, txtAddress2, txtCity, cmbState, txtZip,
                                   txtDescription, chkInActive, btnSave, btnExit, btnDelete};
    // Chains each widget to the next: 11 widgets give 10 pairs. Save and Exit come before Delete
    // even though Delete sits first in the button row.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Focusing the form puts the cursor in the location name.
    setFocusProxy(cmbName);
}

void frmLocationEntry::wireSignals()
{
    // Typed text and list picks both reach cmbName_Change, so the fields follow each keystroke.
    // One pick may fire both; LoadLocation clears first, so the repeat is harmless.
    connect(ApostropheGuard::install(cmbName, kLocationApostrophe), &ApostropheGuard::textChanged, this,
            &frmLocationEntry::cmbName_Change);
    connect(cmbName, &QComboBox::activated, this, &frmLocationEntry::cmbName_Change);
    connect(btnSave, &QPushButton::clicked, this, &frmLocationEntry::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmLocationEntry::btnDelete_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmLocationEntry::btnExit_Click);
}


void frmLocationEntry::bindNames()
{
    // Both the combo and its line edit are silenced, so clearing and refilling the names does not
    // trigger a LoadLocation for each change.
    const QSignalBlocker quiet(cmbName);
    const QSignalBlocker quietText(cmbName->lineEdit());
    cmbName->clear();
    cmbName->addItems(Locations::names());
    cmbName->setCurrentIndex(-1);
    cmbName->setEditText(QString());
}

void frmLocationEntry::cmbName_Change()
{
    LoadLocation();
}

void frmLocationEntry::ClearLocation()
{
    txtDescription->clear();
    txtAddress1->clear();
    txtAddress2->clear();
    txtCity->clear();
    txtZip->clear();
    cmbState->setCurrentIndex(-1);
    chkInActive->setChecked(false);
}

void frmLocationEntry::LoadLocation()
{
    // Clearing first keeps a previous location's fields from lingering when the new name is blank,
    // unknown or has empty values.
    ClearLocation();
    if (cmbName->currentText().trimmed().isEmpty())
        return;
    guarded([this] {
        const std::optional<LocationValues> v = Locations::load(cmbName->currentText());
        if (!v)
            return; // a new location
        auto put = [](QLineEdit* e, const QString& t) {
            if (!t.isEmpty())
                e->setText(t);
        };
        if (!v->description.isEmpty())
            txtDescription->setPlainText(v->description);
        put(txtAddress1, v->address1);
        put(txtAddress2, v->address2);
        put(txtCity, v->city);
        if (!v->state.isEmpty()) {
            // A case-insensitive match, so a stored "ca" selects a listed "CA".
            int i = cmbState->findText(v->state, Qt::MatchFixedString);
            if (i < 0) {
                // A state since removed from the list still shows, so that the other fields load and a save keeps it.
                cmbState->addItem(v->state);
                // The appended state is the last entry, so its index is count - 1.
                i = cmbState->count() - 1;
            }
            cmbState->setCurrentIndex(i);
        }
        put(txtZip, v->zip);
        chkInActive->setChecked(v->inactive);
    });
}

void frmLocationEntry::btnSave_Click()
{
    LocationValues v;
    v.name = cmbName->currentText();
    v.description = txtDescription->toPlainText();
    v.address1 = txtAddress1->text();
    v.address2 = txtAddress2->text();
    v.city = txtCity->text();
    // With no state selected, currentText is empty and that is what gets saved.
    v.state = cmbState->currentText();
    v.zip = txtZip->text();
    v.inactive = chkInActive->isChecked();
    Outcome o;
    // When guarded returns false the form stays open without an outcome; a refused outcome is
    // shown instead of closing.
    if (!guarded([&] { o = Locations::save(v); }))
        return;
    if (!o) {
        showOutcome(this, o);
        return;
    }
    forms::close(this);
}

void frmLocationEntry::btnDelete_Click()
{
    // Permission is checked before the question, so a user who may not delete is never asked.
    const Outcome allowed = Locations::mayDelete();
    if (!allowed) {
        showOutcome(this, allowed);
        return;
    }
    if (!prompter().ask(kLocationDeleteQuestion, kLocationDeleteTitle))
        return;
    // The name is taken before bindNames clears the combo.
    const QString name = cmbName->currentText();
    bool deleted = false;
    if (!guarded([&] {
            BusyCursor busy;
            deleted = Locations::remove(name);
        }))
        return;
    if (!deleted && !name.trimmed().isEmpty()) {
        // Nothing names the location: say so instead of clearing the form as if it had been deleted.
        prompter().tell(kLocationNotFound.arg(name.trimmed()), kLocationNotFoundTitle);
        return;
    }
    // The names are rebound before the fields are cleared. The blockers in bindNames keep the
    // emptied name from starting a load. A blank name that removed nothing also reaches this point
    // and simply clears the form.
    guarded([this] { bindNames(); });
    ClearLocation();
}

void frmLocationEntry::btnExit_Click()
{
    // Closes without saving; unsaved edits are dropped.
    forms::close(this);
}
