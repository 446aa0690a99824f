// PERMISSIONS: the supervisor password, each child's password, and per account whether only the
// supervisor may change it and whether its balance is hidden on the main menu screen.
#pragma once

namespace tjr {

// Command 330. Runs PERMISSIONS owned by the main window; afterwards, whatever the answer, the menu
// bar is refreshed and the main menu screen painted again with the new settings.
void ShowPermissions();

} // namespace tjr
