/*
 * Shows and edits the company row: names, address, footers, keypress delay and copy counts. Text
 * boxes are kept in boxes_ by object name, and company::fields() maps each box name to a
 * CompanyValues member, so loading and reading the form use the same table, with the state combo
 * and the phone and fax boxes handled apart. Number boxes are checked when focus leaves them
 * through eventFilter, and all of them again by company::validate on save. checking_ keeps the
 * filter quiet while a message or a close moves focus. A save checks permission, the required name
 * and state and the numbers, then writes, closes and reloads the company globals.
 */
#include "frmCompanyInfo.h"

#include "BusyCursor.h"
#include "ComboTypeAhead.h"
#include "CompanySettings.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Helpers.h"
#include "Permissions.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "Session.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The boxes that receive this form's event filter and are checked on leaving.
const char* const kNumberBoxes[] = {"txtKeyPressDelay", "txtSalesOrderPrintQty", "txtInvoicePrintQty",
                                    "txtPackingSlipPrintQty", "txtPickTicketPrintQty"};

} // namespace

frmCompanyInfo::frmCompanyInfo(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    // The states are filled before LoadCompany so that findText can select the stored state; the
    // empty first entry lets index 0 mean no state.
    guarded([this] {
        BusyCursor busy;
        db::Query q(QStringLiteral("SELECT State FROM State ORDER BY State"));
        q.exec();
        cmbState->addItem(QString());
        while (q.next())
            cmbState->addItem(q.value(0).toString());
        LoadCompany();
    });
}

