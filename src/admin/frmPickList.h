#pragma once
// The one screen of the eight pick lists (PickList.h). Each list's form name, caption, box, label, buttons
// and texts come from its description; the screen adds values and, where the list allows it, deletes them.

#include "PickList.h"

#include <QWidget>

class QComboBox;
class QPushButton;

class frmPickList : public QWidget {
    Q_OBJECT
public:
    explicit frmPickList(const PickList& list, QWidget* parent = nullptr);

    const PickList& list() const { return list_; }
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillNameList();
    bool checkLength();

    const PickList& list_;
    QComboBox* box_;
    QPushButton* btnSave = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnExit = nullptr;
    bool closing_ = false;
};

// Registers the screen of the pick list whose form name is given (PickList::all() must hold it).
void registerPickList(const QString& form);
