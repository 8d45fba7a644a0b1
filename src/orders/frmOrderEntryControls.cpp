/*
 * Builds the sales order window's controls and places them: six header pages in a tab widget, the
 * line entry group with its grid, the totals and payment groups side by side, and a foot of
 * buttons. While the header pages are built, each text box or state list is recorded in
 * textFields_ or pickFields_ with the OrderHeader member it shows. The builders also set the
 * control members the rest of the window uses. buildControls calls every builder before it sets
 * the keyboard order, because that order reads the pointers they fill in.
 */
#include "frmOrderEntry.h"

#include "ControlKit.h"
#include "CurrencyBox.h"
#include "FormHelpers.h"
#include "Grid.h"
#include "OrderText.h"
#include "SelectOnFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The controls of the sales order window and their layout; the handlers are in frmOrderEntry.cpp.

using namespace orders;

namespace {

// A box that only shows a value. It is read-only and also disabled, so Qt gives it no keyboard
// focus and the user cannot select or edit it.
QLineEdit* displayBox(QWidget* parent, const char* name)
{
    auto* e = ui::textBox(parent, name);
    e->setReadOnly(true);
    e->setEnabled(false);
    return e;
}

} // namespace

void frmOrderEntry::buildControls()
{
    setWindowTitle(kFormTitle);
    tbsInfo = new QTabWidget(this);
    tbsInfo->setObjectName(QStringLiteral("tbsInfo"));
    // Tab indexes follow the order of these calls: 0 is the order page, 1 billing, 2 shipping, 3
    // memo, 4 third party freight, 5 the ship-from page. The prefix tells buildAddressPage which
    // of its three field sets to build.
    tbsInfo->addTab(buildOrderPage(), QStringLiteral("Order Information"));
    tbsInfo->addTab(buildAddressPage("Bill", false), QStringLiteral("Billing Information"));
    tbsInfo->addTab(buildAddressPage("Ship", false), QStringLiteral("Shipping Information"));
    tbsInfo->addTab(buildMemoPage(), QStringLiteral("Memo "));
    tbsInfo->addTab(buildAddressPage("TP", true), QStringLiteral("Third Party Freight Charges"));
    tbsInfo->addTab(buildShipFromPage(), QStringLiteral("Alternate Ship From Address"));

    auto* bottom = new QHBoxLayout;
    // The stretch factors 3 and 2 split spare width between totals and payment in that ratio.
    bottom->addWidget(buildTotalsGroup(), 3);
    bottom->addWidget(buildPaymentGroup(), 2);

    // The buttons stay in sight below the content, which scrolls where the main window is small.
    QVBoxLayout* outer = nullptr;
    // scrollingContent returns the layout inside the scrolled area and fills outer with the layout
    // around it. The foot is added to outer, not inner.
    QVBoxLayout* inner = ui::scrollingContent(this, &outer);
    inner->addWidget(tbsInfo);
    // Only the line group has a stretch factor, so spare height goes to it and to its grid; the
    // tabs and the totals keep their size.
    inner->addWidget(buildLineGroup(), 1);
    inner->addLayout(bottom);
    outer->addWidget(buildFoot());

    // Keyboard order: the header column by column, the line entry and its list, the totals, the payment and
    // the buttons, top to bottom; the other pages of the header follow the buttons.
    const QList<QWidget*> order = {
        cmbCustomer, txtOrderNumber, cmbTerms, cmbSalesRep, cmbSalesType, cmbFreight, dtOrderDate, cmbLocationOE,
        cmbShipMethod, dtRequestedShipDate, txtReqDeliveryDate, txtAcctNo, cmbOrderType, txtFOB, txtShipDate, txtETA,
        txtCustomerBalance, txtCustomerBalance2, txtCreditLimit, txtAverageDays, cmbItem, cmbKit, txtQty, txtPriceEach,
        txtDescription, cmbItemStatus, dtPromiseDate, dtExpectedShipDate, btnInsert, btnRemove, btnClear, vsfgItems,
        txtDiscountPercent, txtTaxPercent, txtFreight, txtMisc, txtPayment, cmbPaymentType, txtCheckNumber,
        txtOrderBalance, chkDirectSale, txtFreightRate, btnCloseOrder, btnVoid, btnOpenOrder, btnSaveShip, btnSave,
        btnExit};
    // setTabOrder links neighbours pairwise (first to second, second to third, and so on), so the
    // loop starts at 1 and n widgets make n - 1 links. Every pointer in the list must already
    // exist, which the builder calls above ensure.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget* frmOrderEntry::buildOrderPage()
{
    auto* p = new QWidget(this);
    cmbCustomer = ui::pickList(p, "cmbCustomer", true);
    cmbCustomer->setMinimumWidth(220);
    txtOrderNumber = ui::textBox(p, "txtOrderNumber", 100);
    cmbTerms = ui::pickList(p, "cmbTerms", true);
    cmbSalesRep = ui::pickList(p, "cmbSalesRep", true);
    // Made as a plain QComboBox and hidden. It is in neither field list nor the tab order, so
    // nothing here ties it to the header.
    cmbSalesRepID = new QComboBox(p);
    cmbSalesRepID->setObjectName(QStringLiteral("cmbSalesRepID"));
    cmbSalesRepID->setVisible(false);
    cmbSalesType = ui::pickList(p, "cmbSalesType", true);
    cmbFreight = ui::pickList(p, "cmbFreight", true);
    dtOrderDate = ui::datePicker(p, "dtOrderDate");
    cmbLocationOE = ui::pickList(p, "cmbLocationOE", true);
    cmbShipMethod = ui::pickList(p, "cmbShipMethod", true);
    dtRequestedShipDate = ui::datePicker(p, "dtRequestedShipDate");
    txtReqDeliveryDate = ui::textBox(p, "txtReqDeliveryDate", 20);
    txtFOB = ui::textBox(p, "txtFOB", 50);
    txtShipDate = ui::textBox(p, "txtShipDate", 20);
    txtETA = ui::textBox(p, "txtETA", 20);
    lblID = ui::valueLabel(p, "lblID", 70);
    lblStatus = ui::valueLabel(p, "lblStatus", 70);
    cmbOrderType = ui::pickList(p, "cmbOrderType", true);
    txtCustomerBalance = ui::moneyBox(p, "txtCustomerBalance", ui::Entry::ReadOnly);
    txtCustomerBalance2 = ui::moneyBox(p, "txtCustomerBalance2", ui::Entry::ReadOnly);
    txtCreditLimit = ui::moneyBox(p, "txtCreditLimit", ui::Entry::ReadOnly);
    // Unlike displayBox, this one is read-only but stays enabled, so it keeps its place in the
    // keyboard order.
    txtAverageDays = ui::textBox(p, "txtAverageDays");
    txtAverageDays->setReadOnly(true);
    txtAcctNo = ui::textBox(p, "txtAcctNo", 50);
    cmbProductCategory = ui::typedCombo(p, "cmbProductCategory");
    cmbProductCategory->setVisible(false);
    // Only these two boxes on this page select their whole text on focus; the other header boxes
    // here do not.
    for (QLineEdit* e : {txtOrderNumber, txtFOB})
        selectAllOnFocus(e);

    auto* g = new QGridLayout(p);
    // Puts the caption in the given column and the control in the next one. For example, put(3, 4,
    // "FOB", txtFOB) places the label at (3, 4) and the box at (3, 5). Captions end up in columns
    // 0, 2, 4, 6 and controls in 1, 3, 5, 7.
    const auto put = [&](int row, int column, const QString& text, QWidget* w) {
        g->addWidget(new QLabel(text, p), row, column);
        g->addWidget(w, row, column + 1);
    };
    put(0, 0, QStringLiteral("Customer"), cmbCustomer);
    put(1, 0, QStringLiteral("PO Number"), txtOrderNumber);
    put(2, 0, QStringLiteral("Terms"), cmbTerms);
    put(3, 0, QStringLiteral("Sales Rep"), cmbSalesRep);
    put(4, 0, QStringLiteral("Sales Type"), cmbSalesType);
    put(5, 0, QStringLiteral("Freight Terms"), cmbFreight);
    put(0, 2, QStringLiteral("Order Date"), dtOrderDate);
    put(1, 2, QStringLiteral("Ship From"), cmbLocationOE);
    put(2, 2, QStringLiteral("Ship Method"), cmbShipMethod);
    put(3, 2, QStringLiteral("Req. Ship Date"), dtRequestedShipDate);
    put(4, 2, QStringLiteral("Req. Del. Date "), txtReqDeliveryDate);
    put(5, 2, QStringLiteral("Freight Acct"), txtAcctNo);
    put(0, 4, QStringLiteral("ID"), lblID);
    put(1, 4, QStringLiteral("Status"), lblStatus);
    put(2, 4, QStringLiteral("Type"), cmbOrderType);
    put(3, 4, QStringLiteral("FOB"), txtFOB);
    put(4, 4, QStringLiteral("Ship Date"), txtShipDate);
    put(5, 4, QStringLiteral("ETA"), txtETA);
    // The two balances share cell (0, 7) through a nested row, so they are placed by hand instead
    // of with put.
    auto* balances = new QHBoxLayout;
    balances->addWidget(txtCustomerBalance);
    balances->addWidget(new QLabel(QStringLiteral("/"), p));
    balances->addWidget(txtCustomerBalance2);
    g->addWidget(new QLabel(QStringLiteral("Current / Over 60"), p), 0, 6);
    g->addLayout(balances, 0, 7);
    put(1, 6, QStringLiteral("Credit Limit"), txtCreditLimit);
    put(2, 6, QStringLiteral("Average Days to Pay"), txtAverageDays);
    // The hidden combos sit in row 6. That row takes the row stretch, so spare height falls below
    // the visible fields instead of between them.
    g->addWidget(cmbSalesRepID, 6, 0);
    g->addWidget(cmbProductCategory, 6, 1);
    // Only control columns stretch. Column 1, which holds the customer and the other first-column
    // lists, gets twice the share of columns 3, 5 and 7.
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    g->setColumnStretch(7, 1);
    g->setRowStretch(6, 1);

    // The box captioned "PO Number" is paired with orderNumber. cmbCustomer, cmbSalesRep, the date
    // pickers and the balance boxes are not in either list.
    textFields_.insert(textFields_.end(), {{txtOrderNumber, &OrderHeader::orderNumber},
                                           {txtReqDeliveryDate, &OrderHeader::reqDeliveryDate},
                                           {txtFOB, &OrderHeader::fob},
                                           {txtShipDate, &OrderHeader::shipDate},
                                           {txtETA, &OrderHeader::eta},
                                           {txtAcctNo, &OrderHeader::acctNo}});
    // These six are the first pick fields. The state list of each address page and the ship-from
    // state follow in the order the pages are built.
    pickFields_.insert(pickFields_.end(), {{cmbTerms, &OrderHeader::terms},
                                           {cmbSalesType, &OrderHeader::salesType},
                                           {cmbFreight, &OrderHeader::freightTerms},
                                           {cmbLocationOE, &OrderHeader::location},
                                           {cmbShipMethod, &OrderHeader::shipMethod},
                                           {cmbOrderType, &OrderHeader::orderType}});
    return p;
}

// The bill-to ("Bill"), ship-to ("Ship") and third party freight ("TP") blocks share one shape.
QWidget* frmOrderEntry::buildAddressPage(const char* prefix, bool thirdParty)
{
    auto* p = new QWidget(this);
    auto* f = new QFormLayout(p);
    const QString pre = QString::fromLatin1(prefix);
    // One text box of an address block: its row caption, its object name and the OrderHeader
    // member it shows.
    struct Part {
        QString caption;
        QString name;
        QString OrderHeader::*field;
    };
    std::vector<Part> parts;
    QComboBox* state = nullptr;
    QString OrderHeader::*stateField = nullptr;
    // Only "Bill" and "Ship" are matched. Any other prefix, "TP" among them, gets the third party
    // fields.
    if (pre == QLatin1String("Bill")) {
        parts = {{QStringLiteral("Bill To"), QStringLiteral("txtBillTo"), &OrderHeader::billTo},
                 {QStringLiteral("Address 1"), QStringLiteral("txtBillAddress1"), &OrderHeader::billAddress1},
                 {QStringLiteral("Address 2"), QStringLiteral("txtBillAddress2"), &OrderHeader::billAddress2},
                 {QStringLiteral("City"), QStringLiteral("txtBillCity"), &OrderHeader::billCity},
                 {QStringLiteral("State/Zip"), QStringLiteral("txtBillZip"), &OrderHeader::billZip},
                 {QStringLiteral("Contact"), QStringLiteral("txtBillContact"), &OrderHeader::billContact},
                 {QStringLiteral("Phone"), QStringLiteral("txtBillPhone"), &OrderHeader::billPhone},
                 {QStringLiteral("Fax"), QStringLiteral("txtBillFax"), &OrderHeader::billFax}};
        // The state list is made before the loop, so it already exists when the "State/Zip" row
        // needs it. The member keeps the pointer after the page is built.
        state = cmbBillState = ui::pickList(p, "cmbBillState", true);
        stateField = &OrderHeader::billState;
    } else if (pre == QLatin1String("Ship")) {
        parts = {{QStringLiteral("Ship To"), QStringLiteral("txtShipto"), &OrderHeader::shipTo},
                 {QStringLiteral("Address 1"), QStringLiteral("txtShipAddress1"), &OrderHeader::shipAddress1},
                 {QStringLiteral("Address 2"), QStringLiteral("txtShipAddress2"), &OrderHeader::shipAddress2},
                 {QStringLiteral("City"), QStringLiteral("txtShipCity"), &OrderHeader::shipCity},
                 {QStringLiteral("State/Zip"), QStringLiteral("txtShipZip"), &OrderHeader::shipZip},
                 {QStringLiteral("Contact"), QStringLiteral("txtShipContact"), &OrderHeader::shipContact},
                 {QStringLiteral("Phone"), QStringLiteral("txtShipPhone"), &OrderHeader::shipPhone},
                 {QStringLiteral("Fax"), QStringLiteral("txtShipFax"), &OrderHeader::shipFax}};
        state = cmbShipState = ui::pickList(p, "cmbShipState", true);
        stateField = &OrderHeader::shipState;
    } else {
        parts = {{QStringLiteral("Bill To"), QStringLiteral("txtTPBillTo"), &OrderHeader::tpBillTo},
                 {QStringLiteral("Address 1"), QStringLiteral("txtTPBillToA1"), &OrderHeader::tpBillToA1},
                 {QStringLiteral("Address 2"), QStringLiteral("txtTPBillToA2"), &OrderHeader::tpBillToA2},
                 {QStringLiteral("City"), QStringLiteral("txtTPBillToCity"), &OrderHeader::tpBillToCity},
                 {QStringLiteral("State/Zip"), QStringLiteral("txtTPBillToZip"), &OrderHeader::tpBillToZip},
                 {QStringLiteral("Contact"), QStringLiteral("txtTPContact"), &OrderHeader::tpContact},
                 {QStringLiteral("Phone"), QStringLiteral("txtTPPhone"), &OrderHeader::tpPhone},
                 {QStringLiteral("Fax"), QStringLiteral("txtTPFax"), &OrderHeader::tpFax}};
        state = cmbTPBillToState = ui::pickList(p, "cmbTPBillToState", true);
        stateField = &OrderHeader::tpBillToState;
    }
    for (const Part& part : parts) {
        // The Latin-1 bytes are a temporary, so the constData pointer is valid only for this call.
        auto* box = ui::textBox(p, part.name.toLatin1().constData(), 50);
        // Third party boxes (thirdParty true) do not select all on focus; the bill-to and ship-to
        // boxes do.
        if (!thirdParty)
            selectAllOnFocus(box);
        textFields_.push_back({box, part.field});
        // The state list and the zip box share one form row. The state list comes first and the
        // zip box takes the spare width.
        if (part.caption == QLatin1String("State/Zip")) {
            auto* row = new QHBoxLayout;
            row->addWidget(state);
            row->addWidget(box, 1);
            f->addRow(part.caption, row);
        } else {
            f->addRow(part.caption, box);
        }
    }
    // The state list is registered after all eight text boxes, so each address page adds eight
    // text fields and one pick field.
    pickFields_.push_back({state, stateField});
    return p;
}

QWidget* frmOrderEntry::buildMemoPage()
{
    auto* p = new QWidget(this);
    txtMemo = ui::textBox(p, "txtMemo", 1000);
    txtInvoiceMemo = ui::textBox(p, "txtInvoiceMemo", 500);
    txtMemo2 = ui::textBox(p, "txtMemo2", 500);
    auto* f = new QFormLayout(p);
    f->addRow(QStringLiteral("Order Memo"), txtMemo);
    f->addRow(QStringLiteral("Invoice Memo"), txtInvoiceMemo);
    f->addRow(QStringLiteral("Customer Memo "), txtMemo2);
    // All three memo boxes are recorded as text fields; the memo page has no pick field.
    textFields_.insert(textFields_.end(), {{txtMemo, &OrderHeader::memo},
                                           {txtInvoiceMemo, &OrderHeader::invoiceMemo},
                                           {txtMemo2, &OrderHeader::memo2}});
    return p;
}

QWidget* frmOrderEntry::buildShipFromPage()
{
    auto* p = new QWidget(this);
    // The ship-from text boxes are locals, not members. After this function they can be reached
    // only through textFields_ or by object name.
    auto* txtShipFrom = ui::textBox(p, "txtShipFrom", 50);
    auto* txtShipFromAddress = ui::textBox(p, "txtShipFromAddress", 50);
    auto* txtShipFromCity = ui::textBox(p, "txtShipFromCity", 50);
    cmbShipFromState = ui::pickList(p, "cmbShipFromState", true);
    auto* txtShipFromZip = ui::textBox(p, "txtShipFromZip", 50);
    btnCopyBilling = ui::button(p, "btnCopyBilling", QStringLiteral("Copy Billing"));
    auto* f = new QFormLayout(p);
    f->addRow(QStringLiteral("Ship From"), txtShipFrom);
    f->addRow(QStringLiteral("Address"), txtShipFromAddress);
    f->addRow(QStringLiteral("City"), txtShipFromCity);
    auto* row = new QHBoxLayout;
    row->addWidget(cmbShipFromState);
    row->addWidget(txtShipFromZip, 1);
    f->addRow(QStringLiteral("State/Zip"), row);
    // The empty caption leaves the label column of this row blank, so the button lines up under
    // the fields.
    f->addRow(QString(), btnCopyBilling);
    textFields_.insert(textFields_.end(), {{txtShipFrom, &OrderHeader::shipFrom},
                                           {txtShipFromAddress, &OrderHeader::shipFromAddress},
                                           {txtShipFromCity, &OrderHeader::shipFromCity},
                                           {txtShipFromZip, &OrderHeader::shipFromZip}});
    pickFields_.push_back({cmbShipFromState, &OrderHeader::shipFromState});
    return p;
}

QGroupBox* frmOrderEntry::buildLineGroup()
{
    auto* g = new QGroupBox(QStringLiteral("Order Items"), this);
    g->setObjectName(QStringLiteral("Frame1"));
    lblItem = ui::valueLabel(g, "lblItem", 70);
    lblItem->setMinimumWidth(30);
    cmbItem = ui::pickList(g, "cmbItem", true);
    cmbItem->setMinimumWidth(200);
    cmbKit = ui::pickList(g, "cmbKit", true);
    cmbKit->setMinimumWidth(200);
    txtQty = ui::textBox(g, "txtQty");
    // The quantity starts at "0" instead of empty.
    txtQty->setText(QStringLiteral("0"));
    lblQtyAvail = displayBox(g, "lblQtyAvail");
    txtPriceEach = ui::moneyBox(g, "txtPriceEach");
    // Made read-only by moneyBox and then disabled, so it behaves like the displayBox boxes beside
    // it.
    lblPriceExt = ui::moneyBox(g, "lblPriceExt", ui::Entry::ReadOnly);
    lblPriceExt->setEnabled(false);
    lblWeightExt = displayBox(g, "lblWeightExt");
    txtDescription = ui::textBox(g, "txtDescription", 250);
    cmbItemStatus = ui::pickList(g, "cmbItemStatus", true);
    dtPromiseDate = ui::datePicker(g, "dtPromiseDate");
    dtExpectedShipDate = ui::datePicker(g, "dtExpectedShipDate");
    btnInsert = ui::button(g, "btnInsert", QStringLiteral("Insert"));
    btnRemove = ui::button(g, "btnRemove", QStringLiteral("Remove"));
    btnClear = ui::button(g, "btnClear", QStringLiteral("Clear"));
    txtItemID = ui::hiddenBox(g, "txtItemID");
    txtVendorPartNumber = ui::hiddenBox(g, "txtVendorPartNumber");
    txtShipped = ui::hiddenBox(g, "txtShipped");
    txtWeightEach = ui::hiddenBox(g, "txtWeightEach");
    txtCostEach = ui::hiddenBox(g, "txtCostEach");
    txtCostExt = ui::hiddenBox(g, "txtCostExt");
    txtCategory = ui::hiddenBox(g, "txtCategory");
    txtYardsPerRoll = ui::hiddenBox(g, "txtYardsPerRoll");
    // The cast gives the initializer list a single element type. It compiles because CurrencyBox
    // derives from QLineEdit.
    for (QLineEdit* e : {txtDescription, txtQty, static_cast<QLineEdit*>(txtPriceEach)})
        selectAllOnFocus(e);

    vsfgItems = new Grid(g);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setHeadings(columnHeadings());
    vsfgItems->setMinimumHeight(200);

    auto* entry = new QGridLayout;
    // Seven captions label columns 0 to 6 of row 0; column 0, over lblItem, has an empty caption.
    // Column 7 holds the buttons and has no caption.
    const QStringList captions{QString(), QStringLiteral("Item Name / Kit Name"), QStringLiteral("Qty Ord."),
                               QStringLiteral("Qty Avail"), QStringLiteral("Price Each"), QStringLiteral("Price Ext"),
                               QStringLiteral("Wgt. Ext")};
    for (int c = 0; c < captions.size(); ++c)
        entry->addWidget(new QLabel(captions[c], g), 0, c);
    entry->addWidget(lblItem, 1, 0);
    entry->addWidget(cmbItem, 1, 1);
    entry->addWidget(txtQty, 1, 2);
    entry->addWidget(lblQtyAvail, 1, 3);
    entry->addWidget(txtPriceEach, 1, 4);
    entry->addWidget(lblPriceExt, 1, 5);
    entry->addWidget(lblWeightExt, 1, 6);
    entry->addWidget(btnInsert, 1, 7);
    // The kit list sits under the item list in column 1 with no caption of its own, so its
    // accessible name gives it one.
    entry->addWidget(cmbKit, 2, 1);
    cmbKit->setAccessibleName(QStringLiteral("Kit Name"));
    auto* second = new QHBoxLayout;
    second->addWidget(new QLabel(QStringLiteral("Desc"), g));
    second->addWidget(txtDescription, 3);
    second->addWidget(new QLabel(QStringLiteral("Status"), g));
    second->addWidget(cmbItemStatus, 1);
    second->addWidget(new QLabel(QStringLiteral("Prom. Date"), g));
    second->addWidget(dtPromiseDate);
    second->addWidget(new QLabel(QStringLiteral("Exp. Ship"), g));
    second->addWidget(dtExpectedShipDate);
    // The description, status and date row starts at column 2 and spans five columns, which covers
    // columns 2 to 6.
    entry->addLayout(second, 2, 2, 1, 5);
    entry->addWidget(btnRemove, 2, 7);
    entry->addWidget(btnClear, 3, 7);
    // All eight hidden boxes share cell (3, 0). A QGridLayout accepts several widgets in one cell,
    // and hidden widgets take no space.
    for (QWidget* h : std::initializer_list<QWidget*>{txtItemID, txtVendorPartNumber, txtShipped, txtWeightEach,
                                                      txtCostEach, txtCostExt, txtCategory, txtYardsPerRoll})
        entry->addWidget(h, 3, 0);
    entry->setColumnStretch(1, 2);

    auto* l = new QVBoxLayout(g);
    l->addLayout(entry);
    // The grid takes the group's spare height, under the fixed entry rows.
    l->addWidget(vsfgItems, 1);
    return g;
}

QGroupBox* frmOrderEntry::buildTotalsGroup()
{
    auto* g = new QGroupBox(QStringLiteral("Order Total"), this);
    g->setObjectName(QStringLiteral("Frame2"));
    txtTotalWeight = displayBox(g, "txtTotalWeight");
    txtDiscountPercent = ui::textBox(g, "txtDiscountPercent");
    txtTaxPercent = ui::textBox(g, "txtTaxPercent");
    lblSubTotal = ui::moneyBox(g, "lblSubTotal", ui::Entry::ReadOnly);
    txtFreight = ui::moneyBox(g, "txtFreight");
    txtMisc = ui::moneyBox(g, "txtMisc");
    lblTotal = ui::moneyBox(g, "lblTotal", ui::Entry::ReadOnly);
    txtTotalCost = ui::hiddenBox(g, "txtTotalCost");
    // The same cast as in the line group lets money boxes and plain boxes share one list.
    for (QLineEdit* e : {static_cast<QLineEdit*>(txtFreight), static_cast<QLineEdit*>(txtMisc), txtDiscountPercent,
                         txtTaxPercent})
        selectAllOnFocus(e);
    auto* f = new QGridLayout(g);
    const auto put = [&](int row, int column, const QString& text, QWidget* w) {
        f->addWidget(new QLabel(text, g), row, column);
        f->addWidget(w, row, column + 1);
    };
    // Captions go in columns 0 and 2 and values in columns 1 and 3. Total Weight, Discount % and
    // Tax % are on the left; the money amounts are on the right.
    put(0, 0, QStringLiteral("Total Weight"), txtTotalWeight);
    put(1, 0, QStringLiteral("Discount %"), txtDiscountPercent);
    put(2, 0, QStringLiteral("Tax %"), txtTaxPercent);
    put(0, 2, QStringLiteral("Subtotal"), lblSubTotal);
    put(1, 2, QStringLiteral("Freight"), txtFreight);
    put(2, 2, QStringLiteral("Miscellaneous"), txtMisc);
    put(3, 2, QStringLiteral("Order Total"), lblTotal);
    // The hidden cost total takes cell (3, 0), which is free because the left column has only
    // three rows.
    f->addWidget(txtTotalCost, 3, 0);
    return g;
}

QGroupBox* frmOrderEntry::buildPaymentGroup()
{
    auto* g = new QGroupBox(QStringLiteral("Payment"), this);
    g->setObjectName(QStringLiteral("Frame3"));
    txtPayment = ui::moneyBox(g, "txtPayment");
    cmbPaymentType = ui::typedCombo(g, "cmbPaymentType");
    txtCheckNumber = ui::textBox(g, "txtCheckNumber", 50);
    txtOrderBalance = ui::moneyBox(g, "txtOrderBalance", ui::Entry::ReadOnly);
    chkDirectSale = new QCheckBox(QStringLiteral("Direct Sale"), g);
    chkDirectSale->setObjectName(QStringLiteral("chkDirectSale"));
    txtDownPaymentID = ui::hiddenBox(g, "txtDownPaymentID");
    auto* f = new QFormLayout(g);
    f->addRow(QStringLiteral("Payment Amount"), txtPayment);
    f->addRow(QStringLiteral("Payment Type"), cmbPaymentType);
    f->addRow(QStringLiteral("Ck/Ref Number"), txtCheckNumber);
    f->addRow(QStringLiteral("Order Balance"), txtOrderBalance);
    // The check box fills the label column and the hidden down payment box the field column of the
    // last row.
    f->addRow(chkDirectSale, txtDownPaymentID);
    return g;
}

QWidget* frmOrderEntry::buildFoot()
{
    auto* w = new QWidget(this);
    txtFreightRate = ui::moneyBox(w, "txtFreightRate");
    btnCloseOrder = ui::button(w, "btnCloseOrder", QStringLiteral("Close Order"));
    btnVoid = ui::button(w, "btnVoid", QStringLiteral("Void Order"));
    btnOpenOrder = ui::button(w, "btnOpenOrder", QStringLiteral("Open Order"));
    btnSaveShip = ui::button(w, "btnSaveShip", QStringLiteral("Save and Ship"));
    btnSave = ui::button(w, "btnSave", QStringLiteral("Save and Close"));
    btnExit = ui::button(w, "btnExit", QStringLiteral("Exit"));
    txtAddedFromPO = ui::hiddenBox(w, "txtAddedFromPO");
    txtLocationOE = ui::hiddenBox(w, "txtLocationOE");
    chkShip = new QCheckBox(w);
    chkShip->setObjectName(QStringLiteral("chkShip"));
    chkShip->setVisible(false);
    chkPriceHistory = new QCheckBox(w);
    chkPriceHistory->setObjectName(QStringLiteral("chkPriceHistory"));
    chkPriceHistory->setVisible(false);
    auto* l = new QHBoxLayout(w);
    // Zero margins keep the foot flush with the edges of the layout it sits in.
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Ocean Freight Rate"), w));
    l->addWidget(txtFreightRate);
    // The stretch pushes everything after it to the right: the hidden boxes, which take no space,
    // and then the buttons.
    l->addStretch(1);
    for (QWidget* h : std::initializer_list<QWidget*>{txtAddedFromPO, txtLocationOE, chkShip, chkPriceHistory})
        l->addWidget(h);
    // The buttons are laid out left to right in the same order as the keyboard order set in
    // buildControls.
    for (QPushButton* b : {btnCloseOrder, btnVoid, btnOpenOrder, btnSaveShip, btnSave, btnExit})
        l->addWidget(b);
    return w;
}
