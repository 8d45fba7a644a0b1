#pragma once
// Administrative > Customer Price History: one customer's retained prices beside the items' own prices.
// Items are added, their two customer prices changed and items removed on the grid; Save writes the list
// back as a whole.

#include "PriceHistory.h"

#include <QWidget>

class Grid;
class QComboBox;
class QPushButton;

class frmCustomerPriceHistory : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Customer Price History");
    static inline const QString kExists = QStringLiteral("Item already exists in grid, please modify existing entry.");
    static inline const QString kExistsTitle = QStringLiteral("Item Already Exists");
    static inline const QString kNoRow = QStringLiteral("No Item selected.");
    static inline const QString kNoRowTitle = QStringLiteral("No Row Selected");
    static inline const QString kDeleteConfirm = QStringLiteral("Are you sure you want to delete the selected Item?");
    static inline const QString kDeleteConfirmTitle = QStringLiteral("Delete Confirmation");
    static inline const QString kRequired = QStringLiteral("Customr Name and one or more items are required.");
    static inline const QString kRequiredTitle = QStringLiteral("Required Fields");

    explicit frmCustomerPriceHistory(QWidget* parent = nullptr);

    void ShowPriceHistory();
    void btnAdd_Click();
    void btnDelete_Click();
    void btnSave_Click();
    void btnExit_Click();
    void ClearForm();

private:
    void buildControls();
    void wireSignals();
    void setUpGrid();
    void addLine(const PriceHistory::Line& line);
    void vsfgItems_AfterEdit(int row, int column);

    QComboBox* cmbCustomer;
    QComboBox* cmbItem;
    Grid* vsfgItems;
    QPushButton* btnAdd;
    QPushButton* btnDelete;
    QPushButton* btnSave;
    QPushButton* btnExit;
};
