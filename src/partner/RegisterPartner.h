#pragma once
// Registers the partner form and the availability-by-customer dialog.
void RegisterPartner();
