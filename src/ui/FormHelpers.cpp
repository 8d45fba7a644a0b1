#include "FormHelpers.h"

#include "ComboTypeAhead.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

namespace ui {

namespace {

class ContentScroller : public QScrollArea {
public:
    // Made inside the content's window, so that the content keeps its place in the window's tab order.
    explicit ContentScroller(QWidget* content) : QScrollArea(content->parentWidget())
    {
        // No name: the windows that lock their named controls for viewing leave their containers alone.
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // Tab goes from box to box, not to the area around them
        setWidgetResizable(true);
        setWidget(content);
    }

    QSize sizeHint() const override
    {
        // The whole content, not the few lines a scroll area asks for by default.
        return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(frameWidth() * 2, frameWidth() * 2);
    }
};

} // namespace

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

QScrollArea* scrolling(QWidget* content)
{
    return new ContentScroller(content);
}

QScrollArea* scrollingSideways(QWidget* content)
{
    QScrollArea* s = scrolling(content);
    s->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->setFixedHeight(content->sizeHint().height() + s->horizontalScrollBar()->sizeHint().height());
    return s;
}

QVBoxLayout* scrollingContent(QWidget* form, QVBoxLayout** below)
{
    auto* content = new QWidget(form);
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QVBoxLayout(form);
    outer->addWidget(scrolling(content), 1);
    *below = outer;
    return inner;
}

namespace {

bool isBox(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || w->inherits("QTextEdit")
        || w->inherits("QPlainTextEdit"))
        return true;
    // The text part of a list or a spin box is named through its owner.
    return qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget())
           && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
}

// A label that captions a box: it shows text and is not a framed value display; or a check box whose tick
// turns the box on (a date range after "PO Date").
QWidget* asCaption(QLayoutItem* item)
{
    QWidget* w = item ? item->widget() : nullptr;
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->text().isEmpty() ? nullptr : box;
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || l->buddy() || l->text().trimmed().isEmpty() || l->frameShape() != QFrame::NoFrame)
        return nullptr;
    return l;
}

// The layout holding `item` directly, with the item's index in it.
QLayout* holder(QLayout* layout, const QLayoutItem* item, int* index)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* it = layout->itemAt(i);
        if (it == item || (it->widget() && it->widget() == item->widget() && item->widget())) {
            *index = i;
            return layout;
        }
        if (QLayout* inner = it->layout())
            if (QLayout* found = holder(inner, item, index))
                return found;
    }
    return nullptr;
}

QLayoutItem* itemOf(QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* it = layout->itemAt(i);
        if (it->widget() == w)
            return it;
        if (QLayout* inner = it->layout())
            if (QLayoutItem* found = itemOf(inner, w))
                return found;
    }
    return nullptr;
}

// The caption laid out before `item` in the window's layout `top`: in a form row the row's label; in a grid
// the cell left of it (or, when `above`, the one above it); in a row of boxes the item before it. The first
// item of a nested layout takes the caption of that layout.
QWidget* captionBefore(QLayout* top, QLayoutItem* item, bool above)
{
    int index = -1;
    QLayout* l = holder(top, item, &index);
    if (!l)
        return nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(l)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(index, &row, &role);
        return role == QFormLayout::FieldRole ? asCaption(form->itemAt(row, QFormLayout::LabelRole)) : nullptr;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(l)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        if (above)
            return row > 0 ? asCaption(grid->itemAtPosition(row - 1, column)) : nullptr;
        return column > 0 ? asCaption(grid->itemAtPosition(row, column - 1)) : nullptr;
    }
    if (qobject_cast<QBoxLayout*>(l)) {
        if (index > 0)
            return asCaption(l->itemAt(index - 1));
        return l == top ? nullptr : captionBefore(top, l, above);
    }
    return nullptr;
}

// Names the box after its caption: a label becomes its buddy (a label of another container names it as well,
// since screen readers look for the buddy beside the box), a check box lends its text.
void nameAfter(QWidget* box, QWidget* caption)
{
    if (auto* label = qobject_cast<QLabel*>(caption)) {
        label->setBuddy(box);
        if (label->parentWidget() == box->parentWidget())
            return;
    }
    QString text = caption->property("text").toString();
    text.remove(QLatin1Char('&'));
    box->setAccessibleName(text.trimmed());
}

// The caption before a box inside its container, or, for the first box of a plain container laid out in
// another (two boxes side by side under one caption), the caption before that container.
QWidget* captionOf(QWidget* box, bool above)
{
    for (QWidget* w = box; w->parentWidget() && w->parentWidget()->layout(); w = w->parentWidget()) {
        QLayout* top = w->parentWidget()->layout();
        QLayoutItem* item = itemOf(top, w);
        if (!item)
            return nullptr;
        if (QWidget* caption = captionBefore(top, item, above))
            return caption;
        int index = -1;
        // Only the first item of the container's layout climbs out of it.
        if (w->parentWidget()->metaObject() != &QWidget::staticMetaObject || holder(top, item, &index) != top || index != 0)
            return nullptr;
    }
    return nullptr;
}

} // namespace

QList<QWidget*> captionedBoxes(QWidget* form)
{
    QList<QWidget*> boxes;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (isBox(w))
            boxes << w;
    return boxes;
}

bool hasCaption(const QWidget* box)
{
    if (!box->accessibleName().isEmpty())
        return true;
    for (const QLabel* l : box->window()->findChildren<QLabel*>())
        if (l->buddy() == box)
            return true;
    return false;
}

void nameBoxesByCaptions(QWidget* form)
{
    // Captions beside their boxes first, then captions above theirs, so that a caption above never takes a
    // box that has one beside it.
    for (bool above : {false, true}) {
        for (QWidget* box : captionedBoxes(form)) {
            if (hasCaption(box))
                continue;
            if (QWidget* caption = captionOf(box, above))
                nameAfter(box, caption);
        }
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
