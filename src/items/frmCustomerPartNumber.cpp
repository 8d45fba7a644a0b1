/*
 * Edits one customer's part numbers per item in a grid. The customer combo box and a hidden combo
 * box of ids are filled side by side, so an index into one finds the matching id in the other.
 * Leaving the customer box reloads the grid when the chosen customer differs from the one shown.
 * Save writes the ids and the three part-number columns for the shown customer, then reloads.
 * shownCustomer_ ties the grid to the customer it was filled for, not to what the combo box shows
 * now.
 */
#include "frmCustomerPartNumber.h"

#include "BusyCursor.h"
#include "ComboTypeAhead.h"
#include "CustomerPartNumbers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace items;

namespace {
const QColor kPartNumberCells(238, 238, 238);
} // namespace

frmCustomerPartNumber::frmCustomerPartNumber(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    cmbCustomer->setFocus();
    // Customers load under guarded, so a failed query leaves an empty list. The grid is set up
    // empty either way, with shownCustomer_ still -1.
    guarded([this] { BindCustomers(); });
    SetupGrid();
    FinishGrid();
}

void frmCustomerPartNumber::buildControls()
{
    setWindowTitle(QStringLiteral("Customer Part Number Cross Reference"));
    Label35 = new QLabel(QStringLiteral("Customer"), this);
    Label35->setObjectName(QStringLiteral("Label35"));
    cmbCustomer = new QComboBox(this);
    cmbCustomer->setObjectName(QStringLiteral("cmbCustomer"));
    cmbCustomer->setMinimumWidth(280);
    ComboTypeAhead::install(cmbCustomer);
    cmbCustomerID = new QComboBox(this);
    cmbCustomerID->setObjectName(QStringLiteral("cmbCustomerID"));
    cmbCustomerID->hide();
    vsfgItems = new Grid(this);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setAlternatingRowColors(false);
    btnSave = new QPushButton(QStringLiteral("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnExit = new QPushButton(QStringLiteral("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));

    auto* top = new QHBoxLayout;
    top->addWidget(Label35);
    top->addWidget(cmbCustomer);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(vsfgItems, 1);
    layout->addLayout(buttons);
    setTabOrder(cmbCustomer, vsfgItems);
    setTabOrder(vsfgItems, btnSave);
    setTabOrder(btnSave, btnExit);
    setFocusProxy(cmbCustomer);
}

void frmCustomerPartNumber::wireSignals()
{
    connect(btnSave, &QPushButton::clicked, this, &frmCustomerPartNumber::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmCustomerPartNumber::btnExit_Click);
    cmbCustomer->installEventFilter(this);
}

bool frmCustomerPartNumber::eventFilter(QObject* watched, QEvent* event)
{
    // Focus lost while the window is not visible does not reload the grid.
    if (watched == cmbCustomer && event->type() == QEvent::FocusOut && isVisible())
        cmbCustomer_LostFocus();
    return QWidget::eventFilter(watched, event);
}


void frmCustomerPartNumber::BindCustomers()
{
    cmbCustomer->clear();
    cmbCustomerID->clear();
    // Names and ids are added in the same order, one each, so index i of cmbCustomer matches index
    // i of cmbCustomerID.
    for (const CustomerChoice& c : CustomerPartNumbers::customers()) {
        cmbCustomer->addItem(c.name);
        cmbCustomerID->addItem(QString::number(c.id));
    }
    cmbCustomer->setCurrentIndex(-1);
    cmbCustomerID->setCurrentIndex(-1);
}

int frmCustomerPartNumber::customerId() const
{
    const int i = cmbCustomer->currentIndex();
    // Empty text counts as no customer even when an index remains, so the result is 0 and no rows
    // are loaded.
    if (i < 0 || cmbCustomer->currentText().isEmpty())
        return 0;
    return cmbCustomerID->itemText(i).toInt();
}

void frmCustomerPartNumber::SetupGrid()
{
    vsfgItems->clearRows();
    vsfgItems->setHeadings(CustomerPartNumbers::headings());
}

void frmCustomerPartNumber::FinishGrid()
{
    // ID and ItemID are hidden but still read back by Save; Description is hidden as well.
    for (int c : {PartNumberColumn::ID, PartNumberColumn::ItemID, PartNumberColumn::Description})
        vsfgItems->setColumnHidden(c, true);
    for (int c = 0; c < vsfgItems->columnCount(); ++c)
        vsfgItems->setColumnAlignment(c, Qt::AlignHCenter);
    // Only the part numbers can be typed into; they are shaded.
    for (int c = 0; c < vsfgItems->columnCount(); ++c) {
        const bool partNumber = c >= PartNumberColumn::Number1 && c <= PartNumberColumn::Number3;
        vsfgItems->setColumnEditable(c, partNumber);
        // An empty grid gets no shading, so the columns keep the default colour until rows exist.
        vsfgItems->setColumnColor(c, partNumber && vsfgItems->rowCount() > 0 ? kPartNumberCells : QColor());
    }
    vsfgItems->fitWidths();
}

void frmCustomerPartNumber::FillForm()
{
    SetupGrid();
    const int id = customerId();
    if (id > 0) {
        guarded([&] {
            BusyCursor busy;
            std::vector<QStringList> rows;
            for (const PartNumberRow& r : CustomerPartNumbers::rows(id))
                rows.push_back({r.id, r.itemId, r.itemName, r.category, r.description, r.number1, r.number2, r.number3});
            vsfgItems->setRows(std::move(rows));
        });
    }
    // This is recorded even for 0, so leaving the list again with no customer chosen does not
    // refill. Before the first fill it is -1, which no customerId result matches.
    shownCustomer_ = id;
    FinishGrid();
}

void frmCustomerPartNumber::cmbCustomer_LostFocus()
{
    // Leaving the list fills the grid for the customer chosen; typed part numbers of the customer the grid
    // already shows are kept.
    if (customerId() != shownCustomer_)
        FillForm();
}

void frmCustomerPartNumber::btnSave_Click()
{
    // Finishes any cell still being typed, so its text is in the grid before the rows are read.
    vsfgItems->commitEdit();
    // Rows are saved for the customer the grid was filled for, not for whatever the combo box
    // shows now. With no customer shown, nothing is written and the grid is only refilled.
    const int id = shownCustomer_ > 0 ? shownCustomer_ : 0;
    if (id > 0) {
        std::vector<PartNumberRow> rows;
        for (int r = 0; r < vsfgItems->rowCount(); ++r) {
            PartNumberRow p;
            p.id = vsfgItems->text(r, PartNumberColumn::ID);
            p.itemId = vsfgItems->text(r, PartNumberColumn::ItemID);
            p.number1 = vsfgItems->text(r, PartNumberColumn::Number1);
            p.number2 = vsfgItems->text(r, PartNumberColumn::Number2);
            p.number3 = vsfgItems->text(r, PartNumberColumn::Number3);
            rows.push_back(p);
        }
        if (!guarded([&] {
                BusyCursor busy;
                CustomerPartNumbers::save(id, rows);
            }))
            return; // nothing was stored; the typed part numbers stay in the grid
    }
    // The refill uses the customer now chosen, so after a save with a different customer selected,
    // the grid switches to that customer.
    FillForm();
}

void frmCustomerPartNumber::btnExit_Click()
{
    forms::close(this);
}
