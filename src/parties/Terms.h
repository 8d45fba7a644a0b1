#pragma once
// Payment terms: the days after its date an invoice falls due, and the discount a customer earns by paying
// within the discount days. Terms are added and changed, never renamed or deleted; customers, orders and
// invoices hold a term by its name.

#include "Outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

struct TermRecord {
    QString name;
    QString description;
    QString dueDays;      // as shown or typed
    QString discountDays;
    QString discount;     // percent
};

class Terms {
public:
    static inline const QString kRequired = QStringLiteral("Term Name and DueDays are Required Fields.");
    static inline const QString kRequiredTitle = QStringLiteral("Required Fields");
    static inline const QString kDiscountDaysRequired =
        QStringLiteral("Discount(Days) is required if Discount(%) is selected.");
    static inline const QString kDiscountRequired =
        QStringLiteral("Discount(%) is required if Discount(Days) is selected.");
    static inline const QString kNotANumber = QStringLiteral("You must enter a numeric value.");
    static inline const QString kNotWholeDays = QStringLiteral("You must enter a whole number of days.");
    static inline const QString kInvalidEntryTitle = QStringLiteral("Invalid Entry");

    static QStringList names();

    // The stored term of that name (trimmed). An empty due-days column shows empty; empty discount columns
    // show "0".
    static std::optional<TermRecord> load(const QString& name);

    // Name and due days required; due and discount days whole numbers, the discount a number (an empty
    // discount or discount-days text counts as 0); a discount needs discount days and discount days need a
    // discount.
    static Outcome check(const TermRecord& t);

    // Adds the term when no term has the name (trimmed), otherwise changes it; an empty description keeps
    // the stored one. check() first; throws db::DbError.
    static void save(const TermRecord& t);
};
