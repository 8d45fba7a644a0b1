#pragma once
// The one company-settings row: reading it for the form and writing it back.

#include <QString>

#include <vector>

struct CompanyValues {
    QString name, address1, address2, city, state, zip, phone, fax, email, website, taxId, logo;
    QString keyPressDelay, imageDirectory;
    QString salesOrderFooter, invoiceFooter, packingSlipFooter, acknowledgementFooter;
    QString salesOrderPrintQty, invoicePrintQty, packingSlipPrintQty, pickTicketPrintQty;
    QString emailNotification;
};

namespace company {

// Each text of the values, with its column in the Company row and the name of the box that shows it on the
// company form ("txtState" stands for the state list, which is no box).
struct Field {
    QString CompanyValues::*member;
    const char* column;
    const char* box;
};
const std::vector<Field>& fields();

// The row's values as texts (an empty table gives empty texts); false when there is no row.
bool load(CompanyValues& out);

// Which field fails the number checks, if any: the control name and its message; empty when all pass.
struct Invalid {
    QString control;
    QString message;
};
Invalid validate(const CompanyValues& v);
// The one rule of a number box (the delay and the copy counts), used when the box is left and on save: its
// message, or empty when the text passes.
QString numberBoxMessage(const QString& control, const QString& text);

// The picture folder as stored: empty, or ending with a path separator.
QString normalizedImageDirectory(const QString& typed);

// Writes the row (the first save creates it). The caller has checked permission, required fields and
// numbers. Throws db::DbError.
void save(const CompanyValues& v);

inline const QString kPrintQtyMessage = QStringLiteral("Print quantity must be greater than 0.");
inline const QString kDelayMessage = QStringLiteral("Quantity must be greater than 0.");
inline const QString kInvalidEntryTitle = QStringLiteral("Invalid Entry");

} // namespace company
