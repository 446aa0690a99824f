#include "platform/frontend/HostText.h"

#include "platform/system/Cp1252.h"

#include <algorithm>

namespace plat::frontend {

std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string Utf8ToCp1252Replacing(std::string_view utf8) {
    std::string result;
    while (!utf8.empty()) {
        std::size_t length =
            std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8.front())), utf8.size());
        sys::Result<std::string> converted = sys::Utf8ToCp1252(utf8.substr(0, length));
        if (converted) {
            result += *converted;
            utf8.remove_prefix(length);
            continue;
        }
        // One '?' for the character, or for the broken sequence: its lead byte and the continuation
        // bytes that follow, but never a byte that starts the next character.
        result += '?';
        std::size_t skipped = 1;
        while (skipped < length && (static_cast<unsigned char>(utf8[skipped]) & 0xC0) == 0x80)
            ++skipped;
        utf8.remove_prefix(skipped);
    }
    return result;
}

} // namespace plat::frontend
