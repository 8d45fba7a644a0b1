/*
 * Fills the item navigator's tabs, adds its four print buttons to the search row and handles
 * printing and the double-clicks. Choosing an item refreshes the sales order lines, purchase order
 * lines and rolls from ItemInquiry. A double-click opens Item Entry from the stock grid, or Order
 * Entry from a sales line. The print buttons read the current stock row or the current sales line,
 * or print the sales or roll grid titled by documentName.
 */
#include "frmItemNavigator.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "ItemInquiry.h"
#include "ItemReports.h"
#include "Permissions.h"
#include "StockArea.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include <tuple>

using namespace inquiry;

frmItemNavigator::frmItemNavigator(QWidget* parent)
    : StockNavigator(parent, QStringLiteral("Item Navigator"), StockKind::Navigator, PurchaseLineColumn::PO)
{
    // These are made before detailTabs, and the button row then places them after its stretch.
    btnPrintSO = ui::button(area_->Frame1, "btnPrintSO", QStringLiteral("Print SO's"));
    Command1 = ui::button(area_->Frame1, "Command1", QStringLiteral("Print SO Grid"));
    btnPrintPickTicket = ui::button(area_->Frame1, "btnPrintPickTicket", QStringLiteral("Print PT"));
    btnPrintRollGrid = ui::button(area_->Frame1, "btnPrintRollGrid", QStringLiteral("Print Roll Grid"));
    for (QPushButton* b : {btnPrintSO, Command1, btnPrintPickTicket, btnPrintRollGrid})
        area_->buttonRow()->addWidget(b);
    std::tie(vsfgSalesOrders, vsfgRolls) = detailTabs({"vsfgSalesOrders", QStringLiteral("Sales Orders")},
                                                      QStringLiteral("Purchase Orders "),
                                                      {"vsfgRolls", QStringLiteral("Rolls")});

    connect(area_, &StockArea::itemActivated, this, &frmItemNavigator::vsfgItems_DblClick);
    connect(vsfgSalesOrders, &Grid::rowActivated, this, [this] { vsfgSalesOrders_DblClick(); });
    connect(btnPrintSO, &QPushButton::clicked, this, [this] { btnPrintSO_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(btnPrintPickTicket, &QPushButton::clicked, this, [this] { btnPrintPickTicket_Click(); });
    connect(btnPrintRollGrid, &QPushButton::clicked, this, [this] { btnPrintRollGrid_Click(); });
}

void frmItemNavigator::showItem(qint64 itemId)
{
    UpdateSalesOrderGrid(itemId);
    UpdatePurchaseOrderGrid(itemId);
    UpdateRollGrid(itemId);
}

void frmItemNavigator::UpdateSalesOrderGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        // Columns before Memo are centred, and Memo and every column after it are left-aligned.
        fillDetailGrid(vsfgSalesOrders, ItemInquiry::salesLineHeadings(), ItemInquiry::salesLines(itemId),
                       SalesLineColumn::Memo);
        // Subtotal through Total get the money format, which relies on those columns being
        // contiguous in SalesLineColumn.
        for (int c = SalesLineColumn::Subtotal; c <= SalesLineColumn::Total; ++c)
            vsfgSalesOrders->setColumnDisplayFormat(c, moneyDisplay);
        // OrderId is hidden but still read by the double-click and by the pick ticket button.
        vsfgSalesOrders->setColumnHidden(SalesLineColumn::Memo, true);
        vsfgSalesOrders->setColumnHidden(SalesLineColumn::OrderId, true);
        // Refitted so the widths reflect the money formats and the hidden columns.
        vsfgSalesOrders->fitWidths();
    });
}

