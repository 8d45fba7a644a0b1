/*
 * Runs the roll navigator. A single block of fields serves both as the search filters and as the
 * editor for one roll, with a result grid and a mass update group beside it. Search builds a
 * RollSearch from the fields, fills the grid from RollBrowser::rows and keeps each listed roll's
 * row version in listedVersions_. Clicking a row first settles unsaved changes, then loads that
 * roll through RollMaintenance::load. It also records the roll's number, version and a snapshot
 * string (shownRoll_), which unsaved::watch compares to spot a real edit. Saves, deletes and mass
 * updates pass those versions along, and mass updates store back the versions they return. The
 * hidden cmbItemID list is kept index for index with the item names, which is how a chosen name
 * becomes an item ID.
 */
#include "frmRollNavigator.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Prompter.h"
#include "RollBrowser.h"
#include "RollLabel.h"
#include "RollMaintenance.h"
#include "RollMassUpdate.h"
#include "RollScan.h"
#include "RollsText.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace rolls;

namespace {

// Maximum typed length of ordinary fields; kLongText is used for Description and Warehouse
// Location.
constexpr int kShortText = 50;
constexpr int kLongText = 500;

// The grid's Received and Shipped flags display as a checked box for "1" and an empty box for any
// other value, including an empty one.
QString checkMark(const QString& flag)
{
    return flag == QLatin1String("1") ? QStringLiteral("\u2611") : QStringLiteral("\u2610");
}

} // namespace

// It opens as large as it asks (not as a navigator at the main window's height): its list sits below a tall
// block of fields.
frmRollNavigator::frmRollNavigator(QWidget* parent) : NavigatorFrame(parent, kNavigatorTitle, 0)
{
    buildControls();
    wireSignals();
    // The lists are filled before the default location is chosen, because filling them resets
    // every combo to no choice and would wipe that location.
    FillRollLists();
    txtMultipleRolls->setText(QStringLiteral("1"));
    if (!gDefaultLocation.isEmpty())
        chooseOrAdd(cmbLocation, gDefaultLocation);
    // The fields are the search's filters too: only a loaded roll changed in them is a change to keep.
    unsaved::watch(
        this, [this] { return kSaveRollChanges.arg(txtSN->text()); },
        [this] {
            // SaveRoll empties shownRoll_ only when rolls were stored, so an empty shownRoll_
            // afterwards means the save went through. A failed check or save leaves it set and
            // reports failure.
            SaveRoll(false, false);
            return shownRoll_.isEmpty();
        },
        [this] { return !shownRoll_.isEmpty() && rollState() != shownRoll_; });
}

QString frmRollNavigator::rollState() const
{
    // Only these fields count toward the snapshot, so changes to dates, PO, line or the shipped
    // flag are not treated as unsaved. The 0x1f separator keeps the field boundaries apart: "ab" +
    // "c" and "a" + "bc" give different strings.
    const RollFields f = fields();
    return QStringList{f.alu, QString::number(f.itemId), f.description, f.category, f.yards, f.receiverNumber,
                       f.location, f.received ? QStringLiteral("1") : QStringLiteral("0"), f.warehouseLocation}
        .join(QChar(0x1f));
}

