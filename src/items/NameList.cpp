/*
 * Add and delete for single-column name lists, driven by a NameListKind that supplies the table,
 * column, permission, messages and three behaviour flags. The two kinds are function-local
 * statics, so the reference each NameList holds stays valid. Callers run mayDelete before asking
 * the question and call remove only after Yes; save and remove each run in one transaction.
 */
#include "NameList.h"

#include "Db.h"
#include "Permissions.h"

#include <optional>

namespace items {

const NameListKind& categoryKind()
{
    // Item categories: deletion is refused while items use the name, the empty-text test comes
    // before permission, and an empty delete does nothing.
    static const NameListKind k{
        QStringLiteral("Category"),
        QStringLiteral("Name"),
        QStringLiteral("Category Entry"),
        QStringLiteral("Category Name is Required."),
        QStringLiteral("Are you sure you want to delete the selected category?"),
        true,
        false,
        true,
    };
    return k;
}

const NameListKind& productCategoryKind()
{
    // Product categories: no item guard, permission is tested first, and an empty delete shows the
    // required-field message.
    static const NameListKind k{
        QStringLiteral("ProductCategoryForContainer"),
        QStringLiteral("ProductCategory"),
        QStringLiteral("ProductCategoryForContainer Entry"),
        QStringLiteral("Product Category Name is Required."),
        QStringLiteral("Are you sure you want to delete this Product Category?"),
        false,
        true,
        false,
    };
    return k;
}

QStringList NameList::names() const
{
    // Table and column come from the kind, not from typed text, and only the name is bound; %1
    // appears twice, so ORDER BY uses the same column.
    db::Query q(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(kind_.column, kind_.table));
    q.exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

Outcome NameList::save(const QString& typed) const
{
    if (!HasPermission(kind_.permission))
        return Outcome::refused(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return Outcome::refused(kind_.requiredText, kRequiredFieldsTitle);
    db::Transaction tx;
    // A name already present is not inserted again, so saving a duplicate still reports done
    // without writing.
    if (!db::exists(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(kind_.column, kind_.table), {name}))
        db::execute(QStringLiteral("INSERT INTO %2 (%1) VALUES (?)").arg(kind_.column, kind_.table), {name});
    tx.commit();
    return Outcome::done();
}

// ask is cleared at entry, so each early return leaves it false; it becomes true only when both
// checks pass.
Outcome NameList::mayDelete(const QString& typed, bool* ask) const
{
    *ask = false;
    const bool empty = typed.trimmed().isEmpty();
    const bool permitted = HasPermission(kind_.permission);
    auto emptyCheck = [&]() -> std::optional<Outcome> {
        if (!empty)
            return std::nullopt;
        // Example: item categories with empty text return done with ask false, so the caller does
        // nothing; product categories return the required-field refusal.
        if (kind_.silentWhenEmpty)
            return Outcome::done();
        return Outcome::refused(kind_.requiredText, kRequiredFieldsTitle);
    };
    auto permissionCheck = [&]() -> std::optional<Outcome> {
        if (permitted)
            return std::nullopt;
        return Outcome::refused(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
    };
    // The kind's flag sets the order, which decides which message a user without permission sees
    // when the text is also empty.
    if (kind_.permissionFirst) {
        if (auto o = permissionCheck())
            return *o;
        if (auto o = emptyCheck())
            return *o;
    } else {
        if (auto o = emptyCheck())
            return *o;
        if (auto o = permissionCheck())
            return *o;
    }
    *ask = true;
    return Outcome::done();
}

Outcome NameList::remove(const QString& typed) const
{
    const QString name = typed.trimmed();
    db::Transaction tx;
    // Every item still using the name is listed, one per line with CRLF, and the delete is refused
    // before anything is removed.
    if (kind_.guardedByItems) {
        db::Query q(QStringLiteral("SELECT Name FROM Item WHERE Category = ? ORDER BY Name"), {name});
        q.exec();
        QString list;
        int count = 0;
        while (q.next()) {
            list += q.value(0).toString() + QStringLiteral("\r\n");
            ++count;
        }
        if (count > 0)
            return Outcome::refused(kCategoryInUse + QStringLiteral("\r\n") + list, QString());
    }
    // Deletes by the trimmed name and reports done even when no row matched.
    db::execute(QStringLiteral("DELETE FROM %2 WHERE %1 = ?").arg(kind_.column, kind_.table), {name});
    tx.commit();
    return Outcome::done();
}

} // namespace items
