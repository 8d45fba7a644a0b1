/*
 * Declares the kit entry widget: a kit-name combo, an inactive check box, two item lists each
 * declared beside a matching ID list, and buttons whose click handlers are public plain members
 * rather than slots, so they are connected by member pointer.
 */
#pragma once
// Inventory > Kit Entry: a named group of items that orders expand into lines; its members, its status.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

class frmKitEntry : public QWidget {
    Q_OBJECT
public:
    explicit frmKitEntry(QWidget* parent = nullptr);

    void cmbKitName_Change();
    void btnAdd_Click();
    void btnRemove_Click();
    void btnNew_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();

    // The size layouts and the first show ask for; the user can still resize the widget.
    QSize sizeHint() const override { return {720, 520}; }

protected:

private:
    void buildControls();
    void wireSignals();
    void bindKitNames();
    void LoadKit();
    void ClearKit();

    QComboBox* cmbKitName;
    QCheckBox* chkInActive;
    QListWidget* lstAllItems;
    QListWidget* lstAllItemsID;
    QListWidget* lstKitItems;
    QListWidget* lstKitItemsID;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnNew;
    QPushButton* btnDelete;
    QPushButton* btnSave;
    QPushButton* btnExit;
};
