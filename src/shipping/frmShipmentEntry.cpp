/*
 * Runs the shipment entry window around one ShipmentDraft. Each action follows the same order:
 * readControls copies the controls into the draft, a shipping function changes it, and showDraft
 * writes it back. On every read the grid is the source of the draft's rows, so rows changed in the
 * draft must be shown before the next read. showing_ is raised while code fills controls, and the
 * edit handlers return while it is up. A stored shipment opens locked until Edit; saving, leaving
 * and removing rolls pass through the unsaved-changes watcher.
 */
#include "frmShipmentEntry.h"

#include "BusyCursor.h"
#include "ControlKit.h"
#include "CurrencyBox.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "Outcome.h"
#include "PartyCallers.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "ShipmentOpen.h"
#include "ShipmentRollRemoval.h"
#include "ShipmentSave.h"
#include "ShipmentScans.h"
#include "ShipmentStart.h"
#include "ShipmentText.h"
#include "UnsavedChanges.h"
#include "frmCustomerPastDue.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

using namespace shipping;

namespace {

// Background of the Rolls and Yards/Roll columns.
const QColor kMainRollShade(238, 238, 238);
// Background of every row that is not a main row.
const QColor kRollRowShade(255, 255, 192);

} // namespace

frmShipmentEntry::frmShipmentEntry(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    // Reverse and Edit are disabled before the snapshot below is taken, so every startOver brings
    // them back disabled.
    btnReverse->setEnabled(false);
    btnEdit->setEnabled(false);
    // Records each child's own disabled flag rather than isEnabled, which also depends on its
    // parents; startOver applies these again.
    for (QWidget* w : findChildren<QWidget*>())
        freshEnabled_.emplace_back(w, !w->testAttribute(Qt::WA_Disabled));
    d_.header.shipDate = QDate::currentDate();
    guarded([this] {
        BusyCursor busy;
        loadLists();
    });
    showDraft();
    // The mode words say what the window does with the shipment (Edit pressed), not what it holds.
    for (QWidget* w : std::initializer_list<QWidget*>{txtNewShipment, txtEdit, txtReversed})
        unsaved::ignore(w);
    // The watcher asks with saveQuestion's text and saves through saveShipment when the user
    // agrees.
    unsaved::watch(this, [this] { return saveQuestion(); }, [this] { return saveShipment(); });
}

frmShipmentEntry::~frmShipmentEntry() = default;

QString frmShipmentEntry::saveQuestion() const
{
    // A draft without a shipment number gets the new-shipment question; otherwise the question
    // names the number, e.g. "Save changes to shipment 512?".
    return d_.id.isEmpty() ? kSaveNewShipment : kSaveChanges.arg(d_.id);
}

bool frmShipmentEntry::startOver()
{
    // When settle reports false, the window is left exactly as it is and the caller stops.
    if (!unsaved::settle(this))
        return false;
    d_ = ShipmentDraft{};
    d_.header.shipDate = QDate::currentDate();
    // showing_ stays up while the boxes are emptied, so handlers that check it ignore these
    // changes.
    showing_ = true;
    for (const auto& [w, enabled] : freshEnabled_)
        if (w)
            w->setEnabled(enabled);
    cmbCustomer->setCurrentIndex(-1);
    cmbOrder->clear();
    cmbOrderID->clear();
    showing_ = false;
    showDraft();
    unsaved::markClean(this);
    return true;
}

