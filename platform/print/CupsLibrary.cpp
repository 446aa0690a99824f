#include "platform/print/CupsLibrary.h"

#include "platform/system/SharedLibrary.h"

namespace plat::print {
namespace {

// Debian's libcups2; the soname is the library's ABI, so no other version is taken by mistake.
const std::string CupsSoname = "libcups.so.2";

bool ResolveAll(void* library, CupsCalls& calls, std::string& reason) {
    auto resolve = [&](const char* name, auto& call) {
        return sys::ResolveCall(library, CupsSoname, name, call, reason);
    };
    return resolve("cupsServer", calls.server) && resolve("ippPort", calls.port) &&
           resolve("cupsEncryption", calls.encryption) && resolve("httpConnect2", calls.connect) &&
           resolve("httpSetTimeout", calls.setTimeout) && resolve("httpClose", calls.close) &&
           resolve("httpAssembleURIf", calls.assembleUri) && resolve("ippNewRequest", calls.newRequest) &&
           resolve("ippAddString", calls.addString) && resolve("ippFindAttribute", calls.findAttribute) &&
           resolve("ippGetString", calls.getString) && resolve("ippDelete", calls.deleteMessage) &&
           resolve("cupsDoRequest", calls.doRequest) && resolve("cupsLastError", calls.lastError) &&
           resolve("cupsLastErrorString", calls.lastErrorString) &&
           resolve("cupsCreateJob", calls.createJob) && resolve("cupsStartDocument", calls.startDocument) &&
           resolve("cupsWriteRequestData", calls.writeRequestData) &&
           resolve("cupsFinishDocument", calls.finishDocument) && resolve("cupsCancelJob2", calls.cancelJob);
}

// The library and its calls, or the reason there are none; tried once. A library that lacks a call is
// closed again; one that has them all stays loaded until the process ends, since libcups keeps global and
// per-thread state that points into it (its thread-data destructor among them).
struct LoadedCups {
    void* library = nullptr;
    CupsCalls calls{};
    std::string failure;

    LoadedCups() {
        sys::LibraryHandle opened = sys::OpenLibrary(CupsSoname, failure);
        if (opened && ResolveAll(opened.get(), calls, failure)) library = opened.release();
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
