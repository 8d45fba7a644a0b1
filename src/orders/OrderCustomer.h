#pragma once
// Leaving the customer box: the moment the order header takes the chosen customer's defaults (addresses,
// terms, rep, discount, tax, memos, freight account, retained prices), the customer's balances and credit
// standing are worked out, and the past-due check is due. Leaving the box without changing the customer
// works out the standing alone: an opened order keeps its own header and is not asked about again.

#include "OrderDraft.h"

namespace orders {

enum class CustomerChoice {
    Unchanged,    // the customer the header was taken from: only the standing was worked out anew
    AddNew,       // "(Add New Customer)": the window opens the customer form
    Taken,        // the header was filled (or reset) for an empty customer: no past-due check
    CheckPastDue, // the header was filled; the window runs the past-due check next
};

CustomerChoice chooseCustomer(OrderDraft& d, const QString& customer, const QDate& today = QDate::currentDate());

// The past-due check answered: No empties the customer box (the header keeps what was taken).
void continueWithOrder(OrderDraft& d, bool ok);

// The customer's balances and credit colours as the header shows them.
CustomerStanding customerStanding(const QString& customer, const QVariant& creditLimit, const QDate& today);

} // namespace orders