void frmShipmentEntry::wireSignals()
{
    // activated fires only for a choice the user makes, so the setCurrentIndex calls elsewhere in
    // this window never start a customer or order step.
    connect(cmbCustomer, &QComboBox::activated, this, [this] { cmbCustomer_Click(); });
    connect(cmbOrder, &QComboBox::activated, this, [this] { cmbOrder_Click(); });
    connect(vsfgItems, &Grid::cellEdited, this, &frmShipmentEntry::gridCellEdited);
    // The grid viewport's mouse events pass through eventFilter for the right-button row drag.
    vsfgItems->viewport()->installEventFilter(this);
    // Typed skids recompute the totals; text set by showHeader does not, because showing_ is up at
    // that time.
    connect(txtSkids, &QLineEdit::textChanged, this, [this] {
        if (!showing_)
            UpdateTotals();
    });
    // editingFinished fires on Enter or on losing focus, and that is when a charge is checked.
    connect(txtFreight, &QLineEdit::editingFinished, this, &frmShipmentEntry::txtFreight_LostFocus);
    connect(txtMisc, &QLineEdit::editingFinished, this, &frmShipmentEntry::txtMisc_LostFocus);
    connect(txtMemo, &QLineEdit::editingFinished, this, &frmShipmentEntry::txtMemo_LostFocus);
    selectAllOnFocus(txtFreight);
    connect(btnAddRow, &QPushButton::clicked, this, &frmShipmentEntry::btnAddRow_Click);
    connect(btnDelRow, &QPushButton::clicked, this, &frmShipmentEntry::btnDelRow_Click);
    connect(btnLoadScans, &QPushButton::clicked, this, &frmShipmentEntry::btnLoadScans_Click);
    connect(btnClearScans, &QPushButton::clicked, this, &frmShipmentEntry::btnClearScans_Click);
    connect(btnRemoveRolls, &QPushButton::clicked, this, &frmShipmentEntry::btnRemoveRolls_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmShipmentEntry::btnEdit_Click);
    connect(btnReverse, &QPushButton::clicked, this, &frmShipmentEntry::btnReverse_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmShipmentEntry::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmShipmentEntry::btnExit_Click);
}

void frmShipmentEntry::loadLists()
{
    // A customer is listed unless Inactive is 1; a location only when InActive is 0. Through
    // COALESCE, NULL counts as active in both.
    ui::fill(cmbCustomer, db::column(QStringLiteral("SELECT Name FROM Customer WHERE COALESCE(Inactive, 0) <> 1 ORDER BY Name")));
    const QStringList states = db::column(QStringLiteral("SELECT State FROM State ORDER BY State"));
    ui::fill(cmbShipState, states);
    ui::fill(cmbBillState, states);
    ui::fill(cmbLocation, db::column(QStringLiteral("SELECT Name FROM Location WHERE COALESCE(InActive, 0) = 0 ORDER BY Name")));
    ui::fill(cmbShipMethod, db::column(QStringLiteral("SELECT Name FROM ShipMethod ORDER BY Name")));
    ui::fill(cmbTerms, db::column(QStringLiteral("SELECT Name FROM Term ORDER BY Name")));
    // No entry is chosen at first; an index of -1 leaves each box blank.
    for (QComboBox* c : {cmbCustomer, cmbShipState, cmbBillState, cmbLocation, cmbShipMethod, cmbTerms})
        c->setCurrentIndex(-1);
}

// ---------------------------------------------------------------------------------------------------------
// Between the controls and the draft

void frmShipmentEntry::readControls()
{
    // A cell still being typed into is committed first, so its text is in the grid when the rows
    // are read.
    vsfgItems->commitEdit();
    ShipmentHeader& h = d_.header;
    h.customer = ui::chosenText(cmbCustomer);
    h.orderText = ui::chosenText(cmbOrder);
    h.location = ui::chosenText(cmbLocation);
    h.shipDate = dtDate->date();
    h.shipMethod = ui::chosenText(cmbShipMethod);
    h.trackNumber = txtTrackNumber->text();
    h.terms = ui::chosenText(cmbTerms);
    h.fob = txtFOB->text();
    h.shipTo = txtShipto->text();
    h.shipAddress1 = txtShipAddress1->text();
    h.shipAddress2 = txtShipAddress2->text();
    h.shipCity = txtShipCity->text();
    h.shipState = ui::chosenText(cmbShipState);
    h.shipZip = txtShipZip->text();
    h.billTo = txtBillTo->text();
    h.billAddress1 = txtBillAddress1->text();
    h.billAddress2 = txtBillAddress2->text();
    h.billCity = txtBillCity->text();
    h.billState = ui::chosenText(cmbBillState);
    h.billZip = txtBillZip->text();
    h.memo = txtMemo->text();
    h.freight = txtFreight->rawText();
    h.misc = txtMisc->rawText();
    h.skids = txtSkids->text();
    // Rows are rebuilt from the grid's cells on every read, so any draft row the grid does not
    // show is dropped here.
    d_.rows.clear();
    for (int r = 0; r < vsfgItems->rowCount(); ++r)
        d_.rows.emplace_back(vsfgItems->rowCells(r));
}

