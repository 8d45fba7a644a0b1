/*
 * Turns partner availability rows into typed row sets and shows them in report previews. Each
 * preview builds a Report from a layout, loads its rows, fills the company-line text objects and
 * hands the report to the preview. The partner previews blank every company line. The customer
 * availability entry shows the first three lines, runs inside guarded and returns what guarded
 * returns.
 */
#include "PartnerReports.h"

#include "PartnerLayouts.h"
#include "Report.h"
#include "ReportFrame.h"
#include "RowSet.h"
#include "Guard.h"

#include <QApplication>

namespace partner {

namespace {

// Column names and types are listed in the same order as each added row's values; the names match
// the field names the availability layout uses.
report::RowSet availRows(const std::vector<AvailRow>& rows)
{
    report::RowSet set({QStringLiteral("ItemID"), QStringLiteral("CustomerPartNumber1"), QStringLiteral("CustomerPartNumber2"),
                        QStringLiteral("CustomerPartNumber3"), QStringLiteral("UOM"), QStringLiteral("RunLotNumber"),
                        QStringLiteral("QtyAvail"), QStringLiteral("InProduction"), QStringLiteral("DueDate2")},
                       {QMetaType(QMetaType::Int), QMetaType(QMetaType::QString), QMetaType(QMetaType::QString),
                        QMetaType(QMetaType::QString), QMetaType(QMetaType::QString), QMetaType(QMetaType::QString),
                        QMetaType(QMetaType::Double), QMetaType(QMetaType::Double), QMetaType(QMetaType::QDate)});
    for (const AvailRow& r : rows)
        set.addRow({r.itemId, r.part1, r.part2, r.part3, r.uom, r.runLotNumber, r.qtyAvail, r.inProduction,
                    r.dueDate2.isValid() ? QVariant(r.dueDate2) : QVariant(QMetaType(QMetaType::QDate))});
    return set;
}

void show(report::Layout layout, report::RowSet rows, int companyLines)
{
    auto report = std::make_shared<report::Report>(std::move(layout));
    report->setData(std::move(rows));
    const QStringList lines = report::companyLines();
    // Objects at index companyLines and beyond get an empty string, so with 0 every company line
    // is blank and with 3 only the first three show.
    for (int i = 0; i < report::companyLineObjects().size(); ++i)
        report->setText(report::companyLineObjects()[i], i < companyLines ? lines[i] : QString());
    report->pageCount();
    report::preview(report);
}

} // namespace


void previewAvailInventory(const std::vector<AvailRow>& rows)
{
    show(layouts::crptOstrelAvailInv(), availRows(rows), 0);
}

void previewOrderStatus(const std::vector<QStringList>& rows)
{
    // The first row is the file's caption row: it heads the columns of the preview.
    show(layouts::crptOstrelOrderStatus(rows.empty() ? QStringList{} : rows.front()), orderStatusSet(rows), 0);
}

} // namespace partner

bool ShowCustomerAvailInvReport(const QString& customerId, const QString& location)
{
    return guarded([&] {
        // A customer id that is not a number converts to 0.
        const auto rows = partner::computeAvailability(customerId.toInt(), location, false);
        partner::show(layouts::crptCustomerAvailInv(), partner::availRows(rows), 3);
    });
}