void frmRollNavigator::buildControls()
{
    // Every typed field selects all of its text on focus, so typing replaces the value; the length
    // is 50 unless a longer limit is given.
    auto box = [this](const char* name, int maxLength = kShortText) {
        QLineEdit* e = ui::textBox(this, name, maxLength);
        selectAllOnFocus(e);
        return e;
    };
    auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    txtSN = box("txtSN");
    txtALU = box("txtALU");
    cmbItem = ui::pickList(this, "cmbItem", true);
    cmbItemID = ui::pickList(this, "cmbItemID", false);
    // The ID list is never shown; its index always mirrors cmbItem's, and chosenItemId reads from
    // it.
    cmbItemID->hide();
    txtDescription = box("txtDescription", kLongText);
    cmbCategory = ui::pickList(this, "cmbCategory", true);
    chkCategory = check("chkCategory", QStringLiteral("Category"));
    txtYards = box("txtYards");
    cmbLocation = ui::pickList(this, "cmbLocation", true);
    txtReceiverNumber = box("txtReceiverNumber");
    txtPO = box("txtPO");
    txtLine = box("txtLine");
    chkShipped = check("chkShipped", QStringLiteral("Shipped"));
    chkReceived = check("chkReceived", QStringLiteral("Received"));
    txtShipmentID = box("txtShipmentID");
    txtSNSearch = box("txtSNSearch");
    txtPrintedDate = box("txtPrintedDate");
    txtPrintedBy = box("txtPrintedBy");
    txtReceivedDate = box("txtReceivedDate");
    txtReceivedBy = box("txtReceivedBy");
    txtWarehouseLocation = box("txtWarehouseLocation", kLongText);
    txtScannedDate = box("txtScannedDate");
    txtScannedBy = box("txtScannedBy");
    chkHasQty = check("chkHasQty", QStringLiteral("Only Show Rolls with Qty"));
    chkHasQty->setChecked(true);
    txtMultipleRolls = box("txtMultipleRolls");
    chkDontAdjust = check("chkDontAdjust", QStringLiteral("Don't Adjust Inventory"));
    // Date boxes wide enough for a whole date and time.
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("12/30/2026 12:59:59 PM")) + 16;
    for (QLineEdit* e : {txtPrintedDate, txtReceivedDate, txtScannedDate})
        e->setMinimumWidth(dateWidth);
    for (QLineEdit* e : {txtPrintedBy, txtReceivedBy, txtScannedBy})
        e->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Administrator")));
    // These fields show stored or computed values and cannot be typed in; they are also left out
    // of the tab order below.
    for (QWidget* w : std::initializer_list<QWidget*>{txtSN, txtALU, txtLine, txtPrintedBy, txtReceivedDate,
                                                      txtReceivedBy, txtScannedDate, txtScannedBy})
        w->setEnabled(false);

    fraMassUpdate = new QGroupBox(QStringLiteral("Mass Update"), this);
    fraMassUpdate->setObjectName(QStringLiteral("fraMassUpdate"));
    cmbItem2 = ui::pickList(fraMassUpdate, "cmbItem2", true);
    btnChangeAllSelectedSKU = ui::button(fraMassUpdate, "btnChangeAllSelectedSKU",
                                         QStringLiteral("Change All Selected to this SKU"));
    btnDeleteAllSelected = ui::button(fraMassUpdate, "btnDeleteAllSelected", QStringLiteral("Delete All Selected"));
    auto* mass = new QGridLayout(fraMassUpdate);
    mass->addWidget(new QLabel(QStringLiteral("Item"), fraMassUpdate), 0, 0, Qt::AlignRight);
    mass->addWidget(cmbItem2, 0, 1);
    mass->addWidget(btnChangeAllSelectedSKU, 1, 1);
    mass->addWidget(btnDeleteAllSelected, 2, 1);

    btnClipboard = ui::button(this, "btnClipboard", QStringLiteral("Clip Board"));
    btnClear = clearButton(this);
    btnSearch = ui::button(this, "btnSearch", QStringLiteral("Search"));
    btnDelete = ui::button(this, "btnDelete", QStringLiteral("Delete"));
    btnPrint = ui::button(this, "btnPrint", QStringLiteral("Print"));
    btnPrintSmall = ui::button(this, "btnPrintSmall", QStringLiteral("Print Small"));
    btnNew = ui::button(this, "btnNew", QStringLiteral("New"));
    btnSave = ui::button(this, "btnSave", QStringLiteral("Save"));
    btnExit = exitButton(this);

    vsfgItems = resultGrid(this, "vsfgItems");
    // Extended selection lets Shift and Ctrl pick several rows for Print and the mass update
    // buttons.
    vsfgItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Data cells left-aligned up to the warehouse location and centred after it; the two flags as check marks.
    for (int c = 0; c < RollColumn::Count; ++c)
        vsfgItems->setColumnAlignment(c, c < RollColumn::ReceiverNumber ? Qt::AlignLeft | Qt::AlignVCenter
                                                                         : Qt::AlignCenter);
    vsfgItems->setColumnAlignment(RollColumn::Received, Qt::AlignCenter);
    vsfgItems->setColumnAlignment(RollColumn::Shipped, Qt::AlignCenter);
    vsfgItems->setColumnType(RollColumn::SN, Grid::ColumnType::Number);
    vsfgItems->setColumnType(RollColumn::Yards, Grid::ColumnType::Number);
    // The flag columns keep their raw text in the model and show only the check mark produced by
    // checkMark.
    vsfgItems->setColumnDisplayFormat(RollColumn::Received, checkMark);
    vsfgItems->setColumnDisplayFormat(RollColumn::Shipped, checkMark);

    // Four columns of fields, each label left of its field.
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(4);
    // Each label goes in grid column column*2 and its field in column*2+1, so field column 3 fills
    // grid columns 6 and 7.
    auto put = [&](int row, int column, QWidget* label, QWidget* field) {
        fields->addWidget(label, row, column * 2, Qt::AlignRight);
        fields->addWidget(field, row, column * 2 + 1);
    };
    auto label = [this](const QString& caption) { return new QLabel(caption, this); };
    // Two fields share one cell, with the first taking twice the width of the second.
    auto pair = [this](QWidget* a, QWidget* b) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a, 2);
        h->addWidget(b, 1);
        return w;
    };
    put(0, 0, label(QStringLiteral("Serial Number")), txtSN);
    put(1, 0, label(QStringLiteral("ALU")), txtALU);
    put(2, 0, label(QStringLiteral("Item")), cmbItem);
    put(3, 0, label(QStringLiteral("Description")), txtDescription);
    put(4, 0, chkCategory, cmbCategory);
    put(5, 0, label(QStringLiteral("Create Multiple Rolls")), txtMultipleRolls);
    put(0, 1, label(QStringLiteral("Yards On Roll")), txtYards);
    put(1, 1, label(QStringLiteral("Location")), cmbLocation);
    put(2, 1, label(QStringLiteral("Receiver Number")), txtReceiverNumber);
    put(3, 1, label(QStringLiteral("PO / Line")), pair(txtPO, txtLine));
    txtLine->setAccessibleName(QStringLiteral("Line"));
    // An empty widget fills the label cell so the check box lines up in the field column.
    put(4, 1, new QWidget(this), chkHasQty);
    put(5, 1, new QWidget(this), chkDontAdjust);
    auto* flags = new QWidget(this);
    auto* flagsRow = new QHBoxLayout(flags);
    flagsRow->setContentsMargins(0, 0, 0, 0);
    flagsRow->addWidget(chkShipped);
    flagsRow->addWidget(chkReceived);
    flagsRow->addStretch();
    put(0, 2, new QWidget(this), flags);
    put(1, 2, label(QStringLiteral("Shipment ID")), txtShipmentID);
    put(2, 2, label(QStringLiteral("SN Search:")), txtSNSearch);
    put(0, 3, label(QStringLiteral("Printed Date / By")), pair(txtPrintedDate, txtPrintedBy));
    put(1, 3, label(QStringLiteral("Received Date / By")), pair(txtReceivedDate, txtReceivedBy));
    txtPrintedBy->setAccessibleName(QStringLiteral("Printed By"));
    txtReceivedBy->setAccessibleName(QStringLiteral("Received By"));
    put(2, 3, label(QStringLiteral("Warehouse Location")), txtWarehouseLocation);
    put(3, 3, label(QStringLiteral("Scanned Date / By")), pair(txtScannedDate, txtScannedBy));
    txtScannedBy->setAccessibleName(QStringLiteral("Scanned By"));
    // Only the field columns stretch; the label columns stay as narrow as their text.
    for (int c : {1, 3, 5, 7})
        fields->setColumnStretch(c, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(fraMassUpdate, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnClipboard, btnClear, btnSearch, btnDelete, btnPrint, btnPrintSmall, btnNew, btnSave,
                           btnExit})
        buttons->addWidget(b);

    // The search boxes scroll sideways where the main window is narrower than they are; the buttons and the
    // list stay in sight below them.
    auto* search = new QWidget(this);
    search->setLayout(top);
    top->setContentsMargins(0, 0, 0, 0);
    layOut(ui::scrollingSideways(search), buttons);
    resize(1400, 640);

    // Disabled fields (serial number, ALU, the "by" boxes and two of the dates) are left out of
    // the chain.
    const QList<QWidget*> order = {cmbItem, txtDescription, chkCategory, cmbCategory, txtMultipleRolls, txtYards,
                                   cmbLocation, txtReceiverNumber, txtPO, txtLine, chkHasQty, chkDontAdjust,
                                   chkShipped, chkReceived, txtShipmentID, txtSNSearch, txtPrintedDate,
                                   txtWarehouseLocation, btnClipboard, btnClear, btnSearch, btnDelete, btnPrint,
                                   btnPrintSmall, btnNew, btnSave, btnExit, vsfgItems, cmbItem2,
                                   btnChangeAllSelectedSKU, btnDeleteAllSelected};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setFocusProxy(cmbItem);
}

