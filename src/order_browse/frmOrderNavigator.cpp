/*
 * Builds the order search form, runs searches and drives the actions on the order under the
 * cursor. The constructor builds the controls, wires them, fills the filter lists from the
 * database and empties both grids. A search collects the controls into an OrderSearch, checks it,
 * and fills vsfgOrders, first with one screenful and then with every row; moving to a row fills
 * vsfgItems with that order's lines. Each action reads the row's ID under the "OrderID" heading,
 * turns it into a key with orderKey, and opens another form by name, calling one of its procedures
 * by name through Qt's meta-object system. customerInactive_ and salesRepIds_ are filled in step
 * with their combo boxes and looked up by the same index.
 */
#include "frmOrderNavigator.h"

#include "BusyCursor.h"
#include "ControlKit.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "MainMod.h"
#include "OrderBrowse.h"
#include "OrderDocuments.h"
#include "OrderStatus.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>

using namespace order_browse;


namespace {

// Whether the form has a procedure of that name taking one value, callable by name.
bool hasProcedure(const QObject* form, const char* procedure)
{
    // Scans every method the meta-object knows, inherited ones included. Only the name and a count
    // of one parameter are compared, not the parameter's type.
    const QMetaObject* meta = form->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() == procedure && m.parameterCount() == 1)
            return true;
    }
    return false;
}

// Opens a form by name and calls one of its procedures by name; a form without it is only opened.
void openAndCall(const char* form, const char* procedure, const QVariant& argument)
{
    // When forms::open returns null, nothing is shown and no procedure is called.
    QWidget* w = forms::open(QString::fromLatin1(form));
    if (!w)
        return;
    // A form that was open already under other windows shows what it is given.
    forms::bringToFront(w);
    // A null procedure name means the caller only wants the form opened.
    if (!procedure || !hasProcedure(w, procedure))
        return;
    // A QString argument is passed as QString; anything else is converted to qint64. For example,
    // btnCreatePO_Click passes QString::number(key) and so sends text, while vsfgOrders_DblClick
    // passes a qint64 and so sends the number.
    if (argument.typeId() == QMetaType::QString)
        QMetaObject::invokeMethod(w, procedure, Q_ARG(QString, argument.toString()));
    else
        QMetaObject::invokeMethod(w, procedure, Q_ARG(qint64, argument.toLongLong()));
}

} // namespace

// Top left of the main window, nine tenths of its height, wide enough for the order grid's columns where the
// main window allows.
frmOrderNavigator::frmOrderNavigator(QWidget* parent) : NavigatorFrame(parent, kTitle, 1250, &gOrderNavigatorOpen)
{
    // The order matters: the controls must exist before wireSignals connects them, and before
    // FillFilterLists fills them and resets their choices.
    buildControls();
    wireSignals();
    FillFilterLists();
    emptyGrids();
}

