/*
 * Builds the purchase order window's controls and lays them out; the handlers live elsewhere. Each
 * build*Group method creates one group box, sets the member pointers for the controls inside it
 * and returns the box. buildControls places the header and ship-to groups side by side with the
 * un-receive column, puts the line group below them in scrolling content, and adds the bottom
 * group outside the scroll. The member pointers exist only after these builders have run, so
 * buildControls must come before any code that shows or reads the order.
 */
#include "frmPurchaseOrderEntry.h"

#include "ComboTypeAhead.h"
#include "ControlKit.h"
#include "CurrencyBox.h"
#include "FormHelpers.h"
#include "Grid.h"
#include "Permissions.h"
#include "PurchaseOrderText.h"
#include "SelectOnFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The controls of the purchase order window and their layout; the handlers are in frmPurchaseOrderEntry.cpp.

using namespace purchasing;

using ui::caption;

// ---------------------------------------------------------------------------------------------------------
// Building the window

void frmPurchaseOrderEntry::buildControls()
{
    setWindowTitle(kFormTitle);

    // Stretch factors 4 and 3 here, and 1 for the un-receive column below, split the top row's
    // width 4:3:1.
    auto* top = new QHBoxLayout;
    top->addWidget(buildHeaderGroup(), 4);
    top->addWidget(buildShipToGroup(), 3);

    // Un-receiving stands on the window, right of the ship-to block: the receiver number list is captioned
    // above it, and the caption names it for screen readers too.
    cmbReceiverNumber2 = ui::pickList(this, "cmbReceiverNumber2", true);
    btnUnReceive = ui::button(this, "btnUnReceive", QStringLiteral("UNRECEIVE Rolls"));
    auto* unreceive = new QVBoxLayout;
    // The leading stretch pushes the caption, list and button to the bottom of their column, level
    // with the lower part of the ship-to block.
    unreceive->addStretch(1);
    unreceive->addWidget(caption(QStringLiteral("Receiver Number to Unreceive"), this));
    unreceive->addWidget(cmbReceiverNumber2);
    unreceive->addWidget(btnUnReceive);
    top->addLayout(unreceive, 1);

    // The bottom group with the buttons stays in sight below the content, which scrolls where the main window
    // is small.
    QVBoxLayout* outer = nullptr;
    // scrollingContent fills `outer` through the pointer, so `outer` is only usable after this
    // call; whatever goes into `inner` scrolls.
    QVBoxLayout* inner = ui::scrollingContent(this, &outer);
    inner->addLayout(top);
    // Stretch 1 gives the line group, and so the grid, any extra height in the scrolling area.
    inner->addWidget(buildLineGroup(), 1);
    outer->addWidget(buildBottomGroup());

    // This check must follow the builders, because the six money controls it hides are only
    // created there. The quantity, weight and yard fields stay visible; only prices and money
    // totals are hidden.
    if (!HasPermission(QStringLiteral("Item Entry"))) {
        for (QWidget* w : std::initializer_list<QWidget*>{txtPriceEach, lblPriceExt, lblSubTotal, txtFreight, txtMisc, lblTotal})
            w->setVisible(false);
    }
}

QGroupBox* frmPurchaseOrderEntry::buildHeaderGroup()
{
    auto* g = new QGroupBox(QStringLiteral("PO Details"), this);
    g->setObjectName(QStringLiteral("fraDetails"));
    cmbVendor = ui::pickList(g, "cmbVendor", true);
    txtPONumber = ui::textBox(g, "txtPONumber");
    // The PO number box is disabled from the start, so it only ever shows what the code writes
    // into it.
    txtPONumber->setEnabled(false);
    txtOrgPO = ui::hiddenBox(g, "txtOrgPO");
    txtOrgPO->setEnabled(false);
    lblStatus = ui::valueLabel(g, "lblStatus", 60);
    dtPODate = ui::datePicker(g, "dtPODate");
    dtShipDate = ui::datePicker(g, "dtShipDate");
    txtETA = ui::textBox(g, "txtETA");
    btnUpdateItemETA = ui::button(g, "btnUpdateItemETA", QStringLiteral("Update Items"));
    txtTrackNumber = ui::textBox(g, "txtTrackNumber");
    chkSalesOrder = new QCheckBox(QStringLiteral("Create Sales Order"), g);
    chkSalesOrder->setObjectName(QStringLiteral("chkSalesOrder"));

    // Columns 0 and 2 hold captions and columns 1 and 3 hold values. The vendor and track number
    // span columns 1 to 3, and both value columns share the spare width equally.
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
    // The hidden original-PO box still takes a cell, in its own row below the visible rows.
    l->addWidget(txtOrgPO, 6, 0);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);
    return g;
}

