/*
 * The purchase order entry window keeps the order as a draft (d_). Each action first reads every
 * control into the draft (readControls), lets a purchasing function change it, then redraws the
 * controls from it (showOrder or its parts). showing_ is raised while controls are filled, so the
 * change signals that filling fires neither write into the draft nor run a choice. The
 * unsaved-changes watcher asks saveQuestion and saves through readControls and savePurchaseOrder.
 * A committed save prints the receipt and may hand the order to sales order entry; roll label
 * printing and sales order making are hooks registered from outside.
 */
#include "frmPurchaseOrderEntry.h"

#include "BusyCursor.h"
#include "ControlKit.h"
#include "CurrencyBox.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "LineGrid.h"
#include "MainMod.h"
#include "Outcome.h"
#include "Permissions.h"
#include "Prompter.h"
#include "UnsavedChanges.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderDocuments.h"
#include "PurchaseOrderFromSalesOrder.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderOpen.h"
#include "PurchaseOrderSave.h"
#include "PurchaseOrderStatus.h"
#include "PurchaseOrderText.h"
#include "Receiving.h"
#include "SalesOrderFromPurchaseOrder.h"
#include "frmItemEntry.h"
#include "frmVendorEntry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace purchasing;

namespace {

// Background of the received column, set in showLines.
const QColor kReceivedShade(238, 238, 238);

// One opener for every window, empty until setRollLabelOpener is called. While it is empty, "Print
// Roll Labels" stays disabled (applyEditRules).
frmPurchaseOrderEntry::RollLabelOpener& rollLabelOpener()
{
    static frmPurchaseOrderEntry::RollLabelOpener opener;
    return opener;
}

} // namespace

void frmPurchaseOrderEntry::setRollLabelOpener(RollLabelOpener opener)
{
    rollLabelOpener() = std::move(opener);
}

frmPurchaseOrderEntry::frmPurchaseOrderEntry(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    guarded([this] {
        BusyCursor busy;
        // Lists first: setNewOrderDefaults ends in showOrder, which picks the header's values in
        // these combo boxes.
        loadLists();
        setNewOrderDefaults();
    });
    // The watcher is given the question to ask and the save to run. The save reads the controls
    // first, because the draft holds only what an earlier action read.
    unsaved::watch(
        this, [this] { return saveQuestion(); },
        [this] {
            readControls();
            return savePurchaseOrder();
        });
}

frmPurchaseOrderEntry::~frmPurchaseOrderEntry() = default;

QString frmPurchaseOrderEntry::saveQuestion() const
{
    // A new order has no number yet, so it is asked about without one.
    return d_.header.poNumber.isEmpty() ? kSaveNewPurchaseOrder : kSaveChanges.arg(d_.header.poNumber);
}

void frmPurchaseOrderEntry::wireSignals()
{
    connect(cmbVendor, &QComboBox::activated, this, [this] { cmbVendor_Click(); });
    connect(cmbItem, &QComboBox::activated, this, [this] { cmbItem_Click(); });
    connect(cmbLocation, &QComboBox::activated, this, [this] { cmbLocation_Click(); });
    ui::wireEntryFigures(this, showing_, txtQty, txtPriceEach, d_.entry, quantityChanged, priceChanged,
                         [this] { readControls(); }, [this] { showEntry(); });
    // Leaving a charge box recomputes the totals from the draft and shows them.
    for (CurrencyBox* charge : {txtFreight, txtMisc})
        ui::whenTyped(charge, &QLineEdit::editingFinished, this, showing_, [this] {
            readControls();
            updateTotals(d_);
            showTotals();
        });
    // Enter in a line field inserts the line, as a scanner's typing ends.
    for (QLineEdit* e : {static_cast<QLineEdit*>(txtQty), static_cast<QLineEdit*>(txtPriceEach), txtDueDate, txtNote})
        connect(e, &QLineEdit::returnPressed, this, &frmPurchaseOrderEntry::btnInsert_Click);
    connect(vsfgItems, &Grid::cellEdited, this, &frmPurchaseOrderEntry::gridCellEdited);
    connect(vsfgItems, &Grid::currentRowChanged, this, &frmPurchaseOrderEntry::gridRowChanged);
    // A chosen receiver number goes straight into the draft, except while showReceivers refills
    // the list. Ignoring the fill keeps the stored choice, which showReceivers picks again right
    // after.
    connect(cmbReceiverNumber, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!showing_)
            d_.rolls.receiverNumber = t;
    });
    connect(cmbReceiverNumber2, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!showing_)
            d_.rolls.receiverNumber2 = t;
    });

    connect(btnInsert, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnInsert_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnRemove_Click);
    connect(btnClear, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnClear_Click);
    connect(btnUpdateItemETA, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnUpdateItemETA_Click);
    connect(btnReceive, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnReceive_Click);
    connect(btnReceiveRolls, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnReceiveRolls_Click);
    connect(btnUnReceive, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnUnReceive_Click);
    connect(btnPrintRollLabels, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnPrintRollLabels_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnClose_Click);
    connect(btnOpenOrder, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnOpenOrder_Click);
    connect(btnVoidOrder, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnVoidOrder_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmPurchaseOrderEntry::btnExit_Click);
}

