/*
 * Builds the widgets of the shipment entry window and lays them out. The order header fields sit
 * on the left above the address and memo tabs, the charge boxes sit to the right, the grid of
 * lines and rolls with its side buttons sits below, and the Edit, Reverse, Save and Exit row is at
 * the bottom. buildControls calls the four build helpers; each one creates its widgets into the
 * member pointers and returns its group for placing. Every other method of the window reaches the
 * controls through those pointers, so buildControls has to run before any of them. The tab order
 * is set last, once every control it names exists.
 */
#include "frmShipmentEntry.h"

#include "ControlKit.h"
#include "CurrencyBox.h"
#include "FormHelpers.h"
#include "Grid.h"
#include "SelectOnFocus.h"
#include "ShipmentText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The controls of the shipment entry window and their layout; the handlers are in frmShipmentEntry.cpp.

using namespace shipping;

using ui::caption;

void frmShipmentEntry::buildControls()
{
    setWindowTitle(kFormTitle);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildOrderInfo());
    left->addWidget(buildTabs());
    // The stretch factors split the top row's spare width three to two: three fifths go to the
    // order info and tabs, two fifths to the charges.
    top->addLayout(left, 3);
    top->addWidget(buildCharges(), 2);

    btnEdit = ui::button(this, "btnEdit", QStringLiteral("Edit"));
    btnReverse = ui::button(this, "btnReverse", QStringLiteral("Reverse"));
    btnSave = ui::button(this, "btnSave", QStringLiteral("Save"));
    btnExit = ui::button(this, "btnExit", QStringLiteral("Exit"));
    auto* buttons = new QHBoxLayout;
    // The leading stretch pushes the four buttons to the right edge, in the order Edit, Reverse,
    // Save, Exit.
    buttons->addStretch(1);
    for (QPushButton* b : {btnEdit, btnReverse, btnSave, btnExit})
        buttons->addWidget(b);

    // These boxes mirror the draft's hidden state. They are parented to the window but added to no
    // layout, so they never take a place on screen.
    txtOrderID = ui::hiddenBox(this, "txtOrderID", {}, false);
    txtID = ui::hiddenBox(this, "txtID", {}, false);
    txtRevision = ui::hiddenBox(this, "txtRevision", {}, false);
    txtLocation = ui::hiddenBox(this, "txtLocation", {}, false);
    txtNewShipment = ui::hiddenBox(this, "txtNewShipment", {}, false);
    txtEdit = ui::hiddenBox(this, "txtEdit", {}, false);
    txtReversed = ui::hiddenBox(this, "txtReversed", {}, false);
    txtTotalCost = ui::hiddenBox(this, "txtTotalCost", {}, false);

    // The buttons stay in sight below the content, which scrolls where the main window is small.
    QVBoxLayout* outer = nullptr;
    // scrollingContent returns the layout inside the scrolled area and sets outer to the layout
    // that does not scroll. outer is null until this call, so the button row can only be added
    // after it.
    QVBoxLayout* inner = ui::scrollingContent(this, &outer);
    inner->addLayout(top);
    // Stretch 1 gives the selection frame whatever height the top row leaves.
    inner->addWidget(buildSelection(), 1);
    outer->addLayout(buttons);

    // setTabOrder needs both widgets to exist, so the chain is set only after every build helper
    // has run.
    setTabOrder(cmbCustomer, cmbOrder);
    setTabOrder(cmbOrder, dtDate);
    setTabOrder(dtDate, cmbLocation);
    setTabOrder(cmbLocation, cmbShipMethod);
    setTabOrder(cmbShipMethod, txtTrackNumber);
    setTabOrder(txtTrackNumber, cmbTerms);
    setTabOrder(cmbTerms, txtFOB);
    // The buttons below the content come last, after the shipment's lines and rolls.
    setTabOrder(txtSkids, btnEdit);
    setTabOrder(btnEdit, btnReverse);
    setTabOrder(btnReverse, btnSave);
    setTabOrder(btnSave, btnExit);
}

