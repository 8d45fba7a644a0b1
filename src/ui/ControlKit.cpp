/*
 * Builds the controls the windows share, each given the caller's Latin-1 name as its object name,
 * so the date format, the money box setup, the address layout and the price text are set once for
 * all windows.
 */
#include "ControlKit.h"

#include "CurrencyBox.h"
#include "FormHelpers.h"
#include "Helpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace ui {

QDateEdit* datePicker(QWidget* parent, const char* name, const QDate& shown)
{
    auto* d = shown.isValid() ? new QDateEdit(shown, parent) : new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(kDateFormat);
    return d;
}

CurrencyBox* moneyBox(QWidget* parent, const char* name, Entry entry, int minimumWidth)
{
    auto* b = new CurrencyBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    // ReadOnly leaves the box enabled but not typable; Disabled greys it out; Editable allows
    // both.
    b->setReadOnly(entry == Entry::ReadOnly);
    b->setEnabled(entry != Entry::Disabled);
    b->setAlignment(Qt::AlignRight);
    b->setMinimumWidth(minimumWidth);
    return b;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

void layAddress(QGridLayout* l, QWidget* parent, int firstRow, int span, const QString& nameCaption,
                const AddressBoxes& boxes)
{
    const std::pair<QString, QLineEdit*> lines[] = {{nameCaption, boxes.name},
                                                    {QStringLiteral("Address 1"), boxes.line1},
                                                    {QStringLiteral("Address 2"), boxes.line2},
                                                    {QStringLiteral("City"), boxes.city}};
    // With firstRow 2 and span 3, the name, lines and city fill rows 2 to 5 across columns 1 to 3;
    // row 6 then holds the state in column 1 and the zip across columns 2 and 3.
    int row = firstRow;
    for (const auto& [text, box] : lines) {
        l->addWidget(caption(text, parent), row, 0);
        l->addWidget(box, row++, 1, 1, span);
    }
    l->addWidget(caption(QStringLiteral("State/Zip"), parent), row, 0);
    l->addWidget(boxes.state, row, 1);
    l->addWidget(boxes.zip, row, 2, 1, span - 1);
    boxes.zip->setAccessibleName(QStringLiteral("Zip"));
}

QLabel* valueLabel(QWidget* parent, const char* name, int minimumWidth)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(minimumWidth);
    return l;
}

QLineEdit* hiddenBox(QWidget* parent, const char* name, const QString& text, bool enabled)
{
    auto* e = textBox(parent, name);
    e->setText(text);
    e->setVisible(false);
    e->setEnabled(enabled);
    return e;
}

QString priceText(const QString& raw)
{
    double v = 0;
    // Text that IsNumber rejects comes back unchanged; 1234.5 becomes "$1,234.50".
    if (!IsNumber(raw, &v))
        return raw;
    return FormatNumber(v, QStringLiteral("$#,##0.00"));
}

void choosePick(QComboBox* box, const QString& text, Qt::CaseSensitivity cs, bool addWhenMissing)
{
    if (text.isEmpty()) {
        // An empty text clears the choice instead of searching for an empty entry.
        box->setCurrentIndex(-1);
        return;
    }
    // MatchFixedString on its own compares without regard to case; adding MatchCaseSensitive makes
    // the comparison exact.
    int i = box->findText(text, cs == Qt::CaseSensitive ? Qt::MatchFixedString | Qt::MatchCaseSensitive
                                                        : Qt::MatchFlags(Qt::MatchFixedString));
    if (i < 0 && addWhenMissing) {
        box->addItem(text);
        i = box->count() - 1;
    }
    // When the text is missing and not added, i stays -1 and the box is left with no choice.
    box->setCurrentIndex(i);
}

} // namespace ui
