#pragma once
// Invoice amounts: the one formula of an invoice's total, the two recomputes of invoice subtotals from the
// billed shipment lines, the printed flag, and the two repairs of the main window's Administrative menu.
//
// An invoice stores its tax and discount as percentages (`Invoice.Tax`, `Invoice.Discount`); its total is
//   (subtotal + freight + miscellaneous - subtotal * discount% / 100) * (1 + tax% / 100),
// rounded to cents. Whatever in the program computes an invoice total calls InvoiceTotal().
// Empty components count as 0. Invoices and orders that do not exist are left alone without an error.

#include "Money.h"

// The total of an invoice from its parts; the percentages are taken to four decimals, the result is
// rounded to 2 places (a tie to the even cent).
Money InvoiceTotal(Money subtotal, Money freight, Money miscellaneous, double discountPercent, double taxPercent);

// Recomputes `Subtotal` and `Total` of every invoice of the order from the order lines' current prices
// and raises each invoice's `Revision` by 1 (an empty revision counts as 0). A billed line counts
// yards shipped x price each, pushed 0.001 away from zero by the sign of the yards and rounded to cents
// (a tie to the even cent); a shipment line without a matching order line adds nothing. One transaction.
void RecalcOrderInvoices(int orderId);

// Recomputes `Subtotal` and `Total` of one invoice; `Revision`, `Paid` and the rest stay. Each billed line
// is rounded to cents as the database rounds (a tie away from zero) after 0.001 is added to it, or
// subtracted from it when the sum with the 0.001 added is negative: one choice for the whole invoice.
void RecalcInvoiceTotal(int invoiceId);

// Sets `Invoice.Printed` to 1.
void MarkInvoicePrinted(int invoiceId);

// "Update Invoice Totals": recomputes (RecalcInvoiceTotal) every invoice whose total differs, in cents,
// from the sum of its payment rows; exactly paid invoices are not touched. One transaction.
// Returns the number of invoices recomputed.
int UpdateInvoiceTotals();

// "Update Invoice Payments": sets every invoice's `Paid` to the sum of `Amount` + `Adjustment` of its
// payment rows (an empty amount or adjustment counts as 0), rounded to cents as the database rounds;
// empty for an invoice without payment rows. One statement.
void UpdateInvoicePayments();