QGroupBox* frmShipmentEntry::buildOrderInfo()
{
    auto* g = new QGroupBox(QStringLiteral("Order Info"), this);
    g->setObjectName(QStringLiteral("fraOrderInfo"));
    cmbCustomer = ui::pickList(g, "cmbCustomer", true);
    cmbOrder = ui::pickList(g, "cmbOrder", true);
    // The hidden order-ID list is created in the group but given no cell of the grid layout.
    cmbOrderID = ui::pickList(g, "cmbOrderID", false);
    cmbOrderID->setVisible(false);
    dtDate = ui::datePicker(g, "dtDate");
    cmbLocation = ui::pickList(g, "cmbLocation", true);
    cmbShipMethod = ui::pickList(g, "cmbShipMethod", true);
    txtTrackNumber = ui::textBox(g, "txtTrackNumber");
    cmbTerms = ui::pickList(g, "cmbTerms", false);
    txtFOB = ui::textBox(g, "txtFOB");
    selectAllOnFocus(txtFOB);

    auto* l = new QGridLayout(g);
    l->addWidget(caption(QStringLiteral("Customer"), g), 0, 0);
    // Customer and order span columns 1 to 3, so they are as wide as the two-field rows below
    // them.
    l->addWidget(cmbCustomer, 0, 1, 1, 3);
    l->addWidget(caption(QStringLiteral("Order Number"), g), 1, 0);
    l->addWidget(cmbOrder, 1, 1, 1, 3);
    l->addWidget(caption(QStringLiteral("Shipment Date"), g), 2, 0);
    l->addWidget(dtDate, 2, 1);
    l->addWidget(caption(QStringLiteral("Ship From"), g), 2, 2);
    l->addWidget(cmbLocation, 2, 3);
    l->addWidget(caption(QStringLiteral("Ship Via"), g), 3, 0);
    l->addWidget(cmbShipMethod, 3, 1);
    l->addWidget(caption(QStringLiteral("Tracking #"), g), 3, 2);
    l->addWidget(txtTrackNumber, 3, 3);
    l->addWidget(caption(QStringLiteral("Terms"), g), 4, 0);
    l->addWidget(cmbTerms, 4, 1);
    l->addWidget(caption(QStringLiteral("FOB"), g), 4, 2);
    l->addWidget(txtFOB, 4, 3);
    // Only the field columns 1 and 3 stretch, equally; the caption columns 0 and 2 keep their
    // natural width.
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);
    return g;
}

QTabWidget* frmShipmentEntry::buildTabs()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const auto addressTab = [this](const QString& title, const QString& nameCaption, QLineEdit*& name, QLineEdit*& a1,
                                   QLineEdit*& a2, QLineEdit*& city, QComboBox*& state, QLineEdit*& zip,
                                   const char* n0, const char* n1, const char* n2, const char* n3, const char* n4,
                                   const char* n5) {
        auto* page = new QWidget(SSTab1);
        name = ui::textBox(page, n0);
        a1 = ui::textBox(page, n1);
        a2 = ui::textBox(page, n2);
        city = ui::textBox(page, n3);
        state = ui::pickList(page, n4, true);
        zip = ui::textBox(page, n5);
        auto* l = new QGridLayout(page);
        // layAddress receives the six controls in that same order, together with the page's name
        // caption.
        ui::layAddress(l, page, 0, 3, nameCaption, {name, a1, a2, city, state, zip});
        SSTab1->addTab(page, title);
    };
    addressTab(QStringLiteral("Shipping Address"), QStringLiteral("Ship To"), txtShipto, txtShipAddress1, txtShipAddress2,
               txtShipCity, cmbShipState, txtShipZip, "txtShipto", "txtShipAddress1", "txtShipAddress2", "txtShipCity",
               "cmbShipState", "txtShipZip");
    // Only the ship-to name selects its whole text on focus; the bill-to name does not.
    selectAllOnFocus(txtShipto);
    addressTab(QStringLiteral("Billing Address"), QStringLiteral("Bill To"), txtBillTo, txtBillAddress1, txtBillAddress2,
               txtBillCity, cmbBillState, txtBillZip, "txtBillTo", "txtBillAddress1", "txtBillAddress2", "txtBillCity",
               "cmbBillState", "txtBillZip");
    auto* memoPage = new QWidget(SSTab1);
    txtMemo = ui::textBox(memoPage, "txtMemo");
    auto* ml = new QVBoxLayout(memoPage);
    ml->addWidget(txtMemo);
    // The stretch keeps the one-line memo box at the top of its page instead of centred.
    ml->addStretch(1);
    SSTab1->addTab(memoPage, QStringLiteral("Memo"));
    return SSTab1;
}