void frmCompanyInfo::buildControls()
{
    setWindowTitle(QStringLiteral("Setup"));
    setProperty("fixedBorder", true);
    // Registers each box in boxes_ under its object name; the 250-character boxes get a minimum
    // width of 260, the 50-character ones 200.
    auto box = [this](const char* name, int maxLength) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        e->setMinimumWidth(maxLength > 50 ? 260 : 200);
        boxes_.insert(e->objectName(), e);
        return e;
    };
    auto* company = new QGroupBox(QStringLiteral("Company Info"), this);
    auto* companyForm = new QFormLayout(company);
    companyForm->addRow(QStringLiteral("Company"), box("txtCompany", 50));
    companyForm->addRow(QStringLiteral("Address1"), box("txtAddress1", 50));
    companyForm->addRow(QStringLiteral("Address2"), box("txtAddress2", 50));
    companyForm->addRow(QStringLiteral("City"), box("txtCity", 50));
    cmbState = new QComboBox(this);
    cmbState->setObjectName(QStringLiteral("cmbState"));
    ComboTypeAhead::install(cmbState);
    companyForm->addRow(QStringLiteral("State"), cmbState);
    companyForm->addRow(QStringLiteral("Zip"), box("txtZip", 50));
    // Phone boxes come from ui::phoneBox, so they are added to boxes_ here rather than by the box
    // lambda.
    QLineEdit* phone = ui::phoneBox(this, "txtPhone");
    boxes_.insert(phone->objectName(), phone);
    companyForm->addRow(QStringLiteral("Phone"), phone);
    QLineEdit* fax = ui::phoneBox(this, "txtFax");
    boxes_.insert(fax->objectName(), fax);
    companyForm->addRow(QStringLiteral("Fax"), fax);
    companyForm->addRow(QStringLiteral("Email"), box("txtEmail", 50));
    companyForm->addRow(QStringLiteral("Website"), box("txtWebsite", 50));
    companyForm->addRow(QStringLiteral("Tax ID"), box("txtTaxID", 50));

    auto* setup = new QGroupBox(QStringLiteral("Setup"), this);
    auto* setupForm = new QFormLayout(setup);
    setupForm->addRow(QStringLiteral("Image Directory"), box("txtImageDirectory", 250));
    // Hidden but registered in boxes_, so the field table can still fill and read it.
    QLineEdit* logo = box("txtLogo", 50);
    logo->hide();
    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(box("txtKeyPressDelay", 50));
    delayRow->addWidget(new QLabel(QStringLiteral("(Seconds)"), this));
    setupForm->addRow(QStringLiteral("Keypress Delay"), delayRow);
    setupForm->addRow(QStringLiteral("Sales Order Footer"), box("txtSalesOrderFooter", 250));
    setupForm->addRow(QStringLiteral("Invoice Footer"), box("txtInvoiceFooter", 250));
    setupForm->addRow(QStringLiteral("Packing Slip Footer"), box("txtPackingSlipFooter", 250));
    setupForm->addRow(QStringLiteral("Acknowledgement Footer"), box("txtAcknowledgementFooter", 250));
    setupForm->addRow(QStringLiteral("Sales Order Print Qty"), box("txtSalesOrderPrintQty", 50));
    setupForm->addRow(QStringLiteral("Invoice Print Qty"), box("txtInvoicePrintQty", 50));
    setupForm->addRow(QStringLiteral("Packing Slip Print Qty"), box("txtPackingSlipPrintQty", 50));
    setupForm->addRow(QStringLiteral("Pick Ticket Print Qty"), box("txtPickTicketPrintQty", 50));
    setupForm->addRow(QStringLiteral("Email Notification"), box("txtEmailNotification", 250));

    btnSave = new QPushButton(QStringLiteral("Save And Close"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setDefault(true);
    btnExit = new QPushButton(QStringLiteral("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);

    auto* columns = new QHBoxLayout;
    columns->addWidget(company);
    columns->addWidget(setup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // Tab order as the form lists its controls.
    const char* order[] = {"txtCompany", "txtAddress1", "txtAddress2", "txtCity", nullptr, "txtZip", "txtPhone",
                           "txtFax", "txtEmail", "txtWebsite", "txtTaxID", "txtImageDirectory", "txtKeyPressDelay",
                           "txtSalesOrderFooter", "txtInvoiceFooter", "txtPackingSlipFooter",
                           "txtAcknowledgementFooter", "txtSalesOrderPrintQty", "txtInvoicePrintQty",
                           "txtPackingSlipPrintQty", "txtPickTicketPrintQty", "btnSave", "btnExit",
                           "txtEmailNotification"};
    // Chains each control to the next; a null name stands for cmbState, which is not in boxes_,
    // and the buttons are looked up by name since they are not either.
    QWidget* previous = nullptr;
    for (const char* name : order) {
        QWidget* w = !name ? cmbState
                     : qstrcmp(name, "btnSave") == 0 ? static_cast<QWidget*>(btnSave)
                     : qstrcmp(name, "btnExit") == 0 ? static_cast<QWidget*>(btnExit)
                                                      : static_cast<QWidget*>(boxes_.value(QString::fromLatin1(name)));
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }

    // Only these boxes select their text on focus; number and footer boxes do not.
    for (const char* name : {"txtCompany", "txtAddress1", "txtAddress2", "txtCity", "txtZip", "txtPhone", "txtFax",
                             "txtEmail", "txtWebsite", "txtTaxID", "txtLogo"})
        selectAllOnFocus(boxes_.value(QString::fromLatin1(name)));
}

void frmCompanyInfo::wireSignals()
{
    connect(btnSave, &QPushButton::clicked, this, &frmCompanyInfo::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmCompanyInfo::btnExit_Click);
    for (QLineEdit* e : std::as_const(boxes_)) {
        // Enter in any text box saves, as Save And Close does.
        connect(e, &QLineEdit::returnPressed, this, &frmCompanyInfo::btnSave_Click);
        if (!e->inputMask().isEmpty())
            continue;
    }
    // The filter goes on the number boxes only, so other boxes are never checked on leaving.
    for (const char* name : kNumberBoxes)
        boxes_.value(QString::fromLatin1(name))->installEventFilter(this);
}

bool frmCompanyInfo::eventFilter(QObject* watched, QEvent* event)
{
    // checking_ skips the check while a message or close takes focus away, which would otherwise
    // fire FocusOut again; a hidden window is not checked either.
    if (event->type() == QEvent::FocusOut && !checking_) {
        if (auto* e = qobject_cast<QLineEdit*>(watched); e && isVisible())
            checkNumberBox(e);
    }
    return QWidget::eventFilter(watched, event);
}

bool frmCompanyInfo::checkNumberBox(QLineEdit* box)
{
    // The same rule as the save's: a box that passes here is not refused when the form is saved.
    const QString message = company::numberBoxMessage(box->objectName(), box->text());
    if (message.isEmpty())
        return true;
    // The message and setFocus move focus; checking_ stops those moves from starting another
    // check.
    checking_ = true;
    prompter().tell(message, company::kInvalidEntryTitle);
    box->setFocus();
    checking_ = false;
    return false;
}

void frmCompanyInfo::LoadCompany()
{
    CompanyValues v;
    // company::load returns false when there is no company row, leaving v empty apart from the
    // defaults set here.
    if (!company::load(v)) {
        // A new database: the delay and the copy counts offer the least they may be, so that the first save
        // needs only the company's name and state.
        for (QString* number : {&v.keyPressDelay, &v.salesOrderPrintQty, &v.invoicePrintQty, &v.packingSlipPrintQty,
                                &v.pickTicketPrintQty})
            *number = QStringLiteral("1");
    }
    for (const company::Field& f : company::fields()) {
        // Field entries with no matching box are skipped.
        if (QLineEdit* box = boxes_.value(QString::fromLatin1(f.box)))
            box->setText(v.*f.member);
    }
    // MatchFixedString compares without regard to case, so "tx" selects "TX"; a state not in the
    // list gives -1, which max turns into the empty entry 0.
    cmbState->setCurrentIndex(v.state.isEmpty() ? 0 : std::max(0, cmbState->findText(v.state, Qt::MatchFixedString)));
}

CompanyValues frmCompanyInfo::values() const
{
    CompanyValues v;
    for (const company::Field& f : company::fields()) {
        if (QLineEdit* box = boxes_.value(QString::fromLatin1(f.box)))
            v.*f.member = box->text();
    }
    v.state = cmbState->currentText();
    // Phone and fax are read again through ui::phoneText, replacing the plain text the loop took
    // from those boxes.
    v.phone = ui::phoneText(boxes_.value(QStringLiteral("txtPhone")));
    v.fax = ui::phoneText(boxes_.value(QStringLiteral("txtFax")));
    return v;
}

void frmCompanyInfo::btnSave_Click()
{
    // Permission is tested before anything is read from the form.
    if (!HasPermission(QStringLiteral("Company Info"))) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    const CompanyValues v = values();
    // The empty first state entry reads as an empty state, so no state is refused here.
    if (v.name.trimmed().isEmpty() || v.state.isEmpty()) {
        prompter().tell(kRequired, kRequiredTitle);
        return;
    }
    // Every number box is checked before anything is written, not only the ones the user visited.
    const company::Invalid bad = company::validate(v);
    // An empty control name means every number passed.
    if (!bad.control.isEmpty()) {
        checking_ = true;
        prompter().tell(bad.message, company::kInvalidEntryTitle);
        if (QLineEdit* e = boxes_.value(bad.control)) {
            e->setFocus();
            e->selectAll();
        }
        checking_ = false;
        return;
    }
    guarded([&] {
        company::save(v);
        checking_ = true;
        // checking_ is set first so the focus moves of closing run no number check;
        // LoadCompanySettings then puts the saved values into the globals.
        forms::close(this);
        LoadCompanySettings();
    });
}

void frmCompanyInfo::btnExit_Click()
{
    // Set before closing so that leaving an invalid number box by Exit shows no message.
    checking_ = true;
    forms::close(this);
}
