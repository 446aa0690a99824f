// The error box of a full register whose oldest entry cannot be folded into the opening balance.
#pragma once

#include <string_view>

namespace tjr {

// Names the account; the box is owned by the current window.
void ShowRegisterFull(std::string_view accountName);

} // namespace tjr
