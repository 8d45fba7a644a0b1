/*
 * Maintenance menu commands. Each one checks a permission, may ask a yes/no question, and runs its
 * routine through guarded, under the busy pointer or not. The permission comes first, so a user
 * without it never sees the question. RegisterMaintenanceCommands binds each command to the name
 * that menu entries use as their target. Those names are what MDI::isAvailable finds through
 * commands::isRegistered, and MDI::runEntry runs through commands::run.
 */
#include "Maintenance.h"

#include "BusyCursor.h"
#include "Forms.h"
#include "Guard.h"
#include "InventoryRebuild.h"
#include "InvoiceTotals.h"
#include "Permissions.h"
#include "Prompter.h"

namespace {

const QString kConfirmationTitle = QStringLiteral("Confirmation");

bool permitted(const QString& permission)
{
    if (HasPermission(permission))
        return true;
    // Every command here refuses with the same screen refusal text, whatever its permission.
    prompter().tell(refusal::kScreen, refusal::kTitle, Prompter::Icon::Warning);
    return false;
}

// The permission, then the question (when there is one), then the work under the busy pointer.
void runCommand(const QString& permission, const QString& question, bool busy, void (*work)())
{
    if (!permitted(permission))
        return;
    // An empty question runs the work without asking; No on a question ends the command.
    if (!question.isEmpty() && !prompter().ask(question, kConfirmationTitle))
        return;
    guarded([&] {
        if (busy) {
            // The pointer object is scoped to this branch, so it lasts exactly while work runs.
            BusyCursor pointer;
            work();
        } else {
            work();
        }
    });
}

} // namespace

void mnuClearPrevInventoryScans_Click()
{
    runCommand(QStringLiteral("Inventory Adjustment"),
               QStringLiteral("This will remove all previous inventory scans from the 'Holding' table. This cannot be "
                              "undone. Are you sure you want to continue?"),
               false, &ClearPreviousInventoryScans);
}

void RebuildInventoryNumbers_Click()
{
    runCommand(QStringLiteral("Rebuild Inventory Numbers"),
               QStringLiteral("This will recalculate all On Order and Spoken For Numbers. This cannot be undone. Are you "
                              "sure you want to continue?"),
               true, &RecomputeInventoryNumbers);
}

void UpdateWeights_Click()
{
    runCommand(QStringLiteral("Update Weights And Yards On Open Orders"),
               QStringLiteral("This will recalculate all Weights & Yards Per Roll for ALL Open Or Partially Shipped "
                              "Orders. This cannot be undone. Are you sure you want to continue?"),
               true, &UpdateOpenOrderWeights);
}

void UpdateInvoiceTotalsMnu_Click()
{
    // The call is wrapped in a lambda without captures, which converts to the `void (*)()` that
    // runCommand takes.
    runCommand(QStringLiteral("Shipment Entry"), QString(), true, [] { UpdateInvoiceTotals(); });
}

void mnuUpdateInvoicePayments_Click()
{
    runCommand(QStringLiteral("Receive Payment"), QString(), true, &UpdateInvoicePayments);
}

void RegisterMaintenanceCommands()
{
    // Some names carry the "cmd:" prefix and some do not; each must match the target its menu
    // entry names.
    commands::registerCommand(QStringLiteral("cmd:mnuClearPrevInventoryScans"), &mnuClearPrevInventoryScans_Click);
    commands::registerCommand(QStringLiteral("RecomputeInventoryNumbers"), &RebuildInventoryNumbers_Click);
    commands::registerCommand(QStringLiteral("UpdateOpenOrderWeights"), &UpdateWeights_Click);
    commands::registerCommand(QStringLiteral("cmd:UpdateInvoiceTotalsMnu"), &UpdateInvoiceTotalsMnu_Click);
    commands::registerCommand(QStringLiteral("cmd:mnuUpdateInvoicePayments"), &mnuUpdateInvoicePayments_Click);
}
