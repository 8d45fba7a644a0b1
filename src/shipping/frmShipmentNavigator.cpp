/*
 * Runs the shipment navigator: a search panel over a grid of shipments and a grid of line items
 * for one chosen shipment. The constructor builds the controls, wires them, fills the customer
 * list and empties both grids. Find gathers the search fields into a ShipmentSearch and lets
 * ShipmentBrowser check it before filling the shipments grid. The row callback handed to the frame
 * then loads one shipment's lines. Every button that acts on results reads shipment rows back by
 * heading through cell(): the BOL and packing-slip printers, the clipboard copy and the
 * double-click that opens a shipment in the entry window.
 */
#include "frmShipmentNavigator.h"

#include "BusyCursor.h"
#include "ControlKit.h"
#include "Forms.h"
#include "FormHelpers.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "ShipmentBrowser.h"
#include "ShipmentDocuments.h"
#include "ShipmentNavReports.h"
#include "frmShipmentEntry.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace shipping;

// Top left of the main window, nine tenths of its height.
frmShipmentNavigator::frmShipmentNavigator(QWidget* parent)
    : NavigatorFrame(parent, browse::kTitle, 1250, &gShipmentNavigatorOpen)
{
    // The controls must exist before they are wired, and wired before the filter list is filled.
    buildControls();
    wireSignals();
    FillFilterLists();
    emptyGrids();
}

