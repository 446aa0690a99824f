// The Help popup that ends the menu bar of both screens.
#pragma once

namespace tjr {

// Index opens the help file's index, About runs the About box; any other command is left to the screen.
void RunHelpMenuCommand(int command);

} // namespace tjr
