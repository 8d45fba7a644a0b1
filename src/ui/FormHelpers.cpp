#include "FormHelpers.h"

#include "ComboTypeAhead.h"

namespace ui {

QLineEdit* textBox(QWidget* parent, const char* name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QComboBox* typedCombo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->setMaxVisibleItems(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(24);
    return c;
}

QComboBox* pickList(QWidget* parent, const char* name, bool typeAhead)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setMaxVisibleItems(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    if (typeAhead)
        ComboTypeAhead::install(c);
    return c;
}

void fill(QComboBox* combo, const QStringList& entries)
{
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
    if (combo->lineEdit())
        combo->lineEdit()->clear();
}

void choose(QComboBox* combo, const QString& text)
{
    if (combo->isEditable()) {
        combo->setEditText(text);
        return;
    }
    combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text, Qt::MatchFixedString));
}

QString chosenText(const QComboBox* combo)
{
    if (combo->isEditable())
        return combo->currentText();
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
}

void focusBox(QWidget* form, const QString& control)
{
    if (control.isEmpty())
        return;
    if (auto* e = form->findChild<QLineEdit*>(control)) {
        e->setFocus();
        e->selectAll();
    } else if (auto* w = form->findChild<QWidget*>(control)) {
        w->setFocus();
    }
}

QLineEdit* phoneBox(QWidget* parent, const char* name)
{
    QLineEdit* e = textBox(parent, name);
    e->setInputMask(QStringLiteral("(000) 000-0000;_"));
    return e;
}

QString phoneText(const QLineEdit* box)
{
    const QString shown = box->displayText();
    for (QChar c : shown)
        if (c.isDigit())
            return shown;
    return {};
}

} // namespace ui
