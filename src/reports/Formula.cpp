/*
 * Parses a formula text into a tree of immutable shared nodes and evaluates that tree against a
 * FormulaContext. Parser splits the whole text into tokens first, closing the list with an End
 * token, then descends through one function per precedence level: if, or, and, not, comparison,
 * sign, primary. Every syntax error throws ReportError with a 1-based position. Evaluation walks
 * the tree recursively: fields and {@...} references are asked of the context, comparisons go
 * through compareValues, and conditions through truthOf.
 */
#include "Formula.h"

#include "Money.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <vector>

namespace report {

// Which members count depends on kind: literal for Literal, table and name for Field, name for
// FormulaRef, op for Compare. Not and Negate have one child; And, Or and Compare have two; If has
// two or three (condition, then, else).
struct Formula::Node {
    enum class Kind { Literal, Field, FormulaRef, Not, Negate, And, Or, Compare, If };
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
    Kind kind = Kind::Literal;
    Op op = Op::Eq;
    QVariant literal;
    QString table;
    QString name;
    std::vector<std::shared_ptr<const Node>> children;
};

// Money counts as a number although it is a user type, so a money field compares numerically; a
// bool is not numeric here.
bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return v.userType() == qMetaTypeId<Money>();
    }
}

namespace {

using Node = Formula::Node;
using NodePtr = std::shared_ptr<const Node>;

enum class Tok { End, Number, Text, Word, Field, FormulaRef, LParen, RParen, Op, Minus };

struct Token {
    Tok kind = Tok::End;
    QString text;   // word (lower case), operator, field or formula name, text literal
    QString table;  // field: the table part, when given
    double number = 0;
    // Index of the token's first character in the source; the End token sits at the text's length.
    qsizetype at = 0;
};

class Parser {
public:
    // Tokenizing runs in the constructor, so a bad character throws before any parsing starts.
    explicit Parser(const QString& text) : src_(text) { tokenize(); }

    // Anything left after one full formula is an error: "1 2" stops at "2".
    NodePtr parseAll()
    {
        NodePtr n = parseFormula();
        if (peek().kind != Tok::End)
            fail(QStringLiteral("unexpected \"%1\"").arg(describe(peek())));
        return n;
    }

private:
    // Parentheses, "if", "not" and signs nest by recursion: past this depth the formula is refused rather
    // than the stack run out.
    static constexpr int kMaxDepth = 200;
    // Holds one level while alive. parseFormula, parseNot and parseSign each hold one, and
    // parentheses pass through parseFormula, so "((1))" is three levels deep.
    class Nesting {
    public:
        explicit Nesting(Parser& p) : p_(p)
        {
            if (++p_.depth_ > kMaxDepth)
                p_.fail(QStringLiteral("nested more than %1 deep").arg(kMaxDepth));
        }
        ~Nesting() { --p_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& p_;
    };
    int depth_ = 0;

    // Reports the given index, or the next token's when none is given; one is added so the first
    // character is position 1.
    [[noreturn]] void fail(const QString& what, qsizetype at = -1) const
    {
        const qsizetype pos = at >= 0 ? at : peek().at;
        throw ReportError(QStringLiteral("The formula \"%1\" cannot be read: %2 at position %3.")
                              .arg(src_.trimmed(), what)
                              .arg(pos + 1));
    }

    // How a token is shown in an error message; a field is shown in braces again, with its table
    // when one was given.
    static QString describe(const Token& t)
    {
        switch (t.kind) {
        case Tok::End: return QStringLiteral("end");
        case Tok::Number: return QString::number(t.number);
        case Tok::Field: return QStringLiteral("{%1}").arg(t.table.isEmpty() ? t.text : t.table + '.' + t.text);
        case Tok::FormulaRef: return QStringLiteral("{@%1}").arg(t.text);
        case Tok::LParen: return QStringLiteral("(");
        case Tok::RParen: return QStringLiteral(")");
        case Tok::Minus: return QStringLiteral("-");
        default: return t.text;
        }
    }

