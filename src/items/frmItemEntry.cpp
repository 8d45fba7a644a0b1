/*
 * Maintains items. A list of all items sits above tabs for the chosen item's details, prices and
 * stock, continuity periods, notes and an order cost update. Choosing a row loads that item
 * through FillForm. loadedRecord_ and loadedContinuity_ hold a joined text snapshot of the record
 * and of the continuity entry as last loaded, cleared or saved; comparing against them decides
 * whether to ask before discarding typing, and whether closing leaves changes unsaved. checking_
 * holds back the focus-out checks while a message box is up or the window closes. After a save,
 * the name goes back through handBack and the form closes when it was opened for that; otherwise
 * the form clears for a new item.
 */
#include "frmItemEntry.h"

#include "FormHelpers.h"

#include "BusyCursor.h"
#include "ComboTypeAhead.h"
#include "ContinuityPeriods.h"
#include "CurrencyBox.h"
#include "Db.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "HandBack.h"
#include "ItemList.h"
#include "ItemMaster.h"
#include "ItemPicture.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"
#include "frmItemNameChange.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace items;

namespace {

const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete the selected Item: ");
const QColor kInactiveText(240, 0, 0);
const QColor kTotalRow(230, 250, 230);
const int kNotesLength = 500;

const QString kImageFilter = QStringLiteral(
    "Bitmap Files (*.bmp)|*.bmp|JPEG Files (*.jpg, *.jpeg)|*.jpg;*.jpeg|PCX Files (*.pcx)|*.pcx|"
    "PNG Files (*.png)|*.png|GIF Files (*.gif)|*.gif|Wireless Bitmap Files (*.wbm, *.wbmp)|*.wbm;*.wbmp|"
    "Adobe Photoshop Files (*.psd)|*.psd|TIFF Files (*.tif, *.tiff)|*.tif;*.tiff|"
    "All Image Files|*.bmp;*.jpg;*.jpeg;*.pcx;*.png;*.gif;*.wbm;*.wbmp;*.psd;*.tif;*.tiff");

// The dialog filter of the program ("description|patterns|..."), as the Qt dialog spells it.
QStringList dialogFilters()
{
    const QStringList parts = kImageFilter.split('|');
    QStringList out;
    // Parts are read in pairs, description then patterns, and a trailing unpaired part is skipped.
    // For example, "PNG Files (*.png)" with "*.png" gives "PNG Files (*.png) (*.png)", and
    // "*.jpg;*.jpeg" becomes "*.jpg *.jpeg".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QComboBox* dropDownList(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);
    ComboTypeAhead::install(c);
    return c;
}

} // namespace

frmItemEntry::frmItemEntry(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    txtItem->setFocus();
    // btnSelect_Click calls this stored chooser. It returns the first selected file, or an empty
    // string when the dialog is cancelled or nothing is picked. The last filter, all image files,
    // is preselected.
    imageChooser_ = [this] {
        QFileDialog dlg(this, QStringLiteral("Select Image"));
        dlg.setObjectName(QStringLiteral("dlgImageSelector"));
        dlg.setFileMode(QFileDialog::ExistingFile);
        const QStringList filters = dialogFilters();
        dlg.setNameFilters(filters);
        dlg.selectNameFilter(filters.last());
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                  : QString();
    };
    CopyPending = false;
    dtStartDate->setDate(QDate::currentDate());
    dtEndDate->setDate(QDate::currentDate());
    // Lists and grids load before the snapshots are taken, so the starting state counts as
    // unchanged.
    guarded([this] {
        BusyCursor busy;
        bindLists();
        UpdateItemGrid();
        UpdateLocationGrid();
        UpdateContGrid();
    });
    loadedRecord_ = recordState();
    loadedContinuity_ = continuityState();
    // The unsaved-changes watcher gets three callbacks: the question to ask, a save, and the dirty
    // test. The save reports success only when the record afterwards matches its snapshot, so a
    // refused save reports failure. The dirty test also counts typing in the continuity entry.
    unsaved::watch(
        this,
        [this] {
            const QString name = txtItem->text().trimmed();
            // An empty name, or no id yet, means a new item.
            return name.isEmpty() || itemId() <= 0 ? QStringLiteral("Save the new item?")
                                                   : QStringLiteral("Save changes to item %1?").arg(name);
        },
        [this] {
            btnSave_Click();
            return recordState() == loadedRecord_;
        },
        [this] { return recordState() != loadedRecord_ || continuityState() != loadedContinuity_; });
}

frmItemEntry::~frmItemEntry() = default;

// ---------------------------------------------------------------------------------------------------------
// Building the window