QGroupBox* frmPurchaseOrderEntry::buildShipToGroup()
{
    auto* g = new QGroupBox(QStringLiteral("Ship Address"), this);
    g->setObjectName(QStringLiteral("fraShipTo"));
    cmbLocation = ui::pickList(g, "cmbLocation", true);
    txtOriginalLocation = ui::hiddenBox(g, "txtOriginalLocation");
    txtShipto = ui::textBox(g, "txtShipto");
    txtAddress1 = ui::textBox(g, "txtAddress1");
    txtAddress2 = ui::textBox(g, "txtAddress2");
    txtCity = ui::textBox(g, "txtCity");
    cmbState = ui::pickList(g, "cmbState", true);
    txtZip = ui::textBox(g, "txtZip");
    // Only the address, city and zip boxes select their text on focus; the ship-to name box does
    // not.
    for (QLineEdit* e : {txtAddress1, txtAddress2, txtCity, txtZip})
        selectAllOnFocus(e);

    auto* l = new QGridLayout(g);
    l->addWidget(caption(QStringLiteral("Location"), g), 0, 0);
    l->addWidget(cmbLocation, 0, 1, 1, 2);
    ui::layAddress(l, g, 1, 2, QStringLiteral("Ship To"), {txtShipto, txtAddress1, txtAddress2, txtCity, cmbState, txtZip});
    l->addWidget(txtOriginalLocation, 6, 0);
    l->setColumnStretch(2, 1);
    return g;
}

QGroupBox* frmPurchaseOrderEntry::buildLineGroup()
{
    auto* g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("fraLines"));
    // The item label gets a fixed width of 30 from valueLabel, next to the wider item and kit
    // lists.
    lblItem = ui::valueLabel(g, "lblItem", 30);
    cmbItem = ui::pickList(g, "cmbItem", true);
    cmbItem->setMinimumWidth(180);
    cmbKit = ui::pickList(g, "cmbKit", true);
    cmbKit->setMinimumWidth(120);
    txtQty = ui::textBox(g, "txtQty");
    // The quantity starts at "0" rather than empty, so a fresh entry row already holds a number.
    txtQty->setText(QStringLiteral("0"));
    txtPriceEach = ui::moneyBox(g, "txtPriceEach");
    lblPriceExt = ui::moneyBox(g, "lblPriceExt", ui::Entry::ReadOnly);
    lblWeightExt = ui::textBox(g, "lblWeightExt");
    lblWeightExt->setReadOnly(true);
    txtDueDate = ui::textBox(g, "txtDueDate", 100);
    dtDueDate2 = ui::datePicker(g, "dtDueDate2");
    txtNote = ui::textBox(g, "txtNote", 250);
    // These four hidden boxes start at "0" and hold values of the entered line that the user does
    // not type.
    txtItemID = ui::hiddenBox(g, "txtItemID", QStringLiteral("0"));
    txtReceived = ui::hiddenBox(g, "txtReceived", QStringLiteral("0"));
    txtVendorPartNumber = ui::hiddenBox(g, "txtVendorPartNumber", QStringLiteral("0"));
    txtWeightEach = ui::hiddenBox(g, "txtWeightEach", QStringLiteral("0"));
    btnInsert = ui::button(g, "btnInsert", QStringLiteral("Insert"));
    btnRemove = ui::button(g, "btnRemove", QStringLiteral("Remove"));
    btnClear = ui::button(g, "btnClear", QStringLiteral("Clear"));
    selectAllOnFocus(txtQty);
    selectAllOnFocus(txtPriceEach);

    // The grid's headings come from columnHeadings().
    vsfgItems = new Grid(g);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setHeadings(columnHeadings());
    vsfgItems->setMinimumHeight(180);

    // Row 0 holds the captions and row 1 the inputs, with Insert at its end. Row 2 holds the ETA
    // date, the note and Remove, and Clear sits alone in row 3 under Remove.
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
    // The kit list has no caption of its own: the caption above it spans both the item and kit
    // columns, so the accessible name is set directly.
    cmbKit->setAccessibleName(QStringLiteral("Kit Name"));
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
    // All four hidden boxes go into the same cell (3,0).
    for (QWidget* h : std::initializer_list<QWidget*>{txtItemID, txtReceived, txtVendorPartNumber, txtWeightEach})
        entry->addWidget(h, 3, 0);
    // The item column takes twice the spare width of the due date column; the other columns keep
    // their natural size.
    entry->setColumnStretch(1, 2);
    entry->setColumnStretch(7, 1);

    auto* l = new QVBoxLayout(g);
    l->addLayout(entry);
    // Stretch 1 gives the grid the rest of the group's height below the entry rows.
    l->addWidget(vsfgItems, 1);
    return g;
}

