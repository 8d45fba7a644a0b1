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
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

using namespace shipping;

namespace {

QString moneyCell(const QString& text)
{
    double v = 0;
    return IsNumber(text, &v) ? FormatNumber(v, QStringLiteral("$#,##0.00")) : text;
}

} // namespace

frmShipmentNavigator::frmShipmentNavigator(QWidget* parent) : QWidget(parent)
{
    gShipmentNavigatorOpen = true;
    buildControls();
    wireSignals();
    FillFilterLists();
    emptyGrids();
}

frmShipmentNavigator::~frmShipmentNavigator()
{
    gShipmentNavigatorOpen = false;
}

void frmShipmentNavigator::closeEvent(QCloseEvent* event)
{
    gShipmentNavigatorOpen = false;
    QWidget::closeEvent(event);
}

void frmShipmentNavigator::buildControls()
{
    setWindowTitle(browse::kTitle);
    Frame1 = new QGroupBox(QStringLiteral("Search Criteria"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto box = [this](const char* name, int maxLength = 50) {
        QLineEdit* e = ui::textBox(Frame1, name, maxLength);
        selectAllOnFocus(e);
        return e;
    };
    cmbCustomer = ui::pickList(Frame1, "cmbCustomer", true);
    cmbCustomer->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Harbor Upholstery Company")));
    txtOrderNumber = box("txtOrderNumber");
    txtOrderID = box("txtOrderID", 12);
    txtID = box("txtID", 12);
    txtTrackingNo = box("txtTrackingNo");
    txtVendorPO = box("txtVendorPO");
    txtPattern = box("txtPattern");
    chkShipDate = new QCheckBox(QStringLiteral("Ship Date"), Frame1);
    chkShipDate->setObjectName(QStringLiteral("chkShipDate"));
    dtStartDate = ui::datePicker(Frame1, "dtStartDate", QDate::currentDate());
    dtEndDate = ui::datePicker(Frame1, "dtEndDate", QDate::currentDate());

    btnFind = ui::button(Frame1, "btnFind", QStringLiteral("Find"));
    btnClear = ui::button(Frame1, "btnClear", QStringLiteral("Clear"));
    btnNewShipment = ui::button(this, "btnNewShipment", QStringLiteral("New Shipment"));
    btnExit = ui::button(this, "btnExit", QStringLiteral("Exit"));
    btnBOL = ui::button(this, "btnBOL", QStringLiteral("BOL"));
    btnPackingSlip = ui::button(this, "btnPackingSlip", QStringLiteral("Packing Slip"));
    btnPrintSearch = ui::button(this, "btnPrintSearch", QStringLiteral("Print Results"));
    btnPrintShort = ui::button(this, "btnPrintShort", QStringLiteral("Print Rslts Short"));
    btnPrint = ui::button(this, "btnPrint", QStringLiteral("Print"));
    btnClipboard = ui::button(this, "btnClipboard", QStringLiteral("Clip Board"));
    btnFind->setDefault(true);

    auto* fields = new QGridLayout(Frame1);
    auto label = [this](const QString& caption) { return new QLabel(caption, Frame1); };
    auto pair = [this](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        auto* w = new QWidget(Frame1);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a, 2);
        if (c)
            h->addWidget(c);
        h->addWidget(b, 2);
        return w;
    };
    fields->addWidget(label(QStringLiteral("Customer")), 0, 0, Qt::AlignRight);
    fields->addWidget(cmbCustomer, 0, 1);
    fields->addWidget(label(QStringLiteral("Order No./ID")), 1, 0, Qt::AlignRight);
    fields->addWidget(pair(txtOrderNumber, txtOrderID), 1, 1);
    txtOrderID->setAccessibleName(QStringLiteral("Order ID"));
    fields->addWidget(label(QStringLiteral("Shipment ID")), 2, 0, Qt::AlignRight);
    fields->addWidget(txtID, 2, 1);
    fields->addWidget(label(QStringLiteral("Tracking No.")), 0, 2, Qt::AlignRight);
    fields->addWidget(txtTrackingNo, 0, 3);
    fields->addWidget(label(QStringLiteral("Vendor PO")), 1, 2, Qt::AlignRight);
    fields->addWidget(txtVendorPO, 1, 3);
    fields->addWidget(label(QStringLiteral("Pattern")), 2, 2, Qt::AlignRight);
    fields->addWidget(txtPattern, 2, 3);
    fields->addWidget(chkShipDate, 0, 4);
    fields->addWidget(pair(dtStartDate, dtEndDate, new QLabel(QStringLiteral("to"), Frame1)), 0, 5);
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

    Frame2 = new QGroupBox(QStringLiteral("Shipments"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    vsfgShipments = new Grid(Frame2);
    vsfgShipments->setObjectName(QStringLiteral("vsfgShipments"));
    vsfgShipments->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vsfgShipments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfgShipments->setSortable(true);
    vsfgShipments->horizontalHeader()->setSectionsMovable(true);
    vsfgShipments->setColumnType(ShipmentColumn::ShipmentID, Grid::ColumnType::Number);
    vsfgShipments->setColumnType(ShipmentColumn::OrderID, Grid::ColumnType::Number);
    vsfgShipments->setColumnType(ShipmentColumn::InvoiceID, Grid::ColumnType::Number);
    vsfgShipments->setColumnType(ShipmentColumn::ShipDate, Grid::ColumnType::Date);
    for (int c = 0; c < ShipmentColumn::Count; ++c)
        vsfgShipments->setColumnAlignment(c, Qt::AlignCenter);
    (new QVBoxLayout(Frame2))->addWidget(vsfgShipments);

    Frame3 = new QGroupBox(QStringLiteral("Line Items"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    vsfgItems = new Grid(Frame3);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < ShipmentLineColumn::Count; ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
    vsfgItems->setColumnDisplayFormat(ShipmentLineColumn::PriceEach, moneyCell);
    vsfgItems->setColumnDisplayFormat(ShipmentLineColumn::PriceExt, moneyCell);
    (new QVBoxLayout(Frame3))->addWidget(vsfgItems);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(Frame2);
    split->addWidget(Frame3);
    split->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    // Top left of the main window, nine tenths of its height.
    setProperty("navigatorWidth", 1250);

    const QList<QWidget*> order = {cmbCustomer, txtOrderNumber, txtOrderID, txtID, txtTrackingNo, txtVendorPO, txtPattern,
                                   chkShipDate, dtStartDate, dtEndDate, btnFind, btnClear, btnNewShipment, btnBOL,
                                   btnPackingSlip, btnPrint, btnPrintSearch, btnPrintShort, btnClipboard, btnExit,
                                   vsfgShipments, vsfgItems};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setFocusProxy(cmbCustomer);
}

void frmShipmentNavigator::wireSignals()
{
    connect(btnFind, &QPushButton::clicked, this, &frmShipmentNavigator::btnFind_Click);
    connect(btnClear, &QPushButton::clicked, this, &frmShipmentNavigator::btnClear_Click);
    connect(btnNewShipment, &QPushButton::clicked, this, &frmShipmentNavigator::btnNewShipment_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmShipmentNavigator::btnExit_Click);
    connect(btnBOL, &QPushButton::clicked, this, &frmShipmentNavigator::btnBOL_Click);
    connect(btnPackingSlip, &QPushButton::clicked, this, &frmShipmentNavigator::btnPackingSlip_Click);
    connect(btnPrintSearch, &QPushButton::clicked, this, &frmShipmentNavigator::btnPrintSearch_Click);
    connect(btnPrintShort, &QPushButton::clicked, this, &frmShipmentNavigator::btnPrintShort_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmShipmentNavigator::btnPrint_Click);
    connect(btnClipboard, &QPushButton::clicked, this, &frmShipmentNavigator::btnClipboard_Click);
    connect(vsfgShipments, &Grid::currentRowChanged, this, &frmShipmentNavigator::ShowShipmentItems);
    connect(vsfgShipments, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { vsfgShipments_DblClick(i.isValid() ? i.row() : -1); });
    for (QLineEdit* e : {txtOrderNumber, txtOrderID, txtID, txtTrackingNo, txtVendorPO, txtPattern})
        connect(e, &QLineEdit::returnPressed, this, &frmShipmentNavigator::btnFind_Click);
}

void frmShipmentNavigator::FillFilterLists()
{
    guarded([this] {
        ui::fill(cmbCustomer, ShipmentBrowser::customers());
        cmbCustomer->setCurrentIndex(-1);
    });
    dtStartDate->setDate(QDate::currentDate());
    dtEndDate->setDate(QDate::currentDate());
}

void frmShipmentNavigator::emptyGrids()
{
    filling_ = true;
    vsfgShipments->clearRows();
    vsfgShipments->setHeadings({});
    vsfgItems->clearRows();
    vsfgItems->setHeadings({});
    filling_ = false;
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
    if (!showOutcome(this, ShipmentBrowser::check(s)))
        return;
    guarded([&] {
        BusyCursor busy;
        std::vector<QStringList> rows = ShipmentBrowser::rows(s);
        filling_ = true;
        vsfgShipments->sortByColumn(-1, Qt::AscendingOrder); // the query's order, until the user sorts again
        if (vsfgShipments->headings() != ShipmentBrowser::headings())
            vsfgShipments->setHeadings(ShipmentBrowser::headings());
        vsfgShipments->setRows(std::move(rows));
        vsfgShipments->fitWidths();
        vsfgItems->clearRows();
        vsfgItems->setHeadings({});
        filling_ = false;
    });
    filling_ = false;
}

void frmShipmentNavigator::ShowShipmentItems(int row)
{
    if (filling_ || row < 0)
        return;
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
    const int column = vsfgShipments->columnIndex(heading);
    if (row < 0 || row >= vsfgShipments->rowCount() || column < 0)
        return {};
    return vsfgShipments->text(row, column);
}

std::vector<int> frmShipmentNavigator::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& i : vsfgShipments->selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int frmShipmentNavigator::currentRow() const
{
    return vsfgShipments->currentRowIndex();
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
    forms::open(QStringLiteral("frmShipmentEntry"));
}

void frmShipmentNavigator::btnExit_Click()
{
    forms::close(this);
}

void frmShipmentNavigator::vsfgShipments_DblClick(int row)
{
    if (row < 0)
        return;
    const QString key = cell(row, QStringLiteral("Shipment ID"));
    if (auto* entry = forms::open<frmShipmentEntry>())
        entry->OpenShipment(key);
}

void frmShipmentNavigator::btnBOL_Click()
{
    std::vector<BolShipment> chosen;
    for (int row : selectedRows())
        chosen.push_back({cell(row, QStringLiteral("Customer")), cell(row, QStringLiteral("Freight Terms")),
                          cell(row, QStringLiteral("Ship To")), cell(row, QStringLiteral("Shipment ID"))});
    QString keys;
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
    const int row = currentRow();
    if (row < 0)
        return;
    PrintPackingSlip(cell(row, QStringLiteral("Shipment ID")), -1, 1);
}

void frmShipmentNavigator::btnPrintSearch_Click()
{
    if (vsfgShipments->rowCount() < 1) {
        prompter().tell(browse::kNoResults, browse::kNoResultsTitle);
        return;
    }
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
