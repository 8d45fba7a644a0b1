#pragma once
// The boxes the entry windows and navigators build alike: date pickers, money boxes and the hidden boxes
// that carry a window's keys. One place, so a date or money format is changed once for every window.

#include <QDate>
#include <QObject>
#include <QString>
#include <Qt>

class CurrencyBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

// Dates as every date picker shows them.
inline const QString kDateFormat = QStringLiteral("M/d/yyyy");

// A date picker with its calendar, showing `shown` (the control's own first date when not valid).
QDateEdit* datePicker(QWidget* parent, const char* name, const QDate& shown = {});

// How a money box takes typing.
enum class Entry { Editable, ReadOnly, Disabled };
// A right-aligned money box (amounts read and shown as the box's own rule has them).
CurrencyBox* moneyBox(QWidget* parent, const char* name, Entry entry = Entry::Editable, int minimumWidth = 90);

// A caption standing beside or above a box.
QLabel* caption(const QString& text, QWidget* parent);
// The boxes of an address a window lays out in a grid.
struct AddressBoxes {
    QLineEdit* name;
    QLineEdit* line1;
    QLineEdit* line2;
    QLineEdit* city;
    QComboBox* state;
    QLineEdit* zip;
};
// Lays the address out from `firstRow` on, a row a part, captions in column 0 (`nameCaption`, "Address 1",
// "Address 2", "City", "State/Zip"): the name, lines and city from column 1 over `span` columns, the state in
// column 1 with the zip (named "Zip" for the reader) beside it over the rest.
void layAddress(QGridLayout* l, QWidget* parent, int firstRow, int span, const QString& nameCaption,
                const AddressBoxes& boxes);

// A sunken panel showing a value of the window the user does not type (a status, the number of the line
// loaded for change), at least `minimumWidth` wide.
QLabel* valueLabel(QWidget* parent, const char* name, int minimumWidth);

// A box the user never sees, holding a key or a mode of the window, with its first text.
QLineEdit* hiddenBox(QWidget* parent, const char* name, const QString& text = {}, bool enabled = true);

// Runs `step` when the box's `signal` fires, but not while the window fills its boxes itself (`showing`,
// a flag of the window, which outlives the connection).
template <class Box, class Signal, class Step>
void whenTyped(Box* box, Signal signal, QObject* window, const bool& showing, Step step)
{
    QObject::connect(box, signal, window, [&showing, step] {
        if (!showing)
            step();
    });
}

// A grid column of the window's own column enumeration, as the grid counts columns.
template <class Column>
constexpr int col(Column c)
{
    return static_cast<int>(c);
}

// A grid's price cell: dollars and cents for a number ("$1,234.50"), other text as it stands.
QString priceText(const QString& raw);

// Chooses the entry with that text (compared as `cs` says). A text the list lacks is added at its end when
// `addWhenMissing` (a document may name a customer, location or state no longer offered), and chooses
// nothing otherwise; an empty text chooses nothing.
void choosePick(QComboBox* box, const QString& text, Qt::CaseSensitivity cs = Qt::CaseInsensitive,
                bool addWhenMissing = true);

} // namespace ui
