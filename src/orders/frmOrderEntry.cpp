/*
 * Sales order window. It keeps the whole order in the draft d_, copies the controls into it with
 * readControls before each action, lets the orders functions change the draft, and writes it back
 * with the show functions. While a show function or a list fill sets controls, showing_ is set so
 * that change signals and the focus-out filter do not take those changes for typing. checking_
 * does the same while a message box raised by the window holds the focus. Saving, voiding,
 * requisitions and purchase-order hand-overs all go through the orders functions. The
 * unsaved-changes watch asks saveQuestion and saves through saveOrder(false) when the window is
 * left with changes.
 */
#include "frmOrderEntry.h"

#include "BusyCursor.h"
#include "ControlKit.h"
#include "CurrencyBox.h"
#include "Db.h"
#include "DirectSale.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "LineGrid.h"
#include "MainMod.h"
#include "OrderCustomer.h"
#include "OrderFromPurchaseOrder.h"
#include "OrderLines.h"
#include "OrderLists.h"
#include "OrderOpen.h"
#include "OrderPricing.h"
#include "OrderSave.h"
#include "OrderText.h"
#include "Outcome.h"
#include "OrderVoid.h"
#include "PartyCallers.h"
#include "Prompter.h"
#include "Requisition.h"
#include "ShipmentDocuments.h"
#include "UnsavedChanges.h"
#include "frmCustomerEntry.h"
#include "frmCustomerPastDue.h"
#include "frmItemEntry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace orders;

namespace {

// The shipment window's registered name. "Save and Ship" is enabled only while this form is
// registered, and the committed order is handed to it by opening it under this name.
const QString kShipmentForm = QStringLiteral("frmShipmentEntry");
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// An invalid color clears the style sheet, which returns the box to its plain look. showStanding
// relies on this to unpaint boxes.
void paint(QWidget* w, const QColor& color)
{
    w->setStyleSheet(color.isValid() ? QStringLiteral("background-color: %1;").arg(color.name()) : QString());
}

} // namespace

// The lists are filled before the first draft is shown, so the customer, item and pick boxes
// already hold the entries the draft names.
frmOrderEntry::frmOrderEntry(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    guarded([this] {
        BusyCursor busy;
        loadLists();
    });
    d_ = newOrder();
    showOrder();
    // The customer's standing is worked out whenever the customer box is left; none of it is stored.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCustomerBalance, txtCustomerBalance2, txtAverageDays, txtCreditLimit})
        unsaved::ignore(w);
    // The watch gets the question text and the save to run. saveOrder(false) saves without
    // shipping.
    unsaved::watch(this, [this] { return saveQuestion(); }, [this] { return saveOrder(false); });
}

QString frmOrderEntry::saveQuestion() const
{
    // Gives "Save the new order?" for an order never stored; otherwise, for example, "Save changes
    // to order 12?" with the stored ID.
    return d_.isNew() ? kSaveNewOrder : kSaveChanges.arg(d_.header.id);
}

frmOrderEntry::~frmOrderEntry() = default;

