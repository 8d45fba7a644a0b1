/*
 * Edits kits, each a stored name with an inactive flag and an ordered list of member items. Each
 * visible list is paired row for row with a hidden list of item IDs: active items on the left, the
 * kit's members on the right. Every add or remove must touch both lists at the same row. Choosing
 * or typing a kit name runs LoadKit, the arrow buttons copy or drop entries, and Save sends the
 * member IDs in list order to Kits::save. The unsaved-changes watch compares only the kit name
 * text, and LoadKit and ClearKit reset its baseline.
 */
#include "frmKitEntry.h"

#include "BusyCursor.h"
#include "Forms.h"
#include "Guard.h"
#include "Kits.h"
#include "UnsavedChanges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <QPushButton>
#include <QVBoxLayout>

using namespace items;

namespace {

QListWidget* list(QWidget* parent, const char* name)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // With no eliding, long entries stay whole; the widened list and the tooltip show them in
    // full.
    l->setTextElideMode(Qt::ElideNone);
    return l;
}

// A "name -- description" entry, its whole text also as the tip, for an entry wider than the list.
void addEntry(QListWidget* list, const QString& text)
{
    auto* item = new QListWidgetItem(text, list);
    item->setToolTip(text);
}

// Widens a list to show its entries whole, up to a width that leaves the form on a small screen.
void fitEntries(QListWidget* list)
{
    constexpr int kWidest = 520;
    // The widest entry plus both frame edges plus a vertical scroll bar gives the width. For
    // example, 400 + 2×1 + 17 = 419 is kept, while an entry needing 700 is held to 520.
    const int entries = list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(std::min(std::max(entries, list->minimumWidth()), kWidest));
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmKitEntry::frmKitEntry(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    cmbKitName->setFocus();
    guarded([this] {
        BusyCursor busy;
        for (const KitEntry& e : Kits::activeItems()) {
            addEntry(lstAllItems, e.text);
            lstAllItemsID->addItem(QString::number(e.itemId));
        }
        fitEntries(lstAllItems);
        fitEntries(lstKitItems);
        // The kit list takes the all-items list's minimum width, so both columns start equally
        // wide.
        lstKitItems->setMinimumWidth(lstAllItems->minimumWidth());
        bindKitNames();
    });
    // The watched state is the kit name text, and the save callback is the Save button's handler.
    unsaved::watchRecord(
        this, QStringLiteral("kit"), [this] { return cmbKitName->currentText(); }, [this] { btnSave_Click(); });
}

void frmKitEntry::buildControls()
{
    setWindowTitle(QStringLiteral("Kit Entry/Edit"));
    btnNew = button(this, "btnNew", QStringLiteral("New"));
    btnSave = button(this, "btnSave", QStringLiteral("Save"));
    btnDelete = button(this, "btnDelete", QStringLiteral("Delete"));
    btnExit = button(this, "btnExit", QStringLiteral("Exit"));
    cmbKitName = new QComboBox(this);
    cmbKitName->setObjectName(QStringLiteral("cmbKitName"));
    cmbKitName->setEditable(true);
    // A typed name is not added to the drop-down. A new kit appears there only once a save rebinds
    // the names.
    cmbKitName->setInsertPolicy(QComboBox::NoInsert);
    cmbKitName->setMinimumWidth(260);
    lstAllItems = list(this, "lstAllItems");
    lstKitItems = list(this, "lstKitItems");
    btnAdd = button(this, "btnAdd", QStringLiteral(">"));
    btnRemove = button(this, "btnRemove", QStringLiteral("<"));
    chkInActive = new QCheckBox(QStringLiteral("InActive"), this);
    chkInActive->setObjectName(QStringLiteral("chkInActive"));
    lstAllItemsID = list(this, "lstAllItemsID");
    lstAllItemsID->hide();
    lstKitItemsID = list(this, "lstKitItemsID");
    lstKitItemsID->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kit Name:"), this));
    top->addWidget(cmbKitName, 1);
    top->addStretch();
    top->addWidget(chkInActive);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Active Items"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Kit Items"), this), 0, 2);
    lists->addWidget(lstAllItems, 1, 0);
    auto* move = new QVBoxLayout;
    move->addStretch();
    move->addWidget(btnAdd);
    move->addWidget(btnRemove);
    move->addStretch();
    lists->addLayout(move, 1, 1);
    lists->addWidget(lstKitItems, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    const QList<QWidget*> order = {btnNew, btnSave, btnDelete, btnExit, cmbKitName,
                                   lstAllItems, lstKitItems, btnAdd, btnRemove, chkInActive};
    // Chains each widget to the next in the order listed.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmKitEntry::wireSignals()
{
    // Every keystroke in the name box runs LoadKit. A name with no stored kit leaves the kit lists
    // empty, and the inactive box keeps its state.
    connect(cmbKitName, &QComboBox::editTextChanged, this, &frmKitEntry::cmbKitName_Change);
    connect(cmbKitName, &QComboBox::activated, this, &frmKitEntry::cmbKitName_Change);
    connect(btnAdd, &QPushButton::clicked, this, &frmKitEntry::btnAdd_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmKitEntry::btnRemove_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmKitEntry::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmKitEntry::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmKitEntry::btnDelete_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmKitEntry::btnExit_Click);
}


void frmKitEntry::bindKitNames()
{
    // Blocking signals keeps the clear and refill from firing editTextChanged and loading a kit.
    const QSignalBlocker quiet(cmbKitName);
    cmbKitName->clear();
    cmbKitName->addItems(Kits::names());
    cmbKitName->setCurrentIndex(-1);
    cmbKitName->setEditText(QString());
}

void frmKitEntry::cmbKitName_Change()
{
    LoadKit();
}

void frmKitEntry::LoadKit()
{
    if (cmbKitName->currentText().trimmed().isEmpty())
        return; // the lists keep what they show
    lstKitItems->clear();
    lstKitItemsID->clear();
    guarded([this] {
        const std::optional<Kit> kit = Kits::load(cmbKitName->currentText());
        if (!kit)
            return;
        chkInActive->setChecked(kit->inactive);
        for (const KitEntry& m : kit->members) {
            addEntry(lstKitItems, m.text);
            lstKitItemsID->addItem(QString::number(m.itemId));
        }
    });
    // The form is marked clean even when no kit matched the name.
    unsaved::markClean(this);
}

void frmKitEntry::ClearKit()
{
    {
        // Blocks the name change from reaching cmbKitName_Change while the form is cleared.
        const QSignalBlocker quiet(cmbKitName);
        cmbKitName->setCurrentIndex(-1);
        cmbKitName->setEditText(QString());
    }
    lstKitItems->clear();
    lstKitItemsID->clear();
    chkInActive->setChecked(false);
    unsaved::markClean(this);
}

void frmKitEntry::btnAdd_Click()
{
    const int row = lstAllItems->currentRow();
    // A current row can exist with nothing selected, so the row must also be selected.
    if (row < 0 || !lstAllItems->item(row)->isSelected()) {
        prompter().tell(kNoItemSelected, kNoItemSelectedTitle);
        return;
    }
    // Nothing checks whether the item is already a member, so adding the same row twice lists it
    // and saves its ID twice.
    addEntry(lstKitItems, lstAllItems->item(row)->text());
    lstKitItemsID->addItem(lstAllItemsID->item(row)->text());
}

void frmKitEntry::btnRemove_Click()
{
    const int row = lstKitItems->currentRow();
    if (row < 0 || !lstKitItems->item(row)->isSelected()) {
        prompter().tell(kNoItemSelected, kNoItemSelectedTitle);
        return;
    }
    // takeItem hands the entry over to the caller, so it is deleted here. Both lists lose the same
    // row to keep them aligned.
    delete lstKitItemsID->takeItem(row);
    delete lstKitItems->takeItem(row);
}

void frmKitEntry::btnNew_Click()
{
    ClearKit();
    cmbKitName->setFocus();
}

void frmKitEntry::btnSave_Click()
{
    std::vector<int> members;
    // Member IDs are taken in the kit list's row order.
    for (int i = 0; i < lstKitItemsID->count(); ++i)
        members.push_back(lstKitItemsID->item(i)->text().toInt());
    Outcome o;
    // When guarded reports a failure, the form keeps everything it shows.
    if (!guarded([&] { o = Kits::save(cmbKitName->currentText(), chkInActive->isChecked(), members); }))
        return;
    // A refused save is reported by showOutcome and also leaves the form as it is, so the user can
    // correct it.
    if (!o) {
        showOutcome(this, o);
        return;
    }
    // The names are rebound so that a newly saved kit appears in the drop-down before the form is
    // cleared.
    guarded([this] { bindKitNames(); });
    ClearKit();
    cmbKitName->setFocus();
}

void frmKitEntry::btnDelete_Click()
{
    const QString name = cmbKitName->currentText();
    if (name.trimmed().isEmpty()) {
        prompter().tell(kNoKitSelected, kNoKitSelectedTitle);
        return;
    }
    if (!prompter().ask(kKitDeleteQuestion.arg(name), kKitDeleteTitle))
        return;
    // The names are rebound and the form cleared even if the remove failed, since each step is
    // guarded on its own.
    guarded([&] { Kits::remove(name); });
    guarded([this] { bindKitNames(); });
    ClearKit();
    cmbKitName->setFocus();
}

void frmKitEntry::btnExit_Click()
{
    forms::close(this);
}
