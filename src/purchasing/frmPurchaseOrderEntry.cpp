#include "frmPurchaseOrderEntry.h"

#include "BusyCursor.h"
#include "ComboTypeAhead.h"
#include "CurrencyBox.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Outcome.h"
#include "Permissions.h"
#include "Prompter.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderDocuments.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderOpen.h"
#include "PurchaseOrderSave.h"
#include "PurchaseOrderStatus.h"
#include "PurchaseOrderText.h"
#include "Receiving.h"
#include "SalesOrderFromPurchaseOrder.h"
#include "SelectOnFocus.h"
#include "frmItemEntry.h"
#include "frmVendorEntry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace purchasing;

namespace {

const QColor kReceivedShade(238, 238, 238);
const QString kDateFormat = QStringLiteral("M/d/yyyy");

frmPurchaseOrderEntry::RollLabelOpener& rollLabelOpener()
{
    static frmPurchaseOrderEntry::RollLabelOpener opener;
    return opener;
}

int col(Col c)
{
    return static_cast<int>(c);
}

QComboBox* dropDownList(QWidget* parent, const char* name)
{
    return ui::pickList(parent, name, true);
}

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(kDateFormat);
    return d;
}

CurrencyBox* moneyBox(QWidget* parent, const char* name, bool readOnly)
{
    auto* b = new CurrencyBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(readOnly);
    b->setAlignment(Qt::AlignRight);
    b->setMinimumWidth(90);
    return b;
}

QLineEdit* hiddenBox(QWidget* parent, const char* name, const QString& text = {})
{
    auto* e = ui::textBox(parent, name);
    e->setText(text);
    e->setVisible(false);
    return e;
}

QLabel* borderedLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(60);
    return l;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// The grid's price columns: dollars and cents for numbers, other text as it stands.
QString priceText(const QString& raw)
{
    double v = 0;
    if (!IsNumber(raw, &v))
        return raw;
    return FormatNumber(v, QStringLiteral("$#,##0.00"));
}

void setPick(QComboBox* box, const QString& text)
{
    if (text.isEmpty()) {
        box->setCurrentIndex(-1);
        return;
    }
    int i = box->findText(text, Qt::MatchFixedString);
    if (i < 0) {
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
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
        loadLists();
        setNewOrderDefaults();
    });
}

frmPurchaseOrderEntry::~frmPurchaseOrderEntry() = default;

// ---------------------------------------------------------------------------------------------------------
// Building the window

void frmPurchaseOrderEntry::buildControls()
{
    setWindowTitle(kFormTitle);

    auto* top = new QHBoxLayout;
    top->addWidget(buildHeaderGroup(), 4);
    top->addWidget(buildShipToGroup(), 3);

    // Un-receiving stands on the window, right of the ship-to block.
    cmbReceiverNumber2 = dropDownList(this, "cmbReceiverNumber2");
    btnUnReceive = ui::button(this, "btnUnReceive", QStringLiteral("UNRECEIVE Rolls"));
    auto* unreceive = new QVBoxLayout;
    unreceive->addStretch(1);
    unreceive->addWidget(cmbReceiverNumber2);
    unreceive->addWidget(btnUnReceive);
    top->addLayout(unreceive, 1);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(buildLineGroup(), 1);
    outer->addWidget(buildBottomGroup());

    if (!HasPermission(QStringLiteral("Item Entry"))) {
        for (QWidget* w : std::initializer_list<QWidget*>{txtPriceEach, lblPriceExt, lblSubTotal, txtFreight, txtMisc, lblTotal})
            w->setVisible(false);
    }
}