void frmItemEntry::buildControls()
{
    setWindowTitle(QStringLiteral("Item Entry/Edit"));

    fItems = new QGroupBox(QStringLiteral("Items"), this);
    fItems->setObjectName(QStringLiteral("fItems"));
    vsfgItems = new Grid(fItems);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    // The list is read-only; a row is loaded through rowChosen, not edited in place.
    vsfgItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    txtSearch = ui::textBox(fItems, "txtSearch", 0);
    chkShowInactives = checkBox(fItems, "chkShowInactives", QStringLiteral("Show Inactives"));
    btnRefresh = ui::button(fItems, "btnRefresh", QStringLiteral("Refresh"));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Quick Search"), fItems));
    searchRow->addWidget(txtSearch, 1);
    searchRow->addSpacing(12);
    searchRow->addWidget(chkShowInactives);
    searchRow->addWidget(btnRefresh);
    auto* listLayout = new QVBoxLayout(fItems);
    listLayout->addLayout(searchRow);
    listLayout->addWidget(vsfgItems, 1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildDetailsTab(), QStringLiteral("Details"));
    SSTab1->addTab(buildPricingTab(), QStringLiteral("Pricing/Inventory"));
    SSTab1->addTab(buildContinuityTab(), QStringLiteral("Continuity"));
    SSTab1->addTab(buildNotesTab(), QStringLiteral("Notes"));
    SSTab1->addTab(buildCostUpdateTab(), QStringLiteral("Update Item Transaction Costs"));
    // The record area keeps its size; the list takes what the window gives or takes away.
    SSTab1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    btnNew = ui::button(this, "btnNew", QStringLiteral("New"));
    btnSave = ui::button(this, "btnSave", QStringLiteral("Save"));
    btnDelete = ui::button(this, "btnDelete", QStringLiteral("Delete"));
    btnCopy = ui::button(this, "btnCopy", QStringLiteral("Copy"));
    btnExit = ui::button(this, "btnExit", QStringLiteral("Exit"));
    btnChangeName = ui::button(this, "btnChangeName", QStringLiteral("Rename Item"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnSave, btnDelete, btnCopy, btnExit, btnChangeName})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fItems, 1);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    // Keyboard order: the record first, then the buttons, then the list.
    const QList<QWidget*> order = {txtItem, cmbCategory, cmbVendor, txtVendorPart, txtDescription, txtWeight, txtYards,
                                   chkInactive, chkNonInventory, chkNonRoll, chkHideOnPS, txtImage, btnSelect,
                                   txtFactoryCost, txtLandedCost, txtFOBPrice, txtWarehousePrice, txtReorderPoint,
                                   txtBinLocation, chkDiscontinued, chkHideCosts, vsfgLocations,
                                   vsfgCont, cmbCustomer, txtStartDate, txtEndDate, txtContinuityNotes,
                                   btnContinuityNew, btnContinuityUpdate, btnContinuityDelete,
                                   txtNotes, dtStartDate, dtEndDate, btnUpdateOrderCost,
                                   btnNew, btnSave, btnDelete, btnCopy, btnExit, btnChangeName,
                                   txtSearch, chkShowInactives, btnRefresh, vsfgItems};
    // setTabOrder is called for each neighbouring pair, so the first entry starts the chain and
    // the item list ends it.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Tab passes through the item and continuity lists like any box: it moves the focus on, and never moves
    // the list to another row, which would load that row (and ask to discard what was typed).
    vsfgItems->setTabKeyNavigation(false);
    vsfgCont->setTabKeyNavigation(false);

    // The cost boxes are CurrencyBox, which the static_cast shows to be a QLineEdit, so one list
    // covers them all.
    for (QLineEdit* e : {txtItem, txtVendorPart, txtDescription, txtWeight, txtYards, txtReorderPoint, txtBinLocation,
                         static_cast<QLineEdit*>(txtFactoryCost), static_cast<QLineEdit*>(txtLandedCost),
                         static_cast<QLineEdit*>(txtFOBPrice), static_cast<QLineEdit*>(txtWarehousePrice),
                         txtSearch, txtStartDate, txtEndDate, txtContinuityNotes})
        selectAllOnFocus(e);
}