    void tokenize()
    {
        qsizetype i = 0;
        const qsizetype n = src_.size();
        while (i < n) {
            const QChar c = src_[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token t;
            t.at = i;
            if (c == '{') {
                // The first "}" closes the brace, so a field or formula name cannot contain one.
                const qsizetype close = src_.indexOf('}', i + 1);
                if (close < 0)
                    fail(QStringLiteral("a \"{\" without its \"}\""), i);
                QString inside = src_.mid(i + 1, close - i - 1).trimmed();
                if (inside.startsWith('@')) {
                    t.kind = Tok::FormulaRef;
                    t.text = inside.mid(1).trimmed();
                } else {
                    t.kind = Tok::Field;
                    // The last dot splits table from field: "{a.b.c}" gives table "a.b" and field
                    // "c".
                    const qsizetype dot = inside.lastIndexOf('.');
                    t.table = dot < 0 ? QString() : inside.left(dot).trimmed();
                    t.text = dot < 0 ? inside : inside.mid(dot + 1).trimmed();
                }
                if (t.text.isEmpty())
                    fail(QStringLiteral("an empty field name"), i);
                i = close + 1;
            } else if (c.isDigit() || (c == '.' && i + 1 < n && src_[i + 1].isDigit())) {
                qsizetype j = i;
                while (j < n && (src_[j].isDigit() || src_[j] == '.'))
                    ++j;
                bool ok = false;
                t.kind = Tok::Number;
                t.number = src_.mid(i, j - i).toDouble(&ok);
                if (!ok)
                    fail(QStringLiteral("the number \"%1\" is not one").arg(src_.mid(i, j - i)), i);
                i = j;
            } else if (c == '"' || c == '\'') {
                // A quote inside a text is written twice.
                QString value;
                qsizetype j = i + 1;
                for (;;) {
                    if (j >= n)
                        fail(QStringLiteral("a text without its closing quote"), i);
                    // Two quotes of the opening kind in a row give one quote in the text: 'it''s'
                    // reads as it's. The other quote kind needs no doubling.
                    if (src_[j] == c) {
                        if (j + 1 < n && src_[j + 1] == c) {
                            value += c;
                            j += 2;
                            continue;
                        }
                        break;
                    }
                    value += src_[j++];
                }
                t.kind = Tok::Text;
                t.text = value;
                // j is at the closing quote, so reading resumes just after it.
                i = j + 1;
            } else if (c.isLetter() || c == '_') {
                qsizetype j = i;
                while (j < n && (src_[j].isLetterOrNumber() || src_[j] == '_'))
                    ++j;
                t.kind = Tok::Word;
                // Words are lower-cased here, which is why key words and true/false match in any
                // case.
                t.text = src_.mid(i, j - i).toLower();
                i = j;
            } else if (c == '(' || c == ')') {
                t.kind = c == '(' ? Tok::LParen : Tok::RParen;
                ++i;
            } else if (c == '-') {
                t.kind = Tok::Minus;
                ++i;
            } else if (c == '=' || c == '<' || c == '>') {
                t.kind = Tok::Op;
                t.text = c;
                ++i;
                // Only "<=", "<>" and ">=" join into one operator; "=<" stays two tokens and fails
                // at the "<".
                if (i < n && ((c == '<' && (src_[i] == '=' || src_[i] == '>')) || (c == '>' && src_[i] == '='))) {
                    t.text += src_[i];
                    ++i;
                }
            } else {
                fail(QStringLiteral("the character \"%1\" is not understood").arg(c), i);
            }
            tokens_.push_back(t);
        }
        // The End token closes the list, so peek never indexes past it.
        Token end;
        end.at = n;
        tokens_.push_back(end);
    }

    const Token& peek() const { return tokens_[pos_]; }
    // The index stops at the End token, so taking at the end keeps returning End.
    Token take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }
    bool isWord(const char* w) const { return peek().kind == Tok::Word && peek().text == QLatin1String(w); }
    void expectWord(const char* w)
    {
        if (!isWord(w))
            fail(QStringLiteral("\"%1\" expected, found \"%2\"").arg(QLatin1String(w), describe(peek())));
        take();
    }

    static NodePtr make(Node::Kind kind, std::vector<NodePtr> children = {})
    {
        auto n = std::make_shared<Node>();
        n->kind = kind;
        n->children = std::move(children);
        return n;
    }

