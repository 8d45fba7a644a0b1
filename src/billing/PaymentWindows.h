#pragma once
// What the two payment windows ("Adjust Invoice", frmReceivePayment, and "Receive Payment",
// frmReceivePayment2) do alike.

#include <QtGlobal>

class QWidget;

namespace billing {

// "Delete": asks first, then deletes the receipt and shows what came of it. True when the delete ran and the
// window is to be emptied; false when there is no stored receipt, the user said no, or the database failed
// (told already).
bool deleteReceiptAsked(QWidget* form, qint64 receipt);

} // namespace billing