QWidget* frmItemEntry::buildDetailsTab()
{
    auto* tab = new QWidget;
    txtItemID = ui::textBox(tab, "txtItemID", 0);
    // txtItemID holds the current item's id as text. "0" means a new item, and itemId() reads it
    // back.
    txtItemID->setText(QStringLiteral("0"));
    txtItemID->hide();
    txtItem = ui::textBox(tab, "txtItem", 50);
    cmbCategory = dropDownList(tab, "cmbCategory");
    cmbVendor = dropDownList(tab, "cmbVendor");
    txtVendorPart = ui::textBox(tab, "txtVendorPart", 50);
    txtDescription = ui::textBox(tab, "txtDescription", 255);
    txtWeight = ui::textBox(tab, "txtWeight", 50);
    txtYards = ui::textBox(tab, "txtYards", 50);
    chkInactive = checkBox(tab, "chkInactive", QStringLiteral("Inactive"));
    chkNonInventory = checkBox(tab, "chkNonInventory", QStringLiteral("Non-Inventory"));
    chkNonRoll = checkBox(tab, "chkNonRoll", QStringLiteral("NonRoll"));
    chkHideOnPS = checkBox(tab, "chkHideOnPS", QStringLiteral("Hide on PS && BOL"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Item Name"), txtItem);
    form->addRow(QStringLiteral("Category"), cmbCategory);
    form->addRow(QStringLiteral("Vendor"), cmbVendor);
    form->addRow(QStringLiteral("Vendor No."), txtVendorPart);
    form->addRow(QStringLiteral("Description"), txtDescription);
    auto withUnit = [tab](QLineEdit* box, const QString& unit) {
        auto* row = new QHBoxLayout;
        box->setMaximumWidth(110);
        row->addWidget(box);
        row->addWidget(new QLabel(unit, tab));
        row->addStretch();
        return row;
    };
    form->addRow(QStringLiteral("Weight"), withUnit(txtWeight, QStringLiteral("Per Yard")));
    form->addRow(QStringLiteral("Yards"), withUnit(txtYards, QStringLiteral("Per Roll")));
    auto* flags = new QGridLayout;
    flags->addWidget(chkInactive, 0, 0);
    flags->addWidget(chkNonInventory, 0, 1);
    flags->addWidget(chkNonRoll, 1, 0);
    flags->addWidget(chkHideOnPS, 1, 1);
    form->addRow(QString(), flags);

    auto* frame = new QGroupBox(QStringLiteral("Image"), tab);
    txtImage = ui::textBox(frame, "txtImage", 0);
    // txtImage shows only the stored file name and cannot be typed into. The hidden
    // txtSelectedImage and txtLoadedImage hold the path picked in this session and the name loaded
    // with the item, and Save compares the two.
    txtImage->setReadOnly(true);
    btnSelect = ui::button(frame, "btnSelect", QStringLiteral("Select Image"));
    ImageBox1 = new QLabel(frame);
    ImageBox1->setObjectName(QStringLiteral("ImageBox1"));
    // The size is fixed because showPicture scales each image to this label's size, keeping its
    // aspect ratio.
    ImageBox1->setFixedSize(297, 209);
    ImageBox1->setAlignment(Qt::AlignCenter);
    ImageBox1->setFrameShape(QFrame::StyledPanel);
    txtSelectedImage = ui::textBox(frame, "txtSelectedImage", 0);
    txtSelectedImage->hide();
    txtLoadedImage = ui::textBox(frame, "txtLoadedImage", 0);
    txtLoadedImage->hide();
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(new QLabel(QStringLiteral("Image"), frame));
    imageRow->addWidget(txtImage, 1);
    imageRow->addWidget(btnSelect);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(imageRow);
    frameLayout->addWidget(ImageBox1, 0, Qt::AlignCenter);

    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(form, 1);
    layout->addWidget(frame);
    return tab;
}

QWidget* frmItemEntry::buildPricingTab()
{
    auto* tab = new QWidget;
    auto* costs = new QGroupBox(QStringLiteral("Cost/Price"), tab);
    auto money = [costs](const char* name) {
        auto* b = new CurrencyBox(costs);
        b->setObjectName(QString::fromLatin1(name));
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    txtFactoryCost = money("txtFactoryCost");
    txtLandedCost = money("txtLandedCost");
    txtFOBPrice = money("txtFOBPrice");
    txtWarehousePrice = money("txtWarehousePrice");
    txtReorderPoint = ui::textBox(costs, "txtReorderPoint", 0);
    txtBinLocation = ui::textBox(costs, "txtBinLocation", 100);
    chkDiscontinued = checkBox(costs, "chkDiscontinued", QStringLiteral("Item Discontinued"));
    chkHideCosts = checkBox(costs, "chkHideCosts", QStringLiteral("Hide Item Costs"));
    auto* form = new QFormLayout(costs);
    form->addRow(QStringLiteral("Factory Cost"), txtFactoryCost);
    form->addRow(QStringLiteral("Landed Cost"), txtLandedCost);
    form->addRow(QStringLiteral("FOB Price"), txtFOBPrice);
    form->addRow(QStringLiteral("Whse Price"), txtWarehousePrice);
    form->addRow(QStringLiteral("Re-Order Point"), txtReorderPoint);
    form->addRow(QStringLiteral("Bin Location"), txtBinLocation);
    form->addRow(QString(), chkDiscontinued);
    form->addRow(QString(), chkHideCosts);

    auto* Frame2 = new QGroupBox(QStringLiteral("Inventory"), tab);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    vsfgLocations = new Grid(Frame2);
    vsfgLocations->setObjectName(QStringLiteral("vsfgLocations"));
    vsfgLocations->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* inv = new QVBoxLayout(Frame2);
    inv->addWidget(vsfgLocations);

    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(costs);
    layout->addWidget(Frame2, 1);
    return tab;
}

QWidget* frmItemEntry::buildContinuityTab()
{
    auto* tab = new QWidget;
    vsfgCont = new Grid(tab);
    vsfgCont->setObjectName(QStringLiteral("vsfgCont"));
    vsfgCont->setEditTriggers(QAbstractItemView::NoEditTriggers);
    txtContID = ui::textBox(tab, "txtContID", 0);
    txtContID->hide();
    cmbCustomer = dropDownList(tab, "cmbCustomer");
    txtStartDate = ui::textBox(tab, "txtStartDate", 0);
    txtEndDate = ui::textBox(tab, "txtEndDate", 0);
    txtContinuityNotes = ui::textBox(tab, "txtContinuityNotes", kNotesLength);
    btnContinuityNew = ui::button(tab, "btnContinuityNew", QStringLiteral("New"));
    btnContinuityUpdate = ui::button(tab, "btnContinuityUpdate", QStringLiteral("Update"));
    btnContinuityDelete = ui::button(tab, "btnContinuityDelete", QStringLiteral("Delete"));

    auto* entry = new QGridLayout;
    entry->addWidget(new QLabel(QStringLiteral("Customer"), tab), 0, 0);
    entry->addWidget(new QLabel(QStringLiteral("Start Date"), tab), 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("End Date"), tab), 0, 2);
    entry->addWidget(new QLabel(QStringLiteral("Notes"), tab), 0, 3);
    entry->addWidget(cmbCustomer, 1, 0);
    entry->addWidget(txtStartDate, 1, 1);
    entry->addWidget(txtEndDate, 1, 2);
    entry->addWidget(txtContinuityNotes, 1, 3);
    entry->setColumnStretch(0, 2);
    entry->setColumnStretch(3, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnContinuityNew);
    buttons->addWidget(btnContinuityUpdate);
    buttons->addWidget(btnContinuityDelete);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(vsfgCont, 1);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    return tab;
}

QWidget* frmItemEntry::buildNotesTab()
{
    auto* tab = new QWidget;
    txtNotes = new QPlainTextEdit(tab);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    // Tab leaves the notes box instead of inserting a tab character, so the keyboard order holds.
    txtNotes->setTabChangesFocus(true);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(txtNotes);
    return tab;
}

QWidget* frmItemEntry::buildCostUpdateTab()
{
    auto* tab = new QWidget;
    auto date = [tab](const char* name) {
        auto* d = new QDateEdit(tab);
        d->setObjectName(QString::fromLatin1(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        return d;
    };
    dtStartDate = date("dtStartDate");
    dtEndDate = date("dtEndDate");
    btnUpdateOrderCost = ui::button(tab, "btnUpdateOrderCost", QStringLiteral("Update Order Cost"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Order Date"), tab));
    row->addWidget(dtStartDate);
    row->addWidget(new QLabel(QStringLiteral("to"), tab));
    row->addWidget(dtEndDate);
    row->addWidget(btnUpdateOrderCost);
    row->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(row);
    layout->addStretch();
    return tab;
}

void frmItemEntry::wireSignals()
{
    connect(btnNew, &QPushButton::clicked, this, &frmItemEntry::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmItemEntry::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmItemEntry::btnDelete_Click);
    connect(btnCopy, &QPushButton::clicked, this, &frmItemEntry::btnCopy_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmItemEntry::btnExit_Click);
    connect(btnChangeName, &QPushButton::clicked, this, &frmItemEntry::btnChangeName_Click);
    connect(btnRefresh, &QPushButton::clicked, this, &frmItemEntry::btnRefresh_Click);
    connect(btnSelect, &QPushButton::clicked, this, &frmItemEntry::btnSelect_Click);
    connect(btnUpdateOrderCost, &QPushButton::clicked, this, &frmItemEntry::btnUpdateOrderCost_Click);
    connect(btnContinuityNew, &QPushButton::clicked, this, &frmItemEntry::btnContinuityNew_Click);
    connect(btnContinuityUpdate, &QPushButton::clicked, this, &frmItemEntry::btnContinuityUpdate_Click);
    connect(btnContinuityDelete, &QPushButton::clicked, this, &frmItemEntry::btnContinuityDelete_Click);
    connect(chkHideCosts, &QCheckBox::clicked, this, &frmItemEntry::chkHideCosts_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmItemEntry::txtSearch_Change);
    connect(vsfgItems, &Grid::rowChosen, this, &frmItemEntry::vsfgItems_RowChosen);
    connect(vsfgCont, &Grid::rowChosen, this, &frmItemEntry::vsfgCont_RowChosen);
    // Notes are capped at kNotesLength after each change: a paste of 600 characters is cut to the
    // first 500 and the cursor moved to the end. Setting the text fires textChanged again, which
    // then finds the text short enough.
    connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtNotes->toPlainText();
        if (t.size() > kNotesLength) {
            txtNotes->setPlainText(t.left(kNotesLength));
            txtNotes->moveCursor(QTextCursor::End);
        }
    });
    txtItem->installEventFilter(this);
    txtYards->installEventFilter(this);
}

bool frmItemEntry::eventFilter(QObject* watched, QEvent* event)
{
    // The checks run only when checking_ is clear and the window is visible, so focus lost to a
    // message box raised by a check, or during closing, does not start another check.
    if (event->type() == QEvent::FocusOut && !checking_ && isVisible()) {
        if (watched == txtItem)
            txtItem_LostFocus();
        else if (watched == txtYards)
            txtYards_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}


void frmItemEntry::closeEvent(QCloseEvent* event)
{
    checking_ = true; // no leave check while the window goes
    handBack::forget(this); // whoever opened the form, closing it ends the errand
    QWidget::closeEvent(event);
}

void frmItemEntry::bindLists()
{
    // Each box is rebuilt from the first column of its query and left with no selection.
    auto fill = [](QComboBox* box, const QString& sql) {
        box->clear();
        db::Query q(sql);
        q.exec();
        while (q.next())
            box->addItem(q.value(0).toString());
        box->setCurrentIndex(-1);
    };
    fill(cmbCategory, QStringLiteral("SELECT Name FROM Category ORDER BY Name"));
    fill(cmbVendor, QStringLiteral("SELECT Name FROM Vendor ORDER BY Name"));
    // Only customers not marked inactive are offered for continuity periods.
    fill(cmbCustomer, QStringLiteral("SELECT Name FROM Customer WHERE Inactive <> 1 ORDER BY Name"));
}

// ---------------------------------------------------------------------------------------------------------
// The item list and the stock grid

void frmItemEntry::UpdateItemGrid()
{
    BusyCursor busy;
    // A disabled vendor box means SetPurchaseOrderVendor locked it; then that vendor's name is
    // passed to ItemList::rows, and otherwise no vendor is passed.
    const std::optional<QString> vendor = cmbVendor->isEnabled() ? std::nullopt : std::optional(cmbVendor->currentText());
    const std::vector<ItemListRow> rows = ItemList::rows(vendor, chkShowInactives->isChecked());
    vsfgItems->setHeadings(ItemList::headings());
    std::vector<QStringList> cells;
    cells.reserve(rows.size());
    for (const ItemListRow& r : rows)
        cells.push_back(r.cells);
    vsfgItems->setRows(std::move(cells));
    // Grid rows keep the order of rows, so grid row i is rows[i] and inactive items get red text.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].inactive)
            vsfgItems->setRowTextColor(static_cast<int>(i), kInactiveText);
    for (int c = ItemListColumn::ID; c <= ItemListColumn::Weight; ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignHCenter);
    vsfgItems->fitWidths();
}

void frmItemEntry::txtSearch_Change()
{
    vsfgItems->scrollToTyped(ItemListColumn::Item, txtSearch->text());
}

// The snapshot joins every field with the 0x1f separator, so two states are equal only when each
// field matches. The picked image path and CopyPending are included, so picking a picture or
// starting a copy makes the record differ.
QString frmItemEntry::recordState() const
{
    const ItemValues v = values();
    QStringList parts{QString::number(v.id), v.name, v.category, v.vendor, v.vendorPartNumber, v.description,
                      v.factoryCost, v.landedCost, v.fobPrice, v.warehousePrice, v.weight, v.yardsPerRoll,
                      v.reorderPoint, v.binLocation, v.notes, v.image, txtSelectedImage->text()};
    for (bool flag : {v.inactive, v.nonInventory, v.discontinued, v.nonRoll, v.hideOnPS, CopyPending})
        parts << QString::number(flag ? 1 : 0);
    return parts.join(QChar(0x1f));
}

QString frmItemEntry::continuityState() const
{
    return QStringList{txtContID->text(), cmbCustomer->currentText(), txtStartDate->text(), txtEndDate->text(),
                       txtContinuityNotes->text()}
        .join(QChar(0x1f));
}

// Selects the row whose id column equals id, or clears the selection when id is empty or not
// found, putting the grid back on the record still shown.
void frmItemEntry::showRowOf(Grid* grid, int idColumn, const QString& id)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (!id.isEmpty() && grid->text(r, idColumn) == id) {
            grid->selectRow(r);
            return;
        }
    }
    grid->selectionModel()->clear();
}

void frmItemEntry::vsfgItems_RowChosen(int row)
{
    if (row < 0)
        return;
    // The item on the form itself: nothing to load, and the typing stays.
    if (itemId() > 0 && vsfgItems->text(row, ItemListColumn::ID) == txtItemID->text())
        return;
    // With unsaved typing the user is asked first. Declining puts the list back on the row of the
    // item still on the form.
    if (recordState() != loadedRecord_ && !prompter().ask(kDiscardItemText, kDiscardTitle)) {
        showRowOf(vsfgItems, ItemListColumn::ID, txtItemID->text());
        return;
    }
    ShowSelectedItem(row);
}

void frmItemEntry::vsfgCont_RowChosen(int row)
{
    if (row < 0)
        return;
    // A click on the period already in the entry loads nothing.
    if (!txtContID->text().isEmpty() && vsfgCont->text(row, ContinuityColumn::ID) == txtContID->text())
        return;
    // As with items, unsaved typing in the entry is confirmed before another period replaces it;
    // declining reselects the period in the entry.
    if (continuityState() != loadedContinuity_ && !prompter().ask(kDiscardContinuityText, kDiscardTitle)) {
        showRowOf(vsfgCont, ContinuityColumn::ID, txtContID->text());
        return;
    }
    ShowSelectedContinuity(row);
}

void frmItemEntry::ShowSelectedItem(int row)
{
    // ClearForm resets the id to 0 and retakes the snapshot before the new id is set, so FillForm
    // loads onto an empty record.
    ClearForm();
    if (row < 0)
        return;
    txtItemID->setText(vsfgItems->text(row, ItemListColumn::ID));
    ImageBox1->clear();
    FillForm();
}

void frmItemEntry::UpdateLocationGrid()
{
    BusyCursor busy;
    const StockTable stock = ItemList::stock(itemId());
    vsfgLocations->setHeadings(ItemList::stockHeadings());
    std::vector<QStringList> rows = stock.rows;
    // The total row follows the item's stock rows; a new item has neither.
    if (!rows.empty())
        rows.push_back(stock.total);
    vsfgLocations->setRows(std::move(rows));
    // The test uses stock.rows, since rows already holds the total; the last grid row is that
    // total and is shaded.
    if (!stock.rows.empty())
        vsfgLocations->setRowColor(vsfgLocations->rowCount() - 1, kTotalRow);
    for (int c = 0; c < StockColumn::Count; ++c)
        vsfgLocations->setColumnAlignment(c, Qt::AlignHCenter);
    vsfgLocations->fitWidths();
}

void frmItemEntry::btnRefresh_Click()
{
    // The search is applied again after the refill, so the list scrolls back to the typed name.
    guarded([this] { UpdateItemGrid(); });
    txtSearch_Change();
}

// ---------------------------------------------------------------------------------------------------------
// The record

int frmItemEntry::itemId() const
{
    // Empty or non-numeric text gives 0, the same as a new item.
    return txtItemID->text().toInt();
}

void frmItemEntry::selectIn(QComboBox* box, const QString& text)
{
    // Empty text selects nothing rather than adding an empty entry.
    if (text.isEmpty()) {
        box->setCurrentIndex(-1);
        return;
    }
    // MatchFixedString matches without regard to case, so "cotton" selects an entry "Cotton".
    int i = box->findText(text, Qt::MatchFixedString);
    if (i < 0) {
        // A name no longer (or not yet) in the list is shown all the same, so that a save keeps it.
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

void frmItemEntry::resetRecord()
{
    CopyPending = false;
    for (QLineEdit* e : {txtItem, txtVendorPart, txtDescription, txtWeight, txtYards, txtReorderPoint, txtBinLocation})
        e->clear();
    for (CurrencyBox* b : {txtFactoryCost, txtLandedCost, txtFOBPrice, txtWarehousePrice})
        b->setRawText(QString());
    txtNotes->clear();
    cmbCategory->setCurrentIndex(-1);
    // A vendor locked by SetPurchaseOrderVendor survives a reset; otherwise the vendor box is
    // emptied.
    if (lockedVendor_.isEmpty())
        cmbVendor->setCurrentIndex(-1);
    else
        selectIn(cmbVendor, lockedVendor_);
    cmbCustomer->setCurrentIndex(-1);
    for (QCheckBox* c : {chkInactive, chkNonInventory, chkDiscontinued, chkNonRoll, chkHideOnPS})
        c->setChecked(false);
    clearPicture();
    // txtItem is enabled again because FillForm locks the name of a loaded item.
    txtItem->setEnabled(true);
    clearContinuityEntry();
}

void frmItemEntry::ClearForm()
{
    resetRecord();
    txtItemID->setText(QStringLiteral("0"));
    vsfgLocations->clearRows();
    guarded([this] { UpdateLocationGrid(); });
    // The snapshot is taken after the reset, so an empty new item counts as unchanged.
    loadedRecord_ = recordState();
}

void frmItemEntry::ShowItem(qint64 itemId)
{
    // Handed over from the item inquiry: an item being typed is not replaced without a question.
    if (!unsaved::settle(this))
        return;
    txtItemID->setText(QString::number(itemId));
    FillForm();
}

void frmItemEntry::FillForm()
{
    const QString id = txtItemID->text();
    resetRecord();
    txtItemID->setText(id);
    guarded([this] {
        const std::optional<ItemValues> found = ItemMaster::load(itemId());
        // An id with no stored item leaves the reset fields empty, and the snapshot below is still
        // taken.
        if (!found)
            return;
        const ItemValues& v = *found;
        txtItem->setText(v.name);
        selectIn(cmbCategory, v.category);
        selectIn(cmbVendor, v.vendor);
        txtVendorPart->setText(v.vendorPartNumber);
        txtDescription->setText(v.description);
        txtFactoryCost->setRawText(v.factoryCost);
        txtLandedCost->setRawText(v.landedCost);
        txtFOBPrice->setRawText(v.fobPrice);
        txtWarehousePrice->setRawText(v.warehousePrice);
        txtWeight->setText(v.weight);
        txtYards->setText(v.yardsPerRoll);
        txtReorderPoint->setText(v.reorderPoint);
        txtBinLocation->setText(v.binLocation);
        txtNotes->setPlainText(v.notes);
        // Without a picture, the image fields stay as resetRecord left them, empty.
        if (v.hasPicture) {
            txtImage->setText(v.image);
            txtLoadedImage->setText(v.image);
            txtSelectedImage->setText(v.image);
            showPicture(ItemPicture::forDisplay(v.image));
        }
        chkInactive->setChecked(v.inactive);
        chkNonInventory->setChecked(v.nonInventory);
        chkDiscontinued->setChecked(v.discontinued);
        chkNonRoll->setChecked(v.nonRoll);
        chkHideOnPS->setChecked(v.hideOnPS);
        // A loaded item's name is locked; it changes only through Rename Item.
        txtItem->setEnabled(false);
        UpdateLocationGrid();
        UpdateContGrid();
    });
    // The snapshot follows the load, even one that failed or found nothing, so what is shown
    // counts as unchanged.
    loadedRecord_ = recordState();
}

ItemValues frmItemEntry::values() const
{
    ItemValues v;
    v.id = itemId();
    v.name = txtItem->text();
    v.category = cmbCategory->currentText();
    v.vendor = cmbVendor->currentText();
    v.vendorPartNumber = txtVendorPart->text();
    v.description = txtDescription->text();
    v.factoryCost = txtFactoryCost->rawText();
    v.landedCost = txtLandedCost->rawText();
    v.fobPrice = txtFOBPrice->rawText();
    v.warehousePrice = txtWarehousePrice->rawText();
    v.weight = txtWeight->text();
    v.yardsPerRoll = txtYards->text();
    v.reorderPoint = txtReorderPoint->text();
    v.inactive = chkInactive->isChecked();
    v.nonInventory = chkNonInventory->isChecked();
    v.discontinued = chkDiscontinued->isChecked();
    v.nonRoll = chkNonRoll->isChecked();
    v.hideOnPS = chkHideOnPS->isChecked();
    v.binLocation = txtBinLocation->text();
    v.notes = txtNotes->toPlainText();
    v.image = txtImage->text();
    return v;
}

void frmItemEntry::txtItem_LostFocus()
{
    const QString name = txtItem->text().trimmed();
    // An empty name is not checked.
    if (name.isEmpty())
        return;
    bool taken = false;
    // The current id is passed so an item is not flagged for its own name. A check that fails
    // under guarded leaves the box as typed.
    if (!txtItemID->text().isEmpty() && !guarded([&] { taken = ItemMaster::nameTaken(name, itemId()); }))
        return;
    if (taken) {
        // checking_ stops the focus move to the message box from starting this check again.
        checking_ = true;
        prompter().tell(kItemExistsText, kItemExistsTitle);
        checking_ = false;
        txtItem->clear();
        return;
    }
    // An empty vendor number takes the item name: typing "A100" fills Vendor No. with "A100".
    if (txtVendorPart->text().isEmpty())
        txtVendorPart->setText(name);
}

// The result tells whether the yards text is acceptable; eventFilter ignores it.
bool frmItemEntry::txtYards_LostFocus()
{
    const QString yards = txtYards->text();
    // An empty box is accepted. Otherwise IsNumber must pass, or focus returns to the box after a
    // message.
    if (yards.isEmpty() || IsNumber(yards))
        return true;
    checking_ = true;
    prompter().tell(kNumericText, kInvalidEntryTitle);
    txtYards->setFocus();
    checking_ = false;
    return false;
}

void frmItemEntry::chkHideCosts_Click()
{
    const bool hide = chkHideCosts->isChecked();
    // Only factory and landed cost are hidden; the FOB and warehouse prices stay visible. Hiding
    // does not change what values() reads.
    txtFactoryCost->setVisible(!hide);
    txtLandedCost->setVisible(!hide);
}

void frmItemEntry::btnNew_Click()
{
    ClearForm();
}

void frmItemEntry::btnSave_Click()
{
    const ItemValues v = values();
    PictureChange picture;
    // The picture change comes from the image boxes. An empty name removes the picture. A path
    // picked this session that differs from the loaded name, with an image in memory, stores that
    // image. Anything else passes the PictureChange unset.
    if (txtImage->text().isEmpty()) {
        picture.kind = PictureChange::Kind::Remove;
    } else if (txtSelectedImage->text() != txtLoadedImage->text() && !pendingPicture_.isNull()) {
        picture.kind = PictureChange::Kind::Store;
        picture.picture = pendingPicture_;
        picture.fileName = txtImage->text();
    }
    std::vector<ContinuityCopy> copies;
    // For a copy, each continuity row still shown for the source item is passed along with the
    // save.
    if (CopyPending)
        for (int r = 0; r < vsfgCont->rowCount(); ++r)
            copies.push_back({vsfgCont->text(r, ContinuityColumn::Customer), vsfgCont->text(r, ContinuityColumn::StartDate),
                              vsfgCont->text(r, ContinuityColumn::EndDate), vsfgCont->text(r, ContinuityColumn::Notes)});

    ItemSaveResult result;
    if (!guarded([&] { result = ItemMaster::save(v, picture, copies); }))
        return;
    if (!result.outcome) {
        // checking_ is set while the refusal shows, so the focus-out checks stay quiet.
        checking_ = true;
        showOutcome(this, result.outcome);
        checking_ = false;
        return;
    }
    CopyPending = false;
    loadedRecord_ = recordState(); // saved as shown
    // When the form was opened to return an item name, the saved name is delivered and the form
    // closes; otherwise it clears for the next item.
    if (handBack::deliver(this, v.name.trimmed())) {
        forms::close(this);
        return;
    }
    ClearForm();
}

void frmItemEntry::btnDelete_Click()
{
    const int id = itemId();
    // A new, unsaved item has nothing to delete.
    if (id <= 0)
        return;
    if (!prompter().ask(kDeleteQuestion + txtItem->text(), kDeleteTitle))
        return;
    guarded([&] {
        const Outcome o = ItemMaster::remove(id);
        if (!o) {
            showOutcome(this, o);
            return;
        }
        // The list reloads and the form clears only when the removal was accepted.
        UpdateItemGrid();
        ClearForm();
    });
}

void frmItemEntry::btnCopy_Click()
{
    // A copy keeps every shown value but drops the id, so the next save creates a new item, and
    // the name must be typed again. CopyPending makes the record differ from its snapshot.
    txtItemID->setText(QStringLiteral("0"));
    txtItem->clear();
    txtItem->setEnabled(true);
    CopyPending = true;
    txtItem->setFocus();
}

void frmItemEntry::btnExit_Click()
{
    // checking_ stops the name and yards checks from firing as focus leaves during closing.
    checking_ = true;
    forms::close(this);
}

void frmItemEntry::btnChangeName_Click()
{
    if (itemId() <= 0 || txtItem->text().isEmpty())
        return;
    // A null result from forms::open opens nothing further.
    if (auto* rename = forms::open<frmItemNameChange>())
        rename->ShowItem(txtItem->text(), itemId());
}

void frmItemEntry::btnUpdateOrderCost_Click()
{
    if (txtItemID->text().isEmpty())
        return;
    if (!prompter().ask(kUpdateCostText, kUpdateCostTitle))
        return;
    guarded([this] {
        BusyCursor busy;
        ItemMaster::updateOrderCost(itemId(), dtStartDate->date(), dtEndDate->date());
    });
}

void frmItemEntry::SetPurchaseOrderVendor(const QString& vendor)
{
    // The locked vendor stays selected through resets. Disabling the box is what UpdateItemGrid
    // reads as a vendor to pass to ItemList::rows.
    lockedVendor_ = vendor;
    selectIn(cmbVendor, vendor);
    cmbVendor->setEnabled(false);
    // The disabled box is given the form's button colour.
    QPalette p = cmbVendor->palette();
    p.setColor(QPalette::Button, palette().color(QPalette::Button));
    cmbVendor->setPalette(p);
}

// ---------------------------------------------------------------------------------------------------------
// The picture

void frmItemEntry::clearPicture()
{
    txtImage->clear();
    txtLoadedImage->clear();
    txtSelectedImage->clear();
    pendingPicture_ = QImage();
    ImageBox1->clear();
}

void frmItemEntry::showPicture(const QImage& image)
{
    if (image.isNull()) {
        ImageBox1->clear();
        return;
    }
    // The image is scaled to the label's fixed size, keeping its aspect ratio, for display only;
    // the image to store is pendingPicture_.
    ImageBox1->setPixmap(QPixmap::fromImage(
        image.scaled(ImageBox1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void frmItemEntry::btnSelect_Click()
{
    // With no chooser set, an empty path is passed, which ChooseImage treats as a cancel.
    ChooseImage(imageChooser_ ? imageChooser_() : QString());
}

void frmItemEntry::ChooseImage(const QString& path)
{
    if (path.isEmpty()) {
        // Cancelled: the item's picture name is gone, so that a save removes the picture.
        txtImage->clear();
        return;
    }
    // The file is loaded and scaled to the stored width before anything changes, so an unreadable
    // file leaves every image field as it was.
    const QImage picture = ItemPicture::loadScaled(path, ItemPicture::kStoredWidth);
    if (picture.isNull()) {
        prompter().tell(kPictureUnreadable.arg(path), kPictureTitle, Prompter::Icon::Warning);
        return;
    }
    txtSelectedImage->setText(path);
    // Only the file name of the path is shown and saved as the image name. The full path goes to
    // txtSelectedImage, which Save compares with the loaded name.
    txtImage->setText(ItemPicture::fileNameOf(path));
    pendingPicture_ = picture;
    showPicture(picture);
}

// ---------------------------------------------------------------------------------------------------------
// Continuity

void frmItemEntry::UpdateContGrid()
{
    BusyCursor busy;
    vsfgCont->setHeadings(ContinuityPeriods::headings());
    vsfgCont->setRows(ContinuityPeriods::rows(itemId()));
    // These ranges rely on the order of ContinuityColumn: ID through EndDate are centred, and
    // Notes through Edited are left-aligned.
    for (int c = ContinuityColumn::ID; c <= ContinuityColumn::EndDate; ++c)
        vsfgCont->setColumnAlignment(c, Qt::AlignHCenter);
    for (int c = ContinuityColumn::Notes; c <= ContinuityColumn::Edited; ++c)
        vsfgCont->setColumnAlignment(c, Qt::AlignLeft);
    vsfgCont->setColumnType(ContinuityColumn::StartDate, Grid::ColumnType::Date);
    vsfgCont->setColumnType(ContinuityColumn::EndDate, Grid::ColumnType::Date);
    vsfgCont->setColumnHidden(ContinuityColumn::ID, true);
    vsfgCont->fitWidths();
}

void frmItemEntry::clearContinuityEntry()
{
    txtContID->clear();
    cmbCustomer->setCurrentIndex(-1);
    txtStartDate->clear();
    txtEndDate->clear();
    txtContinuityNotes->clear();
    // The snapshot is retaken, so an emptied entry counts as unchanged.
    loadedContinuity_ = continuityState();
}

void frmItemEntry::ShowSelectedContinuity(int row)
{
    if (row < 0) {
        clearContinuityEntry();
        return;
    }
    txtContID->setText(vsfgCont->text(row, ContinuityColumn::ID));
    // selectIn adds a customer no longer in the active list, so the period still shows whom it is
    // for.
    selectIn(cmbCustomer, vsfgCont->text(row, ContinuityColumn::Customer));
    txtStartDate->setText(vsfgCont->text(row, ContinuityColumn::StartDate));
    txtEndDate->setText(vsfgCont->text(row, ContinuityColumn::EndDate));
    txtContinuityNotes->setText(vsfgCont->text(row, ContinuityColumn::Notes));
    loadedContinuity_ = continuityState();
}

void frmItemEntry::btnContinuityNew_Click()
{
    clearContinuityEntry();
    cmbCustomer->setFocus();
}

void frmItemEntry::btnContinuityUpdate_Click()
{
    // An empty txtContID gives 0, so a new entry carries id 0 and a loaded one carries its own id.
    const ContinuityEntry entry{txtContID->text().toInt(), cmbCustomer->currentText(), txtStartDate->text(),
                                txtEndDate->text(), txtContinuityNotes->text()};
    guarded([&] {
        const Outcome o = ContinuityPeriods::save(itemId(), entry);
        if (!o) {
            showOutcome(this, o);
            return;
        }
        // The entry clears and the grid reloads only after an accepted save; a refusal keeps the
        // typing.
        clearContinuityEntry();
        cmbCustomer->setFocus();
        UpdateContGrid();
    });
}

void frmItemEntry::btnContinuityDelete_Click()
{
    if (!prompter().ask(kContinuityDeleteText, kContinuityDeleteTitle))
        return;
    guarded([this] {
        // The removal uses the id in the entry; with no period loaded, that id is 0.
        ContinuityPeriods::remove(txtContID->text().toInt());
        clearContinuityEntry();
        cmbCustomer->setFocus();
        UpdateContGrid();
    });
}