QGroupBox* frmPurchaseOrderEntry::buildHeaderGroup()
{
    auto* g = new QGroupBox(QStringLiteral("PO Details"), this);
    g->setObjectName(QStringLiteral("fraDetails"));
    cmbVendor = dropDownList(g, "cmbVendor");
    txtPONumber = ui::textBox(g, "txtPONumber");
    txtPONumber->setEnabled(false);
    txtOrgPO = hiddenBox(g, "txtOrgPO");
    txtOrgPO->setEnabled(false);
    lblStatus = borderedLabel(g, "lblStatus");
    dtPODate = datePicker(g, "dtPODate");
    dtShipDate = datePicker(g, "dtShipDate");
    txtETA = ui::textBox(g, "txtETA");
    btnUpdateItemETA = ui::button(g, "btnUpdateItemETA", QStringLiteral("Update Items"));
    txtTrackNumber = ui::textBox(g, "txtTrackNumber");
    chkSalesOrder = new QCheckBox(QStringLiteral("Create Sales Order"), g);
    chkSalesOrder->setObjectName(QStringLiteral("chkSalesOrder"));

    auto* l = new QGridLayout(g);
    l->addWidget(caption(QStringLiteral("Vendor"), g), 0, 0);
    l->addWidget(cmbVendor, 0, 1, 1, 3);
    l->addWidget(caption(QStringLiteral("PO #"), g), 1, 0);
    l->addWidget(txtPONumber, 1, 1);
    l->addWidget(caption(QStringLiteral("Status"), g), 1, 2);
    l->addWidget(lblStatus, 1, 3);
    l->addWidget(caption(QStringLiteral("PO Date"), g), 2, 0);
    l->addWidget(dtPODate, 2, 1);
    l->addWidget(caption(QStringLiteral("Ship Date"), g), 2, 2);
    l->addWidget(dtShipDate, 2, 3);
    l->addWidget(caption(QStringLiteral("ETA"), g), 3, 0);
    l->addWidget(txtETA, 3, 1);
    l->addWidget(btnUpdateItemETA, 3, 2, 1, 2);
    l->addWidget(caption(QStringLiteral("Track #"), g), 4, 0);
    l->addWidget(txtTrackNumber, 4, 1, 1, 3);
    l->addWidget(chkSalesOrder, 5, 1, 1, 3);
    l->addWidget(txtOrgPO, 6, 0);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);
    return g;
}

QGroupBox* frmPurchaseOrderEntry::buildShipToGroup()
{
    auto* g = new QGroupBox(QStringLiteral("Ship Address"), this);
    g->setObjectName(QStringLiteral("fraShipTo"));
    cmbLocation = dropDownList(g, "cmbLocation");
    txtOriginalLocation = hiddenBox(g, "txtOriginalLocation");
    txtShipto = ui::textBox(g, "txtShipto");
    txtAddress1 = ui::textBox(g, "txtAddress1");
    txtAddress2 = ui::textBox(g, "txtAddress2");
    txtCity = ui::textBox(g, "txtCity");
    cmbState = dropDownList(g, "cmbState");
    txtZip = ui::textBox(g, "txtZip");
    for (QLineEdit* e : {txtAddress1, txtAddress2, txtCity, txtZip})
        selectAllOnFocus(e);

    auto* l = new QGridLayout(g);
    l->addWidget(caption(QStringLiteral("Location"), g), 0, 0);
    l->addWidget(cmbLocation, 0, 1, 1, 2);
    l->addWidget(caption(QStringLiteral("Ship To"), g), 1, 0);
    l->addWidget(txtShipto, 1, 1, 1, 2);
    l->addWidget(caption(QStringLiteral("Address 1"), g), 2, 0);
    l->addWidget(txtAddress1, 2, 1, 1, 2);
    l->addWidget(caption(QStringLiteral("Address 2"), g), 3, 0);
    l->addWidget(txtAddress2, 3, 1, 1, 2);
    l->addWidget(caption(QStringLiteral("City"), g), 4, 0);
    l->addWidget(txtCity, 4, 1, 1, 2);
    l->addWidget(caption(QStringLiteral("State/Zip"), g), 5, 0);
    l->addWidget(cmbState, 5, 1);
    l->addWidget(txtZip, 5, 2);
    l->addWidget(txtOriginalLocation, 6, 0);
    l->setColumnStretch(2, 1);
    return g;
}

