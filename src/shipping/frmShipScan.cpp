/*
 * Shows the shipping scan station. The ScanStation member holds all scan state; this window only
 * feeds it the scanned text and redraws from it. Each Enter hands the text to scan inside guarded.
 * A refused scan is explained in a message, and any outcome other than ignored or refused redraws
 * the order number and lines. The grid is filled once at construction, so its headings show before
 * the first scan.
 */
#include "frmShipScan.h"

#include "FormHelpers.h"
#include "Grid.h"
#include "Guard.h"
#include "Prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace shipping;

frmShipScan::frmShipScan(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    LoadOrderLines();
}

void frmShipScan::buildControls()
{
    setWindowTitle(scan::kTitle);
    txtScan = ui::textBox(this, "txtScan", 60);
    txtOrderID = ui::textBox(this, "txtOrderID", 20);
    txtOrderID->setReadOnly(true);
    txtOrderID->setFocusPolicy(Qt::NoFocus);
    QFont big = txtScan->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    txtScan->setFont(big);
    txtOrderID->setFont(big);

    vsfgItems = new Grid(this);
    vsfgItems->setObjectName(QStringLiteral("vsfgItems"));
    vsfgItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfgItems->setFocusPolicy(Qt::NoFocus);
    // Columns up to and including Desc are centred; the ones after it are left-aligned.
    for (int c = 0; c < ScanColumn::Count; ++c)
        vsfgItems->setColumnAlignment(c, c <= ScanColumn::Desc ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);

    auto* top = new QGridLayout;
    auto label = [&](const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setFont(big);
        return l;
    };
    top->addWidget(label(QStringLiteral("Scan:")), 0, 0, Qt::AlignRight);
    top->addWidget(txtScan, 0, 1);
    top->addWidget(label(QStringLiteral("Order ID:")), 0, 2, Qt::AlignRight);
    top->addWidget(txtOrderID, 0, 3);
    top->setColumnStretch(1, 3);
    top->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(vsfgItems, 1);
    resize(820, 480);
    setFocusProxy(txtScan);
}

void frmShipScan::wireSignals()
{
    connect(txtScan, &QLineEdit::returnPressed, this, &frmShipScan::txtScan_Enter);
}

void frmShipScan::txtScan_Enter()
{
    const QString code = txtScan->text();
    ScanOutcome out;
    guarded([&] { out = station_.scan(code); });
    if (out.kind == ScanOutcome::Kind::Refused)
        prompter().tell(out.text, out.title);
    if (out.kind != ScanOutcome::Kind::Ignored && out.kind != ScanOutcome::Kind::Refused)
        LoadOrderLines();
    // The box is emptied after every outcome, so the next scan starts from an empty box.
    txtScan->clear();
    txtScan->setFocus();
}

void frmShipScan::LoadOrderLines()
{
    txtOrderID->setText(station_.orderId());
    // Headings are replaced only when they differ from ScanStation's, so a redraw after a scan
    // normally sets just the rows.
    if (vsfgItems->headings() != ScanStation::headings())
        vsfgItems->setHeadings(ScanStation::headings());
    vsfgItems->setRows(station_.lines());
    vsfgItems->fitWidths();
}