void frmShipmentEntry::showDraft()
{
    // showing_ is up for the whole redraw, so the grid's cellEdited and the skids box's
    // textChanged do not run the edit handlers.
    showing_ = true;
    showHeader();
    showGrid();
    showTotals();
    showHidden();
    showing_ = false;
}

void frmShipmentEntry::showHeader()
{
    const ShipmentHeader& h = d_.header;
    // An invalid ship date is shown as today.
    dtDate->setDate(h.shipDate.isValid() ? h.shipDate : QDate::currentDate());
    ui::choosePick(cmbLocation, h.location, Qt::CaseInsensitive, true);
    ui::choosePick(cmbShipMethod, h.shipMethod, Qt::CaseInsensitive, true);
    ui::choosePick(cmbTerms, h.terms, Qt::CaseInsensitive, false);
    ui::choosePick(cmbShipState, h.shipState, Qt::CaseInsensitive, false);
    ui::choosePick(cmbBillState, h.billState, Qt::CaseInsensitive, false);
    txtTrackNumber->setText(h.trackNumber);
    txtFOB->setText(h.fob);
    txtShipto->setText(h.shipTo);
    txtShipAddress1->setText(h.shipAddress1);
    txtShipAddress2->setText(h.shipAddress2);
    txtShipCity->setText(h.shipCity);
    txtShipZip->setText(h.shipZip);
    txtBillTo->setText(h.billTo);
    txtBillAddress1->setText(h.billAddress1);
    txtBillAddress2->setText(h.billAddress2);
    txtBillCity->setText(h.billCity);
    txtBillZip->setText(h.billZip);
    txtMemo->setText(h.memo);
    txtOrderFreight->setRawText(h.orderFreight);
    txtPrevFreight->setRawText(h.prevFreight);
    txtFreight->setRawText(h.freight);
    txtOrderMisc->setRawText(h.orderMisc);
    txtPrevMisc->setRawText(h.prevMisc);
    txtMisc->setRawText(h.misc);
    txtDiscount->setText(h.discount);
    txtTax->setText(h.tax);
    if (txtSkids->text() != h.skids)
        txtSkids->setText(h.skids);
    lstSN->clear();
    // The roll list is rebuilt from the draft's rolls.
    lstSN->addItems(d_.rolls);
}

void frmShipmentEntry::showGrid()
{
    vsfgItems->clearRows();
    for (const ShipRow& r : d_.rows) {
        const int i = vsfgItems->addRow(r.cells);
        if (!r.isMain())
            vsfgItems->setRowColor(i, kRollRowShade);
    }
    // Column shading and the price format are set again after the rows are rebuilt.
    vsfgItems->setColumnColor(ui::col(Col::Rolls), kMainRollShade);
    vsfgItems->setColumnColor(ui::col(Col::YardsPerRoll), kMainRollShade);
    vsfgItems->setColumnDisplayFormat(ui::col(Col::PriceEach), ui::priceText);
    vsfgItems->setColumnDisplayFormat(ui::col(Col::PriceExt), ui::priceText);
    vsfgItems->fitWidths();
}

void frmShipmentEntry::showTotals()
{
    const ShipmentHeader& h = d_.header;
    txtSubtotal->setRawText(h.subtotal);
    txtTotal->setRawText(h.total);
    txtWeight->setText(h.weight);
    txtTotalCost->setText(h.totalCost);
}

