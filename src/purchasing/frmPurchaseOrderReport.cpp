/*
 * Two small dialogs that each preview one purchasing document from a list read once when the
 * dialog opens. The PO dialog lists purchase order numbers dated on or after the parsed
 * gAccessDate and prints the chosen one, with prices removed when Redacted is checked. The receipt
 * dialog lists receipts as "PO - date - count" and keeps three lists in step with the combo's
 * entries, so the chosen index gives back the receipt's key. In both dialogs, OK with nothing
 * chosen shows a message and keeps the dialog open. Otherwise OK prints and then closes the
 * dialog.
 */
#include "frmPurchaseOrderReport.h"

#include "BusyCursor.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Prompter.h"
#include "PurchaseOrderDocuments.h"
#include "Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kInvalidSelection = QStringLiteral("Invalid Selection");

// Lays out the label in row 0, the list across two columns in row 1 and the buttons right-aligned
// in row 3. Row 2 stays free for the caller, where the PO dialog puts its check box.
QGridLayout* dialogLayout(QWidget* w, const QString& label, QComboBox* list, QPushButton* ok, QPushButton* cancel)
{
    auto* g = new QGridLayout(w);
    auto* caption = new QLabel(label, w);
    caption->setObjectName(QStringLiteral("Label1"));
    g->addWidget(caption, 0, 0);
    g->addWidget(list, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    g->addLayout(buttons, 3, 0, 1, 2);
    list->setMinimumWidth(260);
    return g;
}

} // namespace

frmPurchaseOrderReport::frmPurchaseOrderReport(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Purchase Order Report"));
    setProperty("fixedBorder", true); // a small dialog: no minimise or maximise button, as the report dialogs
    cmbPO = ui::pickList(this, "cmbPO", true);
    chkRedacted = new QCheckBox(QStringLiteral("Redacted"), this);
    chkRedacted->setObjectName(QStringLiteral("chkRedacted"));
    btnOK = ui::button(this, "btnOK", QStringLiteral("Ok"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));
    QGridLayout* g = dialogLayout(this, QStringLiteral("Select PO:"), cmbPO, btnOK, btnCancel);
    g->addWidget(chkRedacted, 2, 0);
    connect(btnOK, &QPushButton::clicked, this, &frmPurchaseOrderReport::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPurchaseOrderReport::btnCancel_Click);

    guarded([this] {
        QStringList numbers;
        db::Query q(QStringLiteral("SELECT PO FROM PurchaseOrder WHERE PODate >= ? ORDER BY PO"),
                    {ParseShortDate(gAccessDate)});
        q.exec();
        while (q.next())
            numbers << db::numberText(q.value(0));
        ui::fill(cmbPO, numbers);
    });
    // Runs even when the query fails, so the list always starts with nothing chosen.
    cmbPO->setCurrentIndex(-1);
}

void frmPurchaseOrderReport::btnOK_Click()
{
    const QString po = ui::chosenText(cmbPO);
    if (po.isEmpty()) {
        prompter().tell(QStringLiteral("You must select a Purchase Order."), kInvalidSelection);
        return;
    }
    {
        BusyCursor busy;
        guarded([&] { PrintPurchaseOrder(po, 1, -1, chkRedacted->checkState() == Qt::Checked); });
    }
    // Closes whether or not the preview succeeded.
    forms::close(this);
}

void frmPurchaseOrderReport::btnCancel_Click()
{
    forms::close(this);
}

frmPurchaseOrderReceiptPrint::frmPurchaseOrderReceiptPrint(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Print Purchase Order Receipt"));
    setProperty("fixedBorder", true); // a small dialog: no minimise or maximise button, as the report dialogs
    cmbOrder = ui::pickList(this, "cmbOrder", false);
    btnOK = ui::button(this, "btnOK", QStringLiteral("Ok"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));
    dialogLayout(this, QStringLiteral("Select PO Receipt:"), cmbOrder, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &frmPurchaseOrderReceiptPrint::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPurchaseOrderReceiptPrint::btnCancel_Click);

    guarded([this] {
        QStringList entries;
        db::Query q(QStringLiteral("SELECT DISTINCT PO, ReceiptDate, PODateCount FROM PurchaseOrderReceiptHistory "
                                   "WHERE ReceiptDate >= ? ORDER BY PO, ReceiptDate, PODateCount"),
                    {ParseShortDate(gAccessDate)});
        q.exec();
        while (q.next()) {
            const QString po = db::numberText(q.value(0));
            // The date is stored as ShortDate text and handed back in that form to
            // PrintPurchaseOrderReceipt.
            const QString date = ShortDate(db::toDate(q.value(1)));
            const QString count = db::numberText(q.value(2));
            entries << po + QStringLiteral("  -  ") + date + QStringLiteral("  -  ") + count;
            // Appended in the same loop as entries, so index i of cmbOrder and of the three lists
            // describe the same receipt. For example, row (1005, date, 2) adds "1005  -  date  -
            // 2" to the combo and 1005, the date text and 2 to the lists.
            cmbPO << po;
            cmbDate << date;
            cmbCount << count;
        }
        ui::fill(cmbOrder, entries);
    });
    // If the query failed partway through, the lists can hold rows that the combo never received;
    // the index check in btnOK_Click only compares against cmbPO.
    cmbOrder->setCurrentIndex(-1);
}

void frmPurchaseOrderReceiptPrint::btnOK_Click()
{
    const int i = cmbOrder->currentIndex();
    // Checks the chosen text as well as the index, and the index against the stored keys, before
    // any list is read at i.
    if (ui::chosenText(cmbOrder).isEmpty() || i < 0 || i >= cmbPO.size()) {
        prompter().tell(QStringLiteral("You must select a Purchase Order Receipt."), kInvalidSelection);
        return;
    }
    {
        BusyCursor busy;
        // The count goes back to a number with toInt; its text came from numberText.
        guarded([&] { PrintPurchaseOrderReceipt(cmbPO[i], cmbDate[i], cmbCount[i].toInt(), -1); });
    }
    forms::close(this);
}

void frmPurchaseOrderReceiptPrint::btnCancel_Click()
{
    forms::close(this);
}
