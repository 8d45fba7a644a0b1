/*
 * Builds the navigator window around a StockArea. The constructor only creates the area; a derived
 * form adds its own search buttons and then calls detailTabs, which creates the three tab grids,
 * lays out the window and wires Exit, Clear, item choice and the purchase order double-click. Each
 * time itemChosen fires, the form's showItem refreshes the tabs. openDocument opens another form
 * at the document of a grid's current row, after a permission check.
 */
#include "StockNavigator.h"

#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "Permissions.h"
#include "Prompter.h"
#include "StockArea.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Top left of the main window, nine tenths of its height.
StockNavigator::StockNavigator(QWidget* parent, const QString& title, inquiry::StockKind kind, int poColumn)
    : NavigatorFrame(parent, title, 1100), area_(new StockArea(kind, this)), poColumn_(poColumn)
{
}

// The first and last grids are kept for emptyTabs and also returned, so the derived form can store
// them under its own names. The add order puts the purchase grid in the middle.
std::pair<Grid*, Grid*> StockNavigator::detailTabs(const Tab& first, const QString& purchaseTitle, const Tab& last)
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto grid = [this](const char* name) {
        auto* g = new Grid(SSTab1);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    first_ = grid(first.grid);
    vsfgPurchaseOrders = grid("vsfgPurchaseOrders");
    last_ = grid(last.grid);
    SSTab1->addTab(first_, first.title);
    SSTab1->addTab(vsfgPurchaseOrders, purchaseTitle);
    SSTab1->addTab(last_, last.title);

    // Both halves get stretch 1, so the search and the tabs split the height evenly.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area_, 1);
    layout->addWidget(SSTab1, 1);

    connect(area_, &StockArea::exitClicked, this, &NavigatorFrame::btnExit_Click);
    // StockArea also handles this click, clearing its grid and filters, so one Clear empties both
    // halves.
    connect(area_->btnClear, &QPushButton::clicked, this, [this] { emptyTabs(); });
    connect(area_, &StockArea::itemChosen, this, [this](qint64 id) { showItem(id); });
    connect(vsfgPurchaseOrders, &Grid::rowActivated, this, [this] { vsfgPurchaseOrders_DblClick(); });
    return {first_, last_};
}

void StockNavigator::UpdateItemGrid()
{
    area_->UpdateItemGrid();
}

void StockNavigator::emptyTabs()
{
    for (Grid* g : {first_, vsfgPurchaseOrders, last_}) {
        g->setHeadings({});
        g->clearRows();
    }
}

// The permission is checked before anything is read or opened. A refused user gets the warning and
// no form opens.
void StockNavigator::openDocument(Grid* grid, int column, const QString& permission, const QString& form,
                                  const char* method, Handed handed)
{
    guarded([&] {
        if (!HasPermission(permission)) {
            prompter().tell(refusal::kScreen, refusal::kTitle, Prompter::Icon::Warning);
            return;
        }
        // With no current row the cell is empty, so Number hands 0 and Text hands "".
        const int row = grid->currentRowIndex();
        const QString cell = row >= 0 ? grid->text(row, column) : QString();
        QWidget* entry = forms::open(form);
        if (!entry)
            return;
        // The whole number, however large: purchase order 40000 opens purchase order 40000.
        if (handed == Handed::Number)
            QMetaObject::invokeMethod(entry, method, Q_ARG(qint64, static_cast<qint64>(ValueOrZero(cell))));
        else
            QMetaObject::invokeMethod(entry, method, Q_ARG(QString, cell));
    });
}

// poColumn_ comes from the derived form, because the two navigators lay out this grid differently.
void StockNavigator::vsfgPurchaseOrders_DblClick()
{
    openDocument(vsfgPurchaseOrders, poColumn_, QStringLiteral("Purchase Order Entry"),
                 QStringLiteral("frmPurchaseOrderEntry"), "OpenPurchaseOrder", Handed::Number);
}
