#include "RegisterItems.h"

#include "Forms.h"
#include "frmCategoryEntry.h"
#include "frmCustomerPartNumber.h"
#include "frmItemEntry.h"
#include "frmItemNameChange.h"
#include "frmKitEntry.h"
#include "frmLocationEntry.h"
#include "frmProductCategoryForContainerEntry.h"

void RegisterItems()
{
    forms::registerForm(QStringLiteral("frmItemEntry"), [] { return new frmItemEntry; });
    forms::registerForm(QStringLiteral("frmItemNameChange"), [] { return new frmItemNameChange; });
    forms::registerForm(QStringLiteral("frmKitEntry"), [] { return new frmKitEntry; });
    forms::registerForm(QStringLiteral("frmLocationEntry"), [] { return new frmLocationEntry; });
    forms::registerForm(QStringLiteral("frmCategoryEntry"), [] { return new frmCategoryEntry; });
    forms::registerForm(QStringLiteral("frmProductCategoryForContainerEntry"),
                        [] { return new frmProductCategoryForContainerEntry; });
    forms::registerForm(QStringLiteral("frmCustomerPartNumber"), [] { return new frmCustomerPartNumber; });
}
