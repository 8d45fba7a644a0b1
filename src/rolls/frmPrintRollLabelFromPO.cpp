/*
 * Runs the roll creation window for one purchase order line. LoadItem fills the read-only fields
 * from RollsFromPurchaseOrder::loadLine, and fills hidden boxes (item ID, category, weight, cost)
 * whose values only travel into the RollRequest. Print validates the typed values, decides roll by
 * roll how many to make by keeping a running received total against the ordered one, and creates
 * them. It then prints a label for each new roll number, raises Qty Received and writes it into
 * the linked purchase order grid. link_ is a QPointer, so it reads as null once the purchase order
 * window is gone; closeEvent refreshes that grid and drops the link.
 */
#include "frmPrintRollLabelFromPO.h"

#include "Forms.h"
#include "FormHelpers.h"
#include "Guard.h"
#include "Helpers.h"
#include "Prompter.h"
#include "RollLabel.h"
#include "RollsFromPurchaseOrder.h"
#include "RollScan.h"
#include "RollsText.h"
#include "SelectOnFocus.h"
#include "Values.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace rolls;

namespace {

// Turns a computed number back into text through db::numberText; used for stepped line numbers and
// for yard totals written to fields and to the grid.
QString plain(double v)
{
    return db::numberText(QVariant(v));
}

} // namespace

frmPrintRollLabelFromPO::frmPrintRollLabelFromPO(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    setProperty("fixedBorder", true);
}

void frmPrintRollLabelFromPO::buildControls()
{
    setWindowTitle(kCreationTitle);
    // Display-only fields: read-only and with no focus, so Tab passes over them.
    auto shown = [this](const char* name) {
        QLineEdit* e = ui::textBox(this, name);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // Fields the user types in: at most 50 characters, with the whole text selected on focus so
    // that typing replaces the old value.
    auto typed = [this](const char* name) {
        QLineEdit* e = ui::textBox(this, name, 50);
        selectAllOnFocus(e);
        return e;
    };
    // Value holders that are never shown; LoadItem fills them and btnPrint_Click copies them into
    // the request.
    auto hidden = [this](const char* name) {
        QLineEdit* e = ui::textBox(this, name);
        e->hide();
        return e;
    };
    txtPONumber = shown("txtPONumber");
    txtLine = shown("txtLine");
    txtItem = shown("txtItem");
    txtDescription = shown("txtDescription");
    txtVendorPartNumber = shown("txtVendorPartNumber");
    txtReceiverNumber = typed("txtReceiverNumber");
    txtQtyOrdered = shown("txtQtyOrdered");
    txtQtyReceived = shown("txtQtyReceived");
    txtQtyThisBox = typed("txtQtyThisBox");
    txtNumberOfRolls = typed("txtNumberOfRolls");
    // One roll per print unless the user asks for more; Print resets it to 1 after each run.
    txtNumberOfRolls->setText(QStringLiteral("1"));
    txtItemID = hidden("txtItemID");
    txtCategory = hidden("txtCategory");
    txtWeight = hidden("txtWeight");
    txtCost = hidden("txtCost");
    // Holds the number of the last roll whose label was printed, which is what Reprint Last prints
    // again.
    txtSN = hidden("txtSN");
    btnBack = ui::button(this, "btnBack", QStringLiteral("<<"));
    btnForward = ui::button(this, "btnForward", QStringLiteral(">>"));
    btnPrint = ui::button(this, "btnPrint", QStringLiteral("Print Roll Label"));
    btnReprint = ui::button(this, "btnReprint", QStringLiteral("Reprint Last"));
    btnClose = ui::button(this, "btnClose", QStringLiteral("Close"));
    // Enter in any field that does not handle it itself triggers Print.
    btnPrint->setDefault(true);

    auto* grid = new QGridLayout;
    int row = 0;
    // Each caption goes in grid column column*2 and its field in column*2+1, so column 1 puts the
    // label in grid column 2 and the field in grid column 3.
    auto add = [&](const QString& caption, QWidget* field, int column) {
        grid->addWidget(new QLabel(caption, this), row, column * 2, Qt::AlignRight);
        grid->addWidget(field, row, column * 2 + 1);
    };
    add(QStringLiteral("PO #"), txtPONumber, 0);
    add(QStringLiteral("Line #"), txtLine, 1);
    ++row;
    add(QStringLiteral("Item"), txtItem, 0);
    add(QStringLiteral("Vendor PN"), txtVendorPartNumber, 1);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("Description"), this), row, 0, Qt::AlignRight);
    // Description spans grid columns 1 to 3, the width of both field columns plus the label column
    // between them.
    grid->addWidget(txtDescription, row, 1, 1, 3);
    ++row;
    add(QStringLiteral("Qty Ordered"), txtQtyOrdered, 0);
    add(QStringLiteral("Qty Received"), txtQtyReceived, 1);
    ++row;
    add(QStringLiteral("Receiver #"), txtReceiverNumber, 0);
    ++row;
    add(QStringLiteral("Qty This Roll"), txtQtyThisBox, 0);
    add(QStringLiteral("Number of Rolls"), txtNumberOfRolls, 1);
    grid->setColumnMinimumWidth(1, 160);
    grid->setColumnMinimumWidth(3, 160);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBack);
    buttons->addWidget(btnForward);
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnReprint);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Only the typed fields and the buttons are chained; the display fields have no focus and are
    // left out.
    setTabOrder(txtReceiverNumber, txtQtyThisBox);
    setTabOrder(txtQtyThisBox, txtNumberOfRolls);
    setTabOrder(txtNumberOfRolls, btnPrint);
    setTabOrder(btnPrint, btnReprint);
    setTabOrder(btnReprint, btnBack);
    setTabOrder(btnBack, btnForward);
    setTabOrder(btnForward, btnClose);
    // Opening or activating the window puts the cursor in Receiver #.
    setFocusProxy(txtReceiverNumber);
}