void frmOrderNavigator::buildControls()
{
    // Frame1 holds every search criterion; it is later wrapped so that it scrolls sideways.
    Frame1 = searchBox();
    cmbCustomer = ui::pickList(Frame1, "cmbCustomer", true);
    // The width is that of a long sample customer name, so typical names are not cut off.
    cmbCustomer->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Harbor Upholstery Company")));
    cmbStatus = new QListWidget(Frame1);
    cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    cmbStatus->setSelectionMode(QAbstractItemView::MultiSelection);
    // Tall enough for the six statuses without a scroll bar.
    cmbStatus->setFixedHeight(fontMetrics().lineSpacing() * 6 + 4 * cmbStatus->frameWidth() + 6);
    txtOrderNumber = ui::textBox(Frame1, "txtOrderNumber", 50);
    selectAllOnFocus(txtOrderNumber);
    txtID = ui::textBox(Frame1, "txtID", 12);
    selectAllOnFocus(txtID);
    chkOrderDate = new QCheckBox(QStringLiteral("Order Date"), Frame1);
    chkOrderDate->setObjectName(QStringLiteral("chkOrderDate"));
    dtStartDate = ui::datePicker(Frame1, "dtStartDate", QDate::currentDate());
    dtEndDate = ui::datePicker(Frame1, "dtEndDate", QDate::currentDate());
    chkPickTicket = new QCheckBox(QStringLiteral("Pick Ticket Not Printed"), Frame1);
    chkPickTicket->setObjectName(QStringLiteral("chkPickTicket"));
    cmbZone = ui::pickList(Frame1, "cmbZone", true);
    cmbState = ui::pickList(Frame1, "cmbState", true);
    cmbSalesRep = ui::pickList(Frame1, "cmbSalesRep", true);
    cmbLocation = ui::pickList(Frame1, "cmbLocation", true);
    cmbOrderType = ui::pickList(Frame1, "cmbOrderType", true);
    chkShowPaid = new QCheckBox(QStringLiteral("Show Paid Amount (Slow)"), Frame1);
    chkShowPaid->setObjectName(QStringLiteral("chkShowPaid"));
    btnFind = findButton(Frame1);

    // The grid places customer, order number with ID, dates and pick ticket in columns 0–1; the
    // status list in column 3, spanning four rows; zone, state and sales rep in columns 4–5; and
    // location, type, the paid check box and Find in columns 6–7.
    QGridLayout* fields = searchFields();
    fields->addWidget(caption(QStringLiteral("Customer")), 0, 0, Qt::AlignRight);
    fields->addWidget(cmbCustomer, 0, 1);
    fields->addWidget(caption(QStringLiteral("Order No./ID")), 1, 0, Qt::AlignRight);
    fields->addWidget(sideBySide(txtOrderNumber, txtID), 1, 1);
    txtID->setAccessibleName(QStringLiteral("Order ID"));
    fields->addWidget(chkOrderDate, 2, 0, Qt::AlignRight);
    fields->addWidget(sideBySide(dtStartDate, dtEndDate, caption(QStringLiteral("to"))), 2, 1);
    fields->addWidget(chkPickTicket, 3, 1);
    fields->addWidget(caption(QStringLiteral("Status")), 0, 2, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(cmbStatus, 0, 3, 4, 1);
    fields->addWidget(caption(QStringLiteral("Ship Zone")), 0, 4, Qt::AlignRight);
    fields->addWidget(cmbZone, 0, 5);
    fields->addWidget(caption(QStringLiteral("State")), 1, 4, Qt::AlignRight);
    fields->addWidget(cmbState, 1, 5);
    fields->addWidget(caption(QStringLiteral("Sales Rep")), 2, 4, Qt::AlignRight);
    fields->addWidget(cmbSalesRep, 2, 5);
    fields->addWidget(caption(QStringLiteral("Location")), 0, 6, Qt::AlignRight);
    fields->addWidget(cmbLocation, 0, 7);
    fields->addWidget(caption(QStringLiteral("Type")), 1, 6, Qt::AlignRight);
    fields->addWidget(cmbOrderType, 1, 7);
    fields->addWidget(chkShowPaid, 2, 7);
    fields->addWidget(btnFind, 3, 7, Qt::AlignRight);
    // The customer column takes 3 shares of spare width, and each other field column takes 2.
    fields->setColumnStretch(1, 3);
    fields->setColumnStretch(3, 2);
    fields->setColumnStretch(5, 2);
    fields->setColumnStretch(7, 2);

    btnNewOrder = ui::button(this, "btnNewOrder", QStringLiteral("New Order"));
    btnNewShipment = ui::button(this, "btnNewShipment", QStringLiteral("Ship Order"));
    btnCopy = ui::button(this, "btnCopy", QStringLiteral("Copy Order"));
    btnCreatePO = ui::button(this, "btnCreatePO", QStringLiteral("Create PO"));
    btnFlag = ui::button(this, "btnFlag", QStringLiteral("Flag/Un-Flag"));
    btnPrint = ui::button(this, "btnPrint", QStringLiteral("Print Order"));
    btnPrintPT = ui::button(this, "btnPrintPT", QStringLiteral("Print PT"));
    btnPrintSearch = ui::button(this, "btnPrintSearch", QStringLiteral("Print Res. - Long"));
    btnPrintSearchShort = ui::button(this, "btnPrintSearchShort", QStringLiteral("Print Res. - Short"));
    Command1 = ui::button(this, "Command1", QStringLiteral("P"));
    Command1->setToolTip(QStringLiteral("Print the orders grid"));
    // The button is two "M" widths plus 16 pixels wide, just enough for its single letter.
    Command1->setFixedWidth(Command1->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
    btnClear = clearButton(this);
    btnExit = exitButton(this);
    // The row of commands scrolls sideways where the main window is narrower than it; Exit stays in sight.
    auto* commands = new QWidget(this);
    auto* commandRow = new QHBoxLayout(commands);
    commandRow->setContentsMargins(0, 0, 0, 0);
    // btnExit is left out of this row and added beside the scrolling area, so it never scrolls
    // away.
    for (QPushButton* b : {btnNewOrder, btnNewShipment, btnCopy, btnCreatePO, btnFlag, btnPrint, btnPrintPT,
                           btnPrintSearch, btnPrintSearchShort, Command1, btnClear})
        commandRow->addWidget(b);
    commandRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::scrollingSideways(commands), 1);
    buttons->addWidget(btnExit, 0, Qt::AlignTop);

    // resultBox creates the grid and stores it through the pointer, so vsfgOrders exists only
    // after this call.
    Frame2 = resultBox("Frame2", QStringLiteral("Orders"), "vsfgOrders", &vsfgOrders);
    // Extended selection lets several orders be selected at once for the print dialog.
    vsfgOrders->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vsfgOrders->setWordWrap(true);
    Frame3 = resultBox("Frame3", QStringLiteral("Line Items"), "vsfgItems", &vsfgItems);

    // The search criteria scroll sideways where the main window is narrower than they are.
    layOut(ui::scrollingSideways(Frame1), buttons);
    // Focusing the form puts the cursor in the customer list.
    setFocusProxy(cmbCustomer);
}

void frmOrderNavigator::wireSignals()
{
    // Find runs on the button and from the two text boxes. The last handler receives the row the
    // user moves to.
    wire([this] { btnFind_Click(); }, {txtOrderNumber, txtID}, [this] { btnClear_Click(); },
         [this](int row) { ShowOrderItems(row); });
    connect(btnNewOrder, &QPushButton::clicked, this, &frmOrderNavigator::btnNewOrder_Click);
    connect(btnNewShipment, &QPushButton::clicked, this, &frmOrderNavigator::btnNewShipment_Click);
    connect(btnCopy, &QPushButton::clicked, this, &frmOrderNavigator::btnCopy_Click);
    connect(btnCreatePO, &QPushButton::clicked, this, &frmOrderNavigator::btnCreatePO_Click);
    connect(btnFlag, &QPushButton::clicked, this, &frmOrderNavigator::btnFlag_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmOrderNavigator::btnPrint_Click);
    connect(btnPrintPT, &QPushButton::clicked, this, &frmOrderNavigator::btnPrintPT_Click);
    connect(btnPrintSearch, &QPushButton::clicked, this, &frmOrderNavigator::btnPrintSearch_Click);
    connect(btnPrintSearchShort, &QPushButton::clicked, this, &frmOrderNavigator::btnPrintSearchShort_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOrderNavigator::Command1_Click);
    // A double-click outside any cell sends -1, which vsfgOrders_DblClick ignores.
    connect(vsfgOrders, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { vsfgOrders_DblClick(i.isValid() ? i.row() : -1); });
    // The filter is what turns the customer list's focus-out into cmbCustomer_LostFocus.
    cmbCustomer->installEventFilter(this);
}

bool frmOrderNavigator::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base filter still decides it, so the combo box loses focus
    // as usual.
    if (watched == cmbCustomer && event->type() == QEvent::FocusOut)
        cmbCustomer_LostFocus();
    return QWidget::eventFilter(watched, event);
}

