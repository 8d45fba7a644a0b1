#include "RegisterRolls.h"

#include "Forms.h"
#include "frmInventoryAdjustment.h"
#include "frmInventoryAdjustmentNew.h"
#include "frmInventoryScanWithWiredScanner.h"
#include "frmPrintRollLabelFromPO.h"
#include "frmRollNavigator.h"
#include "frmRollSplit.h"

// Registers six form names with the forms registry. Each entry gets a factory that creates a new
// instance of the class of the same name each time it is called.
void RegisterRolls()
{
    forms::registerForm(QStringLiteral("frmRollNavigator"), [] { return new frmRollNavigator; });
    forms::registerForm(QStringLiteral("frmPrintRollLabelFromPO"), [] { return new frmPrintRollLabelFromPO; });
    forms::registerForm(QStringLiteral("frmRollSplit"), [] { return new frmRollSplit; });
    forms::registerForm(QStringLiteral("frmInventoryScanWithWiredScanner"),
                        [] { return new frmInventoryScanWithWiredScanner; });
    forms::registerForm(QStringLiteral("frmInventoryAdjustment"), [] { return new frmInventoryAdjustment; });
    forms::registerForm(QStringLiteral("frmInventoryAdjustmentNew"), [] { return new frmInventoryAdjustmentNew; });
}
