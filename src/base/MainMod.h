#pragma once
// The program's global state: the logged-in user, the company settings, the configuration and the flags
// by which forms tell one another who opened them. They live for the whole run and are never saved.

#include <QString>

// Configuration file.
extern QString gConnectString;
extern QString gLabelPrinterName;

// The logged-in user (kept after a log-off until the next login replaces them).
extern int gUserID;
extern QString gUserName;
extern QString gUserType;
extern QString gAccessDate; // earliest date the user may see, "M/d/yyyy"
extern QString gDefaultLocation;
extern QString gDefaultSalesType;

// Company settings.
extern QString gCompanyName;
extern QString gCompanyAddress1;
extern QString gCompanyCity;
extern QString gCompanyState;
extern QString gCompanyZip;
extern QString gCompanyPhone;
extern QString gCompanyWebsite;
extern QString gSalesOrderFooter;
extern QString gAcknowledgementFooter;
extern QString gInvoiceFooter;
extern QString gPackingSlipFooter;
extern int gSalesOrderPrintQty;
extern int gInvoicePrintQty;
extern int gPackingSlipPrintQty;
extern double gKeyPressDelay;
extern QString gImageDirectory;
extern int gPastDueDays;

// Cross-form flags.
extern bool gOrderNavigatorOpen;
extern bool gPurchaseOrderNavigatorOpen;
extern bool gShipmentNavigatorOpen;
// (A form that opens another to add a customer, vendor or item asks for the result through ui/HandBack.h.)
extern bool gCopyingOrder;
extern bool gCopyingPurchaseOrder;

// Puts every global back to its value before start-up (used between tests).
void ResetGlobals();