void frmOrderNavigator::FillFilterLists()
{
    // The statuses come from statusWords outside the guarded block, so they fill even when the
    // database reads fail.
    cmbStatus->clear();
    cmbStatus->addItems(statusWords());
    guarded([this] {
        ui::fill(cmbOrderType, db::column(QStringLiteral("SELECT Name FROM OrderType ORDER BY Name")));
        QStringList names;
        customerInactive_.clear();
        // Each name gets a "1" or "0" appended to customerInactive_ in the same order, keeping the
        // two lists index-parallel.
        db::Query c(QStringLiteral("SELECT Name, Inactive FROM Customer WHERE Inactive <> 1 OR Inactive IS NULL "
                                   "ORDER BY Name"));
        c.exec();
        while (c.next()) {
            names << db::text(c.value(0));
            customerInactive_ << (db::flag(c.value(1)) ? QStringLiteral("1") : QStringLiteral("0"));
        }
        ui::fill(cmbCustomer, names);
        ui::fill(cmbZone, db::column(QStringLiteral("SELECT Name FROM Zone ORDER BY Name")));
        ui::fill(cmbState, db::column(QStringLiteral("SELECT State FROM State ORDER BY State")));
        const order_browse::SalesReps reps = order_browse::activeSalesReps();
        salesRepIds_ = reps.ids;
        ui::fill(cmbSalesRep, reps.names);
        ui::fill(cmbLocation, db::column(QStringLiteral("SELECT Name FROM Location WHERE InActive = 0 ORDER BY Name")));
    });
    // Index -1 leaves each list with nothing chosen, which the search treats as no filter.
    for (QComboBox* c : {cmbCustomer, cmbZone, cmbState, cmbSalesRep, cmbLocation, cmbOrderType})
        c->setCurrentIndex(-1);
    dtStartDate->setDate(QDate::currentDate());
    dtEndDate->setDate(QDate::currentDate());
}

