#pragma once
// The one screen of the six reference lists (zones, territories, states, payment methods, customer types,
// order types). Each list's form name, caption, box, label, buttons and texts come from its ReferenceList
// description; the screen adds values and, where the list allows it, deletes them.

#include "ReferenceList.h"

#include <QWidget>

class QComboBox;
class QPushButton;

class frmReferenceList : public QWidget {
    Q_OBJECT
public:
    explicit frmReferenceList(const ReferenceList& list, QWidget* parent = nullptr);

    const ReferenceList& list() const { return list_; }
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillNameList();
    bool checkLength();

    const ReferenceList& list_;
    QComboBox* box_;
    QPushButton* btnSave = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnExit = nullptr;
    bool closing_ = false;
};
