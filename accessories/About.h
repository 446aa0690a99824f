#pragma once

namespace tjr {

// Runs the About box, owned by the main window.
void ShowAbout();

} // namespace tjr
