#pragma once
// Registers the forms and commands of every subsystem with the main window.
void RegisterSubsystems();
