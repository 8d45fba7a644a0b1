#pragma once
// Registers the item side's forms with the main window: items, kits, categories, container product
// categories, locations, customer part numbers and the item rename.
void RegisterItems();