void frmOrderEntry::wireSignals()
{
    // Leaving a box is its "lost focus" moment; a message box or a list's popup taking the focus is not.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbCustomer, cmbItem, cmbKit, txtQty, txtFreight, txtMisc,
                                                      txtDiscountPercent, txtTaxPercent, txtPayment, txtOrderNumber})
        w->installEventFilter(this);
    connect(cmbItem, &QComboBox::activated, this, [this] { cmbItem_Click(); });
    // The quantity and price boxes are tied to the line entry: the controls are read,
    // quantityChanged or priceChanged works out the entry, and the entry is shown again.
    ui::wireEntryFigures(this, showing_, txtQty, txtPriceEach, d_.entry, quantityChanged, priceChanged,
                         [this] { readControls(); }, [this] { showEntry(); });
    // Enter in a line field inserts the line, as a scanner's typing ends.
    for (QLineEdit* e : {txtQty, static_cast<QLineEdit*>(txtPriceEach), txtDescription})
        connect(e, &QLineEdit::returnPressed, this, &frmOrderEntry::btnInsert_Click);
    // A line is loaded into the entry when the current row changes, and when the user chooses the row that
    // is current already (after an Insert the entry is empty while the row stays current).
    connect(vsfgItems, &Grid::currentRowChanged, this, &frmOrderEntry::chooseGridLine);
    connect(vsfgItems, &Grid::rowChosen, this, &frmOrderEntry::chooseGridLine);
    // The rep names and rep IDs are parallel combo boxes sharing one index, so picking a name
    // selects the ID at the same index. This is skipped while showing_ is set, because showHeader
    // sets both itself.
    connect(cmbSalesRep, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!showing_)
            cmbSalesRepID->setCurrentIndex(i);
    });
    // The requested ship date is offered as the line's promise date, and the promise date as its expected
    // ship date.
    connect(dtRequestedShipDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!showing_)
            dtPromiseDate->setDate(d);
    });
    connect(dtPromiseDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!showing_)
            dtExpectedShipDate->setDate(d);
    });

    connect(btnInsert, &QPushButton::clicked, this, &frmOrderEntry::btnInsert_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmOrderEntry::btnRemove_Click);
    connect(btnClear, &QPushButton::clicked, this, &frmOrderEntry::btnClear_Click);
    connect(btnCopyBilling, &QPushButton::clicked, this, &frmOrderEntry::btnCopyBilling_Click);
    connect(btnOpenOrder, &QPushButton::clicked, this, &frmOrderEntry::btnOpenOrder_Click);
    connect(chkDirectSale, &QCheckBox::clicked, this, &frmOrderEntry::chkDirectSale_Click);
    connect(btnVoid, &QPushButton::clicked, this, &frmOrderEntry::btnVoid_Click);
    connect(btnCloseOrder, &QPushButton::clicked, this, &frmOrderEntry::btnCloseOrder_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmOrderEntry::btnSave_Click);
    connect(btnSaveShip, &QPushButton::clicked, this, &frmOrderEntry::btnSaveShip_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmOrderEntry::btnExit_Click);
}

bool frmOrderEntry::eventFilter(QObject* watched, QEvent* event)
{
    // The handlers run only for a user leaving the box: not while controls are being filled
    // (showing_), not while a message box raised by the window holds the focus (checking_), and
    // not while the window is disabled waiting for the past-due check.
    if (event->type() == QEvent::FocusOut && !showing_ && !checking_ && isEnabled()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == cmbCustomer)
                cmbCustomer_LostFocus();
            else if (watched == cmbItem)
                cmbItem_LostFocus();
            else if (watched == cmbKit)
                cmbKit_LostFocus();
            else if (watched == txtQty) {
                // The quantity box has no handler of its own: the entry is read, its figures
                // worked out and shown again.
                readControls();
                quantityChanged(d_.entry);
                showEntry();
            } else if (watched == txtFreight)
                txtFreight_LostFocus();
            else if (watched == txtMisc)
                txtMisc_LostFocus();
            else if (watched == txtDiscountPercent)
                txtDiscountPercent_LostFocus();
            else if (watched == txtTaxPercent)
                txtTaxPercent_LostFocus();
            else if (watched == txtPayment)
                txtPayment_LostFocus();
            else if (watched == txtOrderNumber)
                txtOrderNumber_LostFocus();
        }
    }
    // The event always continues, so the box loses the focus as usual after the handler.
    return QWidget::eventFilter(watched, event);
}

void frmOrderEntry::loadLists()
{
    // showing_ stays set for the whole fill, so signals such as the sales rep's index change do
    // nothing while lists are refilled.
    showing_ = true;
    BindCustomers();
    BindItems();
    BindKits();
    ui::fill(cmbPaymentType, paymentTypeList());
    ui::fill(cmbOrderType, orderTypeList());
    ui::fill(cmbProductCategory, productCategoryList());
    ui::fill(cmbFreight, freightTermsList());
    const QStringList states = stateList();
    for (QComboBox* c : {cmbShipState, cmbBillState, cmbTPBillToState, cmbShipFromState})
        ui::fill(c, states);
    ui::fill(cmbShipMethod, shipMethodList());
    ui::fill(cmbLocationOE, locationList());
    ui::fill(cmbTerms, termsList());
    ui::fill(cmbSalesType, salesTypeList());
    cmbSalesRep->clear();
    cmbSalesRepID->clear();
    // salesRepIds_ is cleared together with both combo boxes, keeping the three lists aligned by
    // index.
    salesRepIds_.clear();
    for (const SalesRep& r : salesRepList())
        pickSalesRep(r.name, r.id);
    // No rep is chosen until an order names one.
    cmbSalesRep->setCurrentIndex(-1);
    ui::fill(cmbItemStatus, itemStatusList());
    showing_ = false;
}

