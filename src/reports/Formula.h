#pragma once
// The formula language of the layouts: the suppress conditions and values that procedures hand to a layout
// at run time ("if {@Available}=0 then true", "if {ItemDetail_ttx.QtyOrdered}=0 and ... then true else false",
// "false", "80"), and the layouts' own formula texts.
//
//   formula    := 'if' formula 'then' formula ['else' formula] | or
//   or         := and { 'or' and }
//   and        := not { 'and' not }
//   not        := 'not' not | comparison
//   comparison := sign [ ('=' | '<>' | '<' | '<=' | '>' | '>=') sign ]
//   sign       := '-' sign | primary
//   primary    := number | "text" | 'text' | 'true' | 'false' | '{' [table '.'] field '}' | '{@' name '}'
//               | '(' formula ')'
//
// Key words are read without regard to case. A field that is NULL takes its type's default value (0 for a
// number, the empty text) in comparisons. An "if" without "else" gives, when its condition fails, the default
// of its "then" value: false, 0 or the empty text. Numbers compare as numbers (a text that holds a number
// counts as one), texts without regard to case.

#include "ReportError.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace report {

// What a formula reads while it is evaluated: the current row's fields and the layout's other formulas.
class FormulaContext {
public:
    virtual ~FormulaContext() = default;
    // {Table.Field} or {Field}; throws ReportError when the rows have no such field.
    virtual QVariant field(const QString& table, const QString& name) const = 0;
    // {@Name}; throws ReportError when the layout has no such formula.
    virtual QVariant formula(const QString& name) const = 0;
};

class Formula {
public:
    Formula() = default;  // the empty formula: its value is null
    // Throws ReportError, naming the formula and where it stops making sense.
    static Formula parse(const QString& text);

    bool isEmpty() const { return !root_; }
    const QString& text() const { return text_; }

    // A bool, a double, a QString, or an invalid QVariant for the empty formula.
    QVariant evaluate(const FormulaContext& context) const;
    // The value as a condition: true only for a true boolean or a non-zero number.
    bool isTrue(const FormulaContext& context) const;

    struct Node;

private:
    std::shared_ptr<const Node> root_;
    QString text_;
};

// A value read as a condition (true, a non-zero number, a text "true").
bool truthOf(const QVariant& value);
// Whether a value holds a number (an integer, a double or money) rather than text.
bool isNumeric(const QVariant& value);

} // namespace report