void frmRollNavigator::wireSignals()
{
    // Search is the window's own button; Return in a search box runs it too.
    wire([this] { btnSearch_Click(); }, {txtSNSearch, txtReceiverNumber, txtPO, txtShipmentID},
         [this] { btnClear_Click(); }, {});
    connect(btnSearch, &QPushButton::clicked, this, &frmRollNavigator::btnSearch_Click);
    connect(btnClipboard, &QPushButton::clicked, this, &frmRollNavigator::btnClipboard_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmRollNavigator::btnDelete_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmRollNavigator::btnPrint_Click);
    connect(btnPrintSmall, &QPushButton::clicked, this, &frmRollNavigator::btnPrintSmall_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmRollNavigator::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmRollNavigator::btnSave_Click);
    connect(btnChangeAllSelectedSKU, &QPushButton::clicked, this, &frmRollNavigator::btnChangeAllSelectedSKU_Click);
    connect(btnDeleteAllSelected, &QPushButton::clicked, this, &frmRollNavigator::btnDeleteAllSelected_Click);
    // activated fires only when the user picks an item, not when loading a roll sets the index, so
    // loading does not overwrite the description or category with the item defaults.
    connect(cmbItem, &QComboBox::activated, this, &frmRollNavigator::cmbItem_Click);
    connect(vsfgItems, &QTableView::clicked, this, &frmRollNavigator::vsfgItems_Click);
    // Activating a row from the keyboard loads it the same way a click does.
    connect(vsfgItems, &Grid::rowActivated, this, &frmRollNavigator::vsfgItems_Click);
}