// Adds the rep to both parallel lists when the ID is not there yet.
void frmOrderEntry::pickSalesRep(const QString& name, const QString& id)
{
    // A rep already known by ID is not added again. showHeader calls this with the order's rep, so
    // a rep absent from salesRepList still shows, and showing it twice adds nothing.
    for (const QString& known : salesRepIds_)
        if (known == id)
            return;
    salesRepIds_.push_back(id);
    cmbSalesRep->addItem(name);
    cmbSalesRepID->addItem(id);
}

// ---------------------------------------------------------------------------------------------------------
// Between the controls and the order

void frmOrderEntry::readControls()
{
    // A cell being edited in the grid is committed first, so the lines read include what is being
    // typed there.
    vsfgItems->commitEdit();
    OrderHeader& h = d_.header;
    // textFields_ and pickFields_ map boxes to header members through member pointers. showHeader
    // walks the same tables the other way, so a field added to a table is both read and shown.
    for (const TextField& f : textFields_)
        h.*f.field = f.box->text();
    for (const PickField& f : pickFields_)
        h.*f.field = ui::chosenText(f.box);
    h.customer = ui::chosenText(cmbCustomer);
    h.orderDate = dtOrderDate->date();
    h.requestedShipDate = dtRequestedShipDate->date();
    const int rep = cmbSalesRep->currentIndex();
    h.salesRep = rep >= 0 ? cmbSalesRep->currentText() : QString();
    // The index is checked against salesRepIds_: no choice (-1) or an index beyond the list gives
    // an empty rep ID.
    h.salesRepId = rep >= 0 && rep < static_cast<int>(salesRepIds_.size()) ? salesRepIds_[static_cast<size_t>(rep)]
                                                                            : QString();
    h.productCategory = cmbProductCategory->currentText();
    // Currency boxes are read through rawText; showHeader and showTotals write them back through
    // setRawText.
    h.freight = txtFreight->rawText();
    h.misc = txtMisc->rawText();
    h.discountPercent = txtDiscountPercent->text();
    h.taxPercent = txtTaxPercent->text();
    h.payment = txtPayment->rawText();
    h.paymentType = cmbPaymentType->currentText();
    h.checkNumber = txtCheckNumber->text();
    h.directSale = chkDirectSale->isChecked();
    h.freightRate = txtFreightRate->rawText();

    LineEntry& e = d_.entry;
    e.item = ui::chosenText(cmbItem);
    e.kit = ui::chosenText(cmbKit);
    e.qty = txtQty->text();
    e.priceEach = txtPriceEach->rawText();
    e.description = txtDescription->text();
    e.itemStatus = ui::chosenText(cmbItemStatus);
    e.promiseDate = dtPromiseDate->date();
    e.expectedShipDate = dtExpectedShipDate->date();
}

void frmOrderEntry::showOrder()
{
    showHeader();
    showStanding();
    showEntry();
    showLines();
    showTotals();
    applyEditRules();
}

void frmOrderEntry::showHeader()
{
    showing_ = true;
    const OrderHeader& h = d_.header;
    for (const TextField& f : textFields_)
        f.box->setText(h.*f.field);
    for (const PickField& f : pickFields_)
        ui::choosePick(f.box, h.*f.field, Qt::CaseSensitive);
    // An order without an order type shows the first type listed. The draft takes it only when
    // readControls next runs.
    if (h.orderType.isEmpty())
        cmbOrderType->setCurrentIndex(cmbOrderType->count() > 0 ? 0 : -1);
    ui::choosePick(cmbCustomer, h.customer, Qt::CaseSensitive);
    dtOrderDate->setDate(h.orderDate);
    dtRequestedShipDate->setDate(h.requestedShipDate);
    // A stored rep is added when it is new, then both combo boxes are moved to the index whose ID
    // matches.
    if (h.salesRepId.isEmpty()) {
        cmbSalesRep->setCurrentIndex(-1);
        cmbSalesRepID->setCurrentIndex(-1);
    } else {
        pickSalesRep(h.salesRep, h.salesRepId);
        for (size_t i = 0; i < salesRepIds_.size(); ++i)
            if (salesRepIds_[i] == h.salesRepId) {
                cmbSalesRep->setCurrentIndex(static_cast<int>(i));
                cmbSalesRepID->setCurrentIndex(static_cast<int>(i));
            }
    }
    cmbProductCategory->setCurrentText(h.productCategory);
    lblID->setText(h.id);
    lblStatus->setText(h.status);
    txtFreight->setRawText(h.freight);
    txtMisc->setRawText(h.misc);
    txtDiscountPercent->setText(h.discountPercent);
    txtTaxPercent->setText(h.taxPercent);
    txtPayment->setRawText(h.payment);
    cmbPaymentType->setCurrentText(h.paymentType);
    txtCheckNumber->setText(h.checkNumber);
    txtOrderBalance->setRawText(h.orderBalance);
    txtDownPaymentID->setText(h.downPaymentId);
    chkDirectSale->setChecked(h.directSale);
    chkPriceHistory->setChecked(h.priceHistory);
    txtFreightRate->setRawText(h.freightRate);
    txtAddedFromPO->setText(h.addedFromPO);
    // Shows the location the order was loaded with, which is kept apart from the location chosen
    // in cmbLocationOE.
    txtLocationOE->setText(d_.locationAsLoaded);
    chkShip->setChecked(d_.ship);
    showing_ = false;
}