void frmItemNavigator::UpdatePurchaseOrderGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        fillDetailGrid(vsfgPurchaseOrders, ItemInquiry::purchaseLineHeadings(), ItemInquiry::purchaseLines(itemId),
                       PurchaseLineColumn::DueDate);
        // As in the stock grid, purchase amounts show only with the "Item Entry" permission.
        const bool costs = HasPermission(QStringLiteral("Item Entry"));
        for (int c = PurchaseLineColumn::Subtotal; c <= PurchaseLineColumn::Total; ++c) {
            vsfgPurchaseOrders->setColumnDisplayFormat(c, moneyDisplay);
            vsfgPurchaseOrders->setColumnHidden(c, !costs);
        }
        vsfgPurchaseOrders->fitWidths();
    });
}

void frmItemNavigator::UpdateRollGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        fillDetailGrid(vsfgRolls, ItemInquiry::rollHeadings(), ItemInquiry::rolls(itemId), RollColumn::Printed);
    });
}

// A row whose ID reads as 0 does nothing. Otherwise Item Entry opens and is handed the item ID
// through its ShowItem method.
void frmItemNavigator::vsfgItems_DblClick(int row)
{
    const qint64 id = area_->itemIdOf(row);
    if (id == 0)
        return;
    if (QWidget* entry = forms::open(QStringLiteral("frmItemEntry")))
        QMetaObject::invokeMethod(entry, "ShowItem", Q_ARG(qint64, id));
}

void frmItemNavigator::vsfgSalesOrders_DblClick()
{
    openDocument(vsfgSalesOrders, SalesLineColumn::OrderId, QStringLiteral("Order Entry"),
                 QStringLiteral("frmOrderEntry"), "OpenOrder", Handed::Number);
}

// The print title. With no current stock row it is "Item Navigator - " with nothing after it.
QString frmItemNavigator::documentName() const
{
    return QStringLiteral("Item Navigator - ") + area_->itemNameOf(area_->vsfgItems->currentRowIndex());
}

// Needs a current stock row with a nonzero ID, whose item the sales order report is built for.
void frmItemNavigator::btnPrintSO_Click()
{
    const int row = area_->vsfgItems->currentRowIndex();
    const qint64 id = area_->itemIdOf(row);
    if (id == 0)
        return;
    guarded([&] { ShowItemNavSOReport(id, area_->itemNameOf(row)); });
}

// The sales grid prints without its nine contact and money columns. Each column is then put back
// to its earlier hidden state: a visible Subtotal is hidden for the print and shown again, while
// Memo and OrderId stay hidden throughout.
void frmItemNavigator::Command1_Click()
{
    if (vsfgSalesOrders->rowCount() == 0)
        return;
    const QList<int> leftOut{SalesLineColumn::Phone,    SalesLineColumn::Status,  SalesLineColumn::SalesType,
                             SalesLineColumn::SalesRep, SalesLineColumn::Term,    SalesLineColumn::Subtotal,
                             SalesLineColumn::Freight,  SalesLineColumn::Misc,    SalesLineColumn::Total};
    QList<bool> wasHidden;
    for (int c : leftOut) {
        wasHidden << vsfgSalesOrders->isColumnHidden(c);
        vsfgSalesOrders->setColumnHidden(c, true);
    }
    printGrid(vsfgSalesOrders, documentName(), QPageLayout::Portrait, 500);
    for (int i = 0; i < leftOut.size(); ++i)
        vsfgSalesOrders->setColumnHidden(leftOut[i], wasHidden[i]);
}

void frmItemNavigator::btnPrintRollGrid_Click()
{
    if (vsfgRolls->rowCount() == 0)
        return;
    printGrid(vsfgRolls, documentName(), QPageLayout::Portrait, 500);
}

// Prints the pick ticket of the current sales line's order, read from the hidden OrderId column.
// With no current line nothing is printed.
void frmItemNavigator::btnPrintPickTicket_Click()
{
    const int row = vsfgSalesOrders->currentRowIndex();
    if (row < 0)
        return;
    const QString orderId = vsfgSalesOrders->text(row, SalesLineColumn::OrderId);
    guarded([&] { PrintPickTicketFromNavigator(orderId); });
}