    // The condition and both branches are full formulas, so an "else" belongs to the nearest "if":
    // in "if a then if b then 1 else 2" the inner call takes the else.
    NodePtr parseFormula()
    {
        const Nesting nesting(*this);
        if (isWord("if")) {
            take();
            NodePtr cond = parseFormula();
            expectWord("then");
            NodePtr then = parseFormula();
            std::vector<NodePtr> parts{cond, then};
            if (isWord("else")) {
                take();
                parts.push_back(parseFormula());
            }
            return make(Node::Kind::If, std::move(parts));
        }
        return parseOr();
    }

    NodePtr parseOr()
    {
        NodePtr left = parseAnd();
        while (isWord("or")) {
            take();
            // Left to right: "a or b or c" builds Or(Or(a, b), c).
            left = make(Node::Kind::Or, {left, parseAnd()});
        }
        return left;
    }

    NodePtr parseAnd()
    {
        NodePtr left = parseNot();
        while (isWord("and")) {
            take();
            left = make(Node::Kind::And, {left, parseNot()});
        }
        return left;
    }

    NodePtr parseNot()
    {
        // "not" binds looser than a comparison: "not {X} = 1" negates the whole comparison.
        if (isWord("not")) {
            const Nesting nesting(*this);
            take();
            return make(Node::Kind::Not, {parseNot()});
        }
        return parseComparison();
    }

    NodePtr parseComparison()
    {
        NodePtr left = parseSign();
        // At most one operator is taken, so comparisons do not chain: in "a = b = c" the second
        // "=" is left to parseAll, which refuses it.
        if (peek().kind != Tok::Op)
            return left;
        const QString op = take().text;
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Compare;
        // The tokenizer makes only these six operator texts, so the last branch is ">=".
        n->op = op == QLatin1String("=")    ? Node::Op::Eq
                : op == QLatin1String("<>") ? Node::Op::Ne
                : op == QLatin1String("<")  ? Node::Op::Lt
                : op == QLatin1String("<=") ? Node::Op::Le
                : op == QLatin1String(">")  ? Node::Op::Gt
                                            : Node::Op::Ge;
        n->children = {left, parseSign()};
        return n;
    }

    NodePtr parseSign()
    {
        // A minus is only a prefix sign, with no subtraction: "5-3" reads 5, then stops at "-" and
        // fails.
        if (peek().kind == Tok::Minus) {
            const Nesting nesting(*this);
            take();
            return make(Node::Kind::Negate, {parseSign()});
        }
        return parsePrimary();
    }

    NodePtr parsePrimary()
    {
        const Token t = take();
        auto n = std::make_shared<Node>();
        switch (t.kind) {
        case Tok::Number:
            // Every number literal is a double, even "80".
            n->literal = t.number;
            return n;
        case Tok::Text:
            n->literal = t.text;
            return n;
        case Tok::Field:
            n->kind = Node::Kind::Field;
            n->table = t.table;
            n->name = t.text;
            return n;
        case Tok::FormulaRef:
            n->kind = Node::Kind::FormulaRef;
            n->name = t.text;
            return n;
        case Tok::LParen: {
            NodePtr inner = parseFormula();
            if (peek().kind != Tok::RParen)
                fail(QStringLiteral("\")\" expected, found \"%1\"").arg(describe(peek())));
            take();
            return inner;
        }
        case Tok::Word:
            // Any other word, such as a stray "then", falls through to the error.
            if (t.text == QLatin1String("true") || t.text == QLatin1String("false")) {
                n->literal = t.text == QLatin1String("true");
                return n;
            }
            break;
        default:
            break;
        }
        fail(t.kind == Tok::End ? QStringLiteral("the formula ends too early")
                                : QStringLiteral("unexpected \"%1\"").arg(describe(t)),
             t.at);
    }

