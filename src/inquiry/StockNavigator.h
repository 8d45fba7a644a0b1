#pragma once
// The window both item navigators share, on the navigator frame: the stock search above (StockArea) and, below
// it, three tabs of detail grids for the item of the row the user moves to, the middle one the item's purchase
// order lines (vsfgPurchaseOrders). Clear empties the tabs with the search, Exit closes the window, and a
// double-click on a purchase order line opens its purchase order.

#include "ItemInquiry.h"
#include "NavigatorFrame.h"

#include <utility>

class Grid;
class QTabWidget;
class StockArea;

class StockNavigator : public NavigatorFrame {
    Q_OBJECT
public:
    // Fills the stock grid from the filters, as Find does.
    void UpdateItemGrid();
    void vsfgPurchaseOrders_DblClick();

    StockArea* stock() const { return area_; }

    QTabWidget* SSTab1 = nullptr;
    Grid* vsfgPurchaseOrders = nullptr;

protected:
    // `poColumn` is the purchase order number's column in vsfgPurchaseOrders.
    StockNavigator(QWidget* parent, const QString& title, inquiry::StockKind kind, int poColumn);

    // The tabs, left to right, the middle one vsfgPurchaseOrders; then the window is laid out and wired. Made
    // after the form's own buttons of the search area, which come before the tabs in the tab order. Gives the
    // first and the last tab's grids.
    struct Tab {
        const char* grid;
        QString title;
    };
    std::pair<Grid*, Grid*> detailTabs(const Tab& first, const QString& purchaseTitle, const Tab& last);

    // Shows the chosen item in the tabs.
    virtual void showItem(qint64 itemId) = 0;

    // Where the user holds `permission`, opens `form` and hands its `method` the `column` of `grid`'s current
    // row: as a whole number (0 for no row) or as its text (empty for no row). Otherwise says why.
    enum class Handed { Number, Text };
    void openDocument(Grid* grid, int column, const QString& permission, const QString& form, const char* method,
                      Handed handed);

    StockArea* area_;

private:
    void emptyTabs();
    int poColumn_;
    Grid* first_ = nullptr;
    Grid* last_ = nullptr;
};