QGroupBox* frmShipmentEntry::buildCharges()
{
    auto* g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("fraCharges"));
    // The order-amount and previously-billed columns are display only. Of the money boxes, only
    // this bill's freight and misc. are made without Entry::Disabled.
    txtOrderFreight = ui::moneyBox(g, "txtOrderFreight", ui::Entry::Disabled);
    txtPrevFreight = ui::moneyBox(g, "txtPrevFreight", ui::Entry::Disabled);
    txtFreight = ui::moneyBox(g, "txtFreight");
    txtOrderMisc = ui::moneyBox(g, "txtOrderMisc", ui::Entry::Disabled);
    txtPrevMisc = ui::moneyBox(g, "txtPrevMisc", ui::Entry::Disabled);
    txtMisc = ui::moneyBox(g, "txtMisc");
    txtDiscount = ui::textBox(g, "txtDiscount");
    txtDiscount->setEnabled(false);
    txtTax = ui::textBox(g, "txtTax");
    txtTax->setEnabled(false);
    txtSubtotal = ui::moneyBox(g, "txtSubtotal", ui::Entry::Disabled);
    txtTotal = ui::moneyBox(g, "txtTotal", ui::Entry::Disabled);
    txtWeight = ui::textBox(g, "txtWeight");
    txtWeight->setEnabled(false);
    // The three plain text boxes are right-aligned so their figures line up with the money boxes
    // in the same column.
    for (QLineEdit* e : {txtDiscount, txtTax, txtWeight})
        e->setAlignment(Qt::AlignRight);

    // Rows 1 and 2 are freight and misc.; columns 1 to 3 are order amount, previously billed and
    // this bill, headed by the captions in row 0.
    auto* l = new QGridLayout(g);
    l->addWidget(caption(QStringLiteral("Order Amt."), g), 0, 1);
    l->addWidget(caption(QStringLiteral("Prev. Billed"), g), 0, 2);
    l->addWidget(caption(QStringLiteral("This Bill"), g), 0, 3);
    l->addWidget(caption(QStringLiteral("Freight"), g), 1, 0);
    l->addWidget(txtOrderFreight, 1, 1);
    l->addWidget(txtPrevFreight, 1, 2);
    l->addWidget(txtFreight, 1, 3);
    l->addWidget(caption(QStringLiteral("Misc."), g), 2, 0);
    l->addWidget(txtOrderMisc, 2, 1);
    l->addWidget(txtPrevMisc, 2, 2);
    l->addWidget(txtMisc, 2, 3);
    // The charge boxes stand under column captions: each is named by its row and column.
    const std::pair<QLineEdit*, const char*> charges[] = {
        {txtOrderFreight, "Freight Order Amt."}, {txtPrevFreight, "Freight Prev. Billed"}, {txtFreight, "Freight This Bill"},
        {txtOrderMisc, "Misc. Order Amt."},      {txtPrevMisc, "Misc. Prev. Billed"},      {txtMisc, "Misc. This Bill"}};
    // The loop sets each accessible name from its row and column, e.g. txtPrevMisc becomes "Misc.
    // Prev. Billed".
    for (const auto& [box, name] : charges)
        box->setAccessibleName(QString::fromLatin1(name));
    l->addWidget(caption(QStringLiteral("Discount %"), g), 3, 2);
    l->addWidget(txtDiscount, 3, 3);
    l->addWidget(caption(QStringLiteral("Tax %"), g), 4, 2);
    l->addWidget(txtTax, 4, 3);
    l->addWidget(caption(QStringLiteral("Subtotal"), g), 5, 2);
    l->addWidget(txtSubtotal, 5, 3);
    l->addWidget(caption(QStringLiteral("Total"), g), 6, 2);
    l->addWidget(txtTotal, 6, 3);
    l->addWidget(caption(QStringLiteral("Weight"), g), 7, 2);
    l->addWidget(txtWeight, 7, 3);
    // Stretching the empty row 8 keeps rows 0 to 7 packed at the top of the group.
    l->setRowStretch(8, 1);
    return g;
}