void frmShipmentEntry::showHidden()
{
    txtOrderID->setText(d_.header.orderId);
    txtID->setText(d_.id);
    txtRevision->setText(d_.revision);
    txtLocation->setText(d_.header.startLocation);
    // "no" marks a shipment opened from storage; a new shipment leaves the box empty.
    txtNewShipment->setText(d_.opened ? kNotNewWord : QString());
    txtEdit->setText(d_.edit ? kEditWord : QString());
    txtReversed->setText(d_.reversed ? kReversedWord : QString());
}

// ---------------------------------------------------------------------------------------------------------
// Starting a shipment

void frmShipmentEntry::cmbCustomer_Click()
{
    // An opened shipment keeps its customer: choosing another does nothing.
    if (d_.opened)
        return;
    // The controls are read first so that the typed tracking number, which clearShipment keeps,
    // comes from the box and not from the older draft.
    readControls();
    clearShipment(d_);
    d_.header.customer = ui::chosenText(cmbCustomer);
    showing_ = true;
    cmbOrder->clear();
    cmbOrderID->clear();
    showing_ = false;
    guarded([this] {
        // Each order's text and number are added in step, so index i of cmbOrder names the order
        // whose number sits at index i of cmbOrderID.
        for (const OrderChoice& o : openOrdersOf(d_.header.customer)) {
            cmbOrder->addItem(o.text);
            cmbOrderID->addItem(QString::number(o.id));
        }
    });
    cmbOrder->setCurrentIndex(-1);
    cmbOrderID->setCurrentIndex(-1);
    showDraft();
}

void frmShipmentEntry::cmbOrder_Click()
{
    const int i = cmbOrder->currentIndex();
    // An index with no matching number is ignored.
    if (i < 0 || i >= cmbOrderID->count())
        return;
    // The order shown stays until the chosen one is read whole: a start that fails leaves the window as it was.
    const QString shownOrder = d_.header.orderId;
    cmbOrderID->setCurrentIndex(i);
    if (fillChosenOrder(static_cast<qint64>(LeadingNumber(cmbOrderID->itemText(i)))))
        return;
    // After a failed read, both boxes go back to the order shown before, found by its number, or
    // to no entry when none was shown. For example, with order 120 at index 2 and a failed pick at
    // index 4, both return to index 2.
    const int back = shownOrder.isEmpty() ? -1 : cmbOrderID->findText(shownOrder);
    cmbOrder->setCurrentIndex(back);
    cmbOrderID->setCurrentIndex(back);
    // fillChosenOrder had read the order text from the new pick into the draft, so the text is
    // taken again from the restored box.
    d_.header.orderText = ui::chosenText(cmbOrder);
}

void frmShipmentEntry::chooseOrderEntry(const QString& text, qint64 id)
{
    // An order missing from the customer's list, such as one handed over from elsewhere, is
    // appended to both boxes so they stay in step.
    int i = cmbOrderID->findText(QString::number(id));
    if (i < 0) {
        cmbOrder->addItem(text);
        cmbOrderID->addItem(QString::number(id));
        i = cmbOrderID->count() - 1;
    }
    cmbOrder->setCurrentIndex(i);
    cmbOrderID->setCurrentIndex(i);
}

void frmShipmentEntry::FillOrder(const QString& orderId)
{
    const qint64 id = static_cast<qint64>(LeadingNumber(orderId));
    // When the user cancels leaving the current shipment, nothing is filled.
    if (!startOver())
        return;
    fillChosenOrder(id);
    // The freshly filled order counts as unchanged, so leaving at once asks nothing.
    unsaved::markClean(this);
}

