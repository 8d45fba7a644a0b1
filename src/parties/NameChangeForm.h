#pragma once
// The rename screens of customers and vendors share one shape: the old name shown, the new name typed,
// Change and Exit. Each subclass names its permission, texts and rename rule, and tells its master screen
// of the new name.

#include "RenameCheck.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class NameChangeForm : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString caption;
        QString permission;
        QString required, requiredTitle;
        QString apostrophe, apostropheTitle;
        QString exists, existsTitle;
        QString notFoundTitle;
        QString confirmTitle;
        QString done, doneTitle;
    };

    void setOldName(const QString& name);
    void btnChange_Click();
    void btnExit_Click();

protected:
    using Check = RenameCheck;

    NameChangeForm(const Texts& texts, QWidget* parent);

    virtual Check check(const QString& oldName, const QString& newName) const = 0;
    virtual QString confirmation(const QString& newName) const = 0;
    virtual QString notFound(const QString& oldName) const = 0;
    virtual void apply(const QString& oldName, const QString& newName) const = 0; // throws db::DbError
    // Refills the master screen's name list and shows the record under its new name there.
    virtual void showOnMaster(const QString& newName) const = 0;

private:
    Texts texts_;
    QLineEdit* txtOldName;
    QLineEdit* txtNewName;
    QPushButton* btnChange;
    QPushButton* btnExit;
};
