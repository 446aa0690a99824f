// Window handles: a slot number and a generation, so a handle kept after its window was destroyed
// names no window instead of another one, however many windows come after it.
#pragma once

#include <cstdint>

namespace plat {

struct Wnd {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const Wnd&, const Wnd&) = default;
};

} // namespace plat