bool frmShipmentEntry::fillChosenOrder(qint64 id)
{
    // Nothing is filled into an opened shipment.
    if (d_.opened)
        return false;
    if (cmbOrder->currentIndex() < 0 || cmbOrderID->currentText() != QString::number(id)) {
        // Handed over from order entry: choose the order's customer and the order first.
        OrderChoice choice;
        QString customer;
        bool found = false;
        // A failed read or an unknown order returns false before the customer box is touched.
        if (!guarded([&] { found = orderChoice(id, &choice, &customer); }) || !found)
            return false;
        ui::choosePick(cmbCustomer, customer, Qt::CaseInsensitive, true);
        cmbCustomer_Click();
        chooseOrderEntry(choice.text, id);
    }
    // The controls are read so that the typed ship date and tracking number, which fillOrder
    // keeps, come from the boxes.
    readControls();
    BusyCursor busy;
    const bool filled = guarded([this, id] { fillOrder(d_, id); });
    // The draft is shown even after a failed read, which left it as it was.
    showDraft();
    return filled;
}

void frmShipmentEntry::NewShipment(const QString& orderId)
{
    const qint64 id = static_cast<qint64>(LeadingNumber(orderId));
    if (!startOver())
        return;
    OrderChoice choice;
    QString customer;
    bool found = false;
    // A failed lookup leaves the cleared window. An unknown order leaves it empty but still runs
    // the totals and the balance check, which returns early because no customer is chosen.
    if (!guarded([&] { found = orderChoice(id, &choice, &customer); }))
        return;
    if (found) {
        // The customer and order boxes are locked to the handed order. The list that
        // cmbCustomer_Click fills is emptied, so only that order is listed.
        cmbCustomer->setEnabled(false);
        ui::choosePick(cmbCustomer, customer, Qt::CaseInsensitive, true);
        cmbCustomer_Click();
        cmbOrder->clear();
        cmbOrderID->clear();
        cmbOrder->setEnabled(false);
        chooseOrderEntry(choice.text, id);
        d_.header.orderId = QString::number(id);
        fillChosenOrder(id);
    }
    UpdateTotals();
    unsaved::markClean(this);
    CheckCustomerBalance();
}

void frmShipmentEntry::CheckCustomerBalance()
{
    const QString customer = ui::chosenText(cmbCustomer);
    if (customer.isEmpty())
        return;
    // The window stays disabled until frmCustomerPastDue hands its answer back through handBack to
    // ContinueWithShipment.
    setEnabled(false);
    frmCustomerPastDue::CheckCustomer(customer, parties::kShipEntryCode);
}

void frmShipmentEntry::ContinueWithShipment(bool ok)
{
    setEnabled(true);
    if (ok)
        return;
    // A refused customer is cleared, and the customer step then clears the shipment and lists the
    // orders for no customer.
    cmbCustomer->setCurrentIndex(-1);
    cmbCustomer_Click();
}

void frmShipmentEntry::handBack(const QString& from, const QVariant& value)
{
    // Only the past-due check's answer is acted on; answers from anywhere else are ignored.
    if (from == QLatin1String("frmCustomerPastDue"))
        ContinueWithShipment(value.toBool());
}

// ---------------------------------------------------------------------------------------------------------
// Lines, rolls and totals

void frmShipmentEntry::RefreshGrid()
{
    readControls();
    // Values typed into the grid are replaced by the order's lines.
    guarded([this] { refreshGrid(d_); });
    showDraft();
}

void frmShipmentEntry::UpdateTotals()
{
    readControls();
    updateTotals(d_);
    // showing_ keeps the setText calls below from running gridCellEdited, which would call
    // UpdateTotals again. Unlike showDraft, the rows are not rebuilt, and a cell is written only
    // when its text differs.
    showing_ = true;
    // Only what the totals write: the grid's computed cells and the total boxes.
    for (int r = 0; r < static_cast<int>(d_.rows.size()); ++r)
        for (Col c : {Col::ThisShipment, Col::PriceExt, Col::WeightExt, Col::CostExt})
            if (vsfgItems->text(r, ui::col(c)) != d_.rows[r][c])
                vsfgItems->setText(r, ui::col(c), d_.rows[r][c]);
    vsfgItems->fitWidths();
    showTotals();
    showing_ = false;
}

