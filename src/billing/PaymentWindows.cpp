/*
 * Asks before deleting a stored receipt, runs deleteReceipt under a busy cursor inside the guard,
 * and reports its outcome on the form; after the user agrees, only a guard failure returns false.
 */
#include "PaymentWindows.h"

#include "BillingText.h"
#include "BusyCursor.h"
#include "Guard.h"
#include "Prompter.h"
#include "ReceiptSave.h"

namespace billing {

bool deleteReceiptAsked(QWidget* form, qint64 receipt)
{
    if (receipt <= 0)
        return false;
    if (!prompter().ask(kDeleteQuestion, kDeleteTitle))
        return false;
    Outcome outcome;
    {
        BusyCursor busy;
        if (!guarded([&] { outcome = deleteReceipt(receipt); }))
            return false;
    }
    showOutcome(form, outcome);
    return true;
}

} // namespace billing
