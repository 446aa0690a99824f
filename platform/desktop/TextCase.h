// Names compared the way the old desktop compared them: without regard to the case of A..Z.
#pragma once

#include <string_view>

namespace plat::desktop {

bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace plat::desktop
