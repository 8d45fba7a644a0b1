/*
 * Builds the shared frame of the report dialogs. The constructor nests a form layout inside a
 * vertical layout. Each add... helper creates one named control, fills it from a query through
 * fillFrom where needed, and appends it as a form row in call order. A keyed list pairs a visible
 * control with a hidden one whose entries sit at the same positions, so a chosen position maps to
 * a key. addButtons places the OK and Cancel row under the form, so it belongs after the other add
 * calls. OK runs the subclass's choice check, the permission test and runReport in the order
 * btnOK_Click fixes.
 */
#include "ReportDialog.h"

#include "Db.h"
#include "FormHelpers.h"
#include "Helpers.h"
#include "Forms.h"
#include "Permissions.h"
#include "Prompter.h"
#include "ReportFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ReportDialog::ReportDialog(const QString& caption, const QString& permission, QWidget* parent)
    : QWidget(parent), permission_(permission)
{
    setWindowTitle(caption);
    setProperty("fixedBorder", true);
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    form_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The form sits inside the outer vertical layout, so addButtons can later reach that layout
    // through layout() and put its row below every form row.
    layout->addLayout(form_);
}

// Returns column 0 of each row in result order. When keys is given, column 1 of each row is
// appended to it, so the entries and keys line up position by position. A db::DbError shows a
// critical message and returns whatever rows were read before it, possibly none, and the dialog
// still opens.
QStringList ReportDialog::fillFrom(const QString& sql, QStringList* keys)
{
    QStringList names;
    try {
        db::Query q(sql);
        q.exec();
        while (q.next()) {
            names << q.value(0).toString();
            if (keys)
                *keys << q.value(1).toString();
        }
    } catch (const db::DbError& e) {
        prompter().tell(report::databaseErrorText(e.message()), report::kErrorTitle, Prompter::Icon::Critical);
    }
    return names;
}

QComboBox* ReportDialog::addPickList(const char* name, const QString& label, const QString& sentinel,
                                     const QString& fillSql, bool typeAhead)
{
    QComboBox* c = ui::pickList(this, name, typeAhead);
    QStringList entries;
    // With an empty sentinel no placeholder is added, and the current index is left at -1. The
    // list then shows empty text until the user picks an entry, which is what the subclasses'
    // requiredChoice checks test for.
    if (!sentinel.isEmpty())
        entries << sentinel;
    entries << fillFrom(fillSql);
    ui::fill(c, entries);
    c->setCurrentIndex(sentinel.isEmpty() ? -1 : 0);
    c->setMinimumContentsLength(28);
    form_->addRow(label, c);
    return c;
}

QComboBox* ReportDialog::addKeyedPickList(const char* name, const char* keysName, const QString& label,
                                          const QString& sentinel, const QString& sentinelKey, const QString& fillSql,
                                          bool typeAhead)
{
    QComboBox* c = ui::pickList(this, name, typeAhead);
    auto* keys = new QComboBox(this);
    keys->setObjectName(QString::fromLatin1(keysName));
    keys->hide();
    // Index 0 of both lists is the sentinel pair, even when sentinel is empty. The query rows
    // follow it: rows (Cotton, 7) and (Wool, 9) give entries [sentinel, Cotton, Wool] and keys
    // [sentinelKey, 7, 9].
    QStringList keyEntries{sentinelKey};
    QStringList entries{sentinel};
    entries << fillFrom(fillSql, &keyEntries);
    ui::fill(c, entries);
    ui::fill(keys, keyEntries);
    c->setCurrentIndex(0);
    keys->setCurrentIndex(0);
    // Keeps the hidden list's current index equal to the visible one's, -1 included, so both lists
    // always point at the same position.
    connect(c, &QComboBox::currentIndexChanged, keys, &QComboBox::setCurrentIndex);
    c->setMinimumContentsLength(28);
    form_->addRow(label, c);
    return c;
}

// Every entry starts unchecked and can be checked by the user. The height cap of 90 keeps a long
// list scrolling instead of stretching the form.
QListWidget* ReportDialog::checkList(const char* name, const QString& label, const QStringList& entries)
{
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(name));
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(entry, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    list->setMaximumHeight(90);
    form_->addRow(label, list);
    return list;
}

QListWidget* ReportDialog::addCheckList(const char* name, const QString& label, const QString& fillSql)
{
    return checkList(name, label, fillFrom(fillSql));
}

