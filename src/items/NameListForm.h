#pragma once
// The small form of a plain pick list of names: one editable combo box that is both the list of the names
// and the entry field, with Save, Delete and Exit. The item categories and the product categories of
// container orders are two such forms (frmCategoryEntry, frmProductCategoryForContainerEntry).

#include "NameList.h"

#include <QWidget>

class QComboBox;
class QPushButton;

class NameListForm : public QWidget {
    Q_OBJECT
public:
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();

protected:
    NameListForm(const items::NameListKind& kind, const QString& caption, const QString& label,
                 const char* comboName, QWidget* parent);

private:
    void bindNames();

    items::NameList list_;
    QComboBox* combo_;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnExit;
};
