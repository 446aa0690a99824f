/*
 * Trims by narrowing a view into the caller's characters, copying none.
 */
#include "values/TrimSpaces.h"

namespace tjr {

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Empty or all-space text must leave here, since substr would throw on npos.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool IsBlankText(std::string_view text) {
    // For shorter text, substr stops at its end.
    return TrimSpaces(text.substr(0, kEntryCheckLength)).empty();
}

} // namespace tjr
