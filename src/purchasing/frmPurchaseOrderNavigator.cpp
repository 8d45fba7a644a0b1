/*
 * Builds the purchase order search window: filters for vendor, status, a PO number fragment and an
 * optional date range sit above two stacked grids, orders on top and the selected order's lines
 * below. Find hands the filters to findPurchaseOrders and fills the orders grid, and each search
 * empties the lines grid. Moving to an order row loads that order's line rows. Copy, open, print
 * and the lines title all read the PO number from column 0 of the orders grid. Price and total
 * columns stay hidden unless the user has the "Item Entry" permission.
 */
#include "frmPurchaseOrderNavigator.h"

#include "BusyCursor.h"
#include "ControlKit.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Permissions.h"
#include "PurchaseOrderBrowser.h"
#include "PurchaseOrderDocuments.h"
#include "SelectOnFocus.h"
#include "Values.h"
#include "frmPurchaseOrderEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace purchasing;

namespace {

// Kept in a constant because the lines frame is created with this title; ShowOrderItems replaces
// it with one that names the order.
const QString kLineItems = QStringLiteral("Line Items");

} // namespace

// Top left of the main window, nine tenths of its height, wide enough for every column of the order grid where
// the main window allows.
frmPurchaseOrderNavigator::frmPurchaseOrderNavigator(QWidget* parent)
    : NavigatorFrame(parent, QStringLiteral("Purchase Order Navigator"), 1000, &gPurchaseOrderNavigatorOpen)
{
    // Controls must exist before wireSignals connects to them and before FillFilterLists fills
    // them.
    buildControls();
    wireSignals();
    // The vendor query runs inside guarded, so a database failure here leaves the vendor list
    // empty instead of stopping the window from opening.
    guarded([this] { FillFilterLists(); });
    // Both grids start empty; nothing is searched until Find is pressed.
    emptyGrids();
}

void frmPurchaseOrderNavigator::buildControls()
{
    Frame1 = searchBox();
    cmbVendor = ui::pickList(Frame1, "cmbVendor", true);
    cmbStatus = ui::pickList(Frame1, "cmbStatus", true);
    txtPONumber = ui::textBox(Frame1, "txtPONumber", 20);
    selectAllOnFocus(txtPONumber);
    chkPODate = new QCheckBox(QStringLiteral("PO Date"), Frame1);
    chkPODate->setObjectName(QStringLiteral("chkPODate"));
    // Both dates start at today; they only filter when chkPODate is checked, since UpdateGrids
    // copies that flag into the filter.
    dtStartDate = ui::datePicker(Frame1, "dtStartDate", QDate::currentDate());
    dtEndDate = ui::datePicker(Frame1, "dtEndDate", QDate::currentDate());
    btnFind = findButton(Frame1, false);
    btnClear = clearButton(Frame1);
    btnNewPO = ui::button(Frame1, "btnNewPO", QStringLiteral("New"));
    btnCopy = ui::button(Frame1, "btnCopy", QStringLiteral("Copy"));
    btnPrint = ui::button(Frame1, "btnPrint", QStringLiteral("Print"));
    cmdPrintRed = ui::button(Frame1, "cmdPrintRed", QStringLiteral("Print Red."));
    btnExit = exitButton(Frame1);

    QGridLayout* f1 = searchFields();
    f1->addWidget(caption(QStringLiteral("Vendor")), 0, 0, Qt::AlignRight);
    f1->addWidget(cmbVendor, 0, 1, 1, 3);
    f1->addWidget(caption(QStringLiteral("Status")), 1, 0, Qt::AlignRight);
    f1->addWidget(cmbStatus, 1, 1);
    f1->addWidget(caption(QStringLiteral("PO Number")), 1, 2, Qt::AlignRight);
    f1->addWidget(txtPONumber, 1, 3);
    f1->addWidget(chkPODate, 2, 0, Qt::AlignRight);
    f1->addWidget(dtStartDate, 2, 1);
    f1->addWidget(caption(QStringLiteral("to")), 2, 2, Qt::AlignCenter);
    f1->addWidget(dtEndDate, 2, 3);
    auto* buttons = new QGridLayout;
    buttons->addWidget(btnFind, 0, 0);
    buttons->addWidget(btnClear, 0, 1);
    buttons->addWidget(btnNewPO, 1, 0);
    buttons->addWidget(btnCopy, 1, 1);
    buttons->addWidget(btnPrint, 2, 0);
    buttons->addWidget(cmdPrintRed, 2, 1);
    buttons->addWidget(btnExit, 3, 1);
    // The button block takes column 4 across rows 0 to 3, to the right of the filters; the
    // stretches on columns 1 and 3 give the extra width to the input columns.
    f1->addLayout(buttons, 0, 4, 4, 1);
    f1->setColumnStretch(1, 1);
    f1->setColumnStretch(3, 1);

    Frame2 = resultBox("Frame2", QStringLiteral("Purchase Orders"), "vsfgOrders", &vsfgOrders);
    Frame3 = resultBox("Frame3", kLineItems, "vsfgItems", &vsfgItems);

    // The search criteria keep their size; the two grids share the rest of the height.
    layOut(Frame1, nullptr, Results::Stacked);
}