void frmOrderEntry::showStanding()
{
    const CustomerStanding& s = d_.standing;
    txtCustomerBalance->setRawText(s.current);
    txtCustomerBalance2->setRawText(s.over60);
    txtAverageDays->setText(s.averageDays);
    txtCreditLimit->setRawText(s.creditLimit);
    // The over-60 balance is yellow when flagged. The credit limit is red when the credit is
    // negative, yellow when it is reached, and plain otherwise.
    paint(txtCustomerBalance2, s.over60Flag ? kYellow : QColor());
    paint(txtCreditLimit, s.credit == CustomerStanding::Credit::Negative  ? kRed
                          : s.credit == CustomerStanding::Credit::Reached ? kYellow
                                                                          : QColor());
}

void frmOrderEntry::showEntry()
{
    showing_ = true;
    const LineEntry& e = d_.entry;
    lblItem->setText(e.editingLine);
    ui::choosePick(cmbItem, e.item, Qt::CaseSensitive); // a line whose item is no longer offered still shows it
    // Only an entry without a kit clears the kit box; a named kit leaves the box as the user set
    // it.
    if (e.kit.isEmpty())
        cmbKit->setCurrentIndex(-1);
    txtItemID->setText(e.itemId);
    txtVendorPartNumber->setText(e.partNo);
    txtDescription->setText(e.description);
    txtQty->setText(e.qty);
    txtShipped->setText(e.shipped);
    txtPriceEach->setRawText(e.priceEach);
    lblPriceExt->setRawText(e.priceExt);
    txtWeightEach->setText(e.weightEach);
    lblWeightExt->setText(e.weightExt);
    txtCostEach->setText(e.costEach);
    txtCostExt->setText(e.costExt);
    txtCategory->setText(e.category);
    txtYardsPerRoll->setText(e.yardsPerRoll);
    // An invalid date in the entry leaves its date box showing the date it already had.
    if (e.promiseDate.isValid())
        dtPromiseDate->setDate(e.promiseDate);
    if (e.expectedShipDate.isValid())
        dtExpectedShipDate->setDate(e.expectedShipDate);
    ui::choosePick(cmbItemStatus, e.itemStatus, Qt::CaseSensitive);
    lblQtyAvail->setText(e.qtyAvail);
    showing_ = false;
}

void frmOrderEntry::showLines()
{
    showing_ = true;
    // Part number, item ID, cost, category and yards per roll stay in the lines but are hidden.
    // The columns from Line through CostExt are centred by index, which relies on their order in
    // Col.
    ui::showLines(vsfgItems, d_.lines, [this] {
        for (Col c : {Col::PartNo, Col::ItemId, Col::CostEach, Col::CostExt, Col::Category, Col::YardsPerRoll})
            vsfgItems->setColumnHidden(ui::col(c), true);
        for (int c = ui::col(Col::Line); c <= ui::col(Col::CostExt); ++c)
            vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    });
    showing_ = false;
}

void frmOrderEntry::showTotals()
{
    showing_ = true;
    const OrderHeader& h = d_.header;
    txtTotalWeight->setText(h.totalWeight);
    lblSubTotal->setRawText(h.subTotal);
    txtTotalCost->setText(h.totalCost);
    lblTotal->setRawText(h.total);
    txtOrderBalance->setRawText(h.orderBalance);
    // Freight, misc, discount and tax are written back as the draft holds them after updateTotals,
    // next to the totals.
    txtFreight->setRawText(h.freight);
    txtMisc->setRawText(h.misc);
    txtDiscountPercent->setText(h.discountPercent);
    txtTaxPercent->setText(h.taxPercent);
    showing_ = false;
}

