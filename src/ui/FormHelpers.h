#pragma once
// Small helpers the screens share: building labelled boxes, filling and choosing in combo boxes.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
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

// A phone box with the mask "(###) ###-####" and "_" shown for each digit not typed; its text as stored:
// the whole masked text once a digit was typed, empty otherwise.
QLineEdit* phoneBox(QWidget* parent, const char* name);
QString phoneText(const QLineEdit* box);

} // namespace ui