// The lists a new window fills: vendors, active locations, states. Items and kits follow the vendor.
void frmPurchaseOrderEntry::loadLists()
{
    BindVendors();
    ui::fill(cmbLocation, locationList());
    // No location is preselected in a new window.
    cmbLocation->setCurrentIndex(-1);
    ui::fill(cmbState, stateList());
    cmbState->setCurrentIndex(-1);
}

// A window without an order: dates of a new order, no vendor chosen, so no item can be entered yet.
void frmPurchaseOrderEntry::setNewOrderDefaults()
{
    const QDate today = QDate::currentDate();
    // Replacing the whole draft drops its lines, counted rolls and order number, so the window
    // holds a new order again.
    d_ = PurchaseOrderDraft{};
    d_.header.poDate = today;
    d_.header.shipDate = today.addDays(kShipDays);
    d_.header.eta = ShortDate(today.addDays(kEtaDays));
    d_.entry.eta = today.addDays(kEtaDays);
    cmbItem->clear();
    cmbKit->clear();
    // Items wait for a vendor: chooseVendor enables this box and binds the vendor's items.
    cmbItem->setEnabled(false);
    showOrder();
}

// ---------------------------------------------------------------------------------------------------------
// Between the controls and the order

void frmPurchaseOrderEntry::readControls()
{
    // A cell still being edited in the grid is ended first, so its text is in the lines before the
    // header and entry are read.
    vsfgItems->commitEdit();
    PurchaseOrderHeader& h = d_.header;
    h.poDate = dtPODate->date();
    h.shipDate = dtShipDate->date();
    h.eta = txtETA->text();
    h.trackNumber = txtTrackNumber->text();
    h.memo = txtMemo->text();
    h.shipTo = txtShipto->text();
    h.address1 = txtAddress1->text();
    h.address2 = txtAddress2->text();
    h.city = txtCity->text();
    h.state = ui::chosenText(cmbState);
    h.zip = txtZip->text();
    h.freight = txtFreight->rawText();
    h.misc = txtMisc->rawText();
    h.createSalesOrder = chkSalesOrder->isChecked();

    LineEntry& e = d_.entry;
    e.kit = ui::chosenText(cmbKit);
    e.qty = txtQty->text();
    e.priceEach = txtPriceEach->rawText();
    e.dueDate = txtDueDate->text();
    e.note = txtNote->text();
    e.eta = dtDueDate2->date();
    e.item = ui::chosenText(cmbItem);
}

void frmPurchaseOrderEntry::showOrder()
{
    // applyEditRules comes last, so what is enabled follows the draft just shown.
    showHeader();
    showEntry();
    showLines();
    showTotals();
    showReceivers();
    applyEditRules();
}