// What can be used: a "Closed" order only reopens, leaves and pages; once yards have shipped the customer,
// terms, sale type, dates and ship method stay; the sale type stays while the order has lines.
void frmOrderEntry::applyEditRules()
{
    // Every control is first enabled (except those named Label… or Frame…) and the rules below
    // then disable some. This way a rule from an earlier call never lingers.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().startsWith(QLatin1String("Label")) && !w->objectName().startsWith(QLatin1String("Frame")))
            w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblQtyAvail, lblPriceExt, lblWeightExt, txtTotalWeight,
                                                      lblSubTotal, lblTotal})
        w->setEnabled(false);
    // A stored direct sale, or a reopened order, cannot become one; a direct sale does not "Save and Ship".
    chkDirectSale->setEnabled(!d_.header.directSaleLocked && !d_.directSaleBarred);
    btnSaveShip->setEnabled(forms::isRegistered(kShipmentForm) && !d_.header.directSale);
    // For a read-only order everything named is disabled, except labels, frames and Qt's own qt_
    // children. Then reopening, leaving, the grid and the tabs are enabled again, so the order can
    // still be paged and reopened.
    if (d_.readOnly) {
        for (QWidget* w : findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("Label")) || name.startsWith(QLatin1String("Frame"))
                || name.startsWith(QLatin1String("qt_")))
                continue;
            w->setEnabled(false);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{btnOpenOrder, btnExit, vsfgItems, tbsInfo})
            w->setEnabled(true);
        return;
    }
    if (d_.shippedLock)
        for (QWidget* w : std::initializer_list<QWidget*>{cmbCustomer, txtOrderNumber, cmbTerms, cmbSalesType, dtOrderDate,
                                                          txtShipDate, cmbShipMethod, dtRequestedShipDate, txtETA})
            w->setEnabled(false);
    if (d_.hasLines())
        cmbSalesType->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// Public procedures

void frmOrderEntry::BindCustomers()
{
    // The chosen customer is kept across the refill by its name. When the name is no longer
    // listed, the box is left with no choice.
    const QString chosen = ui::chosenText(cmbCustomer);
    guarded([this] { ui::fill(cmbCustomer, customerList()); });
    showing_ = true;
    cmbCustomer->setCurrentIndex(chosen.isEmpty() ? -1 : cmbCustomer->findText(chosen));
    showing_ = false;
}

void frmOrderEntry::BindItems()
{
    guarded([this] { ui::fill(cmbItem, itemList()); });
    showing_ = true;
    cmbItem->setCurrentIndex(-1);
    showing_ = false;
}

void frmOrderEntry::BindKits()
{
    guarded([this] { ui::fill(cmbKit, kitList()); });
    showing_ = true;
    cmbKit->setCurrentIndex(-1);
    showing_ = false;
}

void frmOrderEntry::RefreshGrid()
{
    // A new order's lines exist only in the draft, so only a stored order's lines are read again.
    if (!d_.isNew())
        guarded([this] { d_.lines = storedLines(d_.header.id.toLongLong()); });
    showLines();
}

void frmOrderEntry::UpdateTotals()
{
    readControls();
    updateTotals(d_);
    showTotals();
}

void frmOrderEntry::OpenOrder(qint64 orderId)
{
    // The copy flag belongs to the one hand-over that set it: a later open is an open.
    const bool copy = gCopyingOrder;
    gCopyingOrder = false;
    // Unsaved changes to the current order are settled first. When that fails, the window keeps
    // its order, and the copy flag is already cleared.
    if (!unsaved::settle(this))
        return;
    guarded([&] {
        BusyCursor busy;
        bool found = false;
        // When the order is not found, d_ is not replaced and the window keeps what it showed.
        OrderDraft opened = openOrder(orderId, copy, QDate::currentDate(), &found);
        if (!found)
            return;
        d_ = std::move(opened);
        showOrder();
        unsaved::markClean(this);
    });
}

