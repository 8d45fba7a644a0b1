/*
 * Describes the small lookup lists kept on their own entry forms as a static table of PickList
 * records, one per form, and does their saving and deleting against each record's table and
 * column. find picks the record by form name, and values lists the column sorted. save checks
 * permission, then emptiness, then length, and inserts a value only when it is not already
 * present. Deleting is split: mayDelete decides whether to ask the user, then remove refuses while
 * usageQuery finds rows using the value, and deletes otherwise. Table and column names are spliced
 * into the SQL text, while the typed values are bound as parameters.
 */
#include "PickList.h"

#include "Db.h"
#include "Permissions.h"

// Entries that list fewer values leave the remaining members at their declared defaults. The zone
// and territory entries, for example, stop after the required-field message.
const std::vector<PickList>& PickList::all()
{
    using D = PickList::Delete;
    // The vector is static and never changes, so pointers returned by find stay valid for the life
    // of the program.
    static const std::vector<PickList> lists = {
        {"frmCategoryEntry", "Category Entry", "Category", "Name", "cmbCategory", "Category Name", "Save,Delete,Exit",
         true, "Category Entry", "Category Name is Required.", D::Guarded,
         "You do not have permission to save this record.", "Are you sure you want to delete the selected category?",
         "SELECT Name FROM Item WHERE Category = ? ORDER BY Name",
         "The category cannot be deleted because it is assigned to the following items:", 0, nullptr, nullptr, true},
        {"frmProductCategoryForContainerEntry", "Product Category for Container  Entry", "ProductCategoryForContainer",
         "ProductCategory", "cmbName", "Product Category", "Save,Delete,Exit", true,
         "ProductCategoryForContainer Entry", "Product Category Name is Required.", D::Unguarded,
         "You do not have permission to save this record.", "Are you sure you want to delete this Product Category?",
         nullptr, nullptr, 0, nullptr, nullptr, true},
        {"frmZoneEntry", "Shipping Zone  Entry", "Zone", "Name", "cmbName", "Zone Name", "Save,Exit", true,
         "Zone Entry", "Zone Name is Required."},
        {"frmTerritoryEntry", "Territory  Entry", "Territory", "Name", "cmbName", "Territory Name", "Save,Exit", true,
         "Territory Entry", "Territory Name is Required."},
        {"frmStateEntry", "State Entry", "State", "State", "cmbState", "State Name", "Save,Exit", true,
         "State Entry", "State Name is Required.", D::None, nullptr, nullptr, nullptr, nullptr, 20,
         "State Name cannot be longer than 20 characters. Please Re-Enter.", "Invalid State Name"},
        {"frmPaymentMethodEntry", "Payment Method  Entry", "PaymentType", "PaymentType", "cmbName", "Payment Name:",
         "Save,Delete,Exit", true, "Paymentmethod Entry", "Payment Name is Required.", D::Unguarded,
         "You do not have permission to save this record.", "Are you sure you want to delete this Payment Method?"},
        {"frmCustomerTypeEntry", "Customer Type Entry", "CustomerType", "Name", "cmbCategory", "Name",
         "Delete,Save,Exit", false, "Customer Type Entry", "Name is Required.", D::Guarded,
         "You do not have permission to save this record.", "Are you sure you want to delete the selected category?",
         "SELECT Name FROM Customer WHERE CustomerType = ? ORDER BY Name",
         "The category cannot be deleted because it is assigned to the following customers:"},
        {"frmOrderTypeEntry", "Order Type Entry", "OrderType", "Name", "cmbCategory", "Order Type Name",
         "Delete,Save,Exit", false, "Order Type Entry", "Order Type Name is Required.", D::Guarded,
         "You do not have permission to delete this record.", "Are you sure you want to delete the selected Order Type?",
         "SELECT ID FROM Orders WHERE OrderType = ? ORDER BY ID",
         "The Order Type cannot be deleted because it is assigned to the following Orders:"},
    };
    return lists;
}

// Linear search by exact form name. Returns nullptr when no entry matches.
const PickList* PickList::find(const QString& form)
{
    for (const auto& l : all())
        if (form == QLatin1String(l.form))
            return &l;
    return nullptr;
}

QStringList PickList::values() const
{
    return db::column(QStringLiteral("SELECT %2 FROM %1 ORDER BY %2").arg(QLatin1String(table), QLatin1String(column)));
}

Outcome PickList::save(const QString& typed) const
{
    // Permission is checked before anything else, so even an empty box gets the permission refusal
    // first.
    if (!HasPermission(QString::fromLatin1(permission)))
        return Outcome::refused(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
    const QString v = typed.trimmed();
    if (v.isEmpty())
        return Outcome::refused(QString::fromLatin1(required), kRequiredFieldsTitle, Prompter::Icon::None,
                                QString::fromLatin1(box));
    // Saving with Enter does not leave the box, so the length is tested here as well as when the box is left.
    if (maxLength > 0 && typed.size() > maxLength)
        return Outcome::refused(QString::fromLatin1(tooLong), QString::fromLatin1(tooLongTitle), Prompter::Icon::None,
                                QString::fromLatin1(box));
    // The existence check and the insert share one transaction. Saving a value that already exists
    // inserts nothing and still reports done.
    db::Transaction tx;
    const QString t = QLatin1String(table), c = QLatin1String(column);
    if (!db::exists(QStringLiteral("SELECT %2 FROM %1 WHERE %2 = ?").arg(t, c), {v}))
        db::execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t, c), {v});
    tx.commit();
    return Outcome::done();
}

// ask is set true only when the caller should confirm and then call remove. Unguarded lists check
// permission first, then emptiness. Every other Delete value treats an empty box as done with ask
// still false, and only then checks permission.
Outcome PickList::mayDelete(const QString& typed, bool* ask) const
{
    *ask = false;
    const bool empty = typed.trimmed().isEmpty();
    const bool permitted = HasPermission(QString::fromLatin1(permission));
    const Outcome noPermission =
        Outcome::refused(QString::fromLatin1(deleteRefusal), refusal::kTitle, Prompter::Icon::Warning);
    if (deletion == Delete::Unguarded) {
        if (!permitted)
            return noPermission;
        if (empty)
            return Outcome::refused(QString::fromLatin1(required), kRequiredFieldsTitle);
    } else {
        if (empty)
            return Outcome::done();
        if (!permitted)
            return noPermission;
    }
    *ask = true;
    return Outcome::done();
}

QStringList PickList::usage(const QString& value) const
{
    // Lists without a usage query never block a deletion for being in use.
    if (!usageQuery)
        return {};
    return db::column(QString::fromLatin1(usageQuery), {value});
}

// While usageQuery returns rows, the delete is refused with the inUse text followed by one line
// per user, each ending in "\r\n". The return skips the commit.
Outcome PickList::remove(const QString& typed) const
{
    const QString v = typed.trimmed();
    db::Transaction tx;
    const QStringList users = usage(v);
    if (!users.isEmpty()) {
        QString text = QString::fromLatin1(inUse) + QStringLiteral("\r\n");
        for (const QString& u : users)
            text += u + QStringLiteral("\r\n");
        return Outcome::refused(text, QString());
    }
    db::execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)), {v});
    tx.commit();
    return Outcome::done();
}
