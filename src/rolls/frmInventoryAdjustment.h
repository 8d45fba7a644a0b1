#pragma once
// "Adjust Inventory": the inventory adjustment window in its items mode (InventoryAdjustmentWindow), for the
// items kept without rolls.

#include "InventoryAdjustmentWindow.h"

class frmInventoryAdjustment : public InventoryAdjustmentWindow {
    Q_OBJECT
public:
    explicit frmInventoryAdjustment(QWidget* parent = nullptr) : InventoryAdjustmentWindow(Mode::Items, parent) {}
};
