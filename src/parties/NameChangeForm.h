#pragma once
// The rename screens of customers and vendors: the old name shown, the new name typed, Change and Exit.
// What they rename, and their texts, come from a PartyRename description; each subclass only tells its
// master screen of the new name.

#include "PartyRename.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class NameChangeForm : public QWidget {
    Q_OBJECT
public:
    void setOldName(const QString& name);
    void btnChange_Click();
    void btnExit_Click();

protected:
    NameChangeForm(const PartyRename& rename, QWidget* parent);

    // Refills the master screen's name list and shows the record under its new name there.
    virtual void showOnMaster(const QString& newName) const = 0;

private:
    const PartyRename& rename_;
    QLineEdit* txtOldName;
    QLineEdit* txtNewName;
    QPushButton* btnChange;
    QPushButton* btnExit;
};
