#pragma once
// Registers the customer, vendor, terms, ship method and reference-list screens with the main window.
void RegisterParties();
