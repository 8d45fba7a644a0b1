#pragma once
// One cell of a list grid: a text, or a number or a date kept as such and written out only when the cell is
// shown, copied, printed or read as text. A browser of 200,000 rows then makes no text of its numbers and
// dates but for the rows on the screen, and its rules read the numbers back without parsing a text.

#include <QDate>
#include <QString>
#include <QStringList>

#include <new>
#include <optional>
#include <utility>
#include <vector>

class GridCell {
public:
    enum class Kind : quint8 { Text, Integer, Decimal, Fixed, Date };

    GridCell() : text_() {}
    GridCell(QString text) : text_(std::move(text)) {} // NOLINT: a text is a cell as it stands
    GridCell(const GridCell& other) { take(other); }
    GridCell(GridCell&& other) noexcept { take(std::move(other)); }
    GridCell& operator=(const GridCell& other)
    {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    GridCell& operator=(GridCell&& other) noexcept
    {
        if (this != &other) {
            release();
            take(std::move(other));
        }
        return *this;
    }
    ~GridCell() { release(); }

    static GridCell integer(qint64 v);
    // Shown with up to `decimals` (0 to 8) decimals, trailing zeros and a bare point dropped, never "-0":
    // 12.5 is "12.5", 3 is "3".
    static GridCell decimal(double v, int decimals);
    // Shown with every decimal: 12.5 is "12.50" at 2; a value that rounds to zero shows no sign ("0.00").
    static GridCell fixed(double v, int decimals);
    // Shown as the screens show dates ("M/d/yyyy"); an invalid date is an empty cell.
    static GridCell date(const QDate& d);

    Kind kind() const { return kind_; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Decimal || kind_ == Kind::Fixed; }
    // The text the cell shows.
    QString text() const;
    // The length of that text, without making it.
    qsizetype length() const;
    // A number cell's value as it shows (rounded to its decimals); none for a text or a date cell.
    std::optional<double> number() const;
    // A date cell's day; invalid for any other cell.
    QDate date() const { return kind_ == Kind::Date ? QDate::fromJulianDay(whole_) : QDate(); }

private:
    // The cell's text written into `out` without making a QString; its length, or 0 when it has to be made.
    qsizetype write(char (&out)[64]) const;

    // A cell holds its text or its number, never both: a grid of 200,000 rows keeps millions of cells.
    template <typename Cell>
    void take(Cell&& other)
    {
        kind_ = other.kind_;
        decimals_ = other.decimals_;
        if (kind_ == Kind::Text)
            new (&text_) QString(std::forward<Cell>(other).text_);
        else
            whole_ = other.whole_;
    }
    void release()
    {
        if (kind_ == Kind::Text)
            text_.~QString();
    }

    union {
        QString text_;
        double number_;
        qint64 whole_; // an integer, or a date's julian day
    };
    Kind kind_ = Kind::Text;
    quint8 decimals_ = 0;
};

static_assert(sizeof(GridCell) <= 32);

using GridRow = std::vector<GridCell>;

// A row of cells as the texts they show.
QStringList cellTexts(const GridRow& row);