void frmOrderEntry::LoadRequisition(qint64 requisitionId)
{
    if (!unsaved::settle(this))
        return;
    // The requisition goes into a fresh draft, which replaces d_ only when the requisition was
    // found. The missing items are reported only after the new order is shown.
    RequisitionLoad loaded;
    guarded([&] {
        BusyCursor busy;
        OrderDraft d = newOrder();
        loaded = loadRequisition(d, requisitionId);
        if (loaded.found)
            d_ = std::move(d);
    });
    if (!loaded.found)
        return;
    showOrder();
    unsaved::markClean(this);
    for (const QString& item : loaded.missingItems)
        prompter().tell(kRequisitionItemMissing.arg(item), kRequisitionItemMissingTitle);
}

bool frmOrderEntry::MakeFromPurchaseOrder(const purchasing::PurchaseOrderDraft& po)
{
    forms::bringToFront(this);
    // The controls are read first, so holdsOrder judges what is on screen. The user is asked
    // before an order held there is replaced.
    readControls();
    if (holdsOrder(d_) && !prompter().ask(kReplaceOrder.arg(po.header.poNumber), kReplaceOrderTitle))
        return false;
    bool made = false;
    guarded([&] {
        BusyCursor busy;
        OrderDraft d = orderFromPurchaseOrder(po, QDate::currentDate());
        d_ = std::move(d);
        made = true;
    });
    if (!made)
        return false;
    showOrder();
    // Set after showOrder, because applyEditRules there enables the sale type for an order without
    // lines.
    cmbSalesType->setEnabled(false);
    // The order just made counts as unchanged until the user edits it.
    unsaved::markClean(this);
    return true;
}

// On a "no" from the past-due check, the customer box is emptied.
void frmOrderEntry::ContinueWithOrder(bool ok)
{
    continueWithOrder(d_, ok);
    if (!ok) {
        showing_ = true;
        cmbCustomer->setCurrentIndex(-1);
        showing_ = false;
    }
}

// Hands back values from child windows. The past-due window re-enables this window (disabled when
// the check began) and passes its answer. Customer entry passes the new customer's name, and item
// entry passes the new item's name, which is chosen into the line entry.
void frmOrderEntry::handBack(const QString& from, const QVariant& value)
{
    const QString name = value.toString();
    if (from == QLatin1String("frmCustomerPastDue")) {
        setEnabled(true);
        ContinueWithOrder(value.toBool());
    } else if (from == QLatin1String("frmCustomerEntry")) {
        // The new customer is chosen; its row fills the header when the box is left.
        BindCustomers();
        showing_ = true;
        ui::choosePick(cmbCustomer, name, Qt::CaseSensitive);
        showing_ = false;
    } else if (from == QLatin1String("frmItemEntry")) {
        readControls();
        BindItems();
        guarded([&] { chooseItem(d_, name, true); });
        showEntry();
    }
}

// ---------------------------------------------------------------------------------------------------------
// The customer