void frmPurchaseOrderEntry::showHeader()
{
    // Raised for every control set below; the handlers of these controls return early while it is
    // set.
    showing_ = true;
    const PurchaseOrderHeader& h = d_.header;
    ui::choosePick(cmbVendor, h.vendor);
    txtPONumber->setText(h.poNumber);
    txtOrgPO->setText(h.orgPo);
    lblStatus->setText(h.status);
    dtPODate->setDate(h.poDate);
    dtShipDate->setDate(h.shipDate);
    txtETA->setText(h.eta);
    txtTrackNumber->setText(h.trackNumber);
    txtMemo->setText(h.memo);
    ui::choosePick(cmbLocation, h.location);
    txtOriginalLocation->setText(h.originalLocation);
    txtShipto->setText(h.shipTo);
    txtAddress1->setText(h.address1);
    txtAddress2->setText(h.address2);
    txtCity->setText(h.city);
    ui::choosePick(cmbState, h.state);
    txtZip->setText(h.zip);
    txtFreight->setRawText(h.freight);
    txtMisc->setRawText(h.misc);
    chkSalesOrder->setChecked(h.createSalesOrder);
    showing_ = false;
}

void frmPurchaseOrderEntry::showEntry()
{
    showing_ = true;
    const LineEntry& e = d_.entry;
    lblItem->setText(e.editingLine);
    if (e.item.isEmpty())
        cmbItem->setCurrentIndex(-1);
    else
        ui::choosePick(cmbItem, e.item); // a line whose item left the vendor's list is still shown
    // A kit is only cleared here, never picked from the draft.
    if (e.kit.isEmpty())
        cmbKit->setCurrentIndex(-1);
    txtQty->setText(e.qty);
    txtPriceEach->setRawText(e.priceEach);
    lblPriceExt->setRawText(e.priceExt);
    lblWeightExt->setText(e.weightExt);
    txtWeightEach->setText(e.weightEach);
    txtVendorPartNumber->setText(e.partNo);
    txtItemID->setText(e.itemId);
    txtReceived->setText(e.received);
    txtDueDate->setText(e.dueDate);
    txtNote->setText(e.note);
    if (e.eta.isValid())
        dtDueDate2->setDate(e.eta);
    showing_ = false;
}

void frmPurchaseOrderEntry::showLines()
{
    showing_ = true;
    ui::showLines(vsfgItems, d_.lines, [this] {
        vsfgItems->setColumnHidden(ui::col(Col::ItemId), true);
        // Centres every column from Line through ItemId, which depends on the order of Col.
        for (int c = ui::col(Col::Line); c <= ui::col(Col::ItemId); ++c)
            vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
        // Prices are shown only with the "Item Entry" permission.
        const bool prices = HasPermission(QStringLiteral("Item Entry"));
        vsfgItems->setColumnHidden(ui::col(Col::PriceEach), !prices);
        vsfgItems->setColumnHidden(ui::col(Col::PriceExt), !prices);
        vsfgItems->setColumnColor(ui::col(Col::Received), kReceivedShade);
    });
    showing_ = false;
}

void frmPurchaseOrderEntry::showTotals()
{
    showing_ = true;
    const PurchaseOrderHeader& h = d_.header;
    txtTotalWeight->setText(h.totalWeight);
    txtTotalYards->setText(h.totalYards);
    lblSubTotal->setRawText(h.subTotal);
    lblTotal->setRawText(h.total);
    txtFreight->setRawText(h.freight);
    txtMisc->setRawText(h.misc);
    showing_ = false;
}

void frmPurchaseOrderEntry::showReceivers()
{
    showing_ = true;
    ui::fill(cmbReceiverNumber, d_.rolls.unreceivedNumbers);
    ui::choosePick(cmbReceiverNumber, d_.rolls.receiverNumber);
    ui::fill(cmbReceiverNumber2, d_.rolls.receivedNumbers);
    ui::choosePick(cmbReceiverNumber2, d_.rolls.receiverNumber2);
    showing_ = false;
}

