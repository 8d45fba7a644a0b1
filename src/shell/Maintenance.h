#pragma once
// The maintenance commands of the main window's Inventory and Administrative menus: repairs of derived
// figures for the whole database. Each tests its permission, asks its question where it rewrites many
// rows, shows the busy pointer around its work and tells the user plainly when the database refuses it
// (nothing of that command is then written). None shows a message when it is done.

// Registers the five commands under the targets the menu table gives them.
void RegisterMaintenanceCommands();

// The menu handlers.
void mnuClearPrevInventoryScans_Click();  // "Clear Previous Inventory Scans"
void RebuildInventoryNumbers_Click();     // "Rebuild Inventory Numbers"
void UpdateWeights_Click();               // "Update Weights & Yards On Open Orders"
void UpdateInvoiceTotalsMnu_Click();      // "Update Invoice Totals"
void mnuUpdateInvoicePayments_Click();    // "Update Invoice Payments"
