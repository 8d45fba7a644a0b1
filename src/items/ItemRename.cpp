#include "ItemRename.h"

#include "Db.h"
#include "Permissions.h"

namespace items {

bool ItemRename::rename(int itemId, const QString& typedNewName)
{
    if (!HasPermission(QStringLiteral("Item Name Change"))) {
        prompter().tell(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return false;
    }
    const QString name = typedNewName.trimmed();
    if (name.isEmpty()) {
        prompter().tell(kRenameRequiredText, kRenameRequiredTitle);
        return false;
    }
    // Any item bearing the name refuses it, the item itself included.
    if (db::exists(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name})) {
        prompter().tell(kRenameExistsText, kRenameExistsTitle);
        return false;
    }
    if (!prompter().ask(kRenameQuestion.arg(typedNewName), kRenameQuestionTitle))
        return false;
    {
        db::Transaction tx;
        db::execute(QStringLiteral("UPDATE Item SET Name = ? WHERE ID = ?"), {name, itemId});
        db::execute(QStringLiteral("UPDATE OrderItems SET ItemName = ? WHERE Item = ?"), {name, itemId});
        db::execute(QStringLiteral("UPDATE PurchaseOrderItems SET ItemName = ? WHERE Item = ?"), {name, itemId});
        db::execute(QStringLiteral("UPDATE ShipmentItems SET ItemName = ? WHERE Item = ?"), {name, itemId});
        tx.commit();
    }
    prompter().tell(kRenamedText, kRenamedTitle);
    return true;
}

} // namespace items
