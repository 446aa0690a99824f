// The caption and text a caller prepares for a message of its own, shown by a box with code 0. They
// are cut to their lengths when they are put there and stay as they are after the box closes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tjr {

// The code that makes a box show the prepared caption and text.
inline constexpr int kPreparedMessage = 0;

inline constexpr std::size_t kPreparedCaptionLength = 40;
inline constexpr std::size_t kPreparedTextLength = 150;

void PrepareMessage(std::string_view caption, std::string_view text);
const std::string& PreparedCaption();
const std::string& PreparedText();

} // namespace tjr