void frmShipmentEntry::UpdateShipQuantities()
{
    readControls();
    guarded([this] { updateShipQuantities(d_); });
    showDraft();
}

void frmShipmentEntry::CreateCopyGrid()
{
    readControls();
    // The snapshot is taken of what the controls hold now.
    takeSnapshot(d_);
}

void frmShipmentEntry::AddRollRow(int row)
{
    readControls();
    addRollRow(d_, row);
    showDraft();
}

void frmShipmentEntry::btnAddRow_Click()
{
    const int row = vsfgItems->currentRowIndex();
    if (row < 0)
        return;
    AddRollRow(row);
    // The row after the one the roll row was added from is selected.
    vsfgItems->selectRow(row + 1);
}

void frmShipmentEntry::btnDelRow_Click()
{
    const int row = vsfgItems->currentRowIndex();
    if (row < 0)
        return;
    readControls();
    // An original row cannot be deleted; in that case the grid is not redrawn.
    if (!deleteRow(d_, row)) {
        prompter().tell(kCannotDeleteOriginal, kCannotDeleteTitle);
        return;
    }
    showDraft();
}

void frmShipmentEntry::gridCellEdited(int row, int column)
{
    // Edits made by the code, and any edit to a reversed shipment, do nothing.
    if (showing_ || d_.reversed)
        return;
    readControls();
    if (column == ui::col(Col::PartPo)) {
        QString item;
        // A roll row takes the nearest item number at or above it. For example, an edit on row 5,
        // with a blank ItemId on rows 5 and 4, uses row 3's item.
        for (int r = row; r >= 0 && item.isEmpty(); --r)
            item = d_.rows[r][Col::ItemId];
        const QString po = d_.rows[row][Col::PartPo];
        bool onPo = true;
        // The check runs only when there is both an item and a PO; a failed query shows no
        // message.
        if (!item.isEmpty() && !po.isEmpty() && guarded([&] { onPo = itemOnPurchaseOrder(po, item); }) && !onPo)
            prompter().tell(kNotOnPo.arg(po), kNotOnPoTitle);
    } else if (column == ui::col(Col::Rolls) || column == ui::col(Col::YardsPerRoll)) {
        // The two roll cells are cleaned in the draft and written back to the grid under showing_;
        // then the totals are recomputed.
        cleanRollCells(d_, row);
        showing_ = true;
        vsfgItems->setText(row, ui::col(Col::Rolls), d_.rows[row][Col::Rolls]);
        vsfgItems->setText(row, ui::col(Col::YardsPerRoll), d_.rows[row][Col::YardsPerRoll]);
        showing_ = false;
        UpdateTotals();
    }
}

void frmShipmentEntry::txtFreight_LostFocus()
{
    checkCharge(txtFreight);
}

void frmShipmentEntry::txtMisc_LostFocus()
{
    checkCharge(txtMisc);
}

void frmShipmentEntry::checkCharge(CurrencyBox* box)
{
    // refusing_ ignores a second editingFinished that the box can emit when it loses focus to the
    // open message.
    if (showing_ || refusing_)
        return;
    if (IsNumber(box->rawText())) {
        UpdateTotals();
        return;
    }
    // Text that IsNumber rejects becomes "0" before the message is shown, and in this branch the
    // totals are not recomputed.
    box->setRawText(QStringLiteral("0"));
    refusing_ = true;
    prompter().tell(kCurrencyOnly, kCurrencyOnlyTitle);
    refusing_ = false;
}

void frmShipmentEntry::txtMemo_LostFocus()
{
    // 250 characters pass and 251 raise the message. The text is kept and focus returns to the
    // memo.
    if (showing_ || txtMemo->text().size() <= kMemoLimit)
        return;
    prompter().tell(kMemoTooLong, kMemoTooLongTitle);
    txtMemo->setFocus();
}

// ---------------------------------------------------------------------------------------------------------
// Scans