void frmPurchaseOrderNavigator::wireSignals()
{
    // Find, Clear and the orders grid's row callback go through the frame's wire; the second
    // argument is left empty. The row callback is what keeps the lines grid following the current
    // order.
    wire([this] { btnFind_Click(); }, {}, [this] { btnClear_Click(); }, [this](int row) { ShowOrderItems(row); });
    connect(btnNewPO, &QPushButton::clicked, this, &frmPurchaseOrderNavigator::btnNewPO_Click);
    connect(btnCopy, &QPushButton::clicked, this, &frmPurchaseOrderNavigator::btnCopy_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmPurchaseOrderNavigator::btnPrint_Click);
    connect(cmdPrintRed, &QPushButton::clicked, this, &frmPurchaseOrderNavigator::cmdPrintRed_Click);
    // The row number is dropped because openSelected reads the grid's current row itself.
    connect(vsfgOrders, &Grid::rowActivated, this, [this](int) { vsfgOrders_DblClick(); });
}

void frmPurchaseOrderNavigator::FillFilterLists()
{
    ui::fill(cmbStatus, {QStringLiteral("Open"), QStringLiteral("Closed"), QStringLiteral("Void")});
    // Index -1 leaves the combo with nothing chosen, like the vendor list below.
    cmbStatus->setCurrentIndex(-1);
    QStringList vendors;
    db::Query q(QStringLiteral("SELECT Name FROM Vendor ORDER BY Name"));
    q.exec();
    while (q.next())
        vendors << db::text(q.value(0));
    ui::fill(cmbVendor, vendors);
    cmbVendor->setCurrentIndex(-1);
    dtStartDate->setDate(QDate::currentDate());
    dtEndDate->setDate(QDate::currentDate());
}

void frmPurchaseOrderNavigator::UpdateGrids()
{
    BusyCursor busy;
    PurchaseOrderFilter f;
    f.vendor = ui::chosenText(cmbVendor);
    f.status = ui::chosenText(cmbStatus);
    f.poNumber = txtPONumber->text();
    f.byDate = chkPODate->isChecked();
    f.start = dtStartDate->date();
    f.end = dtEndDate->date();
    std::vector<QStringList> rows;
    // A failing search leaves the grid as it was.
    if (!guarded([&] { rows = findPurchaseOrders(f, ParseShortDate(gAccessDate)); }))
        return;
    fillGrid(vsfgOrders, orderHeadings(), std::move(rows));
    vsfgOrders->setColumnDisplayFormat(kOrderTotalColumn, ui::priceText);
    // The total column is still filled and only hidden, so the permission is checked again on
    // every search.
    vsfgOrders->setColumnHidden(kOrderTotalColumn, !HasPermission(QStringLiteral("Item Entry")));
    vsfgOrders->fitWidths();
    // The old lines belong to an order that may no longer be listed, so the grid loses both its
    // rows and its headings.
    vsfgItems->clearRows();
    vsfgItems->setHeadings({});
}