// What can be used: the received cells only while the order is new or open; each receiving by receiver
// number once per opening; a stored order keeps its vendor and dates; a void order is shown read-only.
void frmPurchaseOrderEntry::applyEditRules()
{
    const QString& status = d_.header.status;
    // Received cells are editable only for a new order (empty status) or an "Open" one, and never
    // for a read-only draft. "Closed" and "Void" keep them locked.
    vsfgItems->setColumnEditable(ui::col(Col::Received), !d_.readOnly && (status.isEmpty() || status == kOpen));
    const bool stored = !d_.header.poNumber.isEmpty();
    // vendorLocked_ is set when an order is opened, and cleared when a sales order copy replaces
    // the order.
    cmbVendor->setEnabled(!vendorLocked_);
    cmbItem->setEnabled(!d_.header.vendor.isEmpty());
    dtPODate->setEnabled(!stored && !d_.readOnly);
    dtShipDate->setEnabled(!stored && !d_.readOnly);
    // receiveDone and unreceiveDone are set by the receiving runs, so each runs once until a new
    // draft replaces them on the next opening.
    btnReceiveRolls->setEnabled(!d_.rolls.receiveDone && !d_.readOnly);
    cmbReceiverNumber->setEnabled(!d_.rolls.receiveDone && !d_.readOnly);
    btnUnReceive->setEnabled(!d_.rolls.unreceiveDone && !d_.readOnly);
    cmbReceiverNumber2->setEnabled(!d_.rolls.unreceiveDone && !d_.readOnly);
    btnPrintRollLabels->setEnabled(static_cast<bool>(rollLabelOpener()));
    chkSalesOrder->setEnabled(canMakeSalesOrder() && !d_.readOnly);
    // Locking runs after the rules above, so a void order's controls stay disabled even where a
    // rule just enabled them.
    if (d_.readOnly)
        lockVoidOrder();
}

void frmPurchaseOrderEntry::lockVoidOrder()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbVendor, txtPONumber, dtPODate, dtShipDate, txtETA, cmbLocation, txtAddress1, txtAddress2, txtCity,
             cmbState, txtZip, txtQty, txtPriceEach, btnInsert, btnRemove, btnClear, txtFreight, txtMisc, btnClose,
             btnOpenOrder, btnVoidOrder, btnSave, vsfgItems, btnReceive, cmbItem})
        w->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// Public operations

void frmPurchaseOrderEntry::BindVendors()
{
    showing_ = true;
    ui::fill(cmbVendor, vendorList());
    // No vendor is preselected after a rebind; the caller picks one with showing_ raised when it
    // has to.
    cmbVendor->setCurrentIndex(-1);
    showing_ = false;
}

void frmPurchaseOrderEntry::BindItems()
{
    showing_ = true;
    ui::fill(cmbItem, itemList(d_.header.vendor));
    cmbItem->setCurrentIndex(-1);
    showing_ = false;
}

void frmPurchaseOrderEntry::BindKits()
{
    showing_ = true;
    ui::fill(cmbKit, kitList());
    cmbKit->setCurrentIndex(-1);
    showing_ = false;
}

void frmPurchaseOrderEntry::RefreshGrid()
{
    guarded([this] {
        refreshLines(d_);
        updateTotals(d_);
        // Rolls just put on labels carry a receiver number the list beside "Receive Rolls" offers at once.
        readReceivers(d_, d_.header.poNumber.toLongLong());
    });
    showLines();
    showTotals();
    showReceivers();
    // What roll labels wrote into the grid is replaced by what is stored: an order that was saved as shown
    // before the labels is so again.
    if (cleanBeforeLabels_)
        unsaved::markClean(this);
    // Cleared so a later refresh does not mark the window clean from an old label run.
    cleanBeforeLabels_ = false;
}

void frmPurchaseOrderEntry::OpenPurchaseOrder(qint64 po)
{
    // The copy flag belongs to the one hand-over that set it.
    const bool copy = gCopyingPurchaseOrder;
    // Cleared before anything can return, so an opening that settle stops still drops the flag.
    gCopyingPurchaseOrder = false;
    // When settle returns false, the window keeps its present order and this opening is dropped.
    if (!unsaved::settle(this))
        return;
    guarded([&] {
        BusyCursor busy;
        bool found = false;
        PurchaseOrderDraft opened = openPurchaseOrder(po, copy, QDate::currentDate(), &found);
        // The window starts over: every control enabled as for a new order, then the order's own rules.
        for (QWidget* w : findChildren<QWidget*>())
            if (w != txtPONumber && w != txtOrgPO)
                w->setEnabled(true);
        // Not found: the draft the window held stays; only the rolls come from what
        // openPurchaseOrder returned.
        if (found) {
            d_ = std::move(opened);
            vendorLocked_ = true; // a shown order keeps its vendor, a copy too
            // Bound after the draft is replaced, since the items listed are those of d_'s vendor.
            BindItems();
            BindKits();
        } else {
            d_.rolls = opened.rolls;
        }
        showOrder();
        // Marked clean after the controls are filled, so the opening itself is not counted as a
        // change.
        unsaved::markClean(this);
    });
}

