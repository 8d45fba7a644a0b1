#pragma once
// "Adjust Inventory Roll": the inventory adjustment window in its rolls mode (InventoryAdjustmentWindow), which
// closes a physical count of the rolls at one location.

#include "InventoryAdjustmentWindow.h"

class frmInventoryAdjustmentNew : public InventoryAdjustmentWindow {
    Q_OBJECT
public:
    explicit frmInventoryAdjustmentNew(QWidget* parent = nullptr) : InventoryAdjustmentWindow(Mode::Rolls, parent) {}
};