QGroupBox* frmPurchaseOrderEntry::buildLineGroup()
{
    auto* g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("fraLines"));
    lblItem = borderedLabel(g, "lblItem");
    lblItem->setMinimumWidth(30);
    cmbItem = dropDownList(g, "cmbItem");
    cmbItem->setMinimumWidth(180);
    cmbKit = dropDownList(g, "cmbKit");
    cmbKit->setMinimumWidth(120);
    txtQty = ui::textBox(g, "txtQty");
    txtQty->setText(QStringLiteral("0"));
    txtPriceEach = moneyBox(g, "txtPriceEach", false);
    lblPriceExt = moneyBox(g, "lblPriceExt", true);
    lblWeightExt = ui::textBox(g, "lblWeightExt");
    lblWeightExt->setReadOnly(true);
    txtDueDate = ui::textBox(g, "txtDueDate", 100);
    dtDueDate2 = datePicker(g, "dtDueDate2");
    txtNote = ui::textBox(g, "txtNote", 250);
    txtItemID = hiddenBox(g, "txtItemID", QStringLiteral("0"));
    txtReceived = hiddenBox(g, "txtReceived", QStringLiteral("0"));
    txtVendorPartNumber = hiddenBox(g, "txtVendorPartNumber", QStringLiteral("0"));
    txtWeightEach = hiddenBox(g, "txtWeightEach", QStringLiteral("0"));
    btnInsert = ui::button(g, "btnInsert", QStringLiteral("Insert"));
    btnRemove = ui::button(g, "btnRemove", QStringLiteral("Remove"));
    btnClear = ui::button(g, "btnClear", QStringLiteral("Clear"));
    selectAllOnFocus(txtQty);
    selectAllOnFocus(txtPriceEach);

    vsfgItems = new Grid(g);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setHeadings(columnHeadings());
    vsfgItems->setMinimumHeight(180);

    auto* entry = new QGridLayout;
    entry->addWidget(caption(QStringLiteral("Item"), g), 0, 0);
    entry->addWidget(caption(QStringLiteral("Item Name / Kit Name"), g), 0, 1, 1, 2);
    entry->addWidget(caption(QStringLiteral("Qty Ord."), g), 0, 3);
    entry->addWidget(caption(QStringLiteral("Price Each"), g), 0, 4);
    entry->addWidget(caption(QStringLiteral("Price Ext"), g), 0, 5);
    entry->addWidget(caption(QStringLiteral("Wgt. Ext"), g), 0, 6);
    entry->addWidget(caption(QStringLiteral("Due Date"), g), 0, 7);
    entry->addWidget(lblItem, 1, 0);
    entry->addWidget(cmbItem, 1, 1);
    entry->addWidget(cmbKit, 1, 2);
    entry->addWidget(txtQty, 1, 3);
    entry->addWidget(txtPriceEach, 1, 4);
    entry->addWidget(lblPriceExt, 1, 5);
    entry->addWidget(lblWeightExt, 1, 6);
    entry->addWidget(txtDueDate, 1, 7);
    entry->addWidget(btnInsert, 1, 8);
    entry->addWidget(caption(QStringLiteral("ETA:"), g), 2, 0);
    entry->addWidget(dtDueDate2, 2, 1);
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(caption(QStringLiteral("Note:"), g));
    noteRow->addWidget(txtNote, 1);
    entry->addLayout(noteRow, 2, 2, 1, 6);
    entry->addWidget(btnRemove, 2, 8);
    entry->addWidget(btnClear, 3, 8);
    for (QWidget* h : std::initializer_list<QWidget*>{txtItemID, txtReceived, txtVendorPartNumber, txtWeightEach})
        entry->addWidget(h, 3, 0);
    entry->setColumnStretch(1, 2);
    entry->setColumnStretch(7, 1);

    auto* l = new QVBoxLayout(g);
    l->addLayout(entry);
    l->addWidget(vsfgItems, 1);
    return g;
}

