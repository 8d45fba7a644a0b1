#pragma once
// Registers the purchasing forms with the form registry.
void RegisterPurchasing();
