#pragma once
// Registers the item inquiry forms with the main window: the item navigator and the item history navigator.
void RegisterInquiry();
