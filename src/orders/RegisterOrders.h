#pragma once
// Registers the order entry forms with the form registry.
void RegisterOrders();
