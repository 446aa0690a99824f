#include "platform/gfx/PngLibrary.h"
#include "platform/system/SharedLibrary.h"

namespace plat::gfx {
namespace {

// The soname of the libpng the program was built against (libpng16.so.16): its ABI, so no other version
// is taken by mistake.
const std::string PngSoname = "libpng" + std::to_string(PNG_LIBPNG_VER_MAJOR) +
                              std::to_string(PNG_LIBPNG_VER_MINOR) + ".so." +
                              std::to_string(PNG_LIBPNG_VER_SONUM);

bool ResolveAll(void* library, PngCalls& calls, std::string& reason) {
    auto resolve = [&](const char* name, auto& call) {
        return sys::ResolveCall(library, PngSoname, name, call, reason);
    };
    return resolve("png_image_begin_read_from_file", calls.beginReadFromFile) &&
           resolve("png_image_begin_read_from_memory", calls.beginReadFromMemory) &&
           resolve("png_image_finish_read", calls.finishRead) &&
           resolve("png_image_write_to_file", calls.writeToFile) && resolve("png_image_free", calls.free);
}

// Stays loaded until the process ends once it has every call.
struct LoadedPng {
    PngCalls calls{};
    bool loaded = false;
    std::string failure;

    LoadedPng() {
        sys::LibraryHandle opened = sys::OpenLibrary(PngSoname, failure);
        if (opened && ResolveAll(opened.get(), calls, failure)) {
            opened.release();
            loaded = true;
        }
    }
};

} // namespace

const PngCalls* LoadPng(std::string& reason) {
    static const LoadedPng png;
    if (!png.loaded) {
        reason = png.failure;
        return nullptr;
    }
    return &png.calls;
}

} // namespace plat::gfx
