// Global atoms: short names shared by all windows of the session under a 16-bit number, as DDE passes
// application and topic names. Names are matched ignoring case; each add counts one reference and each
// delete takes one away, the atom going with the last.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

using Atom = std::uint16_t; // 0: none

// The atom of the name, made or with one more reference; 0 for an empty name or one over 255 characters.
Atom AddAtom(std::string_view name);
// The atom of the name, or 0; adds no reference.
Atom FindAtom(std::string_view name);
// Takes one reference away; returns 0 when done, else the atom (it named no atom).
Atom DeleteAtom(Atom atom);
// The name as first added; empty when the atom names nothing.
std::string GetAtomName(Atom atom);

} // namespace plat
