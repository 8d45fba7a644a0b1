/*
 * Shows one customer's item prices beside the items' own prices, lets lines be added, edited and
 * removed, and saves them. Picking a customer loads its lines through PriceHistory and rebuilds
 * the grid. Only the two customer price columns can be edited. Save reads every row back and
 * writes the whole list, and a successful save clears the form to no customer and a grid without
 * headings.
 */
#include "frmCustomerPriceHistory.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "Permissions.h"
#include "Prompter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ui;

namespace {
// Column indexes follow the order of the headings set in setUpGrid and of the values passed to
// addRow.
enum Column { ItemId, Name, Description, CustFOB, CustFact, FOB, Fact, Modified };
const QColor kPriceColumns(238, 238, 238);

// Numbers are shown as money and anything else as typed: "1234.5" shows as $1,234.50, while "abc"
// stays "abc".
QString moneyCell(const QString& text)
{
    double v = 0;
    return IsNumber(text, &v) ? FormatNumber(v, QStringLiteral("$#,##0.00")) : text;
}

// An invalid time gives an empty cell.
QString timeText(const QDateTime& t)
{
    return t.isValid() ? t.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")) : QString();
}
} // namespace

frmCustomerPriceHistory::frmCustomerPriceHistory(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    // Both pick lists are filled under guarded, so a failed read still leaves the window built.
    guarded([this] {
        BusyCursor busy;
        fill(cmbCustomer, PriceHistory::customers());
        fill(cmbItem, PriceHistory::items());
    });
    setFocusProxy(cmbCustomer);
}

