#pragma once
// Registers the order browser, the requisition browser and the order document dialogs.
void RegisterOrderBrowse();
