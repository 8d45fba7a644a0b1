#pragma once
// Registers the shipping forms with the form registry.
void RegisterShipping();
