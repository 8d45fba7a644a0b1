#pragma once
// A plain pick list of names kept in one column of one table: the item categories and the product categories
// of container orders. Names are stored trimmed and never changed; a name is added or deleted.

#include "Outcome.h"

#include <QString>
#include <QStringList>

namespace items {

struct NameListKind {
    QString table;            // "Category"
    QString column;           // "Name"
    QString permission;       // tested on save and delete
    QString requiredText;     // the save's (and the product categories' delete) required-field message
    QString deleteQuestion;
    bool guardedByItems;      // true: refused while items carry the name (item categories)
    bool permissionFirst;     // delete order: permission before the empty-text test
    bool silentWhenEmpty;     // delete with an empty text does nothing, silently
};

const NameListKind& categoryKind();
const NameListKind& productCategoryKind();

class NameList {
public:
    explicit NameList(const NameListKind& kind) : kind_(kind) {}

    QStringList names() const;
    // Adds the name unless it is there already (compared trimmed and without regard to case).
    Outcome save(const QString& typed) const;
    // The checks before the question: the empty text and the permission, in the kind's order. A done outcome
    // with `ask` false means: do nothing at all.
    Outcome mayDelete(const QString& typed, bool* ask) const;
    // After Yes: refused with the list of items while items carry the name; otherwise deletes it.
    Outcome remove(const QString& typed) const;

    const NameListKind& kind() const { return kind_; }

private:
    const NameListKind& kind_;
};

inline const QString kRequiredFieldsTitle = QStringLiteral("Required Fields");
inline const QString kCategoryInUse =
    QStringLiteral("The category cannot be deleted because it is assigned to the following items:");

} // namespace items
