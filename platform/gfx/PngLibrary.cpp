#include "platform/gfx/PngLibrary.h"

#include <dlfcn.h>

namespace plat::gfx {
namespace {

// The soname of the libpng the program was built against (libpng16.so.16): its ABI, so no other version
// is taken by mistake.
const std::string PngSoname = "libpng" + std::to_string(PNG_LIBPNG_VER_MAJOR) +
                              std::to_string(PNG_LIBPNG_VER_MINOR) + ".so." +
                              std::to_string(PNG_LIBPNG_VER_SONUM);

template <typename Function>
bool Resolve(void* library, const char* name, Function& call, std::string& reason) {
    call = reinterpret_cast<Function>(dlsym(library, name));
    if (!call) reason = PngSoname + " has no " + name;
    return call != nullptr;
}

// Stays loaded until the process ends once it has every call.
struct LoadedPng {
    PngCalls calls{};
    bool loaded = false;
    std::string failure;

    LoadedPng() {
        void* library = dlopen(PngSoname.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* error = dlerror();
            failure = error ? error : PngSoname + " cannot be loaded";
            return;
        }
        loaded = Resolve(library, "png_image_begin_read_from_file", calls.beginReadFromFile, failure) &&
                 Resolve(library, "png_image_begin_read_from_memory", calls.beginReadFromMemory, failure) &&
                 Resolve(library, "png_image_finish_read", calls.finishRead, failure) &&
                 Resolve(library, "png_image_write_to_file", calls.writeToFile, failure) &&
                 Resolve(library, "png_image_free", calls.free, failure);
        if (!loaded) dlclose(library);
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
