#include "ItemRename.h"

#include "Permissions.h"

namespace items {

const renames::Rule& ItemRename::rule()
{
    // The lines keep a copy of the name and are chosen by the item's ID; requisition lines are chosen by the
    // name. Rolls and the receipt journal keep the name they were written with.
    static const renames::Rule r{
        QStringLiteral("Item"),
        {
            {QStringLiteral("OrderItems"), QStringLiteral("ItemName"), QStringLiteral("Item")},
            {QStringLiteral("PurchaseOrderItems"), QStringLiteral("ItemName"), QStringLiteral("Item")},
            {QStringLiteral("ShipmentItems"), QStringLiteral("ItemName"), QStringLiteral("Item")},
            // Pending requisitions name their items; order entry finds a requisition's item by that name.
            {QStringLiteral("OrderReqItems"), QStringLiteral("ItemName"), {}},
        },
        false,
    };
    return r;
}

bool ItemRename::rename(int itemId, const QString& typedNewName)
{
    if (!HasPermission(QStringLiteral("Item Name Change"))) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return false;
    }
    // Any item bearing the name refuses it, the item itself included.
    switch (renames::check(rule(), QString(), typedNewName)) {
    case renames::Check::Empty:
        prompter().tell(kRenameRequiredText, kRenameRequiredTitle);
        return false;
    case renames::Check::Exists:
        prompter().tell(kRenameExistsText, kRenameExistsTitle);
        return false;
    default:
        break;
    }
    if (!prompter().ask(kRenameQuestion.arg(typedNewName), kRenameQuestionTitle))
        return false;
    if (renames::apply(rule(), QString(), typedNewName, itemId) == 0) {
        // Another workstation deleted the item since it was loaded: nothing was written.
        prompter().tell(kRenameGoneText, kRenameGoneTitle, Prompter::Icon::Warning);
        return false;
    }
    prompter().tell(kRenamedText, kRenamedTitle);
    return true;
}

} // namespace items
