// Removes leading and then trailing spaces. Only the space character counts, not tabs or others.
#pragma once

#include "values/Scalars.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tjr {

std::string_view TrimSpaces(std::string_view text);

// Entry-field checks copy the text into a short string of 80 characters before they trim it, so
// only the first 80 characters count.
inline constexpr std::size_t kEntryCheckLength = 80;
// True when the first 80 characters of `text` are all spaces (or there are none).
bool IsBlankText(std::string_view text);

// Trims a short string in place: the remaining characters move to the front and the length shrinks.
template <std::size_t N> void TrimSpaces(ShortString<N>& text) {
    const std::string_view trimmed = TrimSpaces(text.view());
    std::char_traits<char>::move(text.text, trimmed.data(), trimmed.size()); // the ranges may overlap
    text.length = static_cast<std::uint8_t>(trimmed.size());
}

} // namespace tjr