QString frmOrderNavigator::salesRepIdText() const
{
    // Returns the rep's ID at the chosen index. An empty string comes back when nothing is chosen
    // or the index lies past salesRepIds_; for example, index 2 gives salesRepIds_[2].
    const int i = cmbSalesRep->currentIndex();
    return i >= 0 && i < salesRepIds_.size() ? salesRepIds_[i] : QString();
}

OrderSearch frmOrderNavigator::search() const
{
    OrderSearch s;
    s.customer = ui::chosenText(cmbCustomer);
    // Collects the selected statuses in list order; none selected leaves s.statuses empty.
    for (int i = 0; i < cmbStatus->count(); ++i)
        if (cmbStatus->item(i)->isSelected())
            s.statuses << cmbStatus->item(i)->text();
    s.byOrderDate = chkOrderDate->isChecked();
    s.start = dtStartDate->date();
    s.end = dtEndDate->date();
    s.pickTicketNotPrinted = chkPickTicket->isChecked();
    s.orderNumber = txtOrderNumber->text();
    s.zone = ui::chosenText(cmbZone);
    s.state = ui::chosenText(cmbState);
    const QString rep = salesRepIdText();
    // With no rep chosen, salesRepId is left at its default.
    if (!rep.isEmpty())
        s.salesRepId = rep.toLongLong();
    s.location = ui::chosenText(cmbLocation);
    s.orderType = ui::chosenText(cmbOrderType);
    s.id = txtID->text();
    s.showPaid = chkShowPaid->isChecked();
    return s;
}

QString frmOrderNavigator::statusList() const
{
    // Joins the selected statuses with commas, so selecting A and B gives "A,B", and selecting
    // none gives an empty string.
    QStringList words;
    for (int i = 0; i < cmbStatus->count(); ++i)
        if (cmbStatus->item(i)->isSelected())
            words << cmbStatus->item(i)->text();
    return words.join(QLatin1Char(','));
}

void frmOrderNavigator::btnFind_Click()
{
    UpdateGrids();
    vsfgOrders->scrollToTop(); // a new search shows its first orders; a refresh keeps the place
}

void frmOrderNavigator::UpdateGrids()
{
    const OrderSearch s = search();
    // When the check fails, showOutcome reports it and the grid keeps its rows.
    if (!showOutcome(this, check(s)))
        return; // the grid keeps its rows
    guarded([&] {
        BusyCursor busy;
        // A long search shows its first screenful at once, then every row.
        std::vector<OrderRow> found = firstRows(s, kFirstScreen);
        // A first batch of exactly kFirstScreen rows or more may have been cut short, so only then
        // is the full query run. A smaller batch already holds every match.
        const bool more = found.size() >= size_t(kFirstScreen);
        showRows(std::move(found), s.showPaid);
        if (more) {
            // Painting now makes the first rows visible before the slower full query runs.
            vsfgOrders->viewport()->repaint();
            showRows(rows(s), s.showPaid);
        }
    });
    // Cleared here as well in case showRows was cut short inside the guarded block after setting
    // it.
    filling_ = false;
}