void frmShipmentEntry::btnLoadScans_Click()
{
    readControls();
    Outcome outcome;
    // The draft is shown either way; the outcome is shown only when loadScans ran to the end.
    if (!guarded([&] { outcome = loadScans(d_); })) {
        showDraft();
        return;
    }
    showDraft();
    showOutcome(this, outcome);
}

void frmShipmentEntry::btnClearScans_Click()
{
    // Clearing scans needs an order. The question comes next, and nothing is cleared on No.
    if (d_.header.orderId.isEmpty()) {
        prompter().tell(kNoOrder, kNoOrderTitle);
        return;
    }
    if (!prompter().ask(kClearScans, kConfirmTitle))
        return;
    guarded([this] { clearScans(d_.orderId()); });
}

void frmShipmentEntry::btnRemoveRolls_Click()
{
    if (!prompter().ask(kRemoveRolls, kConfirmTitle))
        return;
    QStringList selected;
    for (int i = 0; i < lstSN->count(); ++i)
        if (lstSN->item(i)->isSelected())
            selected << lstSN->item(i)->text();
    if (selected.isEmpty()) {
        btnSave->setEnabled(false);
        return;
    }
    // The window shows the shipment as stored once the rolls are off: changes not saved are settled first.
    if (!unsaved::settle(this))
        return;
    Outcome outcome;
    {
        BusyCursor busy;
        // The stored shipment's number, the chosen roll texts, today's date and the draft's
        // rowVersion go to removeShipmentRolls.
        if (!guarded([&] { outcome = removeShipmentRolls(static_cast<qint64>(LeadingNumber(d_.id)), selected, QDate::currentDate(),
                                                            d_.rowVersion); }))
            return;
    }
    // A refused removal leaves the window as it was.
    if (!showOutcome(this, outcome))
        return;
    // Shown as it is stored now, read-only until Edit (Save stays disabled until then).
    const QString id = d_.id;
    OpenShipment(id);
}

// ---------------------------------------------------------------------------------------------------------
// Opening, editing, reversing

void frmShipmentEntry::lockForViewing()
{
    // Every edit box, combo box, date, button, list and grid is disabled. Then Edit, Reverse, Exit
    // and the tab widget are enabled again, so only those respond.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w)
            || qobject_cast<QPushButton*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<Grid*>(w))
            w->setEnabled(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{btnEdit, btnReverse, btnExit, SSTab1})
        w->setEnabled(true);
}

void frmShipmentEntry::unlockForEditing()
{
    // Enables every kind of control that lockForViewing disabled, then disables the listed ones
    // again.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w)
            || qobject_cast<QPushButton*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<Grid*>(w))
            w->setEnabled(true);
    }
    // The computed boxes, the customer and order, and the hidden keys stay locked.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbCustomer, cmbOrder, btnReverse, btnEdit, txtOrderFreight,
                                                     txtOrderMisc, txtPrevFreight, txtPrevMisc, txtDiscount, txtSubtotal,
                                                     txtTax, txtTotal, txtOrderID, txtWeight, txtID, txtTotalCost,
                                                     txtRevision, txtLocation, txtNewShipment, txtEdit, txtReversed})
        w->setEnabled(false);
}

void frmShipmentEntry::OpenShipment(const QString& shipmentId)
{
    // The number and its emptiness are taken before startOver resets the draft.
    const qint64 id = static_cast<qint64>(LeadingNumber(shipmentId));
    const bool none = shipmentId.isEmpty();
    if (!startOver())
        return;
    lockForViewing();
    d_.opened = true;
    // An empty number gives a locked, empty window marked as opened.
    if (none) {
        showHidden();
        unsaved::markClean(this);
        return;
    }
    BusyCursor busy;
    // A failed read still shows whatever the draft holds.
    guarded([&] { openShipment(d_, id); });
    // showing_ is up while the customer and order boxes are set to the stored shipment.
    showing_ = true;
    ui::choosePick(cmbCustomer, d_.header.customer, Qt::CaseInsensitive, true);
    cmbOrder->clear();
    cmbOrderID->clear();
    if (!d_.header.orderText.isEmpty())
        chooseOrderEntry(d_.header.orderText, d_.orderId());
    showing_ = false;
    showDraft();
    unsaved::markClean(this);
}

