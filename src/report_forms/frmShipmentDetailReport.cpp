/*
 * Builds the shipment detail dialog from location and type pick lists, a price per yard box and a
 * period. readPrice parses the box and reads a number wrapped in parentheses as negative. That one
 * parser backs the money formatting when editing finishes, the check in requiredChoice and the
 * value runReport sends. Unlike most of these dialogs, the dates reach the report as QDate values
 * rather than text.
 */
#include "frmShipmentDetailReport.h"

#include "DialogLists.h"
#include "Helpers.h"
#include "OrderReports.h"
#include "Prompter.h"
#include "ReportQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace dialoglists;

frmShipmentDetailReport::frmShipmentDetailReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Shipment Detail Report"), QStringLiteral("Shipment Detail Report"), parent)
{
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), {}, kLocations, false);
    cmbType = addPickList("cmbType", QStringLiteral("Type"), report::sentinel::kAllTypes, kCustomerTypes, false);
    txtPrice = addTextBox("txtPrice", QStringLiteral("Price Per Yard"));
    addPeriod(dtStart, dtEnd);
    addButtons();
    // The box shows the amount as money once the user leaves it.
    connect(txtPrice, &QLineEdit::editingFinished, this, [this] {
        double price = 0;
        // Text that readPrice rejects is left as typed. A negative amount is formatted from its
        // absolute value and wrapped in parentheses, the same form readPrice reads as negative.
        if (readPrice(txtPrice->text(), &price))
            txtPrice->setText(price < 0 ? QStringLiteral("(") + FormatNumber(-price, QStringLiteral("$#,##0.00")) + QStringLiteral(")")
                                        : FormatNumber(price, QStringLiteral("$#,##0.00")));
    });
}

bool frmShipmentDetailReport::readPrice(const QString& text, double* price)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith('(') && t.endsWith(')')) {
        negative = true;
        // mid drops both brackets, so "(12.50)" becomes "12.50" and is returned as -12.5.
        t = t.mid(1, t.size() - 2);
    }
    double v = 0;
    if (!IsNumber(t, &v))
        return false;
    *price = negative ? -v : v;
    return true;
}

bool frmShipmentDetailReport::requiredChoice()
{
    double price = 0;
    // Both a location and a readable price are required; the one warning covers either failure.
    if (!cmbLocation->currentText().isEmpty() && readPrice(txtPrice->text(), &price))
        return true;
    prompter().tell(QStringLiteral("You must select a Location and enter a Price Per Yard."), QStringLiteral("Invalid Selection"),
                    Prompter::Icon::Warning);
    return false;
}

bool frmShipmentDetailReport::runReport()
{
    double price = 0;
    // The return value is ignored; if parsing fails, price keeps its starting value of 0.
    readPrice(txtPrice->text(), &price);
    return ShowShipmentDetailReport(cmbLocation->currentText(), dtStart->date(), dtEnd->date(), price, cmbType->currentText());
}