void frmCustomerPriceHistory::buildControls()
{
    setWindowTitle(kCaption);
    cmbCustomer = pickList(this, "cmbCustomer", true);
    cmbCustomer->setMinimumContentsLength(30);
    cmbItem = pickList(this, "cmbItem", true);
    cmbItem->setMinimumContentsLength(24);
    vsfgItems = new Grid(this);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setMinimumSize(860, 300);
    btnAdd = button(this, "btnAdd", QStringLiteral("Add"));
    btnDelete = button(this, "btnDelete", QStringLiteral("Delete"));
    btnSave = button(this, "btnSave", QStringLiteral("Save"));
    btnExit = button(this, "btnExit", QStringLiteral("Exit"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Customer:"), this));
    top->addWidget(cmbCustomer, 1);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Item"), this));
    top->addWidget(cmbItem, 1);
    top->addWidget(btnAdd);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(vsfgItems, 1);
    layout->addLayout(buttons);
    setTabOrder(cmbCustomer, cmbItem);
    setTabOrder(cmbItem, btnAdd);
    setTabOrder(btnAdd, vsfgItems);
    setTabOrder(vsfgItems, btnDelete);
    setTabOrder(btnDelete, btnSave);
    setTabOrder(btnSave, btnExit);
}

void frmCustomerPriceHistory::wireSignals()
{
    // Only a real selection loads lines; index -1 comes from clearing the list and shows nothing.
    connect(cmbCustomer, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            ShowPriceHistory();
    });
    connect(btnAdd, &QPushButton::clicked, this, &frmCustomerPriceHistory::btnAdd_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmCustomerPriceHistory::btnDelete_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmCustomerPriceHistory::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmCustomerPriceHistory::btnExit_Click);
    connect(vsfgItems, &Grid::cellEdited, this, &frmCustomerPriceHistory::vsfgItems_AfterEdit);
}

void frmCustomerPriceHistory::setUpGrid()
{
    vsfgItems->clearRows();
    vsfgItems->setHeadings({QStringLiteral("Item ID"), QStringLiteral("Name"), QStringLiteral("Description"),
                            QStringLiteral("Cust. FOB Price"), QStringLiteral("Cust. Fact. Price"),
                            QStringLiteral("FOB Price"), QStringLiteral("Fact. Price"), QStringLiteral("Last Modified")});
    // All four price columns get the money format and right alignment; only the two customer
    // columns below are editable and shaded.
    for (int c : {CustFOB, CustFact, FOB, Fact}) {
        vsfgItems->setColumnDisplayFormat(c, moneyCell);
        vsfgItems->setColumnAlignment(c, Qt::AlignRight);
    }
    vsfgItems->setColumnAlignment(ItemId, Qt::AlignRight);
    for (int c : {CustFOB, CustFact}) {
        vsfgItems->setColumnEditable(c, true);
        vsfgItems->setColumnColor(c, kPriceColumns);
    }
}

void frmCustomerPriceHistory::addLine(const PriceHistory::Line& l)
{
    // The Cust. FOB column takes customerWarehousePrice and the Cust. Fact. column takes
    // customerFOBPrice; btnSave_Click reads them back into the same fields.
    vsfgItems->addRow({l.itemId, l.name, l.description, l.customerWarehousePrice, l.customerFOBPrice,
                       l.itemWarehousePrice, l.itemFOBPrice, timeText(l.modified)});
}

void frmCustomerPriceHistory::ShowPriceHistory()
{
    guarded([this] {
        BusyCursor busy;
        // Lines are loaded before the grid is reset, so a failed load leaves the previous grid as
        // it was.
        const auto lines = PriceHistory::load(cmbCustomer->currentText());
        setUpGrid();
        for (const auto& l : lines)
            addLine(l);
        vsfgItems->fitWidths();
    });
}

void frmCustomerPriceHistory::vsfgItems_AfterEdit(int row, int column)
{
    // Only the two customer price cells are checked; any entry that is not a number becomes 0.
    if (column != CustFOB && column != CustFact)
        return;
    if (!IsNumber(vsfgItems->text(row, column)))
        vsfgItems->setText(row, column, QStringLiteral("0"));
}

void frmCustomerPriceHistory::btnAdd_Click()
{
    const QString customer = chosenText(cmbCustomer);
    const QString item = chosenText(cmbItem);
    if (customer.isEmpty() || item.isEmpty())
        return;
    for (int r = 0; r < vsfgItems->rowCount(); ++r) {
        // An item already on the grid is found by comparing the picked text with the Name column,
        // and is not added twice.
        if (vsfgItems->text(r, Name) == item) {
            prompter().tell(kExists, kExistsTitle);
            return;
        }
    }
    guarded([&] {
        // newLine can return no line, in which case nothing is added and the item stays picked.
        if (const auto line = PriceHistory::newLine(item)) {
            addLine(*line);
            vsfgItems->fitWidths();
            cmbItem->setCurrentIndex(-1);
        }
    });
}

void frmCustomerPriceHistory::btnDelete_Click()
{
    const int row = vsfgItems->currentRowIndex();
    if (row < 0) {
        prompter().tell(kNoRow, kNoRowTitle);
        return;
    }
    if (prompter().ask(kDeleteConfirm, kDeleteConfirmTitle))
        vsfgItems->removeRow(row);
}

void frmCustomerPriceHistory::btnSave_Click()
{
    // Saving needs the Item Entry permission; without it nothing is checked or written.
    if (!HasPermission(QStringLiteral("Item Entry"))) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    const QString customer = chosenText(cmbCustomer);
    // columnCount is zero until setUpGrid has run for a shown customer, and again after ClearForm
    // empties the headings.
    if (customer.isEmpty() || vsfgItems->columnCount() == 0) {
        prompter().tell(kRequired, kRequiredTitle);
        return;
    }
    // Only the item id and the two customer prices are read from each row; every other field of
    // each Line keeps its default.
    std::vector<PriceHistory::Line> lines;
    for (int r = 0; r < vsfgItems->rowCount(); ++r) {
        PriceHistory::Line l;
        l.itemId = vsfgItems->text(r, ItemId);
        l.customerWarehousePrice = vsfgItems->text(r, CustFOB);
        l.customerFOBPrice = vsfgItems->text(r, CustFact);
        lines.push_back(l);
    }
    // The form is cleared only when guarded reports success, so a failed save leaves the edits on
    // screen.
    if (guarded([&] { PriceHistory::save(customer, lines, QDateTime::currentDateTime()); }))
        ClearForm();
}

void frmCustomerPriceHistory::ClearForm()
{
    {
        // The blocker stops the reset from sending an index change.
        const QSignalBlocker block(cmbCustomer);
        cmbCustomer->setCurrentIndex(-1);
    }
    vsfgItems->clearRows();
    // Empty headings bring columnCount to zero, so Save refuses until a customer is shown again.
    vsfgItems->setHeadings({});
    cmbItem->setCurrentIndex(-1);
}

void frmCustomerPriceHistory::btnExit_Click()
{
    forms::close(this);
}
