#pragma once
// The six small pick lists (zones, territories, states, payment methods, customer types, order types):
// one table with one text column each, maintained by one screen pattern. A list describes its screen and its
// rules once here; the rules and the one screen class (frmReferenceList) read the description.

#include <QString>
#include <QStringList>

#include <vector>

struct ReferenceList {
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
    bool saveOnEnter;      // Save is the default button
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

    // The six lists.
    static const std::vector<ReferenceList>& all();
    static const ReferenceList* find(const QString& form);

    // The values in order.
    QStringList values() const;
    // Adds the value (trimmed) unless the table holds it already (as the database compares text); returns
    // whether a row was added. Throws db::DbError.
    bool add(const QString& value) const;
    // The records that use the value (guarded lists only), in their list order.
    QStringList usage(const QString& value) const;
    // Deletes the value. On a guarded list the use is tested in the same transaction and nothing is deleted
    // while records use it; returns those records (empty when the value was deleted). Throws db::DbError.
    QStringList remove(const QString& value) const;
    // The message that refuses a guarded delete: the in-use text, a line break, then one record a line.
    QString inUseMessage(const QStringList& users) const;
};