QGroupBox* frmShipmentEntry::buildSelection()
{
    fraSelection = new QGroupBox(QStringLiteral("Shipment Selection"), this);
    fraSelection->setObjectName(QStringLiteral("fraSelection"));
    vsfgItems = new Grid(fraSelection);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setHeadings(kHeadings);
    // Col values index grid columns through the cast. Only these four columns accept typing.
    for (Col c : {Col::ItemRoll, Col::PartPo, Col::Rolls, Col::YardsPerRoll})
        vsfgItems->setColumnEditable(static_cast<int>(c), true);
    // These columns stay in the grid but out of sight.
    for (Col c : {Col::Category, Col::ItemId, Col::CostEach, Col::CostExt, Col::MainRow})
        vsfgItems->setColumnHidden(static_cast<int>(c), true);
    // The loop stops at kColumns - 1, so every column except the last is centred and the last
    // keeps the grid's default alignment.
    for (int c = 0; c < kColumns - 1; ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    btnAddRow = ui::button(fraSelection, "btnAddRow", QStringLiteral("Add Row"));
    btnDelRow = ui::button(fraSelection, "btnDelRow", QStringLiteral("Del Row"));
    btnLoadScans = ui::button(fraSelection, "btnLoadScans", QStringLiteral("Load Scans"));
    btnClearScans = ui::button(fraSelection, "btnClearScans", QStringLiteral("Clear Scans"));
    btnRemoveRolls = ui::button(fraSelection, "btnRemoveRolls", QStringLiteral("Remove These Rolls"));
    lstSN = new QListWidget(fraSelection);
    lstSN->setObjectName(QStringLiteral("lstSN"));
    // MultiSelection toggles each clicked serial number in or out of the selection without a
    // modifier key, so several rolls can be marked.
    lstSN->setSelectionMode(QAbstractItemView::MultiSelection);
    lstSN->setMaximumWidth(140);
    txtSkids = ui::textBox(fraSelection, "txtSkids");
    txtSkids->setMaximumWidth(80);

    // The side column runs top to bottom: the four row and scan buttons, the serial-number list
    // (which takes the spare height), Remove These Rolls, then the skid count.
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {btnAddRow, btnDelRow, btnLoadScans, btnClearScans})
        side->addWidget(b);
    side->addWidget(caption(QStringLiteral("SN Loaded"), fraSelection));
    side->addWidget(lstSN, 1);
    side->addWidget(btnRemoveRolls);
    side->addWidget(caption(QStringLiteral("Number of Skids:"), fraSelection));
    side->addWidget(txtSkids);
    auto* l = new QHBoxLayout(fraSelection);
    // Stretch 1 lets the grid take all the width the side column leaves.
    l->addWidget(vsfgItems, 1);
    l->addLayout(side);
    return fraSelection;
}
