#pragma once
// Registers the invoicing and payment forms, and the receivables reports' menu commands.
void RegisterBilling();