void frmPurchaseOrderEntry::CopySalesOrder(const QString& orderId)
{
    forms::bringToFront(this);
    readControls();
    // When the window holds an order, replacing it needs a Yes. No leaves everything as it was.
    if (holdsPurchaseOrder(d_)
        && !prompter().ask(kReplacePurchaseOrder.arg(orderId), kReplacePurchaseOrderTitle))
        return;
    std::vector<PoLine> lines;
    // When guarded reports failure, no lines were read and the window stays unchanged.
    if (!guarded([&] {
            BusyCursor busy;
            lines = linesFromSalesOrder(orderId.toLongLong());
        }))
        return;
    // The held order gives way to a new order's defaults. The controls locked for a void order are
    // enabled again and the vendor can be chosen.
    if (holdsPurchaseOrder(d_)) {
        for (QWidget* w : findChildren<QWidget*>())
            if (w != txtPONumber && w != txtOrgPO)
                w->setEnabled(true);
        vendorLocked_ = false;
        setNewOrderDefaults();
    }
    d_.lines = std::move(lines);
    d_.entry = LineEntry{};
    // A fresh line entry, with the default ETA that setNewOrderDefaults also gives.
    d_.entry.eta = QDate::currentDate().addDays(kEtaDays);
    updateTotals(d_);
    showOrder();
    // The lines wait for the vendor: choosing it enables the grid again.
    vsfgItems->setEnabled(false);
    // The copied lines count as unchanged until the user edits them.
    unsaved::markClean(this);
}

namespace {

// The index of the line numbered `lineNumber`, or -1.
int indexOfLine(const std::vector<PoLine>& lines, int lineNumber)
{
    // The first match wins. A Line cell that is not a number compares as 0.
    for (size_t i = 0; i < lines.size(); ++i)
        if (static_cast<int>(ValueOrZero(lines[i][Col::Line])) == lineNumber)
            return static_cast<int>(i);
    return -1;
}

} // namespace

QString frmPurchaseOrderEntry::lineCell(int lineNumber, Col column) const
{
    const int i = indexOfLine(d_.lines, lineNumber);
    // An unknown line number reads as empty text.
    return i < 0 ? QString() : d_.lines[static_cast<size_t>(i)][column];
}