QGroupBox* frmPurchaseOrderEntry::buildBottomGroup()
{
    auto* g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("fraBottom"));
    cmbReceiverNumber = dropDownList(g, "cmbReceiverNumber");
    cmbReceiverNumber->setMinimumWidth(120);
    btnReceiveRolls = ui::button(g, "btnReceiveRolls", QStringLiteral("Receive Rolls"));
    btnPrintRollLabels = ui::button(g, "btnPrintRollLabels", QStringLiteral("Print Roll Labels"));
    txtMemo = ui::textBox(g, "txtMemo", 200);
    txtTotalWeight = ui::textBox(g, "txtTotalWeight");
    txtTotalYards = ui::textBox(g, "txtTotalYards");
    for (QLineEdit* e : {txtTotalWeight, txtTotalYards}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    lblSubTotal = moneyBox(g, "lblSubTotal", true);
    txtFreight = moneyBox(g, "txtFreight", false);
    txtMisc = moneyBox(g, "txtMisc", false);
    lblTotal = moneyBox(g, "lblTotal", true);
    selectAllOnFocus(txtFreight);
    btnClose = ui::button(g, "btnClose", QStringLiteral("Close PO"));
    btnOpenOrder = ui::button(g, "btnOpenOrder", QStringLiteral("Open PO"));
    btnVoidOrder = ui::button(g, "btnVoidOrder", QStringLiteral("Void PO"));
    btnReceive = ui::button(g, "btnReceive", QStringLiteral("Receive All"));
    btnSave = ui::button(g, "btnSave", QStringLiteral("Save and Close"));
    btnExit = ui::button(g, "btnExit", QStringLiteral("Exit"));

    auto* left = new QGridLayout;
    left->addWidget(cmbReceiverNumber, 0, 0);
    left->addWidget(btnReceiveRolls, 0, 1);
    left->addWidget(btnPrintRollLabels, 0, 2);
    left->addWidget(caption(QStringLiteral("Memo"), g), 1, 0, 1, 3);
    left->addWidget(txtMemo, 2, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnClose, btnOpenOrder, btnVoidOrder, btnReceive})
        buttons->addWidget(b);
    left->addLayout(buttons, 3, 0, 1, 3);

    auto* totals = new QGridLayout;
    totals->addWidget(caption(QStringLiteral("Total Weight"), g), 0, 0, Qt::AlignRight);
    totals->addWidget(txtTotalWeight, 0, 1);
    totals->addWidget(caption(QStringLiteral("Total Yards"), g), 1, 0, Qt::AlignRight);
    totals->addWidget(txtTotalYards, 1, 1);
    totals->addWidget(caption(QStringLiteral("Subtotal"), g), 0, 2, Qt::AlignRight);
    totals->addWidget(lblSubTotal, 0, 3);
    totals->addWidget(caption(QStringLiteral("Freight"), g), 1, 2, Qt::AlignRight);
    totals->addWidget(txtFreight, 1, 3);
    totals->addWidget(caption(QStringLiteral("Miscellaneous"), g), 2, 2, Qt::AlignRight);
    totals->addWidget(txtMisc, 2, 3);
    totals->addWidget(caption(QStringLiteral("Total"), g), 3, 2, Qt::AlignRight);
    totals->addWidget(lblTotal, 3, 3);
    auto* save = new QHBoxLayout;
    save->addWidget(btnSave);
    save->addWidget(btnExit);
    totals->addLayout(save, 3, 0, 1, 2);

    auto* l = new QHBoxLayout(g);
    l->addLayout(left, 3);
    l->addSpacing(16);
    l->addLayout(totals, 2);
    return g;
}

void frmPurchaseOrderEntry::wireSignals()
{
    connect(cmbVendor, &QComboBox::activated, this, [this] { cmbVendor_Click(); });
    connect(cmbItem, &QComboBox::activated, this, [this] { cmbItem_Click(); });
    connect(cmbLocation, &QComboBox::activated, this, [this] { cmbLocation_Click(); });
    connect(txtQty, &QLineEdit::textEdited, this, [this] {
        if (showing_)
            return;
        readControls();
        quantityChanged(d_.entry);
        showEntry();
    });
    connect(txtPriceEach, &QLineEdit::editingFinished, this, [this] {
        if (showing_)
            return;
        readControls();
        priceChanged(d_.entry);
        showEntry();
    });
    for (CurrencyBox* charge : {txtFreight, txtMisc})
        connect(charge, &QLineEdit::editingFinished, this, [this] {
            if (showing_)
                return;
            readControls();
            updateTotals(d_);
            showTotals();
        });
    // Enter in a line field inserts the line, as a scanner's typing ends.
    for (QLineEdit* e : {static_cast<QLineEdit*>(txtQty), static_cast<QLineEdit*>(txtPriceEach), txtDueDate, txtNote})
        connect(e, &QLineEdit::returnPressed, this, &frmPurchaseOrderEntry::btnInsert_Click);
    connect(vsfgItems, &Grid::cellEdited, this, &frmPurchaseOrderEntry::gridCellEdited);
    connect(vsfgItems, &Grid::currentRowChanged, this, &frmPurchaseOrderEntry::gridRowChanged);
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
    cmbLocation->setCurrentIndex(-1);
    ui::fill(cmbState, stateList());
    cmbState->setCurrentIndex(-1);
}

