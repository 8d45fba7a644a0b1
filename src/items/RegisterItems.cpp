/*
 * Registers each item-side form under its name with a factory, so the main window can build it
 * when asked.
 */
#include "RegisterItems.h"

#include "Forms.h"
#include "frmCustomerPartNumber.h"
#include "frmItemEntry.h"
#include "frmItemNameChange.h"
#include "frmKitEntry.h"
#include "frmLocationEntry.h"
#include "frmPickList.h"

void RegisterItems()
{
    forms::registerForm(QStringLiteral("frmItemEntry"), [] { return new frmItemEntry; });
    forms::registerForm(QStringLiteral("frmItemNameChange"), [] { return new frmItemNameChange; });
    forms::registerForm(QStringLiteral("frmKitEntry"), [] { return new frmKitEntry; });
    forms::registerForm(QStringLiteral("frmLocationEntry"), [] { return new frmLocationEntry; });
    // The two name-list forms are registered through registerPickList, which is given only the
    // form name rather than a factory.
    registerPickList(QStringLiteral("frmCategoryEntry"));
    registerPickList(QStringLiteral("frmProductCategoryForContainerEntry"));
    forms::registerForm(QStringLiteral("frmCustomerPartNumber"), [] { return new frmCustomerPartNumber; });
}
