/*
 * Decides whether order entry or shipment entry may go on with a customer whose invoices are past
 * due, and queues the callers waiting for a Yes or No. CheckCustomer and LoadCustomer run the
 * check. A clear or failed check is answered at once, while a past-due customer joins waiting_.
 * The window shows the front customer, and Yes, No or closing it answers that caller and moves to
 * the next. answer re-enables the caller before handing back the result, and the window hides
 * instead of closing when the queue empties.
 */
#include "frmCustomerPastDue.h"

#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "MainMod.h"
#include "HandBack.h"
#include "PartyCallers.h"
#include "PastDueCheck.h"
#include "Prompter.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

frmCustomerPastDue::frmCustomerPastDue(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(kCaption);
    auto* Label1 = new QLabel(QStringLiteral("Customer:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblCustomerName = new QLabel(this);
    lblCustomerName->setObjectName(QStringLiteral("lblCustomerName"));
    QFont bold = lblCustomerName->font();
    bold.setBold(true);
    lblCustomerName->setFont(bold);
    auto* Label2 = new QLabel(kQuestion, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setMinimumWidth(380);
    auto* Label4 = new QLabel(QStringLiteral("Continue?"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    txtConfirm = textBox(this, "txtConfirm", 10);
    btnDelete = button(this, "btnDelete", QStringLiteral("Yes"));
    btnCancel = button(this, "btnCancel", QStringLiteral("No"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(lblCustomerName, 0, 1);
    grid->addWidget(Label2, 1, 0, 1, 2);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(txtConfirm, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setTabOrder(txtConfirm, btnDelete);
    setTabOrder(btnDelete, btnCancel);

    connect(btnDelete, &QPushButton::clicked, this, &frmCustomerPastDue::btnDelete_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmCustomerPastDue::btnCancel_Click);
    connect(txtConfirm, &QLineEdit::returnPressed, this, &frmCustomerPastDue::btnDelete_Click);
    setFocusProxy(txtConfirm);
}

// Trims the name and checks with today's date and gPastDueDays; a database error is reported here
// and becomes Failed, which is answered as No.
frmCustomerPastDue::Finding frmCustomerPastDue::run(const QString& customer)
{
    try {
        return PastDueCheck::hasPastDueInvoice(customer.trimmed(), QDate::currentDate(), gPastDueDays)
                   ? Finding::PastDue
                   : Finding::NotPastDue;
    } catch (const db::DbError& e) {
        prompter().tell(QStringLiteral("The past due invoices of %1 could not be checked, so the customer was not "
                                       "taken.\n\n%2")
                            .arg(customer, e.message()),
                        kCheckFailedTitle, Prompter::Icon::Critical);
        return Finding::Failed;
    }
}

void frmCustomerPastDue::answer(const QString& callerCode, bool ok)
{
    // Only the order entry code picks the order entry form; every other code, an empty one
    // included, answers shipment entry. If that form is not open, nobody is answered.
    const bool order = callerCode == parties::kOrderEntryCode;
    QWidget* caller = forms::find(order ? parties::kOrderEntryForm : parties::kShipmentEntryForm);
    if (!caller)
        return;
    // Enabled before the hand-back, so the caller is never answered while it is still disabled.
    caller->setEnabled(true);
    handBack::answer(caller, QString::fromLatin1(staticMetaObject.className()), ok);
}

void frmCustomerPastDue::CheckCustomer(const QString& customer, const QString& callerCode)
{
    // An existing instance takes the request itself, which keeps the whole queue in one window.
    if (auto* open = forms::find<frmCustomerPastDue>()) {
        open->LoadCustomer(customer, callerCode);
        return;
    }
    const Finding outcome = run(customer);
    // Without an open window, a clear or failed check is answered directly and no window is
    // created.
    if (outcome != Finding::PastDue) {
        answer(callerCode, outcome == Finding::NotPastDue);
        return;
    }
    if (auto* window = forms::open<frmCustomerPastDue>())
        window->take({customer, callerCode}, outcome);
}

void frmCustomerPastDue::LoadCustomer(const QString& customer, const QString& callerCode)
{
    take({customer, callerCode}, run(customer));
}

// Both callers of one kind are one form: a caller that asks again replaces its earlier question.
void frmCustomerPastDue::drop(const QString& callerCode)
{
    // Order entry requests form one group and all other codes the other; every queued request in
    // the asker's group is removed. Example: with [order A, shipment B] queued, a new order entry
    // request drops A and keeps B.
    const bool order = callerCode == parties::kOrderEntryCode;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if ((it->callerCode == parties::kOrderEntryCode) == order)
            it = waiting_.erase(it);
        else
            ++it;
    }
}

void frmCustomerPastDue::take(const Request& request, Finding outcome)
{
    // Dropping first means a repeat request replaces the older one even when the new check is
    // clear or failed; that caller is then answered at once.
    drop(request.callerCode);
    if (outcome == Finding::PastDue)
        waiting_.push_back(request);
    else
        answer(request.callerCode, outcome == Finding::NotPastDue);
    showFrontOrClose();
}

// The window goes out of sight when nobody waits, and stays the one instance: a check started at any moment
// later, even before the event loop has run again, finds it whole.
void frmCustomerPastDue::showFrontOrClose()
{
    // Inside an MDI area the visible frame is the sub-window, so that frame is what gets hidden,
    // shown and raised.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (waiting_.empty()) {
        frame->hide();
        return;
    }
    // A typed YES belongs to one customer, so it is kept only while the same customer stays at the
    // front.
    if (lblCustomerName->text() != waiting_.front().customer)
        txtConfirm->clear();
    lblCustomerName->setText(waiting_.front().customer);
    if (!frame->isVisible()) {
        frame->show();
        show();
    }
    frame->raise();
    txtConfirm->setFocus();
}

QString frmCustomerPastDue::waitingCustomer() const
{
    return waiting_.empty() ? QString() : waiting_.front().customer;
}

void frmCustomerPastDue::finishFront(bool ok)
{
    // With nothing waiting, a stray Yes or No only hides the window again.
    if (waiting_.empty()) {
        showFrontOrClose();
        return;
    }
    // The request is copied and popped before answering, because the answer can lead the caller to
    // ask again and change waiting_.
    const Request front = waiting_.front();
    waiting_.pop_front();
    txtConfirm->clear();
    answer(front.callerCode, ok);
    showFrontOrClose();
}

void frmCustomerPastDue::btnDelete_Click()
{
    // Case and surrounding spaces are ignored: " yes " passes, but "Y" does not.
    if (txtConfirm->text().trimmed().compare(QStringLiteral("YES"), Qt::CaseInsensitive) != 0) {
        prompter().tell(kConfirmRequired, kConfirmRequiredTitle);
        txtConfirm->setFocus();
        txtConfirm->selectAll();
        return;
    }
    finishFront(true);
}

void frmCustomerPastDue::btnCancel_Click()
{
    finishFront(false);
}

void frmCustomerPastDue::closeEvent(QCloseEvent* event)
{
    // Closed by its close box: every caller still waiting is let go with No. A caller that asks again while
    // it is let go keeps the window open.
    std::deque<Request> released;
    // Swapping empties the queue before any answer goes out, so requests added during those
    // answers land in the fresh waiting_ and are not answered No.
    released.swap(waiting_);
    for (const Request& r : released)
        answer(r.callerCode, false);
    // Ignoring the close keeps the single instance alive for those new requests.
    if (!waiting_.empty()) {
        event->ignore();
        showFrontOrClose();
        return;
    }
    QWidget::closeEvent(event);
}