// Errors go through guarded, which leaves the lists as they were.
void frmRollNavigator::FillRollLists()
{
    guarded([this] {
        BusyCursor busy;
        const RollLists l = RollBrowser::lists();
        QStringList ids;
        // itemIds and itemNames come back in matching order; cmbItemID is filled from the IDs so
        // index i of either name list maps to index i of the ID list.
        for (int id : l.itemIds)
            ids << QString::number(id);
        ui::fill(cmbItem, l.itemNames);
        ui::fill(cmbItem2, l.itemNames);
        ui::fill(cmbItemID, ids);
        ui::fill(cmbCategory, l.categories);
        ui::fill(cmbLocation, l.locations);
        // Every list starts with nothing chosen, so no filter is applied until the user picks one.
        for (QComboBox* c : {cmbItem, cmbItem2, cmbItemID, cmbCategory, cmbLocation})
            c->setCurrentIndex(-1);
    });
}

void frmRollNavigator::btnSearch_Click()
{
    FillRollGrid();
}

void frmRollNavigator::FillRollGrid()
{
    RollSearch s;
    s.onlyWithQty = chkHasQty->isChecked();
    s.itemId = chosenItemId(cmbItem);
    s.byCategory = chkCategory->isChecked();
    s.category = ui::chosenText(cmbCategory);
    s.location = ui::chosenText(cmbLocation);
    s.receiverNumber = txtReceiverNumber->text();
    s.po = txtPO->text();
    s.shipped = chkShipped->isChecked();
    s.warehouseLocation = txtWarehouseLocation->text();
    s.shipmentId = txtShipmentID->text();
    s.rollNumber = txtSNSearch->text();
    guarded([&] {
        BusyCursor busy;
        QHash<qint64, qint64> versions;
        std::vector<QStringList> rows = RollBrowser::rows(s, &versions);
        // Headings are set again only when they differ, which happens after Clear removed the
        // heading row.
        if (vsfgItems->headings() != RollBrowser::headings())
            vsfgItems->setHeadings(RollBrowser::headings()); // after "Clear" took the heading row away
        vsfgItems->setRows(std::move(rows));
        vsfgItems->fitWidths();
        // The versions are replaced only after the rows are in the grid; a failed search leaves
        // both the grid and the old versions as they were.
        listedVersions_ = std::move(versions);
    });
}