    QString src_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
};


// The value as a number; ok is false for a text that holds none.
double toNumber(const QVariant& v, bool* ok)
{
    *ok = true;
    // Null or invalid gives 0 with ok true, which is how a NULL field counts as 0 beside a number.
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.userType() == qMetaTypeId<Money>())
        return v.value<Money>().toDouble();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    if (isNumeric(v))
        return v.toDouble();
    // Text is trimmed and blank text is 0: " 12.5 " gives 12.5, while "abc" gives 0 with ok false.
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0;
    return s.toDouble(ok);
}

bool isDate(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// Returns a negative, zero or positive result. Numbers are tried first, then dates, then
// case-insensitive text.
int compareValues(const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    // Numbers (and a null or numeric text beside a number) compare as numbers.
    if (isNumeric(a) || isNumeric(b) || a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool) {
        bool okA = false, okB = false;
        const double x = toNumber(a, &okA);
        const double y = toNumber(b, &okB);
        // When either side is text holding no number, the numeric attempt is dropped: 5 against
        // "abc" compares "5" with "abc" as text.
        if (okA && okB)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    // A date beside any other value compares as QDateTime; a null side becomes a default
    // QDateTime.
    if (isDate(a) || isDate(b)) {
        const QDateTime x = aNull ? QDateTime() : a.toDateTime();
        const QDateTime y = bNull ? QDateTime() : b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Null becomes the empty text, so a null string field equals "".
    const QString x = aNull ? QString() : a.toString();
    const QString y = bNull ? QString() : b.toString();
    return QString::compare(x, y, Qt::CaseInsensitive);
}

// The value an "if" without "else" gives when its condition fails, chosen by the "then" literal's
// type: false, 0.0 or "". A literal of any other type also gives false.
QVariant defaultLike(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return false;
    if (isNumeric(v))
        return 0.0;
    if (v.typeId() == QMetaType::QString)
        return QString();
    return false;
}

QVariant eval(const Node& n, const FormulaContext& ctx)
{
    switch (n.kind) {
    case Node::Kind::Literal:
        return n.literal;
    case Node::Kind::Field:
        return ctx.field(n.table, n.name);
    case Node::Kind::FormulaRef:
        return ctx.formula(n.name);
    case Node::Kind::Not:
        return !truthOf(eval(*n.children[0], ctx));
    case Node::Kind::Negate: {
        bool ok = false;
        const QVariant v = eval(*n.children[0], ctx);
        const double d = toNumber(v, &ok);
        // Only text holding no number refuses; a null becomes 0 and is negated.
        if (!ok)
            throw ReportError(QStringLiteral("The text \"%1\" cannot be made negative.").arg(v.toString()));
        return -d;
    }
    // C++ && and || stop early, so the right side, and any field it reads, is not evaluated when
    // the left side already decides.
    case Node::Kind::And:
        return truthOf(eval(*n.children[0], ctx)) && truthOf(eval(*n.children[1], ctx));
    case Node::Kind::Or:
        return truthOf(eval(*n.children[0], ctx)) || truthOf(eval(*n.children[1], ctx));
    case Node::Kind::Compare: {
        // Both sides are evaluated before the operator is applied.
        const int c = compareValues(eval(*n.children[0], ctx), eval(*n.children[1], ctx));
        switch (n.op) {
        case Node::Op::Eq: return c == 0;
        case Node::Op::Ne: return c != 0;
        case Node::Op::Lt: return c < 0;
        case Node::Op::Le: return c <= 0;
        case Node::Op::Gt: return c > 0;
        case Node::Op::Ge: return c >= 0;
        }
        return false;
    }
    case Node::Kind::If: {
        if (truthOf(eval(*n.children[0], ctx)))
            return eval(*n.children[1], ctx);
        if (n.children.size() > 2)
            return eval(*n.children[2], ctx);
        // No "else": the default of what "then" gives. The "then" part of the formulas the program uses is
        // a literal, so its type is known without evaluating it on this row.
        const Node& then = *n.children[1];
        return then.kind == Node::Kind::Literal ? defaultLike(then.literal) : QVariant(false);
    }
    }
    // Reached only for a kind outside the cases above.
    return {};
}

} // namespace

Formula Formula::parse(const QString& text)
{
    Formula f;
    f.text_ = text;
    // A blank text leaves root_ null, so evaluate gives an invalid QVariant and isTrue gives
    // false. text_ keeps the text as given, untrimmed.
    if (!text.trimmed().isEmpty())
        f.root_ = Parser(text).parseAll();
    return f;
}

QVariant Formula::evaluate(const FormulaContext& context) const
{
    return root_ ? eval(*root_, context) : QVariant();
}

bool Formula::isTrue(const FormulaContext& context) const
{
    return truthOf(evaluate(context));
}

bool truthOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // A text is true only when it reads "true" in any case after trimming: the text "1" is false,
    // while the number 1 is true.
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    // Everything else, such as money, counts when it converts to a non-zero number.
    bool ok = false;
    const double d = toNumber(value, &ok);
    return ok && d != 0;
}

} // namespace report
