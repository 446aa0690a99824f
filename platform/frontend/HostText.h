// Text coming in from the host, which speaks UTF-8, for a program that speaks Windows-1252.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat::frontend {

// The length of the UTF-8 sequence a lead byte starts (1 for a stray byte, which then fails to convert).
std::size_t Utf8SequenceLength(unsigned char lead);

// Windows-1252 for UTF-8 text, with '?' for each character Windows-1252 lacks and for each malformed
// sequence, so that pasted text keeps its length and shows where something was lost.
std::string Utf8ToCp1252Replacing(std::string_view utf8);

} // namespace plat::frontend
