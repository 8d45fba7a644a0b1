// The watch on an entry window's unsaved changes: what counts as a change, the Yes / No / Cancel question
// before the window is replaced or closed, and Log Off's round over several windows.

#include "CurrencyBox.h"
#include "Forms.h"
#include "Grid.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"
#include "UnsavedChanges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using Choice = Prompter::Choice;

namespace {

// A small entry window with one control of each kind the watch reads, and a save that can be refused.
class NoteForm : public QWidget {
public:
    NoteForm()
    {
        text = add<QLineEdit>("txtNote");
        pick = add<QComboBox>("cmbKind");
        pick->addItems({QStringLiteral("Call"), QStringLiteral("Visit")});
        date = add<QDateEdit>("dtDue");
        date->setDate(QDate(2026, 1, 5));
        check = add<QCheckBox>("chkDone");
        list = add<QListWidget>("lstTags");
        grid = add<Grid>("vsfgLines");
        grid->setHeadings({QStringLiteral("Item"), QStringLiteral("Qty")});
        freight = add<CurrencyBox>("txtFreight");
        search = add<QLineEdit>("txtSearch");
        unsaved::ignore(search);
        unsaved::watch(
            this, [this] { return QStringLiteral("Save changes to note %1?").arg(text->text()); },
            [this] {
                ++saves;
                if (refuseSave)
                    return false;
                unsaved::markClean(this);
                return true;
            });
    }
    template <class T>
    T* add(const char* name)
    {
        auto* w = new T(this);
        w->setObjectName(QString::fromLatin1(name));
        return w;
    }

    QLineEdit* text;
    QComboBox* pick;
    QDateEdit* date;
    QCheckBox* check;
    QListWidget* list;
    Grid* grid;
    CurrencyBox* freight;
    QLineEdit* search;
    int saves = 0;
    bool refuseSave = false;
};

} // namespace

class UnsavedTest : public QObject {
    Q_OBJECT
private slots:
    void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }
    void cleanup() { prompter_.reset(); }

    // Every kind of control counts; a change typed back is none; a control marked as no part of the
    // document does not count.
    void whatCountsAsAChange_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<bool>("dirty");
        for (const auto& [name, control, dirty] :
             {std::tuple{"text", 0, true}, {"choice", 1, true}, {"date", 2, true}, {"check", 3, true},
              {"list", 4, true}, {"grid", 5, true}, {"typed back", 6, false}, {"search box", 7, false}})
            QTest::newRow(name) << control << dirty;
    }
    void whatCountsAsAChange()
    {
        QFETCH(int, control);
        QFETCH(bool, dirty);
        NoteForm f;
        QVERIFY(!unsaved::isDirty(&f));
        switch (control) {
        case 0: f.text->setText(QStringLiteral("Acme")); break;
        case 1: f.pick->setCurrentIndex(1); break;
        case 2: f.date->setDate(QDate(2026, 2, 1)); break;
        case 3: f.check->setChecked(true); break;
        case 4: f.list->addItem(QStringLiteral("urgent")); break;
        case 5: f.grid->addRow({QStringLiteral("Twill"), QStringLiteral("4")}); break;
        case 6:
            f.text->setText(QStringLiteral("Acme"));
            f.text->setText(QString());
            break;
        case 7: f.search->setText(QStringLiteral("Tw")); break;
        }
        QCOMPARE(unsaved::isDirty(&f), dirty);
        unsaved::markClean(&f);
        QVERIFY(!unsaved::isDirty(&f));
    }

    // A money box counts by its amount, an empty one as 0: the program's own 0 in a box the user only passed,
    // or an amount shown in another form, is no change; another amount, or text that is no amount, is one.
    void moneyBoxCountsByAmount_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("dirty");
        QTest::newRow("empty becomes 0") << "" << "0" << false;
        QTest::newRow("empty becomes 0.00") << "" << "0.00" << false;
        QTest::newRow("0 emptied") << "0" << "" << false;
        QTest::newRow("same amount written otherwise") << "12.5" << "$12.50" << false;
        QTest::newRow("amount typed") << "" << "5" << true;
        QTest::newRow("amount emptied") << "5" << "" << true;
        QTest::newRow("amount changed") << "12.5" << "12.51" << true;
        QTest::newRow("no amount") << "" << "abc" << true;
    }
    void moneyBoxCountsByAmount()
    {
        QFETCH(QString, stored);
        QFETCH(QString, now);
        QFETCH(bool, dirty);
        NoteForm f;
        f.freight->setRawText(stored);
        unsaved::markClean(&f);
        f.freight->setRawText(now);
        QCOMPARE(unsaved::isDirty(&f), dirty);
    }

    // Closing: Cancel keeps the window and what it holds; a refused save keeps it too; No closes; Yes saves
    // and closes. A window without changes closes without a question.
    void closingAsks_data()
    {
        QTest::addColumn<int>("answer"); // Prompter::Choice
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("saves");
        QTest::newRow("Cancel") << int(Choice::Cancel) << false << false << 0;
        QTest::newRow("No") << int(Choice::No) << false << true << 0;
        QTest::newRow("Yes") << int(Choice::Yes) << false << true << 1;
        QTest::newRow("Yes, save refused") << int(Choice::Yes) << true << false << 1;
    }
    void closingAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, refuse);
        QFETCH(bool, closed);
        QFETCH(int, saves);
        NoteForm f;
        f.show();
        QVERIFY(f.close()); // nothing typed: no question
        QVERIFY(prompter_->messages.isEmpty());
        f.show();
        f.refuseSave = refuse;
        f.text->setText(QStringLiteral("Acme"));
        prompter_->answerChoices({Choice(answer)});
        QCOMPARE(f.close(), closed);
        QCOMPARE(prompter_->texts(), QStringList{QStringLiteral("Save changes to note Acme?")});
        QCOMPARE(f.isVisible(), !closed);
        QCOMPARE(f.saves, saves);
        QCOMPARE(f.text->text(), QStringLiteral("Acme"));
    }

    // Settling every window in turn stops at the first Cancel, and the windows answered No before it count
    // as holding their changes again.
    void settleAllStopsAtCancel()
    {
        NoteForm a, b, c;
        a.text->setText(QStringLiteral("A"));
        c.text->setText(QStringLiteral("C"));
        prompter_->answerChoices({Choice::No, Choice::Cancel});
        QVERIFY(!unsaved::settleAll({&a, &b, &c}));
        QCOMPARE(prompter_->texts(), (QStringList{QStringLiteral("Save changes to note A?"), QStringLiteral("Save changes to note C?")}));
        QVERIFY(unsaved::isDirty(&a));
        prompter_->clear();
        prompter_->answerChoices({Choice::No, Choice::Yes});
        QVERIFY(unsaved::settleAll({&a, &b, &c}));
        QVERIFY(!unsaved::isDirty(&a)); // given up
        QCOMPARE(c.saves, 1);
    }

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

INVDESK_TEST(UnsavedTest)
#include "tst_unsaved.moc"