void frmShipmentNavigator::buildControls()
{
    Frame1 = searchBox();
    // Every search text box gets a length limit, 50 unless stated, and selects its whole text on
    // focus.
    auto box = [this](const char* name, int maxLength = 50) {
        QLineEdit* e = ui::textBox(Frame1, name, maxLength);
        selectAllOnFocus(e);
        return e;
    };
    cmbCustomer = ui::pickList(Frame1, "cmbCustomer", true);
    // The minimum width is measured from a sample customer name in the window's font, so names of
    // that length fit.
    cmbCustomer->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Harbor Upholstery Company")));
    txtOrderNumber = box("txtOrderNumber");
    // Order ID and shipment ID are limited to 12 characters.
    txtOrderID = box("txtOrderID", 12);
    txtID = box("txtID", 12);
    txtTrackingNo = box("txtTrackingNo");
    txtVendorPO = box("txtVendorPO");
    txtPattern = box("txtPattern");
    chkShipDate = new QCheckBox(QStringLiteral("Ship Date"), Frame1);
    chkShipDate->setObjectName(QStringLiteral("chkShipDate"));
    dtStartDate = ui::datePicker(Frame1, "dtStartDate", QDate::currentDate());
    dtEndDate = ui::datePicker(Frame1, "dtEndDate", QDate::currentDate());

    btnFind = findButton(Frame1);
    btnClear = clearButton(Frame1);
    btnNewShipment = ui::button(this, "btnNewShipment", QStringLiteral("New Shipment"));
    btnExit = exitButton(this);
    btnBOL = ui::button(this, "btnBOL", QStringLiteral("BOL"));
    btnPackingSlip = ui::button(this, "btnPackingSlip", QStringLiteral("Packing Slip"));
    btnPrintSearch = ui::button(this, "btnPrintSearch", QStringLiteral("Print Results"));
    btnPrintShort = ui::button(this, "btnPrintShort", QStringLiteral("Print Rslts Short"));
    btnPrint = ui::button(this, "btnPrint", QStringLiteral("Print"));
    btnClipboard = ui::button(this, "btnClipboard", QStringLiteral("Clip Board"));

    QGridLayout* fields = searchFields();
    fields->addWidget(caption(QStringLiteral("Customer")), 0, 0, Qt::AlignRight);
    fields->addWidget(cmbCustomer, 0, 1);
    fields->addWidget(caption(QStringLiteral("Order No./ID")), 1, 0, Qt::AlignRight);
    fields->addWidget(sideBySide(txtOrderNumber, txtOrderID), 1, 1);
    // The order ID shares the "Order No./ID" caption with the order number, so it gets its own
    // accessible name.
    txtOrderID->setAccessibleName(QStringLiteral("Order ID"));
    fields->addWidget(caption(QStringLiteral("Shipment ID")), 2, 0, Qt::AlignRight);
    fields->addWidget(txtID, 2, 1);
    fields->addWidget(caption(QStringLiteral("Tracking No.")), 0, 2, Qt::AlignRight);
    fields->addWidget(txtTrackingNo, 0, 3);
    fields->addWidget(caption(QStringLiteral("Vendor PO")), 1, 2, Qt::AlignRight);
    fields->addWidget(txtVendorPO, 1, 3);
    fields->addWidget(caption(QStringLiteral("Pattern")), 2, 2, Qt::AlignRight);
    fields->addWidget(txtPattern, 2, 3);
    fields->addWidget(chkShipDate, 0, 4);
    fields->addWidget(sideBySide(dtStartDate, dtEndDate, caption(QStringLiteral("to"))), 0, 5);
    auto* findRow = new QHBoxLayout;
    findRow->addStretch();
    findRow->addWidget(btnFind);
    findRow->addWidget(btnClear);
    fields->addLayout(findRow, 2, 5);
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(3, 2);
    fields->setColumnStretch(5, 2);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNewShipment, btnBOL, btnPackingSlip, btnPrint, btnPrintSearch, btnPrintShort, btnClipboard})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnExit);

    Frame2 = resultBox("Frame2", QStringLiteral("Shipments"), "vsfgShipments", &vsfgShipments);
    // ExtendedSelection allows several rows at once; the BOL and clipboard buttons act on every
    // selected row.
    vsfgShipments->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vsfgShipments->setSortable(true);
    // Moving header sections changes only the visual order. cell() looks columns up by heading, so
    // the buttons still read the right cells after a move.
    vsfgShipments->horizontalHeader()->setSectionsMovable(true);
    vsfgShipments->setColumnType(ShipmentColumn::ShipmentID, Grid::ColumnType::Number);
    vsfgShipments->setColumnType(ShipmentColumn::OrderID, Grid::ColumnType::Number);
    vsfgShipments->setColumnType(ShipmentColumn::InvoiceID, Grid::ColumnType::Number);
    vsfgShipments->setColumnType(ShipmentColumn::ShipDate, Grid::ColumnType::Date);
    for (int c = 0; c < ShipmentColumn::Count; ++c)
        vsfgShipments->setColumnAlignment(c, Qt::AlignCenter);

    Frame3 = resultBox("Frame3", QStringLiteral("Line Items"), "vsfgItems", &vsfgItems);
    for (int c = 0; c < ShipmentLineColumn::Count; ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    // Both price columns are shown through ui::priceText.
    vsfgItems->setColumnDisplayFormat(ShipmentLineColumn::PriceEach, ui::priceText);
    vsfgItems->setColumnDisplayFormat(ShipmentLineColumn::PriceExt, ui::priceText);

    layOut(Frame1, buttons);

    const QList<QWidget*> order = {cmbCustomer, txtOrderNumber, txtOrderID, txtID, txtTrackingNo, txtVendorPO, txtPattern,
                                   chkShipDate, dtStartDate, dtEndDate, btnFind, btnClear, btnNewShipment, btnBOL,
                                   btnPackingSlip, btnPrint, btnPrintSearch, btnPrintShort, btnClipboard, btnExit,
                                   vsfgShipments, vsfgItems};
    // Each setTabOrder(a, b) puts b after a, so linking every neighbouring pair chains the whole
    // list in order, ending at the line-items grid.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Focus given to the navigator itself goes to the customer list.
    setFocusProxy(cmbCustomer);
}