void frmOrderEntry::cmbCustomer_LostFocus()
{
    // Unchanged refreshes only the standing. Any other choice has changed the header, so the whole
    // order is shown again before the add-customer or past-due step.
    readControls();
    CustomerChoice choice = CustomerChoice::Unchanged;
    if (!guarded([&] { choice = chooseCustomer(d_, d_.header.customer); }))
        return;
    if (choice == CustomerChoice::Unchanged) {
        showStanding();
        return;
    }
    showOrder();
    if (choice == CustomerChoice::AddNew) {
        handBack::openFor<frmCustomerEntry>(this);
        return;
    }
    if (choice == CustomerChoice::CheckPastDue) {
        // The window stays disabled until frmCustomerPastDue hands back; handBack then re-enables
        // it.
        setEnabled(false);
        frmCustomerPastDue::CheckCustomer(d_.header.customer, parties::kOrderEntryCode);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The line entry

void frmOrderEntry::cmbItem_Click()
{
    // activated fires on a user's choice, but it is still ignored while controls are being filled.
    if (showing_)
        return;
    readControls();
    ItemChoice choice = ItemChoice::Done;
    guarded([&] { choice = chooseItem(d_, ui::chosenText(cmbItem), true); });
    showEntry();
    if (choice == ItemChoice::AddNewItem)
        handBack::openFor<frmItemEntry>(this);
}

void frmOrderEntry::cmbItem_LostFocus()
{
    readControls();
    if (d_.entry.item == kAddNewItem)
        return;
    ItemChoice choice = ItemChoice::Done;
    guarded([&] { choice = chooseItem(d_, d_.entry.item, false); });
    showEntry();
    // When the item needs a sale type first, the focus moves to the sale type box.
    if (choice == ItemChoice::NoSaleType)
        cmbSalesType->setFocus();
}

void frmOrderEntry::cmbKit_LostFocus()
{
    readControls();
    // A kit needs a sale type. Without one there is only a warning and a focus move; nothing is
    // refused.
    if (d_.header.salesType.isEmpty()) {
        checking_ = true;
        prompter().tell(kNoSaleType, kNoSaleTypeTitle);
        checking_ = false;
        cmbSalesType->setFocus();
    }
}

void frmOrderEntry::btnInsert_Click()
{
    readControls();
    // The order is shown again whatever insertLine did, and the focus returns to the item box for
    // the next line unless the window is disabled.
    guarded([this] { insertLine(d_); });
    showOrder();
    if (isEnabled())
        cmbItem->setFocus();
}

void frmOrderEntry::btnRemove_Click()
{
    readControls();
    // The grid row is taken before removeLine changes the lines.
    const int row = vsfgItems->currentRowIndex();
    bool removed = false;
    guarded([&] { removed = removeLine(d_, row); });
    if (removed) {
        showOrder();
        cmbItem->setFocus();
    }
    applyEditRules();
}

void frmOrderEntry::btnClear_Click()
{
    readControls();
    clearLineEntry(d_);
    showEntry();
}

void frmOrderEntry::chooseGridLine(int row)
{
    // A negative row means no current row, so nothing is loaded.
    if (showing_ || row < 0)
        return;
    readControls();
    guarded([&] { selectLine(d_, row); });
    showEntry();
}

// ---------------------------------------------------------------------------------------------------------
// Field rules

bool frmOrderEntry::checkAmount(QLineEdit* box, const QString& title, const QString& putBack)
{
    // Currency boxes are checked on their raw text, other boxes on their text. A number recomputes
    // the totals. Otherwise, for example, freight "abc" shows the message and is put back to
    // "0.00" with the focus returned. readControls then stores the put-back value in the draft.
    auto* money = qobject_cast<CurrencyBox*>(box);
    const QString text = money ? money->rawText() : box->text();
    if (IsNumber(text)) {
        UpdateTotals();
        return true;
    }
    // checking_ covers the message and the put-back, so the focus moving to the message box does
    // not run a lost-focus handler again.
    checking_ = true;
    prompter().tell(kNotNumeric, title);
    if (money)
        money->setRawText(putBack);
    else
        box->setText(putBack);
    checking_ = false;
    box->setFocus();
    readControls();
    return false;
}

void frmOrderEntry::txtFreight_LostFocus()
{
    checkAmount(txtFreight, kInvalidFreight, QStringLiteral("0.00"));
}

void frmOrderEntry::txtMisc_LostFocus()
{
    checkAmount(txtMisc, kInvalidMisc, QStringLiteral("0.00"));
}

void frmOrderEntry::txtDiscountPercent_LostFocus()
{
    checkAmount(txtDiscountPercent, kInvalidDiscount, QStringLiteral("0"));
}

void frmOrderEntry::txtTaxPercent_LostFocus()
{
    checkAmount(txtTaxPercent, kInvalidTax, QStringLiteral("0.00"));
}

void frmOrderEntry::txtPayment_LostFocus()
{
    readControls();
    checking_ = true;
    // checking_ covers the whole check. An accepted payment shows the new balance; a refused one
    // shows its message and returns the focus to the payment box.
    switch (applyPayment(d_.header)) {
    case PaymentCheck::Accepted:
        txtOrderBalance->setRawText(d_.header.orderBalance);
        break;
    case PaymentCheck::TooLarge:
        prompter().tell(kPaymentTooLarge, kInvalidEntry);
        txtPayment->setFocus();
        break;
    case PaymentCheck::NotNumeric:
        prompter().tell(kPaymentNotNumeric, kInvalidEntry);
        txtPayment->setFocus();
        break;
    }
    checking_ = false;
}

void frmOrderEntry::txtOrderNumber_LostFocus()
{
    // A disabled order number box (one of the controls locked once yards have shipped) is not
    // checked.
    if (!txtOrderNumber->isEnabled())
        return;
    bool exists = false;
    const QString number = txtOrderNumber->text();
    guarded([&] { exists = db::exists(QStringLiteral("SELECT 1 FROM Orders WHERE OrderNumber = ?"), {number}); });
    if (exists) {
        checking_ = true;
        prompter().tell(kOrderNumberExists, kOrderNumberExistsTitle);
        checking_ = false;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Header buttons, reopening, saving

void frmOrderEntry::btnCopyBilling_Click()
{
    readControls();
    copyBilling(d_.header);
    showHeader();
}

void frmOrderEntry::btnOpenOrder_Click()
{
    readControls();
    // When reopenOrder declines, nothing is shown again.
    if (!reopenOrder(d_))
        return;
    showHeader();
    applyEditRules();
}

void frmOrderEntry::chkDirectSale_Click()
{
    readControls();
    // An order whose status is set and is not "Open" cannot be ticked. Only ticking (not
    // unticking) runs the roll-item check, which unticks the box again and shows why when it
    // fails.
    if (!d_.header.status.isEmpty() && d_.header.status != kOpen) {
        d_.header.directSale = false;
        chkDirectSale->setChecked(false);
        prompter().tell(kDirectSaleShipped, kNoShipDirectTitle);
    } else if (d_.header.directSale) {
        // Lines of items stocked in rolls ship in Shipment Entry; the save asks again for lines added later.
        Outcome items;
        guarded([&] { items = checkDirectSaleItems(d_); });
        if (!items) {
            d_.header.directSale = false;
            chkDirectSale->setChecked(false);
            showOutcome(this, items);
        }
    }
    // Run after every tick or untick, so "Save and Ship" follows the Direct Sale state.
    applyEditRules();
}

void frmOrderEntry::btnVoid_Click()
{
    readControls();
    VoidResult result = VoidResult::Kept;
    if (!guarded([&] { result = voidOrder(d_); }))
        return;
    if (result == VoidResult::CloseWindow) {
        // Marked clean before closing, so the unsaved-changes watch does not offer to save a
        // voided order.
        unsaved::markClean(this); // the order is void: nothing of it is left to save
        forms::close(this);
    }
}

void frmOrderEntry::btnCloseOrder_Click()
{
    readControls();
    // closeOrder changes only the draft; the grid and totals are shown again, and the save stores
    // the cut lines.
    if (!closeOrder(d_))
        return;
    showLines();
    showTotals();
}

void frmOrderEntry::btnSave_Click()
{
    if (saveOrder(false))
        forms::close(this);
}

void frmOrderEntry::btnSaveShip_Click()
{
    if (saveOrder(true))
        forms::close(this);
}

// Saves everything in one transaction; a refusal or a database failure leaves the window as it was, with
// what was typed. Shipment entry takes the order only once the save is committed, and only for the click
// that asked for it; a shipment it holds unsaved is settled first, so that the hand-over cannot be lost.
bool frmOrderEntry::saveOrder(bool shipNow)
{
    if (shipNow) {
        if (QWidget* ship = forms::find(kShipmentForm); ship && !unsaved::settle(ship))
            return false;
        forms::bringToFront(this);
    }
    readControls();
    // The totals are worked out from the controls just read, so the save stores the amounts shown.
    updateTotals(d_);
    SaveResult result;
    // The Ship box shows the request only while the save runs. It is cleared afterwards whether or
    // not the save ran.
    chkShip->setChecked(shipNow);
    {
        BusyCursor busy;
        const bool ran = guarded([&] { result = orders::saveOrder(d_, shipNow); });
        chkShip->setChecked(false);
        if (!ran)
            return false;
    }
    // A refusal is shown by showOutcome, and the draft stays as typed.
    if (!showOutcome(this, result.outcome))
        return false;
    // A new order takes its stored ID here, so saveQuestion and later saves refer to the stored
    // order.
    d_.header.id = QString::number(result.orderId);
    unsaved::markClean(this);
    // A direct sale's invoice is printed only after the commit, using the configured print
    // quantity.
    if (result.invoiceId != 0)
        guarded([&] { PrintInvoice(QString::number(result.invoiceId), 0, gInvoicePrintQty, 0); });
    if (shipNow) {
        // The shipment window is opened by name and given the saved order's ID through FillOrder.
        if (QWidget* ship = forms::open(kShipmentForm))
            QMetaObject::invokeMethod(ship, "FillOrder", Q_ARG(QString, QString::number(result.orderId)));
    }
    return true;
}

void frmOrderEntry::btnExit_Click()
{
    forms::close(this);
}

void frmOrderEntry::closeEvent(QCloseEvent* event)
{
    // A copy flag left set is not carried over to the next order opened.
    gCopyingOrder = false;
    QWidget::closeEvent(event);
}