// A window without an order: dates of a new order, no vendor chosen, so no item can be entered yet.
void frmPurchaseOrderEntry::setNewOrderDefaults()
{
    const QDate today = QDate::currentDate();
    d_ = PurchaseOrderDraft{};
    d_.header.poDate = today;
    d_.header.shipDate = today.addDays(kShipDays);
    d_.header.eta = ShortDate(today.addDays(kEtaDays));
    d_.entry.eta = today.addDays(kEtaDays);
    cmbItem->clear();
    cmbKit->clear();
    cmbItem->setEnabled(false);
    showOrder();
}

// ---------------------------------------------------------------------------------------------------------
// Between the controls and the order

void frmPurchaseOrderEntry::readControls()
{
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
    showHeader();
    showEntry();
    showLines();
    showTotals();
    showReceivers();
    applyEditRules();
}

void frmPurchaseOrderEntry::showHeader()
{
    showing_ = true;
    const PurchaseOrderHeader& h = d_.header;
    setPick(cmbVendor, h.vendor);
    txtPONumber->setText(h.poNumber);
    txtOrgPO->setText(h.orgPo);
    lblStatus->setText(h.status);
    dtPODate->setDate(h.poDate);
    dtShipDate->setDate(h.shipDate);
    txtETA->setText(h.eta);
    txtTrackNumber->setText(h.trackNumber);
    txtMemo->setText(h.memo);
    setPick(cmbLocation, h.location);
    txtOriginalLocation->setText(h.originalLocation);
    txtShipto->setText(h.shipTo);
    txtAddress1->setText(h.address1);
    txtAddress2->setText(h.address2);
    txtCity->setText(h.city);
    setPick(cmbState, h.state);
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
        setPick(cmbItem, e.item); // a line whose item left the vendor's list is still shown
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
    const int current = vsfgItems->currentRowIndex();
    std::vector<QStringList> rows;
    rows.reserve(d_.lines.size());
    for (const PoLine& l : d_.lines)
        rows.push_back(l.toList());
    vsfgItems->setRows(std::move(rows));
    vsfgItems->setColumnHidden(col(Col::ItemId), true);
    for (int c = col(Col::Line); c <= col(Col::ItemId); ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    vsfgItems->setColumnDisplayFormat(col(Col::PriceEach), priceText);
    vsfgItems->setColumnDisplayFormat(col(Col::PriceExt), priceText);
    const bool prices = HasPermission(QStringLiteral("Item Entry"));
    vsfgItems->setColumnHidden(col(Col::PriceEach), !prices);
    vsfgItems->setColumnHidden(col(Col::PriceExt), !prices);
    vsfgItems->setColumnColor(col(Col::Received), kReceivedShade);
    vsfgItems->fitWidths();
    if (current >= 0 && current < vsfgItems->rowCount())
        vsfgItems->selectRow(current);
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
    setPick(cmbReceiverNumber, d_.rolls.receiverNumber);
    ui::fill(cmbReceiverNumber2, d_.rolls.receivedNumbers);
    setPick(cmbReceiverNumber2, d_.rolls.receiverNumber2);
    showing_ = false;
}

// What can be used: the received cells only while the order is new or open; each receiving by receiver
// number once per opening; a stored order keeps its vendor and dates; a void order is shown read-only.
void frmPurchaseOrderEntry::applyEditRules()
{
    const QString& status = d_.header.status;
    vsfgItems->setColumnEditable(col(Col::Received), !d_.readOnly && (status.isEmpty() || status == kOpen));
    const bool stored = !d_.header.poNumber.isEmpty();
    cmbVendor->setEnabled(!vendorLocked_);
    cmbItem->setEnabled(!d_.header.vendor.isEmpty());
    dtPODate->setEnabled(!stored && !d_.readOnly);
    dtShipDate->setEnabled(!stored && !d_.readOnly);
    btnReceiveRolls->setEnabled(!d_.rolls.receiveDone && !d_.readOnly);
    cmbReceiverNumber->setEnabled(!d_.rolls.receiveDone && !d_.readOnly);
    btnUnReceive->setEnabled(!d_.rolls.unreceiveDone && !d_.readOnly);
    cmbReceiverNumber2->setEnabled(!d_.rolls.unreceiveDone && !d_.readOnly);
    btnPrintRollLabels->setEnabled(static_cast<bool>(rollLabelOpener()));
    chkSalesOrder->setEnabled(canMakeSalesOrder() && !d_.readOnly);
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
    });
    showLines();
    showTotals();
}