// Used for both cmbItem and cmbItem2, since both hold the names in the same order as cmbItemID.
// Returns 0 when nothing is chosen or the index is beyond the ID list.
int frmRollNavigator::chosenItemId(const QComboBox* combo) const
{
    const int i = combo->currentIndex();
    if (i < 0 || i >= cmbItemID->count())
        return 0;
    return cmbItemID->itemText(i).toInt();
}

// The match ignores case. A value not in the list, such as a location from an older roll, is
// appended and chosen. Empty text clears the choice.
void frmRollNavigator::chooseOrAdd(QComboBox* combo, const QString& text)
{
    if (text.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    int i = combo->findText(text, Qt::MatchFixedString);
    if (i < 0) {
        combo->addItem(text);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

// A found ID selects the same index in both lists. An ID of 0 that is not found selects index -1,
// so both lists show nothing.
void frmRollNavigator::chooseItem(int itemId, const QString& name)
{
    int i = cmbItemID->findText(QString::number(itemId));
    if (i < 0 && itemId != 0) {
        // An item no longer active: it shows for this roll, and is offered nowhere else.
        cmbItemID->addItem(QString::number(itemId));
        // The name and the ID are appended together, so both lists stay index for index; cmbItem2
        // does not get the name, so it cannot be used for mass updates.
        cmbItem->addItem(name);
        i = cmbItemID->count() - 1;
    }
    cmbItemID->setCurrentIndex(i);
    cmbItem->setCurrentIndex(i);
}

// A version of -1 means no roll is loaded; delete passes it when the serial number typed is not
// the loaded one.
void frmRollNavigator::clearLoaded()
{
    shownRoll_.clear();
    LoadedItemID.clear();
    LoadedYards.clear();
    LoadedLocation.clear();
    loadedSn_.clear();
    loadedVersion_ = -1;
}

void frmRollNavigator::vsfgItems_Click()
{
    // settle may save, discard or cancel; on cancel the current roll and its fields stay.
    if (!unsaved::settle(this))
        return;
    // The loaded state is cleared before reading the row, so if the load fails no roll counts as
    // loaded, even though the fields still show the previous text.
    clearLoaded();
    const int row = vsfgItems->currentRowIndex();
    if (row < 0)
        return;
    // A row whose serial number is not a roll number loads nothing.
    const std::optional<qint64> id = rollNumberOf(vsfgItems->text(row, RollColumn::SN));
    if (!id)
        return;
    std::optional<RollFields> f;
    if (!guarded([&] { f = RollMaintenance::load(*id); }) || !f)
        return;
    putLoaded(*f);
}

void frmRollNavigator::putLoaded(const RollFields& f)
{
    // An item ID of 0 is recorded as no item rather than as "0".
    LoadedItemID = f.itemId != 0 ? QString::number(f.itemId) : QString();
    LoadedYards = f.yards;
    LoadedLocation = f.location;
    loadedSn_ = f.sn;
    loadedVersion_ = f.rowVersion;
    txtSN->setText(f.sn);
    txtALU->setText(f.alu);
    chooseItem(f.itemId, f.itemName);
    txtDescription->setText(f.description);
    chooseOrAdd(cmbCategory, f.category);
    txtYards->setText(f.yards);
    chooseOrAdd(cmbLocation, f.location);
    txtReceiverNumber->setText(f.receiverNumber);
    txtPO->setText(f.po);
    txtLine->setText(f.line);
    chkShipped->setChecked(f.shipped);
    txtShipmentID->setText(f.shipmentId);
    chkReceived->setChecked(f.received);
    txtPrintedDate->setText(f.printedDate);
    txtPrintedBy->setText(f.printedBy);
    txtReceivedDate->setText(f.receivedDate);
    txtReceivedBy->setText(f.receivedBy);
    txtWarehouseLocation->setText(f.warehouseLocation);
    txtScannedDate->setText(f.scannedDate);
    txtScannedBy->setText(f.scannedBy);
    // A loaded roll's PO, line, shipment and both flags cannot be edited here. ClearRollFields
    // enables PO, shipment and the flags again; the line is enabled again only by New.
    for (QWidget* w : std::initializer_list<QWidget*>{txtPO, txtLine, chkShipped, txtShipmentID, chkReceived})
        w->setEnabled(false);
    // The snapshot is taken last, after every field is filled, so the roll just loaded counts as
    // unchanged.
    shownRoll_ = rollState();
}

// Create Multiple Rolls and the Category, Only Show Rolls with Qty and Don't Adjust Inventory
// check boxes are left as they are.
void frmRollNavigator::ClearRollFields()
{
    for (QLineEdit* e : {txtSN, txtALU, txtDescription, txtYards, txtReceiverNumber, txtPO, txtLine, txtShipmentID,
                         txtPrintedDate, txtPrintedBy, txtReceivedDate, txtReceivedBy, txtWarehouseLocation,
                         txtScannedDate, txtScannedBy, txtSNSearch})
        e->clear();
    cmbItem->setCurrentIndex(-1);
    cmbItemID->setCurrentIndex(-1);
    cmbCategory->setCurrentIndex(-1);
    cmbLocation->setCurrentIndex(-1);
    chkShipped->setChecked(false);
    chkReceived->setChecked(false);
    chkShipped->setEnabled(true);
    chkReceived->setEnabled(true);
    // The filters a loaded roll or "New" locked are open again for searching.
    txtPO->setEnabled(true);
    txtShipmentID->setEnabled(true);
    if (!gDefaultLocation.isEmpty())
        chooseOrAdd(cmbLocation, gDefaultLocation);
    clearLoaded();
}

// The grid loses its rows and headings, and the versions are dropped, so mass updates find no
// listed rolls until the next search.
void frmRollNavigator::btnClear_Click()
{
    ClearRollFields();
    vsfgItems->clearRows();
    vsfgItems->setHeadings({});
    listedVersions_.clear();
}

void frmRollNavigator::btnClipboard_Click()
{
    vsfgItems->copyToClipboard();
}

// Item, description, category, yards, location and receiver number are kept, so the shown roll
// acts as a template for the new one.
void frmRollNavigator::btnNew_Click()
{
    txtSN->clear();
    // A new roll takes nothing of a roll loaded before it: its ALU becomes its own number and it is not shipped.
    txtALU->clear();
    chkShipped->setChecked(false);
    const QString now = dateTimeText(QDateTime::currentDateTime());
    txtPrintedDate->setText(now);
    txtReceivedDate->setText(now);
    txtPrintedBy->setText(gUserName);
    txtReceivedBy->setText(gUserName);
    txtMultipleRolls->setText(QStringLiteral("1"));
    txtPO->setEnabled(true);
    txtLine->setEnabled(true);
    // A new roll cannot be entered as shipped, and it is always marked received; both controls
    // stay locked until Clear.
    chkShipped->setEnabled(false);
    txtShipmentID->setEnabled(false);
    txtShipmentID->clear();
    chkReceived->setChecked(true);
    chkReceived->setEnabled(false);
    // With nothing loaded and the serial number empty, fields() attaches no version and the save
    // creates a roll.
    clearLoaded();
}

// The hidden ID list must move first, because chosenItemId and any save read the ID at cmbItem's
// index.
void frmRollNavigator::cmbItem_Click()
{
    // The hidden ID list follows the item list.
    cmbItemID->setCurrentIndex(cmbItem->currentIndex());
    const QString name = ui::chosenText(cmbItem);
    if (name.isEmpty())
        return;
    std::optional<ItemDefaults> d;
    if (!guarded([&] { d = RollBrowser::itemDefaults(name); }) || !d)
        return;
    txtDescription->setText(d->description);
    chooseOrAdd(cmbCategory, d->category);
    // Yards per roll is filled only when no roll number is shown, so changing the item of an
    // existing roll keeps its yards.
    if (txtSN->text().isEmpty())
        txtYards->setText(d->yardsPerRoll);
}

RollFields frmRollNavigator::fields() const
{
    RollFields f;
    f.sn = txtSN->text();
    f.alu = txtALU->text();
    f.itemId = chosenItemId(cmbItem);
    f.itemName = ui::chosenText(cmbItem);
    f.description = txtDescription->text();
    f.category = ui::chosenText(cmbCategory);
    f.yards = txtYards->text();
    f.receiverNumber = txtReceiverNumber->text();
    f.po = txtPO->text();
    f.line = txtLine->text();
    f.shipped = chkShipped->isChecked();
    f.location = ui::chosenText(cmbLocation);
    f.printedDate = txtPrintedDate->text();
    f.printedBy = txtPrintedBy->text();
    f.received = chkReceived->isChecked();
    f.receivedDate = txtReceivedDate->text();
    f.receivedBy = txtReceivedBy->text();
    f.warehouseLocation = txtWarehouseLocation->text();
    // The roll listed keeps its version; a number typed over it is another roll, saved as typed.
    if (!f.sn.isEmpty() && f.sn == loadedSn_)
        f.rowVersion = loadedVersion_;
    return f;
}

void frmRollNavigator::SaveRoll(bool printLabel, bool smallLabel)
{
    const RollFields f = fields();
    // The roll fields are checked first, and the roll count is checked only if they pass; the
    // first failure is shown to the user and nothing is saved.
    Outcome ok = RollMaintenance::check(f);
    if (ok)
        ok = checkRollsAsked(txtMultipleRolls->text(), kNotEnoughInfoTitle, QStringLiteral("txtMultipleRolls"));
    if (!ok) {
        showOutcome(this, ok);
        return;
    }
    QList<qint64> saved;
    const bool stored = guarded([&] {
        BusyCursor busy;
        // rollsAsked is read again here after checkRollsAsked has accepted the same text.
        saved = RollMaintenance::save(f, *rollsAsked(txtMultipleRolls->text()), chkDontAdjust->isChecked());
    });
    // The count goes back to 1 even when the save failed.
    txtMultipleRolls->setText(QStringLiteral("1"));
    if (!stored || saved.isEmpty())
        return; // nothing was written; the fields keep what was typed
    // Saved: the fields now enter a further roll of the same kind. Labels go out after the commit; one that
    // does not print is said, and the roll stays saved.
    txtSN->clear();
    txtALU->clear();
    clearLoaded();
    if (!printLabel)
        return;
    const LabelSize size = smallLabel ? LabelSize::Small : LabelSize::Large;
    // Each label is guarded on its own, so a failed label does not stop the others; printSelected,
    // by contrast, stops at the first failure.
    for (const qint64 id : saved) {
        BusyCursor busy;
        guarded([&] { rolls::printLabel(QString::number(id), size); });
    }
}

void frmRollNavigator::btnSave_Click()
{
    SaveRoll(true, false);
}

void frmRollNavigator::btnDelete_Click()
{
    // With no serial number there is nothing to delete, and the button only clears the fields.
    if (txtSN->text().isEmpty()) {
        ClearRollFields();
        return;
    }
    if (!prompter().ask(kDeleteQuestion, kDeleteTitle))
        return;
    const std::optional<qint64> id = rollNumberOf(txtSN->text());
    if (!id) {
        prompter().tell(kNotARollNumber.arg(txtSN->text()), QString());
        return;
    }
    if (!guarded([&] {
            BusyCursor busy;
            // The loaded version goes with the delete only when the serial number shown is the
            // roll that was loaded; a typed number is sent with -1.
            RollMaintenance::remove(*id, chkDontAdjust->isChecked(),
                                    txtSN->text() == loadedSn_ ? loadedVersion_ : -1);
        }))
        return;
    // Fields are cleared only after a successful delete; a failure leaves them as they were.
    ClearRollFields();
}

// Takes the span from the lowest to the highest selected row, including the current row, and
// counts every row in between even if it is not selected. For example, current row 4 with rows 2
// and 7 selected gives rows 2 through 7, six rolls. Rows whose serial number is not a roll number
// are skipped, and no current row gives an empty list.
QList<qint64> frmRollNavigator::selectedRolls() const
{
    QList<qint64> out;
    const int current = vsfgItems->currentRowIndex();
    if (current < 0)
        return out;
    int first = current;
    int last = current;
    for (const QModelIndex& i : vsfgItems->selectionModel()->selectedRows()) {
        first = std::min(first, i.row());
        last = std::max(last, i.row());
    }
    for (int r = first; r <= last && r < vsfgItems->rowCount(); ++r)
        if (const std::optional<qint64> id = rollNumberOf(vsfgItems->text(r, RollColumn::SN)))
            out << *id;
    return out;
}

// Only rolls with a version from the last search are returned; a roll number missing from
// listedVersions_ is left out of the mass update.
QList<ListedRoll> frmRollNavigator::selectedListed() const
{
    QList<ListedRoll> out;
    for (const qint64 id : selectedRolls())
        if (const auto it = listedVersions_.constFind(id); it != listedVersions_.constEnd())
            out << ListedRoll{id, *it};
    return out;
}

// insert overwrites each version, so a second mass update on the same rows carries the version
// written by the first.
void frmRollNavigator::noteOwnChanges(const QList<ListedRoll>& rolls)
{
    for (const ListedRoll& r : rolls)
        listedVersions_.insert(r.id, r.version);
}

void frmRollNavigator::printSelected(bool smallLabel)
{
    // With no current row, Print saves the fields as new rolls and prints their labels instead.
    if (vsfgItems->currentRowIndex() < 0) {
        SaveRoll(true, smallLabel);
        return;
    }
    for (const qint64 id : selectedRolls()) {
        BusyCursor busy;
        // The first label that fails stops the remaining ones.
        if (!guarded([&] { printLabel(QString::number(id), smallLabel ? LabelSize::Small : LabelSize::Large); }))
            return;
    }
}

void frmRollNavigator::btnPrint_Click()
{
    printSelected(false);
}

void frmRollNavigator::btnPrintSmall_Click()
{
    printSelected(true);
}

void frmRollNavigator::btnChangeAllSelectedSKU_Click()
{
    const QString name = ui::chosenText(cmbItem2);
    // Without a target item the user is told so and nothing is asked.
    if (name.isEmpty()) {
        prompter().tell(kNoNewItem, kNoNewItemTitle);
        return;
    }
    if (!prompter().ask(kChangeQuestion, kChangeTitle))
        return;
    // The ID comes from cmbItem2's index in the shared ID list.
    const int itemId = chosenItemId(cmbItem2);
    const QList<ListedRoll> listed = selectedListed();
    guarded([&] {
        BusyCursor busy;
        // "Don't Adjust Inventory" does not apply: rolls that change item take their yards with them.
        noteOwnChanges(RollMassUpdate::changeItem(listed, itemId, name));
    });
}

void frmRollNavigator::btnDeleteAllSelected_Click()
{
    if (!prompter().ask(kMassDeleteQuestion, kDeleteTitle))
        return;
    const QList<ListedRoll> listed = selectedListed();
    guarded([&] {
        BusyCursor busy;
        // Unlike the item change, the Don't Adjust Inventory setting is passed to the mass delete.
        noteOwnChanges(RollMassUpdate::remove(listed, chkDontAdjust->isChecked()));
    });
}
