#pragma once
// The rename of a stored item, opened by the item form's "Rename Item" for the item on screen.

#include <QWidget>

class QLineEdit;
class QPushButton;

class frmItemNameChange : public QWidget {
    Q_OBJECT
public:
    explicit frmItemNameChange(QWidget* parent = nullptr);

    // What the item form writes before the user types: the current name (shown) and the item's identity.
    void ShowItem(const QString& name, int id);

    void btnChange_Click();
    void btnExit_Click();

protected:

private:
    void buildControls();
    void wireSignals();

    QLineEdit* txtOldName;
    QLineEdit* txtNewName;
    QLineEdit* txtID;
    QPushButton* btnChange;
    QPushButton* btnExit;
};
