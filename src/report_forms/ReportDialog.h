#pragma once
// The frame of the report selection dialogs: a small child window that collects a report's dates and
// filters and runs it.
//
// On opening, each list is filled (a list with an "all" entry starts with it chosen; one without starts with
// no entry chosen), the check-box lists start with nothing checked and the dates with today. OK joins the
// checked entries, tests the dialog's permission ("You do not have permission to run this report."), makes
// the dialog's required choice, runs the report and closes the dialog; a refused or failed run leaves the
// dialog open with every choice. Cancel and the close box close it. Enter and Esc press neither button.
//
// A dialog builds its controls with the add... functions in the order they show, and gives its permission,
// its required choice and the report it runs.

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class ReportDialog : public QWidget {
    Q_OBJECT
public:
    void btnOK_Click();
    void btnCancel_Click();

    // The checked entries of a check-box list, from the first to the last.
    static QStringList checkedEntries(const QListWidget* list);
    // A picker's date as the reports take it (the screens' short date text).
    static QString dateText(const QDateEdit* picker);

protected:
    ReportDialog(const QString& caption, const QString& permission, QWidget* parent);

    // A drop-down list: `sentinel` (when not empty) first and chosen, then the first column of `fillSql`.
    // With `keys`, the second column of each row goes into a hidden list of that name, kept in step, whose
    // first entry is `sentinelKey`.
    QComboBox* addPickList(const char* name, const QString& label, const QString& sentinel, const QString& fillSql,
                           bool typeAhead);
    QComboBox* addKeyedPickList(const char* name, const char* keysName, const QString& label, const QString& sentinel,
                                const QString& sentinelKey, const QString& fillSql, bool typeAhead);
    QListWidget* addCheckList(const char* name, const QString& label, const QString& fillSql);
    // A check-box list of the first column of `fillSql`, with a hidden list of that name holding the second
    // column of each row, kept in step.
    QListWidget* addKeyedCheckList(const char* name, const char* keysName, const QString& label, const QString& fillSql);
    // "Select All" and "Select None" buttons under a check-box list: they check or uncheck every entry.
    void addSelectAllNone(QListWidget* list, const char* allName, const char* noneName);
    QDateEdit* addDate(const char* name, const QString& label);
    // The period most reports ask for: "Begin Date" (dtStart), then "End Date" (dtEnd).
    void addPeriod(QDateEdit*& start, QDateEdit*& end);
    QLineEdit* addSearch(const QString& label = QStringLiteral("Search"));
    QLineEdit* addTextBox(const char* name, const QString& label, const QString& text = {});
    QCheckBox* addCheck(const char* name, const QString& caption, bool checked = false);
    QRadioButton* addOption(const char* name, const QString& caption, bool checked = false);
    // The OK and Cancel buttons, last.
    void addButtons();

    // The key at the chosen entry's position of a keyed list.
    static QString chosenKey(const QComboBox* visible, const QComboBox* keys);

    // Checked after the permission (before it where choiceFirst()): false when a choice is missing (the
    // dialog has told the user).
    virtual bool requiredChoice() { return true; }
    virtual bool choiceFirst() const { return false; }
    // Runs the report with the controls' values; true when it was shown.
    virtual bool runReport() = 0;
    // Whether the dialog stays open after a report was shown.
    virtual bool staysOpen() const { return false; }

private:
    QStringList fillFrom(const QString& sql, QStringList* keys = nullptr);
    QListWidget* checkList(const char* name, const QString& label, const QStringList& entries);

    QString permission_;
    QFormLayout* form_;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
