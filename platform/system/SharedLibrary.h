// A library loaded by its soname when a program first needs it rather than at start (libpng, libcups),
// and its calls resolved one by one, typed from the library's own headers. Header-only, so that the
// layers below the system services (the graphics) use it without linking them.
#pragma once

#include <dlfcn.h>

#include <memory>
#include <string>

namespace plat::sys {

struct LibraryCloser {
    void operator()(void* handle) const { dlclose(handle); }
};
using LibraryHandle = std::unique_ptr<void, LibraryCloser>;

// The library, or null with the loader's one-line reason.
inline LibraryHandle OpenLibrary(const std::string& soname, std::string& reason) {
    LibraryHandle opened(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!opened) {
        const char* error = dlerror();
        reason = error ? error : soname + " cannot be loaded";
    }
    return opened;
}

// Resolves one call of the library; false, with the reason, when it has none of that name.
template <typename Function>
bool ResolveCall(void* library, const std::string& soname, const char* name, Function& call,
                 std::string& reason) {
    call = reinterpret_cast<Function>(dlsym(library, name));
    if (!call) reason = soname + " has no " + name;
    return call != nullptr;
}

} // namespace plat::sys
