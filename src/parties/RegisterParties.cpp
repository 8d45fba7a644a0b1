#include "RegisterParties.h"

#include "Forms.h"
#include "ReferenceList.h"
#include "frmCustomerEntry.h"
#include "frmCustomerNameChange.h"
#include "frmCustomerPastDue.h"
#include "frmCustomerPriceHistory.h"
#include "frmReferenceList.h"
#include "frmShipMethodEntry.h"
#include "frmTermsEntry.h"
#include "frmVendorEntry.h"
#include "frmVendorNameChange.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace {

// The screens open at the top left corner of the main window's work area.
class TopLeftPlacement : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget()))
                sub->move(0, 0);
            deleteLater();
        }
        return false;
    }
};

template <class Form, class... Args>
void registerAtTopLeft(const QString& name, Args&... args)
{
    forms::registerForm(name, [&args...] {
        QWidget* form = new Form(args...);
        form->installEventFilter(new TopLeftPlacement(form));
        return form;
    });
}

} // namespace

void RegisterParties()
{
    registerAtTopLeft<frmCustomerEntry>(QStringLiteral("frmCustomerEntry"));
    registerAtTopLeft<frmCustomerNameChange>(QStringLiteral("frmCustomerNameChange"));
    registerAtTopLeft<frmCustomerPastDue>(QStringLiteral("frmCustomerPastDue"));
    registerAtTopLeft<frmCustomerPriceHistory>(QStringLiteral("frmCustomerPriceHistory"));
    registerAtTopLeft<frmVendorEntry>(QStringLiteral("frmVendorEntry"));
    registerAtTopLeft<frmVendorNameChange>(QStringLiteral("frmVendorNameChange"));
    registerAtTopLeft<frmTermsEntry>(QStringLiteral("frmTermsEntry"));
    registerAtTopLeft<frmShipMethodEntry>(QStringLiteral("frmShipMethodEntry"));
    for (const ReferenceList& list : ReferenceList::all())
        registerAtTopLeft<frmReferenceList>(QString::fromLatin1(list.form), list);
}