void frmPrintRollLabelFromPO::wireSignals()
{
    connect(btnBack, &QPushButton::clicked, this, &frmPrintRollLabelFromPO::btnBack_Click);
    connect(btnForward, &QPushButton::clicked, this, &frmPrintRollLabelFromPO::btnForward_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmPrintRollLabelFromPO::btnPrint_Click);
    connect(btnReprint, &QPushButton::clicked, this, &frmPrintRollLabelFromPO::btnReprint_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmPrintRollLabelFromPO::btnClose_Click);
    // Return in any of the three typed fields prints, the same as clicking Print.
    for (QLineEdit* e : {txtReceiverNumber, txtQtyThisBox, txtNumberOfRolls})
        connect(e, &QLineEdit::returnPressed, this, &frmPrintRollLabelFromPO::btnPrint_Click);
}

void frmPrintRollLabelFromPO::setPurchaseOrder(PurchaseOrderLink* link)
{
    link_ = link;
}

void frmPrintRollLabelFromPO::LoadItem(const QString& poNumber, const QString& line)
{
    std::optional<PoLineInfo> l;
    // A failed load (guarded returns false) or a line that does not exist (nullopt) returns before
    // any field is touched, so stepping past the last line leaves the form as it was.
    if (!guarded([&] { l = RollsFromPurchaseOrder::loadLine(poNumber, line); }) || !l)
        return;
    txtPONumber->setText(l->po);
    txtLine->setText(l->line);
    txtVendorPartNumber->setText(l->vendorPartNumber);
    txtItem->setText(l->itemName);
    txtDescription->setText(l->description);
    txtQtyOrdered->setText(l->quantity);
    txtItemID->setText(l->itemId);
    txtCategory->setText(l->category);
    txtWeight->setText(l->weight);
    txtCost->setText(l->cost);
    // With a link, Qty Received comes from the purchase order grid, which may hold yards written
    // during this session. If the grid has no cell for the line, the box keeps its previous text.
    if (link_) {
        if (const std::optional<QString> received = link_->receivedCell(l->line))
            txtQtyReceived->setText(*received);
    } else {
        // Without a link the stored received quantity is shown, and an empty value shows as 0.
        txtQtyReceived->setText(l->received.isEmpty() ? QStringLiteral("0") : l->received);
    }
    // Qty This Roll starts at the item's yards per roll; the user can type over it before
    // printing.
    txtQtyThisBox->setText(l->yardsPerRoll);
}

void frmPrintRollLabelFromPO::btnBack_Click()
{
    const double line = ValueOrZero(txtLine->text());
    if (line > 1)
        LoadItem(txtPONumber->text(), plain(line - 1));
}

void frmPrintRollLabelFromPO::btnForward_Click()
{
    // Forward has no upper bound; a line past the end makes LoadItem change nothing.
    LoadItem(txtPONumber->text(), plain(ValueOrZero(txtLine->text()) + 1));
}

