#pragma once
// The eight one-column pick lists of the Administrative menu: item categories, container product categories,
// zones, territories, states, payment methods, customer types and order types. Each is one table with one
// text column, kept by one rule and one screen (frmPickList); a list describes its screen and its rules once
// here, in PickList::all().

#include "Outcome.h"

#include <QString>
#include <QStringList>

#include <vector>

struct PickList {
    enum class Delete {
        None,      // the screen has no Delete button
        Unguarded, // permission first, then an empty value is refused with the required message
        Guarded,   // an empty value does nothing, then permission; refused while records use the value
    };

    const char* form;      // the screen's form name
    const char* caption;   // its window caption
    const char* table;
    const char* column;
    const char* box;       // object name of the combo box
    const char* label;
    const char* buttons;   // the buttons left to right, e.g. "Save,Delete,Exit"
    bool saveOnEnter;      // Enter in the box saves
    const char* permission;
    const char* required;  // the message for an empty value
    Delete deletion = Delete::None;
    const char* deleteRefusal = nullptr;
    const char* deleteConfirm = nullptr;
    const char* usageQuery = nullptr; // the records using a value (one column), value bound once
    const char* inUse = nullptr;      // the text above the list of those records
    int maxLength = 0;                // longest value, 0 = no limit
    const char* tooLong = nullptr;
    const char* tooLongTitle = nullptr;
    // The item lists' window: a fixed border, the box completing what is typed, Save not drawn as the default
    // button, the text emptied after every change.
    bool itemWindow = false;

    static const std::vector<PickList>& all();
    static const PickList* find(const QString& form);

    // The values in order.
    QStringList values() const;
    // Permission, then the required value (trimmed); adds it unless the table holds it already (as the
    // database compares text). Throws db::DbError.
    Outcome save(const QString& typed) const;
    // The checks before the question, in the list's order. A done outcome with *ask false means: do nothing.
    Outcome mayDelete(const QString& typed, bool* ask) const;
    // After Yes: on a guarded list refused (with the records, one a line) while records use the value, tested
    // in the same transaction; otherwise deletes it. Throws db::DbError.
    Outcome remove(const QString& typed) const;

private:
    QStringList usage(const QString& value) const;
};

inline const QString kRequiredFieldsTitle = QStringLiteral("Required Fields");
