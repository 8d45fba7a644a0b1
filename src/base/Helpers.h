#pragma once
// Small helpers every subsystem uses: padding, the two number-reading rules, day comparison, dates as the
// screens show them, and the display formats of numbers and money.

#include "Money.h"
#include "NumberReading.h"

#include <QDate>
#include <QString>

// Puts `fill` in front of `text` (width - length) times; a text as long as the width or longer is returned
// unchanged, never cut.
QString PadLeft(const QString& text, int width, const QString& fill);

// The whole-text rule: the text read as a number (sign, thousands separators, decimal point, currency sign
// and surrounding blanks allowed); empty or non-numeric text gives 0.
double ValueOrZero(const QString& text);
// The whole-text rule with an answer whether the text was a number at all (empty counts as not a number).
// A number of 15 or more whole digits (1e14 and beyond) is not a number the program takes: money and
// quantity columns hold 14 whole digits (ReadNumber with column::kAmount).
bool IsNumber(const QString& text, double* value = nullptr);

// The whole-text rule as an exact amount of money (four places, half to even); zero where ValueOrZero gives 0.
// A caller storing it refuses an IsOutOfRange text first.
Money MoneyOrZero(const QString& text);

// The leading-number rule: the number at the start of the text ("12abc" gives 12, "abc" gives 0); blanks
// inside the number are skipped, reading stops at the first other character.
double LeadingNumber(const QString& text);

// -1, 0 or 1 as day a falls before, on, or after day b (times of day do not count).
int CompareDates(const QDate& a, const QDate& b);
int CompareDates(const QString& a, const QString& b);

// Dates as the screens show and read them ("M/d/yyyy"; two-digit years and ISO text are read too).
QString ShortDate(const QDate& d);
QDate ParseShortDate(const QString& text);

// Number formats of the screens: "#,##0.00", "$#,##0.00", "$#,###.##", "#,##0", "0.00", "#,##0.0000" ...
// '0' is a required digit, '#' an optional one, ',' groups thousands, a leading "$" is kept.
QString FormatNumber(double value, const QString& pattern);
QString FormatMoney(const Money& value, const QString& pattern = QStringLiteral("#,##0.00"));
