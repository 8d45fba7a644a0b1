#pragma once
// Registers the roll forms with the main window: the roll browser and roll label creation.
void RegisterRolls();