QListWidget* ReportDialog::addKeyedCheckList(const char* name, const char* keysName, const QString& label,
                                             const QString& fillSql)
{
    QStringList keys;
    const QStringList entries = fillFrom(fillSql, &keys);
    // The hidden list holds column 1 at the same row as each visible entry. Callers find it by
    // keysName and read the row of each checked entry.
    auto* hidden = new QListWidget(this);
    hidden->setObjectName(QString::fromLatin1(keysName));
    hidden->addItems(keys);
    hidden->hide();
    return checkList(name, label, entries);
}

void ReportDialog::addSelectAllNone(QListWidget* list, const char* allName, const char* noneName)
{
    QPushButton* all = ui::button(this, allName, QStringLiteral("Select All"));
    QPushButton* none = ui::button(this, noneName, QStringLiteral("Select None"));
    // The lambdas use list as their context object, so the connections are dropped if the list is
    // destroyed.
    auto setAll = [list](Qt::CheckState state) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(state);
    };
    connect(all, &QPushButton::clicked, list, [setAll] { setAll(Qt::Checked); });
    connect(none, &QPushButton::clicked, list, [setAll] { setAll(Qt::Unchecked); });
    auto* row = new QHBoxLayout;
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch();
    form_->addRow(QString(), row);
}

QDateEdit* ReportDialog::addDate(const char* name, const QString& label)
{
    // The picker starts on today's date and takes the short month/day/year display format.
    auto* d = new QDateEdit(QDate::currentDate(), this);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    form_->addRow(label, d);
    return d;
}

void ReportDialog::addPeriod(QDateEdit*& start, QDateEdit*& end)
{
    start = addDate("dtStart", QStringLiteral("Begin Date"));
    end = addDate("dtEnd", QStringLiteral("End Date"));
}

QLineEdit* ReportDialog::addSearch(const QString& label)
{
    QLineEdit* e = ui::textBox(this, "txtSearch");
    form_->addRow(label, e);
    return e;
}

QLineEdit* ReportDialog::addTextBox(const char* name, const QString& label, const QString& text)
{
    QLineEdit* e = ui::textBox(this, name);
    e->setText(text);
    form_->addRow(label, e);
    return e;
}

QCheckBox* ReportDialog::addCheck(const char* name, const QString& caption, bool checked)
{
    auto* c = new QCheckBox(caption, this);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(checked);
    form_->addRow(QString(), c);
    return c;
}

QRadioButton* ReportDialog::addOption(const char* name, const QString& caption, bool checked)
{
    auto* o = new QRadioButton(caption, this);
    o->setObjectName(QString::fromLatin1(name));
    o->setChecked(checked);
    form_->addRow(QString(), o);
    return o;
}

void ReportDialog::addButtons()
{
    btnOK = ui::button(this, "btnOK", QStringLiteral("Ok"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnOK);
    row->addWidget(btnCancel);
    // The cast holds because the constructor installed a QVBoxLayout as this widget's layout.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(btnOK, &QPushButton::clicked, this, &ReportDialog::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &ReportDialog::btnCancel_Click);
}

QStringList ReportDialog::checkedEntries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            out << list->item(i)->text();
    return out;
}

QString ReportDialog::dateText(const QDateEdit* picker)
{
    return ShortDate(picker->date());
}

// Returns empty when nothing is chosen (-1) or the index lies past the keys list. For example,
// index 2 with keys [sentinelKey, 7, 9] gives "9".
QString ReportDialog::chosenKey(const QComboBox* visible, const QComboBox* keys)
{
    const int i = visible->currentIndex();
    return i < 0 || i >= keys->count() ? QString() : keys->itemText(i);
}

void ReportDialog::btnOK_Click()
{
    // With choiceFirst() the choice check runs here, before the permission test; otherwise it runs
    // at the later check, after the permission test. Either way requiredChoice is called once. An
    // empty permission skips the permission test entirely.
    if (choiceFirst() && !requiredChoice())
        return;
    if (!permission_.isEmpty() && !HasPermission(permission_)) {
        prompter().tell(refusal::kRun, refusal::kTitle, Prompter::Icon::Warning);
        return;
    }
    if (!choiceFirst() && !requiredChoice())
        return;
    // If runReport returns false, the dialog stays open with its choices intact. staysOpen() also
    // keeps it open after a successful run.
    if (runReport() && !staysOpen())
        forms::close(this);
}

void ReportDialog::btnCancel_Click()
{
    forms::close(this);
}
