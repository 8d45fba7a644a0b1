/*
 * Defines the globals declared in MainMod.h with their start-up values. ReadConfig fills the two
 * configuration strings, and ResetGlobals puts every value back.
 */
#include "MainMod.h"

QString gConnectString;
QString gLabelPrinterName;
// Zero, empty and false are the values the program holds before config.txt is read.
int gUserID = 0;
QString gUserName;
QString gUserType;
QString gAccessDate;
QString gDefaultLocation;
QString gDefaultSalesType;
QString gCompanyName;
QString gCompanyAddress1;
QString gCompanyCity;
QString gCompanyState;
QString gCompanyZip;
QString gCompanyPhone;
QString gCompanyWebsite;
QString gSalesOrderFooter;
QString gAcknowledgementFooter;
QString gInvoiceFooter;
QString gPackingSlipFooter;
int gSalesOrderPrintQty = 0;
int gInvoicePrintQty = 0;
int gPackingSlipPrintQty = 0;
double gKeyPressDelay = 0;
QString gImageDirectory;
int gPastDueDays = 0;
bool gOrderNavigatorOpen = false;
bool gPurchaseOrderNavigatorOpen = false;
bool gShipmentNavigatorOpen = false;
bool gCopyingOrder = false;
bool gCopyingPurchaseOrder = false;

// Each global above has to be listed here with the same value as its definition. Otherwise a test
// that runs after another sees the previous test's user, settings or flags.
void ResetGlobals()
{
    gConnectString.clear();
    gLabelPrinterName.clear();
    gUserID = 0;
    gUserName.clear();
    gUserType.clear();
    gAccessDate.clear();
    gDefaultLocation.clear();
    gDefaultSalesType.clear();
    gCompanyName.clear();
    gCompanyAddress1.clear();
    gCompanyCity.clear();
    gCompanyState.clear();
    gCompanyZip.clear();
    gCompanyPhone.clear();
    gCompanyWebsite.clear();
    gSalesOrderFooter.clear();
    gAcknowledgementFooter.clear();
    gInvoiceFooter.clear();
    gPackingSlipFooter.clear();
    gSalesOrderPrintQty = gInvoicePrintQty = gPackingSlipPrintQty = 0;
    gKeyPressDelay = 0;
    gImageDirectory.clear();
    gPastDueDays = 0;
    gOrderNavigatorOpen = gPurchaseOrderNavigatorOpen = gShipmentNavigatorOpen = false;
    gCopyingOrder = gCopyingPurchaseOrder = false;
}