void frmPrintRollLabelFromPO::btnPrint_Click()
{
    const Outcome ok =
        RollsFromPurchaseOrder::check(txtQtyThisBox->text(), txtNumberOfRolls->text(), txtReceiverNumber->text());
    if (!ok) {
        showOutcome(this, ok);
        return;
    }
    // Which rolls to make: each roll that would take the received yards past the ordered ones asks first.
    const double yards = ValueOrZero(txtQtyThisBox->text());
    const double ordered = ValueOrZero(txtQtyOrdered->text());
    // rollsAsked is read again here after check has accepted the same text.
    const int asked = rollsAsked(txtNumberOfRolls->text()).value_or(0); // checked above
    double received = ValueOrZero(txtQtyReceived->text());
    int toMake = 0;
    // Example: ordered 100, received 80, 15 yards per roll, 3 rolls asked. Roll 1: 95 is not over
    // 100, so it is made. Roll 2: 110 is over, so the user is asked; on yes the grid's quantity
    // cell for the line becomes 110 and received becomes 110. Roll 3: 125 is over; on no it is
    // skipped and received stays 110. Result: toMake is 2.
    for (int i = 0; i < asked; ++i) {
        if (ordered < received + yards) {
            // A declined roll is skipped without adding its yards, so later rolls are compared
            // against the same running total.
            if (!prompter().ask(kQtyExceeded, kQtyExceededTitle))
                continue;
            // Only the purchase order grid's quantity cell is raised here; txtQtyOrdered and
            // `ordered` keep their values, so every later roll in this loop is still measured
            // against the original order.
            if (link_)
                link_->setQtyCell(txtLine->text(), plain(received + yards));
        }
        received += yards;
        ++toMake;
    }

    RollRequest r;
    r.po = txtPONumber->text();
    r.line = txtLine->text();
    r.itemId = txtItemID->text();
    r.itemName = txtItem->text();
    r.description = txtDescription->text();
    r.category = txtCategory->text();
    r.vendorPartNumber = txtVendorPartNumber->text();
    r.weight = txtWeight->text();
    r.cost = txtCost->text();
    r.receiverNumber = txtReceiverNumber->text();
    r.qtyThisRoll = txtQtyThisBox->text();
    QList<qint64> made;
    // create returns the numbers of the rolls it stored. If it fails, nothing is printed and the
    // fields stay as typed.
    const bool saved = guarded([&] { made = RollsFromPurchaseOrder::create(r, toMake); });
    if (!saved)
        return;

    // The rolls are stored; a label that does not print is said and the roll stays.
    for (const qint64 id : made) {
        txtSN->setText(QString::number(id));
        guarded([&] { PrintRollLabel(txtSN->text()); });
    }
    if (!made.isEmpty()) {
        // Received grows by the yards of the rolls actually made: 80 + 15 × 2 = 110 in the example
        // above.
        txtQtyReceived->setText(plain(ValueOrZero(txtQtyReceived->text()) + yards * made.size()));
        if (link_)
            link_->setReceivedCell(txtLine->text(), txtQtyReceived->text());
    }
    // Number of Rolls goes back to 1 and the cursor returns to Qty This Roll for the next roll.
    txtNumberOfRolls->setText(QStringLiteral("1"));
    ui::focusBox(this, QStringLiteral("txtQtyThisBox"));
}

void frmPrintRollLabelFromPO::btnReprint_Click()
{
    // Nothing is printed until this window has printed at least one roll.
    if (!txtSN->text().isEmpty())
        guarded([this] { PrintRollLabel(txtSN->text()); });
}

void frmPrintRollLabelFromPO::btnClose_Click()
{
    forms::close(this);
}

// However the window closes (Close, the close box, Log Off), purchase order entry shows the stored lines
// again: the yards written into its grid while printing must not be saved as a receipt.
void frmPrintRollLabelFromPO::closeEvent(QCloseEvent* event)
{
    if (link_)
        link_->refreshGrid();
    // After closing, nothing more reaches the purchase order grid. PrintRollLabelsFromPO sets the
    // link again when the form is opened next time.
    link_ = nullptr;
    QWidget::closeEvent(event);
}

frmPrintRollLabelFromPO* PrintRollLabelsFromPO(const QString& poNumber, PurchaseOrderLink* link)
{
    if (poNumber.trimmed().isEmpty()) {
        prompter().tell(kPoNotSaved, kPoNotSavedTitle);
        return nullptr;
    }
    auto* form = forms::open<frmPrintRollLabelFromPO>();
    // forms::open can give back no form, and then the caller gets nothing either.
    if (!form)
        return nullptr;
    form->setPurchaseOrder(link);
    form->LoadItem(poNumber, QStringLiteral("1"));
    return form;
}