void frmShipmentEntry::btnEdit_Click()
{
    readControls();
    // beginEdit changes the draft; showHidden then writes the edit word into its box.
    beginEdit(d_);
    unlockForEditing();
    showHidden();
}

void frmShipmentEntry::btnReverse_Click()
{
    if (!prompter().ask(kReverse, kReverseTitle))
        return;
    readControls();
    reverse(d_);
    // Save is enabled again after lockForViewing disabled it.
    btnSave->setEnabled(true);
    // A reversal is reversed once: Reverse and Edit are locked until the window closes.
    btnReverse->setEnabled(false);
    btnEdit->setEnabled(false);
    showDraft();
}

void frmShipmentEntry::btnSave_Click()
{
    // The window closes only after a successful save.
    if (saveShipment())
        forms::close(this);
}

// Saves the shipment in one transaction; a refusal or a failure leaves the window with what was typed.
bool frmShipmentEntry::saveShipment()
{
    // Save is taken away once rolls were removed from the saved shipment: the window no longer shows it.
    if (!btnSave->isEnabled())
        return false;
    readControls();
    SaveResult result;
    {
        BusyCursor busy;
        // A failure returns false and keeps what was typed.
        if (!guarded([&] { result = shipping::saveShipment(d_); }))
            return false;
    }
    // A refusal, shown to the user, also returns false and keeps what was typed.
    if (!showOutcome(this, result.outcome))
        return false;
    // The stored shipment and invoice numbers are kept from the result.
    lastShipment_ = result.shipmentId;
    lastInvoice_ = result.invoiceId;
    // The window is marked clean so that closing it does not ask to save again.
    unsaved::markClean(this);
    return true;
}

void frmShipmentEntry::btnExit_Click()
{
    forms::close(this);
}

bool frmShipmentEntry::eventFilter(QObject* watched, QEvent* event)
{
    // Only events on the grid's viewport, while the grid is enabled, are handled here.
    if (watched != vsfgItems->viewport() || !vsfgItems->isEnabled())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        // Left and middle presses pass through to the grid.
        if (e->button() != Qt::RightButton)
            return false;
        readControls();
        QList<int> rows;
        // Selected rows are de-duplicated and then sorted, so a selection of rows 7, 4 and 5 gives
        // a first row of 4 and a last row of 7.
        for (const QModelIndex& i : vsfgItems->selectionModel()->selectedIndexes())
            if (!rows.contains(i.row()))
                rows << i.row();
        if (rows.isEmpty() && vsfgItems->currentRowIndex() >= 0)
            rows << vsfgItems->currentRowIndex();
        if (rows.isEmpty())
            return true;
        std::sort(rows.begin(), rows.end());
        dragFirst_ = rows.first();
        dragLast_ = rows.last();
        // A block that starts on a main row, or beyond the draft's rows, is not dragged.
        if (dragFirst_ >= static_cast<int>(d_.rows.size()) || d_.rows[dragFirst_].isMain())
            dragFirst_ = dragLast_ = -1;
        // Returning true keeps the right-button press from changing the selection.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // rowAt gives -1 below the last row, so target > 0 rules that out as well as the first
        // row.
        const int target = vsfgItems->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        if (dragFirst_ >= 0 && target > 0 && !d_.reversed) {
            readControls();
            moveRollRows(d_, dragFirst_, dragLast_, target);
            showDraft();
        }
        // The drag is reset after every right-button release, whether or not rows moved.
        dragFirst_ = dragLast_ = -1;
        return true;
    }
    return false;
}

void frmShipmentEntry::closeEvent(QCloseEvent* event)
{
    // Calls handBack::forget for this window before the close continues.
    handBack::forget(this);
    QWidget::closeEvent(event);
}