void frmPurchaseOrderNavigator::ShowOrderItems(int row)
{
    // Ignores -1, which means no current row, and any row beyond the current grid.
    if (row < 0 || row >= vsfgOrders->rowCount())
        return;
    const QString po = vsfgOrders->text(row, 0);
    // The title changes before the query, so it names the new order even if loading its lines
    // fails. For PO 1005 it reads "PO 1005 Line Items".
    Frame3->setTitle(QStringLiteral("PO ") + po + QStringLiteral(" Line Items"));
    std::vector<QStringList> rows;
    // toLongLong gives 0 for text that is not a whole number.
    if (!guarded([&] { rows = purchaseOrderLineRows(po.toLongLong()); }))
        return;
    vsfgItems->setHeadings(lineHeadings());
    vsfgItems->setRows(std::move(rows));
    // Centres the nine columns 0 to 8.
    for (int c = 0; c <= 8; ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    vsfgItems->setColumnDisplayFormat(kLinePriceEachColumn, ui::priceText);
    vsfgItems->setColumnDisplayFormat(kLinePriceExtColumn, ui::priceText);
    const bool prices = HasPermission(QStringLiteral("Item Entry"));
    // The two price columns follow the same "Item Entry" rule as the order total.
    vsfgItems->setColumnHidden(kLinePriceEachColumn, !prices);
    vsfgItems->setColumnHidden(kLinePriceExtColumn, !prices);
    vsfgItems->fitWidths();
}

QString frmPurchaseOrderNavigator::selectedPO() const
{
    // Uses the same range check as ShowOrderItems, so an empty or stale selection gives an empty
    // string.
    const int row = vsfgOrders->currentRowIndex();
    if (row < 0 || row >= vsfgOrders->rowCount())
        return {};
    return vsfgOrders->text(row, 0);
}

void frmPurchaseOrderNavigator::openSelected(bool copying)
{
    const QString po = selectedPO();
    // With no order selected, Copy, double-click and both Print buttons do nothing.
    if (po.isEmpty())
        return;
    if (copying)
        gCopyingPurchaseOrder = true;
    // The order is loaded only when forms::open returns a window.
    if (auto* entry = forms::open<frmPurchaseOrderEntry>())
        entry->OpenPurchaseOrder(po.toLongLong());
}

void frmPurchaseOrderNavigator::printSelected(bool redacted)
{
    const QString po = selectedPO();
    if (po.isEmpty())
        return;
    // Failures are caught by guarded, so they do not escape the click handler.
    guarded([&] { PrintPurchaseOrder(po, 1, -1, redacted); });
}

void frmPurchaseOrderNavigator::btnFind_Click()
{
    UpdateGrids();
}

void frmPurchaseOrderNavigator::btnClear_Click()
{
    cmbVendor->setCurrentIndex(-1);
    cmbStatus->setCurrentIndex(-1);
    txtPONumber->clear();
    chkPODate->setChecked(false);
    emptyGrids();
    dtStartDate->setDate(QDate::currentDate());
    dtEndDate->setDate(QDate::currentDate());
}

void frmPurchaseOrderNavigator::btnNewPO_Click()
{
    // Without "Item Entry" the click does nothing and shows no message.
    if (HasPermission(QStringLiteral("Item Entry")))
        forms::open<frmPurchaseOrderEntry>();
}

void frmPurchaseOrderNavigator::btnCopy_Click()
{
    openSelected(true);
}

void frmPurchaseOrderNavigator::vsfgOrders_DblClick()
{
    openSelected(false);
}

void frmPurchaseOrderNavigator::btnPrint_Click()
{
    printSelected(false);
}

void frmPurchaseOrderNavigator::cmdPrintRed_Click()
{
    printSelected(true);
}