QGroupBox* frmPurchaseOrderEntry::buildBottomGroup()
{
    auto* g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("fraBottom"));
    cmbReceiverNumber = ui::pickList(g, "cmbReceiverNumber", true);
    cmbReceiverNumber->setMinimumWidth(120);
    btnReceiveRolls = ui::button(g, "btnReceiveRolls", QStringLiteral("Receive Rolls"));
    btnPrintRollLabels = ui::button(g, "btnPrintRollLabels", QStringLiteral("Print Roll Labels"));
    txtMemo = ui::textBox(g, "txtMemo", 200);
    txtTotalWeight = ui::textBox(g, "txtTotalWeight");
    txtTotalYards = ui::textBox(g, "txtTotalYards");
    // The weight and yard totals are read-only and right-aligned, like numbers in the money boxes
    // beside them.
    for (QLineEdit* e : {txtTotalWeight, txtTotalYards}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    lblSubTotal = ui::moneyBox(g, "lblSubTotal", ui::Entry::ReadOnly);
    txtFreight = ui::moneyBox(g, "txtFreight");
    txtMisc = ui::moneyBox(g, "txtMisc");
    lblTotal = ui::moneyBox(g, "lblTotal", ui::Entry::ReadOnly);
    // Only freight selects its text on focus; miscellaneous does not.
    selectAllOnFocus(txtFreight);
    btnClose = ui::button(g, "btnClose", QStringLiteral("Close PO"));
    btnOpenOrder = ui::button(g, "btnOpenOrder", QStringLiteral("Open PO"));
    btnVoidOrder = ui::button(g, "btnVoidOrder", QStringLiteral("Void PO"));
    btnReceive = ui::button(g, "btnReceive", QStringLiteral("Receive All"));
    btnSave = ui::button(g, "btnSave", QStringLiteral("Save and Close"));
    btnExit = ui::button(g, "btnExit", QStringLiteral("Exit"));

    // The receiver number list is captioned beside it; the caption names it for screen readers too.
    auto* left = new QGridLayout;
    left->addWidget(caption(QStringLiteral("Receiver Number"), g), 0, 0);
    left->addWidget(cmbReceiverNumber, 0, 1);
    left->addWidget(btnReceiveRolls, 0, 2);
    left->addWidget(btnPrintRollLabels, 0, 3);
    left->addWidget(caption(QStringLiteral("Memo"), g), 1, 0, 1, 4);
    left->addWidget(txtMemo, 2, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    // Close, Open, Void and Receive All share one row under the memo, spanning all four columns of
    // the left grid.
    for (QPushButton* b : {btnClose, btnOpenOrder, btnVoidOrder, btnReceive})
        buttons->addWidget(b);
    left->addLayout(buttons, 3, 0, 1, 4);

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
    // Save and Exit sit in row 3 of the totals grid, spanning columns 0 and 1, level with the
    // Total caption and amount.
    auto* save = new QHBoxLayout;
    save->addWidget(btnSave);
    save->addWidget(btnExit);
    totals->addLayout(save, 3, 0, 1, 2);

    auto* l = new QHBoxLayout(g);
    // The left block and the totals share the width 3:2, with a 16-pixel gap between them.
    l->addLayout(left, 3);
    l->addSpacing(16);
    l->addLayout(totals, 2);
    return g;
}