void frmPurchaseOrderEntry::OpenPurchaseOrder(qint64 po)
{
    guarded([&] {
        BusyCursor busy;
        bool found = false;
        PurchaseOrderDraft opened = openPurchaseOrder(po, gCopyingPurchaseOrder, QDate::currentDate(), &found);
        // The window starts over: every control enabled as for a new order, then the order's own rules.
        for (QWidget* w : findChildren<QWidget*>())
            if (w != txtPONumber && w != txtOrgPO)
                w->setEnabled(true);
        if (found) {
            d_ = std::move(opened);
            vendorLocked_ = true; // a shown order keeps its vendor, a copy too
            BindItems();
            BindKits();
        } else {
            d_.rolls = opened.rolls;
        }
        showOrder();
    });
}

// ---------------------------------------------------------------------------------------------------------
// Choices

void frmPurchaseOrderEntry::chooseVendor(const QString& vendor)
{
    readControls();
    d_.header.vendor = vendor;
    resetForVendor(d_, QDate::currentDate());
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
    if (vendor == kAddNewVendor) {
        handBack::openFor<frmVendorEntry>(this);
        return;
    }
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
    guarded([&] { chooseLocation(d_, location); });
    // Declined: the location chosen before comes back, with its ship-to block.
    showHeader();
}

void frmPurchaseOrderEntry::handBack(const QString& from, const QVariant& value)
{
    const QString name = value.toString();
    if (from == QLatin1String("frmVendorEntry")) {
        guarded([this] { BindVendors(); });
        showing_ = true;
        setPick(cmbVendor, name);
        showing_ = false;
        if (!name.isEmpty() && name != kAddNewVendor)
            chooseVendor(name);
    } else if (from == QLatin1String("frmItemEntry")) {
        readControls();
        guarded([this] { BindItems(); });
        showing_ = true;
        setPick(cmbItem, name);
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
    guarded([this] { insertLine(d_); });
    showOrder();
    cmbItem->setFocus();
}

void frmPurchaseOrderEntry::btnRemove_Click()
{
    readControls();
    const int row = vsfgItems->currentRowIndex();
    bool removed = false;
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
    if (column == col(Col::Received))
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
    receiveAll(d_);
    showLines();
}

void frmPurchaseOrderEntry::btnReceiveRolls_Click()
{
    readControls();
    d_.rolls.receiverNumber = ui::chosenText(cmbReceiverNumber);
    guarded([this] { receiveRolls(d_); });
    showLines();
    showTotals();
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
    if (rollLabelOpener())
        rollLabelOpener()(this, d_.header.poNumber, QStringLiteral("1"));
}

// ---------------------------------------------------------------------------------------------------------
// Closing, voiding, re-opening, saving

void frmPurchaseOrderEntry::btnClose_Click()
{
    readControls();
    if (!closePurchaseOrder(d_))
        return;
    showOrder();
    savePurchaseOrder();
}

void frmPurchaseOrderEntry::btnOpenOrder_Click()
{
    readControls();
    reopenPurchaseOrder(d_);
    showHeader();
    applyEditRules();
}

void frmPurchaseOrderEntry::btnVoidOrder_Click()
{
    readControls();
    switch (voidPurchaseOrder(d_)) {
    case VoidStep::CloseWindow:
        forms::close(this);
        return;
    case VoidStep::Nothing:
        return;
    case VoidStep::Save:
        showOrder();
        savePurchaseOrder();
        return;
    }
}

void frmPurchaseOrderEntry::btnSave_Click()
{
    readControls();
    savePurchaseOrder();
}

// Saves everything in one transaction; a refusal or a database failure leaves the window as it was, with
// what was typed. The receipt is printed, and the sales order made, only once the save is committed.
void frmPurchaseOrderEntry::savePurchaseOrder()
{
    SaveResult result;
    {
        BusyCursor busy;
        if (!guarded([&] { result = purchasing::savePurchaseOrder(d_); }))
            return;
    }
    if (!showOutcome(this, result.outcome))
        return;
    d_.header.poNumber = QString::number(result.po);
    if (result.receipt)
        PrintPurchaseOrderReceipt(d_.header.poNumber, ShortDate(result.receipt->date), result.receipt->count, 0);
    if (d_.header.createSalesOrder)
        guarded([this] { CreateSalesOrderFromPO(d_); });
    forms::close(this);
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
    gCopyingPurchaseOrder = false;
    QWidget::closeEvent(event);
}