bool frmPurchaseOrderEntry::setLineCell(int lineNumber, Col column, const QString& text)
{
    const int i = indexOfLine(d_.lines, lineNumber);
    // No line with that number: false, and neither the draft nor the grid changes.
    if (i < 0)
        return false;
    d_.lines[static_cast<size_t>(i)][column] = text;
    showLines();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Choices

void frmPurchaseOrderEntry::chooseVendor(const QString& vendor)
{
    readControls();
    d_.header.vendor = vendor;
    resetForVendor(d_, QDate::currentDate());
    // Re-enabled here because CopySalesOrder disables the grid until a vendor is chosen.
    cmbItem->setEnabled(true);
    vsfgItems->setEnabled(true);
    guarded([this] {
        BindItems();
        BindKits();
    });
    showOrder();
}

void frmPurchaseOrderEntry::cmbVendor_Click()
{
    if (showing_)
        return;
    const QString vendor = ui::chosenText(cmbVendor);
    // Opens vendor entry instead. The new vendor comes back through handBack, which chooses it.
    if (vendor == kAddNewVendor) {
        handBack::openFor<frmVendorEntry>(this);
        return;
    }
    // An empty choice changes nothing.
    if (!vendor.isEmpty())
        chooseVendor(vendor);
}

void frmPurchaseOrderEntry::cmbItem_Click()
{
    if (showing_)
        return;
    readControls();
    const QString item = ui::chosenText(cmbItem);
    guarded([&] { chooseItem(d_.entry, item); });
    showEntry();
    // Item entry gets the order's vendor. The item it creates comes back through handBack, which
    // picks it and fills the entry.
    if (item == kAddNewItem) {
        if (auto* f = handBack::openFor<frmItemEntry>(this))
            f->SetPurchaseOrderVendor(d_.header.vendor);
    }
}

void frmPurchaseOrderEntry::cmbLocation_Click()
{
    if (showing_)
        return;
    readControls();
    const QString location = ui::chosenText(cmbLocation);
    // chooseLocation may decline; showHeader then shows the draft's location either way.
    guarded([&] { chooseLocation(d_, location); });
    // Declined: the location chosen before comes back, with its ship-to block.
    showHeader();
}

void frmPurchaseOrderEntry::handBack(const QString& from, const QVariant& value)
{
    const QString name = value.toString();
    if (from == QLatin1String("frmVendorEntry")) {
        // Rebound so the new vendor is in the list, and picked with showing_ raised so
        // cmbVendor_Click does not run. An empty name or the add-new text means nothing was
        // created, so no vendor is chosen.
        guarded([this] { BindVendors(); });
        showing_ = true;
        ui::choosePick(cmbVendor, name);
        showing_ = false;
        if (!name.isEmpty() && name != kAddNewVendor)
            chooseVendor(name);
    } else if (from == QLatin1String("frmItemEntry")) {
        // Reads the entry first, so typed quantities and prices survive the redraw. The rebind
        // then clears the item pick, and the handed-back item is picked again.
        readControls();
        guarded([this] { BindItems(); });
        showing_ = true;
        ui::choosePick(cmbItem, name);
        showing_ = false;
        guarded([&] { chooseItem(d_.entry, name); });
        showEntry();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Lines

void frmPurchaseOrderEntry::btnInsert_Click()
{
    readControls();
    // Whether insertLine adds the line or not, the whole order is redrawn.
    guarded([this] { insertLine(d_); });
    showOrder();
    cmbItem->setFocus();
}

void frmPurchaseOrderEntry::btnRemove_Click()
{
    readControls();
    const int row = vsfgItems->currentRowIndex();
    bool removed = false;
    // removeLine reports whether the line went. When it did not, nothing is redrawn.
    guarded([&] { removed = removeLine(d_, row); });
    if (removed) {
        showOrder();
        cmbItem->setFocus();
    }
}

void frmPurchaseOrderEntry::btnClear_Click()
{
    readControls();
    clearLineEntry(d_);
    showEntry();
}

void frmPurchaseOrderEntry::btnUpdateItemETA_Click()
{
    readControls();
    updateItemEtas(d_);
    showLines();
}

void frmPurchaseOrderEntry::gridRowChanged(int row)
{
    // A negative row means no row is current, so there is no line to show.
    if (showing_ || row < 0)
        return;
    readControls();
    guarded([&] { selectLine(d_, row); });
    showEntry();
}

void frmPurchaseOrderEntry::gridCellEdited(int row, int column)
{
    if (showing_ || row < 0 || row >= static_cast<int>(d_.lines.size()))
        return;
    // Only the received column is copied from the grid, but the excess check runs for any edited
    // cell of the row.
    if (column == ui::col(Col::Received))
        d_.lines[static_cast<size_t>(row)][Col::Received] = vsfgItems->text(row, column);
    checkExcessReceipt(d_, row);
    showLines();
    showTotals();
}

// ---------------------------------------------------------------------------------------------------------
// Receiving

void frmPurchaseOrderEntry::btnReceive_Click()
{
    readControls();
    // Only received quantities change; ordered ones stay, so the totals are not recomputed. The
    // save refuses such receipts on lines of items stocked in rolls.
    receiveAll(d_);
    showLines();
}

void frmPurchaseOrderEntry::btnReceiveRolls_Click()
{
    readControls();
    // The receiver number is read from the list at the click, not left to the change signal.
    d_.rolls.receiverNumber = ui::chosenText(cmbReceiverNumber);
    guarded([this] { receiveRolls(d_); });
    showLines();
    showTotals();
    // receiveDone is now set, so the rules disable this button and its list.
    applyEditRules();
}

void frmPurchaseOrderEntry::btnUnReceive_Click()
{
    readControls();
    d_.rolls.receiverNumber2 = ui::chosenText(cmbReceiverNumber2);
    guarded([this] { unreceiveRolls(d_); });
    showLines();
    showTotals();
    applyEditRules();
}

void frmPurchaseOrderEntry::btnPrintRollLabels_Click()
{
    if (d_.header.poNumber.isEmpty()) {
        prompter().tell(kNotSaved, kNotSavedTitle);
        return;
    }
    if (rollLabelOpener()) {
        // Remembers whether the window had nothing unsaved, so RefreshGrid can mark it clean again
        // after the labels.
        cleanBeforeLabels_ = !unsaved::isDirty(this);
        rollLabelOpener()(this, d_.header.poNumber, QStringLiteral("1"));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Closing, voiding, re-opening, saving

void frmPurchaseOrderEntry::btnClose_Click()
{
    readControls();
    // Declined: nothing changed and nothing is saved.
    if (!closePurchaseOrder(d_))
        return;
    showOrder();
    // The window closes only when the save succeeds. A refused save leaves the order shown as
    // closed, unsaved.
    if (savePurchaseOrder())
        forms::close(this);
}

void frmPurchaseOrderEntry::btnOpenOrder_Click()
{
    readControls();
    // Only the status changes, so the header and edit rules are all that need redrawing.
    reopenPurchaseOrder(d_);
    showHeader();
    applyEditRules();
}

void frmPurchaseOrderEntry::btnVoidOrder_Click()
{
    readControls();
    // A void the save refuses leaves the order as the user had it, not as the void put it back.
    const PurchaseOrderDraft typed = d_;
    switch (voidPurchaseOrder(d_)) {
    case VoidStep::CloseWindow:
        unsaved::markClean(this); // the order is void: nothing of it is left to save
        forms::close(this);
        return;
    case VoidStep::Nothing:
        return;
    case VoidStep::Save:
        showOrder();
        if (savePurchaseOrder()) {
            forms::close(this);
            return;
        }
        // The save refused the void, so the draft as it was before the void comes back.
        d_ = typed;
        showOrder();
        return;
    }
}

void frmPurchaseOrderEntry::btnSave_Click()
{
    readControls();
    if (savePurchaseOrder())
        forms::close(this);
}

// Saves everything in one transaction; a refusal or a database failure leaves the window as it was, with
// what was typed. The receipt is printed, and the sales order made, only once the save is committed.
bool frmPurchaseOrderEntry::savePurchaseOrder()
{
    SaveResult result;
    {
        BusyCursor busy;
        if (!guarded([&] { result = purchasing::savePurchaseOrder(d_); }))
            return false;
    }
    // The save refused to move the order to this location. The stored location is chosen again,
    // with its ship-to block.
    if (!result.outcome.ok && result.outcome.field == QLatin1String("cmbLocation")) {
        // The location the save would not move the order to: the window shows the stored one again, with its
        // address.
        guarded([this] { chooseLocation(d_, d_.header.originalLocation); });
        showHeader();
    }
    // A refusal or failure returns here, before the number is set or the window is marked clean.
    if (!showOutcome(this, result.outcome))
        return false;
    // For a new order this is the number the database assigned, so the next save edits the same
    // order.
    d_.header.poNumber = QString::number(result.po);
    unsaved::markClean(this);
    // Printed only when the save wrote a receipt, by its date and its count for that date.
    if (result.receipt)
        PrintPurchaseOrderReceipt(d_.header.poNumber, ShortDate(result.receipt->date), result.receipt->count, 0);
    // Made after the commit, from the draft with its number now set. CreateSalesOrderFromPO does
    // nothing when no maker is registered.
    if (d_.header.createSalesOrder)
        guarded([this] { CreateSalesOrderFromPO(d_); });
    return true;
}

void frmPurchaseOrderEntry::btnExit_Click()
{
    forms::close(this);
}

void frmPurchaseOrderEntry::closeEvent(QCloseEvent* event)
{
    // The purchase order browser shows what was saved.
    if (gPurchaseOrderNavigatorOpen)
        if (QWidget* browser = forms::find(QStringLiteral("frmPurchaseOrderNavigator")))
            QMetaObject::invokeMethod(browser, "UpdateGrids");
    // Cleared so a copy hand-over left unused here does not make the next opening a copy.
    gCopyingPurchaseOrder = false;
    QWidget::closeEvent(event);
}
