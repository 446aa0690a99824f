// Program texts in the host's character set, for what a program writes to the host's own files.
#include "platform/api/System.h"

#include "platform/system/Cp1252.h"

namespace plat {

std::string WindowsToUtf8(std::string_view text) {
    return sys::Cp1252ToUtf8(text);
}

} // namespace plat