void frmOrderNavigator::showRows(std::vector<OrderRow> found, bool showPaid)
{
    // Set while the grid is being rebuilt; cleared again at the end of this method.
    filling_ = true;
    const QStringList h = headings(showPaid);
    vsfgOrders->clearRows();
    vsfgOrders->setHeadings(h);
    std::vector<GridRow> cells;
    cells.reserve(found.size());
    // Only the cells are moved out, so found[i].colour is still readable in the loop below.
    for (OrderRow& r : found)
        cells.push_back(std::move(r.cells));
    vsfgOrders->setCellRows(std::move(cells));
    for (int i = 0; i < int(found.size()); ++i)
        if (found[i].colour.isValid())
            vsfgOrders->setRowColor(i, found[i].colour);
    // With the paid column shown, the last heading is left-aligned and the rest are centred;
    // without it, last equals the heading count and every column is centred. For example, 10
    // headings with paid shown centre columns 0–8 and left-align column 9.
    const int last = showPaid ? h.size() - 1 : h.size();
    for (int c = 0; c < h.size(); ++c)
        vsfgOrders->setColumnAlignment(c, c < last ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // Column 7 is shown as a price, and so is column 8 when the paid amount is shown.
    vsfgOrders->setColumnDisplayFormat(7, ui::priceText);
    if (showPaid)
        vsfgOrders->setColumnDisplayFormat(8, ui::priceText);
    vsfgOrders->fitWidths();
    // Above 2000 rows, the rows keep their default height instead of being fitted to their text.
    if (found.size() <= 2000)
        vsfgOrders->resizeRowsToContents();
    // The lines grid is emptied because the order it showed may no longer be in the list.
    emptyLines();
    filling_ = false;
}

void frmOrderNavigator::ShowOrderItems(int row)
{
    // Rows outside the grid leave the lines grid as it is.
    if (row < 0 || row >= vsfgOrders->rowCount())
        return;
    // A row whose ID gives no key leaves the lines and their title unchanged.
    const auto key = orderKey(orderId(row));
    if (!key)
        return;
    // The title reads the order number from the fixed kOrderNumberColumn, whereas the ID is found
    // by its heading.
    Frame3->setTitle(QStringLiteral("Order ") + vsfgOrders->text(row, kOrderNumberColumn) + QStringLiteral(" Line Items"));
    guarded([&] {
        std::vector<LineRow> found = lines(*key);
        vsfgItems->clearRows();
        vsfgItems->setHeadings(lineHeadings());
        std::vector<QStringList> cells;
        for (const LineRow& l : found)
            cells.push_back(l.cells);
        vsfgItems->setRows(std::move(cells));
        for (int i = 0; i < int(found.size()); ++i)
            if (found[i].isShort)
                vsfgItems->setRowColor(i, kPink);
        // Columns 2 and 4 stay in the grid but are hidden.
        vsfgItems->setColumnHidden(2, true);
        vsfgItems->setColumnHidden(4, true);
        for (int c = 0; c <= 9; ++c)
            vsfgItems->setColumnAlignment(c, Qt::AlignCenter);
        vsfgItems->setColumnDisplayFormat(7, ui::priceText);
        vsfgItems->setColumnDisplayFormat(8, ui::priceText);
        vsfgItems->fitWidths();
    });
}

QString frmOrderNavigator::orderId(int row) const
{
    // The column is looked up by heading on each call, so it is found wherever the last search
    // placed it. The result is empty when there is no such heading or the row is out of range.
    const int column = vsfgOrders->columnIndex(QStringLiteral("OrderID"));
    if (row < 0 || row >= vsfgOrders->rowCount() || column < 0)
        return {};
    return vsfgOrders->text(row, column);
}

void frmOrderNavigator::vsfgOrders_DblClick(int row)
{
    const auto key = orderKey(orderId(row));
    // A row of -1 comes from a double-click outside any cell.
    if (row < 0 || !key)
        return;
    // The key goes as a qint64, so OpenOrder receives a number.
    openAndCall("frmOrderEntry", "OpenOrder", QVariant::fromValue<qint64>(*key));
}

void frmOrderNavigator::btnCopy_Click()
{
    const auto key = orderKey(orderId(currentRow()));
    if (!key)
        return;
    // The global flag is set before the form opens and OpenOrder runs.
    gCopyingOrder = true;
    openAndCall("frmOrderEntry", "OpenOrder", QVariant::fromValue<qint64>(*key));
}

void frmOrderNavigator::btnCreatePO_Click()
{
    const auto key = orderKey(orderId(currentRow()));
    if (!key)
        return;
    // The key is sent as text, so CopySalesOrder is called with a QString.
    openAndCall("frmPurchaseOrderEntry", "CopySalesOrder", QString::number(*key));
}

void frmOrderNavigator::btnNewShipment_Click()
{
    const auto key = orderKey(orderId(currentRow()));
    // With no usable current order, shipment entry opens empty.
    if (!key) {
        forms::open(QStringLiteral("frmShipmentEntry"));
        return;
    }
    // Judged by the status the database holds now, not by the grid's snapshot.
    QString status;
    // A failed read is reported by guarded, and nothing is opened.
    if (!guarded([&] { status = currentStatus(*key); }))
        return;
    // When canShip refuses the status, the user is told and shipment entry is not opened.
    if (!canShip(status)) {
        prompter().tell(kOrderClosed, kOrderClosedTitle);
        return;
    }
    openAndCall("frmShipmentEntry", "NewShipment", QString::number(*key));
}

void frmOrderNavigator::btnFlag_Click()
{
    const auto key = orderKey(orderId(currentRow()));
    if (!key)
        return;
    // The grid is refreshed only when the toggle succeeded, so the flag colour shows the new
    // state.
    if (guarded([&] { ToggleOrderFlag(static_cast<int>(*key)); }))
        UpdateGrids();
}

void frmOrderNavigator::btnNewOrder_Click()
{
    forms::open(QStringLiteral("frmOrderEntry"));
}

void frmOrderNavigator::btnClear_Click()
{
    // Resets the criteria and empties both grids. The dates and the pick ticket box keep their
    // values.
    cmbStatus->clearSelection();
    cmbCustomer->setCurrentIndex(-1);
    cmbLocation->setCurrentIndex(-1);
    txtOrderNumber->clear();
    chkOrderDate->setChecked(false);
    emptyGrids();
    cmbZone->setCurrentIndex(-1);
    cmbState->setCurrentIndex(-1);
    cmbSalesRep->setCurrentIndex(-1);
    chkShowPaid->setChecked(false);
    cmbOrderType->setCurrentIndex(-1);
    txtID->clear();
}

void frmOrderNavigator::btnPrint_Click()
{
    forms::open(QStringLiteral("frmOrderPrint"));
}

void frmOrderNavigator::btnPrintPT_Click()
{
    // The ID is kept as text, because PresetOrder takes a QString.
    const QString key = orderId(currentRow());
    if (!orderKey(key))
        return;
    // PresetOrder is called directly rather than through openAndCall.
    if (QWidget* w = forms::open(QStringLiteral("frmPickTicketRpt")))
        QMetaObject::invokeMethod(w, "PresetOrder", Q_ARG(QString, key));
}

void frmOrderNavigator::btnPrintSearch_Click()
{
    // With an empty grid, the user is told there are no results and no report is shown.
    if (vsfgOrders->rowCount() < 1) {
        prompter().tell(kNoResults, kNoResultsTitle);
        return;
    }
    // The report reads the controls as they are now, not the criteria of the search that filled
    // the grid. The order date check box is passed as 1 or 0.
    ShowSalesOrderNavReport(ui::chosenText(cmbCustomer), txtOrderNumber->text(), statusList(),
                            ui::chosenText(cmbState), ui::chosenText(cmbZone), chkOrderDate->isChecked() ? 1 : 0,
                            dtStartDate->date(), dtEndDate->date(), salesRepIdText(), ui::chosenText(cmbLocation),
                            ui::chosenText(cmbOrderType));
}

void frmOrderNavigator::btnPrintSearchShort_Click()
{
    if (vsfgOrders->rowCount() < 1) {
        prompter().tell(kNoResults, kNoResultsTitle);
        return;
    }
    // The short report takes the same criteria except location and order type.
    ShowSalesOrderNavShortReport(ui::chosenText(cmbCustomer), txtOrderNumber->text(), statusList(),
                                 ui::chosenText(cmbState), ui::chosenText(cmbZone), chkOrderDate->isChecked() ? 1 : 0,
                                 dtStartDate->date(), dtEndDate->date(), salesRepIdText());
}

void frmOrderNavigator::Command1_Click()
{
    printGrid(vsfgOrders, QStringLiteral("Order Navigator"), QPageLayout::Landscape, 576); // 0.4 inch margins
}

void frmOrderNavigator::cmbCustomer_LostFocus()
{
    // Text typed that is not in the list gives an index of -1 and no warning; an empty customer is
    // skipped too.
    const int i = cmbCustomer->currentIndex();
    if (cmbCustomer->currentText().isEmpty() || i < 0 || i >= customerInactive_.size())
        return;
    if (customerInactive_[i] == QLatin1String("1"))
        prompter().tell(kInactiveCustomer, kInactiveCustomerTitle);
}

