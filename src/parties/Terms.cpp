/*
 * Payment terms are listed, loaded, checked and saved here, all working from the screen's text
 * fields. check() reports the first bad field by its box name, and save() parses the same texts
 * again without checking its parse results, so it relies on check() having passed. orZero is
 * applied consistently in load, check and save, so an empty discount or discount-days text behaves
 * as 0 everywhere.
 */
#include "Terms.h"

#include "Db.h"
#include "Values.h"
#include "PartyText.h"

namespace {
// The discount fields: an empty text counts as 0, as leaving the box would have made it.
QString orZero(const QString& text)
{
    // Only a text made entirely of blanks becomes "0". Any other text is returned untrimmed, so "
    // 5 " stays as typed.
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
}
} // namespace

QStringList Terms::names()
{
    QStringList out;
    db::Query q(QStringLiteral("SELECT Name FROM Term ORDER BY Name"));
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<TermRecord> Terms::load(const QString& name)
{
    // A blank name returns nothing without running a query.
    const QString key = parties::cleanName(name);
    if (key.isEmpty())
        return std::nullopt;
    db::Query q(QStringLiteral("SELECT Name, Description, DueDays, DiscountDays, Discount FROM Term WHERE Name = ?"),
                {key});
    q.exec();
    if (!q.next())
        return std::nullopt;
    TermRecord t;
    t.name = db::text(q.value(0));
    t.description = db::text(q.value(1));
    t.dueDays = db::numberText(q.value(2));
    // The due-days column has no such fallback, so an empty stored value shows empty there and is
    // then refused by check().
    t.discountDays = orZero(db::numberText(q.value(3)));
    t.discount = orZero(db::numberText(q.value(4)));
    return t;
}

Outcome Terms::check(const TermRecord& t)
{
    if (parties::cleanName(t.name).isEmpty() || t.dueDays.trimmed().isEmpty())
        return Outcome::refused(kRequired, kRequiredTitle);
    double number = 0;
    // The test for being a number comes first, so "abc" gets the numeric message. "2.5" passes
    // this test but fails the whole-number test below, which gives the whole-days message instead.
    if (!parties::readNumber(t.dueDays))
        return Outcome::refused(kNotANumber, kInvalidEntryTitle, Prompter::Icon::None, QStringLiteral("txtDueDays"));
    if (!parties::readWholeNumber(t.dueDays))
        return Outcome::refused(kNotWholeDays, kInvalidEntryTitle, Prompter::Icon::None, QStringLiteral("txtDueDays"));
    if (!parties::readNumber(orZero(t.discountDays)))
        return Outcome::refused(kNotANumber, kInvalidEntryTitle, Prompter::Icon::None, QStringLiteral("txtDiscountDays"));
    int days = 0;
    // days keeps the discount days for the pairing rules below. An empty text has become "0" here,
    // so it counts as 0.
    if (!parties::readWholeNumber(orZero(t.discountDays), &days))
        return Outcome::refused(kNotWholeDays, kInvalidEntryTitle, Prompter::Icon::None, QStringLiteral("txtDiscountDays"));
    if (!parties::readNumber(orZero(t.discount), &number))
        return Outcome::refused(kNotANumber, kInvalidEntryTitle, Prompter::Icon::None, QStringLiteral("txtDiscountPercent"));
    // Example: a discount of 2 with discount days 0 (or empty) is refused here. Discount days of
    // 10 with a discount of 0 is refused by the next rule. Both 0, or both set, pass.
    if (number != 0 && days == 0)
        return Outcome::refused(kDiscountDaysRequired, kRequiredTitle, Prompter::Icon::None, QStringLiteral("txtDiscountDays"));
    if (number == 0 && days != 0)
        return Outcome::refused(kDiscountRequired, kRequiredTitle, Prompter::Icon::None, QStringLiteral("txtDiscountPercent"));
    return Outcome::done();
}

void Terms::save(const TermRecord& t)
{
    const QString name = parties::cleanName(t.name);
    int dueDays = 0, discountDays = 0;
    double discount = 0;
    // The results of these reads are ignored; save relies on check() having already accepted these
    // texts.
    parties::readWholeNumber(t.dueDays, &dueDays);
    parties::readWholeNumber(orZero(t.discountDays), &discountDays);
    parties::readNumber(orZero(t.discount), &discount);

    db::Transaction tx;
    // A new term stores a null description when none was typed. The first update leaves out the
    // Description column, so the stored text is kept.
    if (!db::exists(QStringLiteral("SELECT Name FROM Term WHERE Name = ?"), {name})) {
        db::execute(QStringLiteral("INSERT INTO Term (Name, Description, DueDays, DiscountDays, Discount) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {name, t.description.isEmpty() ? QVariant() : QVariant(t.description), dueDays, discountDays,
                     discount});
    } else if (t.description.isEmpty()) {
        db::execute(QStringLiteral("UPDATE Term SET DueDays = ?, DiscountDays = ?, Discount = ? WHERE Name = ?"),
                    {dueDays, discountDays, discount, name});
    } else {
        db::execute(QStringLiteral("UPDATE Term SET Description = ?, DueDays = ?, DiscountDays = ?, Discount = ? "
                                   "WHERE Name = ?"),
                    {t.description, dueDays, discountDays, discount, name});
    }
    tx.commit();
}
