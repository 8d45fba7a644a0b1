#include "RegisterRolls.h"

#include "Forms.h"
#include "frmPrintRollLabelFromPO.h"
#include "frmRollNavigator.h"

void RegisterRolls()
{
    forms::registerForm(QStringLiteral("frmRollNavigator"), [] { return new frmRollNavigator; });
    forms::registerForm(QStringLiteral("frmPrintRollLabelFromPO"), [] { return new frmPrintRollLabelFromPO; });
}
