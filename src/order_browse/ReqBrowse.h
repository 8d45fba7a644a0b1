#pragma once
// The requisition browser's rules: the search (every value bound), the rows of its two grids, and settling a
// requisition, which changes it only while the database still holds it as "Requisition".

#include "Outcome.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace req_browse {

inline const QString kTitle = QStringLiteral("Sales Order Requisition Navigator");
inline const QString kRequisition = QStringLiteral("Requisition");
inline const QString kDenied = QStringLiteral("Denied");
inline const QString kApproved = QStringLiteral("Approved");
inline const QString kNoneSelected = QStringLiteral("No Requisition selected. Please select a requisition first.");
inline const QString kNoneSelectedTitle = QStringLiteral("No Requisition Selected");
inline const QString kCannotDeny =
    QStringLiteral("Selected Requisition cannot be denied, it is already Denied or Approved.");
inline const QString kCannotDenyTitle = QStringLiteral("Cannot Deny Requisition");
inline const QString kCannotConvert =
    QStringLiteral("Selected Requisition cannot be converted, it is already Denied or Approved.");
inline const QString kCannotConvertTitle = QStringLiteral("Cannot Convert Requisition");
inline const QString kDenyAsk = QStringLiteral("Are you sure you want to deny the selected Requisition?");
inline const QString kDenyAskTitle = QStringLiteral("Deny Confirmation");
inline const QString kConvertAsk = QStringLiteral("Are you sure you want to convert the selected Requisition?");
inline const QString kConvertAskTitle = QStringLiteral("Convert Requisition Confirmation");
// Told when another workstation settled the requisition after this grid was loaded.
inline const QString kSettledElsewhere =
    QStringLiteral("This requisition has already been Denied or Approved at another workstation.");

struct ReqColumn {
    enum : int { OrderNumber, Customer, ReqDate, ReqDelDate, Status, Total, SalesType, Terms, Memo, ReqID, User,
                 Count };
};

struct ReqSearch {
    QString customer;
    QString status;
    bool byDate = false;
    QDate start;
    QDate end;
    QString orderNumber; // contained
    std::optional<qint64> salesRepId;
};

QStringList statusWords();
QStringList headings();
QStringList lineHeadings();
QString query(const ReqSearch& search, QVariantList* values);
std::vector<QStringList> rows(const ReqSearch& search);
std::vector<QStringList> lines(qint64 reqId);

// The guard before a deny or convert, from the grid's status cell: refused unless exactly "Requisition".
Outcome checkStatus(const QString& statusCell, bool deny);
// Denies the requisition when the database still holds it as "Requisition"; refused (kSettledElsewhere)
// otherwise.
Outcome deny(qint64 reqId);
// Whether the database still holds the requisition as "Requisition" (refused as above when not). Converting
// does not change it: the save of the order made from it marks it "Approved".
Outcome stillOpen(qint64 reqId, bool deny);

} // namespace req_browse
