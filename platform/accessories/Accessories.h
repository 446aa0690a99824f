// The platform's own windows on a new screen: registers their classes and starts the screen's Program
// Manager. The session calls it once when it starts.
#pragma once

namespace plat::accessories {

void StartAccessories();

} // namespace plat::accessories
