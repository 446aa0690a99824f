// A key of a UI script's `key` action: a plat::key code with the modifiers held down around it.
#pragma once

#include "platform/system/Result.h"

#include <string_view>

namespace plat::script {

struct KeyStroke {
    int code = 0; // plat::key code; letters and digits are their upper-case characters
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Reads names such as "F5", "Enter", "a", "7", "Shift+Tab" or "Ctrl+Alt+Delete", without regard to case.
sys::Result<KeyStroke> ParseKeyStroke(std::string_view name);

} // namespace plat::script
