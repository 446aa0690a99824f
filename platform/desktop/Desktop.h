// The desktop's own programs on a new screen: registers their classes and starts the screen's Program
// Manager. The session calls it once when it starts.
#pragma once

namespace plat::desktop {

void StartDesktop();

} // namespace plat::desktop
