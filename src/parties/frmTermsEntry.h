/*
 * Declares the terms form. kCaption is the window title, kNameApostrophe is the message handed to
 * ApostropheGuard, and values() collects the current fields into a TermRecord for checking and
 * saving.
 */
#pragma once
// Administrative > Terms Entry: payment terms looked up by name, added and changed; the screen closes
// after a save.

#include "Terms.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmTermsEntry : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Terms Entry/Edit");
    static inline const QString kNameApostrophe = QStringLiteral("You cannot use apostrophe in term names");

    explicit frmTermsEntry(QWidget* parent = nullptr);

    void btnSave_Click();
    void btnExit_Click();
    TermRecord values() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireSignals();
    void ShowTerm();
    void setNumbersToZero();

    QComboBox* cmbName;
    QPlainTextEdit* txtDescription;
    QLineEdit* txtDueDays;
    QLineEdit* txtDiscountDays;
    QLineEdit* txtDiscountPercent;
    QPushButton* btnSave;
    QPushButton* btnExit;
    // Set by Save and Exit before closing, so leaving a number box during the close does not reset
    // it.
    bool closing_ = false;
};
