#pragma once
// The main window's menu as data: every menu, sub-menu and command in the order shown, with the permission
// its handler tests first and the refusal shown when the test fails. The main window builds its menu bar
// from this table; subsystems make a command work by registering its target (see CommandRegistry.h).

#include <vector>

namespace menu {

enum class Refusal {
    None,    // the command tests no permission itself
    Screen,  // "You do not have permission to view this screen."
    Report,  // "You do not have permission to view this report."
    Run,     // "You do not have permission to run this report."
};

enum class Kind {
    Menu,     // a menu or sub-menu: its items follow, one level deeper
    Command,  // a command: runs `target`
};

struct Entry {
    int level;              // 0 = a menu of the menu bar, 1 = an item or sub-menu in it, 2 = an item of a sub-menu
    Kind kind;
    const char* control;    // the control name as the program spells it (object name of the QAction/QMenu)
    const char* caption;    // caption as stored, "&" marking the access key and "&&" one shown "&"
    const char* permission; // permission tested first by the command, nullptr for none
    Refusal refusal;        // refusal text kind when the permission test fails
    const char* target;     // what the command runs: a form class name ("frmOrderEntry"), a report procedure
                            // with its argument ("ShowCustomerListing(true)") or a built-in command
                            // ("LogOff", "CloseAndEnd", "RecomputeInventoryNumbers" ...); nullptr for menus
};

// Every entry in display order.
const std::vector<Entry>& entries();

} // namespace menu
