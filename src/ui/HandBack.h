#pragma once
// Handing a result back to the form that asked for it: the one way forms answer each other.
//
// The asking form derives from HandBackReceiver. It opens the answering form for itself,
//     handBack::openFor<frmCustomerEntry>(this);           // order entry's "(Add New Customer)"
// and after its save the answering form calls
//     if (handBack::deliver(this, savedName)) forms::close(this);
// which runs the receiver's handBack(from, value) and says whether anyone asked. Closing the answering form
// (handBack::forget in its close handling) drops the request, so a later save hands nothing back.
// A form that is told its caller by name (the past-due check, given "OrderEntry" or "ShipEntry") answers it
// with handBack::answer(caller, from, value).
//
// What comes back, by the answering form's class name in `from`:
//   frmCustomerEntry, frmVendorEntry, frmItemEntry: the saved record's name as stored (QString); the
//     receiver refills its own list and takes the name (order entry takes an item only once its
//     cmbSalesType holds a sale type to price it by);
//   frmCustomerPastDue: whether to go on with the customer (bool); the caller is enabled again first.

#include <QString>
#include <QVariant>
#include <QWidget>

#include "Forms.h"

class HandBackReceiver {
public:
    virtual ~HandBackReceiver() = default;
    virtual void handBack(const QString& from, const QVariant& value) = 0;
};

namespace handBack {

// Records that `answering` answers `receiver` (which derives from HandBackReceiver).
void request(QWidget* answering, QWidget* receiver);
// Opens the form's one instance for `receiver`.
template <class T>
T* openFor(QWidget* receiver)
{
    T* form = forms::open<T>();
    if (form)
        request(form, receiver);
    return form;
}
// The form that asked `answering` for a result, or nullptr.
QWidget* requester(const QWidget* answering);
// Hands `value` to the form that asked and forgets the request; false when nobody asked (or it has closed).
bool deliver(QWidget* answering, const QVariant& value);
// Forgets the request (the answering form closes without an answer).
void forget(QWidget* answering);
// Answers a caller the answering form found itself; false when it takes no hand-back.
bool answer(QWidget* receiver, const QString& from, const QVariant& value);

} // namespace handBack
