#pragma once
// Small helpers the screens share: building labelled boxes, filling and choosing in combo boxes.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QVBoxLayout>
#include <QStringList>
#include <QWidget>

namespace ui {

// A text box with its object name and length limit (0 = none).
QLineEdit* textBox(QWidget* parent, const char* name, int maxLength = 0);
QPushButton* button(QWidget* parent, const char* name, const QString& caption);
// A combo box the user types into and picks from (no completion, typing adds no entry).
QComboBox* typedCombo(QWidget* parent, const char* name);
// A combo box that only selects among its entries, with type-ahead when asked.
QComboBox* pickList(QWidget* parent, const char* name, bool typeAhead);

// Replaces the entries (the text of a typed combo box is emptied too).
void fill(QComboBox* combo, const QStringList& entries);
// Chooses the entry with that text (as the database compares names: without regard to case), or no entry
// when there is none; a typed combo box takes the text itself.
void choose(QComboBox* combo, const QString& text);
// The chosen entry's text; empty when no entry is chosen (a pick list) or the typed text (a typed combo).
QString chosenText(const QComboBox* combo);

// Puts the focus into a box and selects its text.
void focusBox(QWidget* form, const QString& control);

// A scroll area holding a window's content (its boxes and lists, not its row of buttons): where the main
// window leaves less room than the content wants, the content scrolls and the buttons below it stay in sight.
// It asks for the content's whole size, so a window opens as large as its content where there is room.
QScrollArea* scrolling(QWidget* content);
// A scroll area for a strip of boxes (a search panel) wider than a narrow window: it scrolls sideways only and
// keeps the strip's height, room for its scroll bar included.
QScrollArea* scrollingSideways(QWidget* content);
// Lays a window out as such a scrolling content above a part that stays in sight: returns the content's layout;
// what the caller adds to *below (the window's own layout, under the content) is its row of buttons.
QVBoxLayout* scrollingContent(QWidget* form, QVBoxLayout** below);

// Gives every box of a window (text, list, date and number boxes) that has no name of its own its caption as
// its name: the caption label laid out just before it (left of it, or above it where nothing stands left of
// it) becomes its buddy, so that screen readers name the box and the caption's access key reaches it.
void nameBoxesByCaptions(QWidget* form);
// Whether a box has a name: its own, or a caption label that is its buddy.
bool hasCaption(const QWidget* box);
// The boxes of a window that a name is given to (not the text part of a list or a date box).
QList<QWidget*> captionedBoxes(QWidget* form);

// A phone box with the mask "(###) ###-####" and "_" shown for each digit not typed; its text as stored:
// the whole masked text once a digit was typed, empty otherwise.
QLineEdit* phoneBox(QWidget* parent, const char* name);
QString phoneText(const QLineEdit* box);

} // namespace ui