void frmShipmentNavigator::wireSignals()
{
    // The frame gets the find action, the search boxes it applies to, the clear action and the row
    // callback that loads a shipment's lines.
    wire([this] { btnFind_Click(); }, {txtOrderNumber, txtOrderID, txtID, txtTrackingNo, txtVendorPO, txtPattern},
         [this] { btnClear_Click(); }, [this](int row) { ShowShipmentItems(row); });
    connect(btnNewShipment, &QPushButton::clicked, this, &frmShipmentNavigator::btnNewShipment_Click);
    connect(btnBOL, &QPushButton::clicked, this, &frmShipmentNavigator::btnBOL_Click);
    connect(btnPackingSlip, &QPushButton::clicked, this, &frmShipmentNavigator::btnPackingSlip_Click);
    connect(btnPrintSearch, &QPushButton::clicked, this, &frmShipmentNavigator::btnPrintSearch_Click);
    connect(btnPrintShort, &QPushButton::clicked, this, &frmShipmentNavigator::btnPrintShort_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmShipmentNavigator::btnPrint_Click);
    connect(btnClipboard, &QPushButton::clicked, this, &frmShipmentNavigator::btnClipboard_Click);
    connect(vsfgShipments, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { vsfgShipments_DblClick(i.isValid() ? i.row() : -1); });
}

void frmShipmentNavigator::FillFilterLists()
{
    guarded([this] {
        ui::fill(cmbCustomer, ShipmentBrowser::customers());
        // After filling, no customer is chosen.
        cmbCustomer->setCurrentIndex(-1);
    });
    dtStartDate->setDate(QDate::currentDate());
    dtEndDate->setDate(QDate::currentDate());
}

ShipmentSearch frmShipmentNavigator::search() const
{
    ShipmentSearch s;
    s.customer = ui::chosenText(cmbCustomer);
    s.orderNumber = txtOrderNumber->text();
    s.orderId = txtOrderID->text();
    s.shipmentId = txtID->text();
    s.trackingNo = txtTrackingNo->text();
    s.vendorPo = txtVendorPO->text();
    s.pattern = txtPattern->text();
    s.byShipDate = chkShipDate->isChecked();
    s.start = dtStartDate->date();
    s.end = dtEndDate->date();
    return s;
}

void frmShipmentNavigator::btnFind_Click()
{
    UpdateGrids();
}

void frmShipmentNavigator::UpdateGrids()
{
    const ShipmentSearch s = search();
    // If the search fails ShipmentBrowser's check, showOutcome decides what to show and nothing is
    // queried.
    if (!showOutcome(this, ShipmentBrowser::check(s)))
        return;
    guarded([&] {
        BusyCursor busy;
        std::vector<QStringList> rows = ShipmentBrowser::rows(s);
        // filling_ stays set while the grid is refilled and is cleared again after the guarded
        // block. That way the flag does not remain set if the block stops before its own reset.
        filling_ = true;
        // Sorting by column -1 drops any user sort, so the rows show in the order the query
        // returned them.
        vsfgShipments->sortByColumn(-1, Qt::AscendingOrder); // the query's order, until the user sorts again
        // Headings are replaced only when they differ from the browser's.
        if (vsfgShipments->headings() != ShipmentBrowser::headings())
            vsfgShipments->setHeadings(ShipmentBrowser::headings());
        vsfgShipments->setRows(std::move(rows));
        vsfgShipments->fitWidths();
        // The line items of the earlier results no longer belong to any shown shipment, so they
        // are cleared.
        emptyLines();
        filling_ = false;
    });
    filling_ = false;
}

void frmShipmentNavigator::ShowShipmentItems(int row)
{
    if (row < 0)
        return;
    // An empty key converts to 0 through toLongLong, and that 0 is what gets asked for.
    const QString key = cell(row, QStringLiteral("Shipment ID"));
    guarded([&] {
        std::vector<QStringList> lines = ShipmentBrowser::lines(key.toLongLong());
        if (vsfgItems->headings() != ShipmentBrowser::lineHeadings())
            vsfgItems->setHeadings(ShipmentBrowser::lineHeadings());
        vsfgItems->setRows(std::move(lines));
        vsfgItems->fitWidths();
    });
}

