#pragma once
// The customer rename and the vendor rename: which columns hold the name, and the texts of their screens.
// Both are carried out by the one rename rule (routines/NameRename.h); a customer rename also settles the
// retained prices that were filed under the new name.

#include "NameRename.h"

#include <QString>

struct PartyRename {
    renames::Rule rule;
    QString caption;     // the screen's caption
    QString permission;  // asked on Change
    QString required, requiredTitle;
    QString apostrophe, apostropheTitle;
    QString exists, existsTitle;
    QString notFound, notFoundTitle; // %1: the old name
    QString confirmation, confirmTitle; // %1: the new name as typed
    QString done, doneTitle;
    bool retainsPrices = false; // the customer's retained prices are filed under its name

    static const PartyRename& customer();
    static const PartyRename& vendor();

    renames::Check check(const QString& oldName, const QString& typedNewName) const
    {
        return renames::check(rule, oldName, typedNewName);
    }

    struct Result {
        int renamed = 0;        // 0: no record had the old name any more; nothing was written
        int pricesReplaced = 0; // retained prices under the new name that the renamed customer's replaced
    };
    // Carries the new name (trimmed) into every holding column in one transaction. Throws db::DbError;
    // nothing is changed then.
    Result apply(const QString& oldName, const QString& typedNewName) const;
};

// Told after a customer rename that replaced retained prices filed under the new name. %1: how many.
inline const QString kPricesReplaced =
    QStringLiteral("%1 retained price(s) filed under the new name were replaced by this customer's prices.");
