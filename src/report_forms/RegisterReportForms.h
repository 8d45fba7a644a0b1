#pragma once
// Registers the report selection dialogs, which the menu opens by their form names.
void RegisterReportForms();
