#pragma once
// The report procedures that some report dialogs run and that other parts of the report engine provide (the
// item listings, the purchasing and receivables reports, the entry and item history reports). Whoever
// provides one sets it here in its registration, before the dialogs are registered; a dialog whose
// procedure is not set is not registered, so its menu entry stays disabled.
//
//   reportcalls::calls().ShowOpenInvoices = ShowOpenInvoices;   // in RegisterReports()

#include <QString>
#include <QStringList>

#include <functional>

namespace reportcalls {

struct Calls {
    // Item IDs joined by "," ("12,57").
    std::function<bool(const QString& itemIds)> ShowItemPriceListing;
    std::function<bool(const QString& vendor, bool activeOnly, bool sortByVendor)> ShowItemVendorReport;
    std::function<bool(const QString& vendor, const QString& start, const QString& end, bool showDetails, bool byReceiptDate)>
        ShowPurchasingReport;
    std::function<bool(const QString& vendor, const QString& start, const QString& end, bool includeDetail)> ShowVendorPurchasesReport;
    // No vendor: every vendor.
    std::function<bool(const QStringList& vendors, const QString& location)> ShowOpenPOReport;
    std::function<bool(const QString& asOf, const QString& customerType)> ShowOpenInvoices;
    // The rep's key: the [User] ID as text, or "**All Sales Reps**".
    std::function<bool(const QString& asOf, const QString& customerType, const QString& repKey, const QString& repName)>
        ShowOpenInvoicesByRep;
    std::function<bool(const QString& start, const QString& end)> ShowCustomerPaymentsReport;
    // Item ID 0 with "**All Items**"; the on-hand flag "1" or "0".
    std::function<bool(int itemId, const QString& item, const QString& location, const QString& onHandOnly,
                       const QString& category, const QString& search, const QString& start, const QString& end)>
        ShowItemHistoryReport;
    std::function<bool(const QString& start, const QString& end)> ShowCustomersEnteredByDateReport;
    std::function<bool(const QString& start, const QString& end)> ShowItemsEnteredByDateReport;
};

// The one set of the program.
inline Calls& calls()
{
    static Calls c;
    return c;
}

} // namespace reportcalls
