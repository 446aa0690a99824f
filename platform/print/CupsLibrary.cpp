#include "platform/print/CupsLibrary.h"

#include <dlfcn.h>

#include <memory>

namespace plat::print {
namespace {

// Debian's libcups2; the soname is the library's ABI, so no other version is taken by mistake.
constexpr const char* CupsSoname = "libcups.so.2";

struct LibraryCloser {
    void operator()(void* handle) const { dlclose(handle); }
};
using LibraryHandle = std::unique_ptr<void, LibraryCloser>;

template <typename Function>
bool Resolve(void* library, const char* name, Function& call, std::string& reason) {
    call = reinterpret_cast<Function>(dlsym(library, name));
    if (!call) reason = std::string(CupsSoname) + " has no " + name;
    return call != nullptr;
}

bool ResolveAll(void* library, CupsCalls& calls, std::string& reason) {
    return Resolve(library, "cupsServer", calls.server, reason) &&
           Resolve(library, "ippPort", calls.port, reason) &&
           Resolve(library, "cupsEncryption", calls.encryption, reason) &&
           Resolve(library, "httpConnect2", calls.connect, reason) &&
           Resolve(library, "httpSetTimeout", calls.setTimeout, reason) &&
           Resolve(library, "httpClose", calls.close, reason) &&
           Resolve(library, "httpAssembleURIf", calls.assembleUri, reason) &&
           Resolve(library, "ippNewRequest", calls.newRequest, reason) &&
           Resolve(library, "ippAddString", calls.addString, reason) &&
           Resolve(library, "ippFindAttribute", calls.findAttribute, reason) &&
           Resolve(library, "ippGetString", calls.getString, reason) &&
           Resolve(library, "ippDelete", calls.deleteMessage, reason) &&
           Resolve(library, "cupsDoRequest", calls.doRequest, reason) &&
           Resolve(library, "cupsLastError", calls.lastError, reason) &&
           Resolve(library, "cupsLastErrorString", calls.lastErrorString, reason) &&
           Resolve(library, "cupsCreateJob", calls.createJob, reason) &&
           Resolve(library, "cupsStartDocument", calls.startDocument, reason) &&
           Resolve(library, "cupsWriteRequestData", calls.writeRequestData, reason) &&
           Resolve(library, "cupsFinishDocument", calls.finishDocument, reason) &&
           Resolve(library, "cupsCancelJob2", calls.cancelJob, reason);
}

// The library and its calls, or the reason there are none; tried once. A library that lacks a call is
// closed again; one that has them all stays loaded until the process ends, since libcups keeps global and
// per-thread state that points into it (its thread-data destructor among them).
struct LoadedCups {
    void* library = nullptr;
    CupsCalls calls{};
    std::string failure;

    LoadedCups() {
        LibraryHandle opened(dlopen(CupsSoname, RTLD_NOW | RTLD_LOCAL));
        if (!opened) {
            const char* error = dlerror();
            failure = error ? error : std::string(CupsSoname) + " cannot be loaded";
            return;
        }
        if (ResolveAll(opened.get(), calls, failure)) library = opened.release();
    }
};

} // namespace

const CupsCalls* LoadCups(std::string& reason) {
    static const LoadedCups loaded;
    if (!loaded.library) {
        reason = loaded.failure;
        return nullptr;
    }
    return &loaded.calls;
}

} // namespace plat::print