QString frmShipmentNavigator::cell(int row, const QString& heading) const
{
    // Returns an empty string when the row is outside the grid or no column has that heading; e.g.
    // row 5 in a three-row grid gives "".
    const int column = vsfgShipments->columnIndex(heading);
    if (row < 0 || row >= vsfgShipments->rowCount() || column < 0)
        return {};
    return vsfgShipments->text(row, column);
}

void frmShipmentNavigator::btnClear_Click()
{
    cmbCustomer->setCurrentIndex(-1);
    for (QLineEdit* e : {txtOrderNumber, txtTrackingNo, txtPattern, txtID, txtOrderID})
        e->clear();
    chkShipDate->setChecked(false);
    emptyGrids();
}

void frmShipmentNavigator::btnNewShipment_Click()
{
    // Opening by name gives a new, empty entry window.
    forms::open(QStringLiteral("frmShipmentEntry"));
}

void frmShipmentNavigator::vsfgShipments_DblClick(int row)
{
    if (row < 0)
        return;
    const QString key = cell(row, QStringLiteral("Shipment ID"));
    // OpenShipment is called only when the typed open returns a window.
    if (auto* entry = forms::open<frmShipmentEntry>())
        entry->OpenShipment(key);
}

void frmShipmentNavigator::btnBOL_Click()
{
    // Each selected row contributes its customer, freight terms, ship-to and shipment ID.
    std::vector<BolShipment> chosen;
    for (int row : selectedRows())
        chosen.push_back({cell(row, QStringLiteral("Customer")), cell(row, QStringLiteral("Freight Terms")),
                          cell(row, QStringLiteral("Ship To")), cell(row, QStringLiteral("Shipment ID"))});
    QString keys;
    // billOfLading either refuses with an outcome or fills keys for printing.
    const Outcome o = ShipmentBrowser::billOfLading(chosen, &keys);
    if (!o.ok) {
        prompter().tell(o.text, o.title);
        if (o.text == browse::kCustomerMismatch)
            vsfgShipments->setFocus();
        return;
    }
    PrintBOL(keys, -1, 1);
}

void frmShipmentNavigator::btnPackingSlip_Click()
{
    // With no current row, -1 comes back and nothing is printed.
    const int row = currentRow();
    if (row < 0)
        return;
    PrintPackingSlip(cell(row, QStringLiteral("Shipment ID")), -1, 1);
}

void frmShipmentNavigator::btnPrintSearch_Click()
{
    // Both reports are refused while the shipments grid is empty.
    if (vsfgShipments->rowCount() < 1) {
        prompter().tell(browse::kNoResults, browse::kNoResultsTitle);
        return;
    }
    // The report receives only the customer, order number, the ship-date check as 1 or 0, and the
    // two dates; the other search fields do not reach it.
    ShowShipmentNavReport(ui::chosenText(cmbCustomer), txtOrderNumber->text(), chkShipDate->isChecked() ? 1 : 0,
                          dtStartDate->date(), dtEndDate->date());
}

void frmShipmentNavigator::btnPrintShort_Click()
{
    if (vsfgShipments->rowCount() < 1) {
        prompter().tell(browse::kNoResults, browse::kNoResultsTitle);
        return;
    }
    ShowShipmentNavShortReport(ui::chosenText(cmbCustomer), txtOrderNumber->text(), chkShipDate->isChecked() ? 1 : 0,
                               dtStartDate->date(), dtEndDate->date());
}

void frmShipmentNavigator::btnPrint_Click()
{
    forms::open(QStringLiteral("frmShipPrint"));
}

void frmShipmentNavigator::btnClipboard_Click()
{
    QStringList lines;
    for (int row : selectedRows())
        lines << vsfgShipments->rowCells(row).join(QLatin1Char('\t'));
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}
