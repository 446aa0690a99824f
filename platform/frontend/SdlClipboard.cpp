#include "platform/frontend/SdlClipboard.h"

#include "platform/frontend/HostText.h"
#include "platform/system/Cp1252.h"

#include <SDL.h>

#include <memory>

namespace plat::frontend {

std::string ReadSdlClipboard() {
    // SDL hands out a copy that is ours to free, empty when there is no text.
    std::unique_ptr<char, decltype(&SDL_free)> utf8(SDL_GetClipboardText(), SDL_free);
    if (!utf8) return {};
    return Utf8ToCp1252Replacing(utf8.get());
}

void WriteSdlClipboard(std::string_view cp1252) {
    SDL_SetClipboardText(sys::Cp1252ToUtf8(cp1252).c_str());
}

} // namespace plat::frontend
