#include "platform/printlink/PrintModule.h"

#include "platform/api/FileReplacement.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

// Generated with the module's bytes: calls TakeModuleImage once.
void RegisterEmbeddedPrintModule();

namespace plat::printlink {
namespace {

// What the printing code calls in the platform that a program need not use itself: kept in the program,
// so that the module finds it there (a module that does not is refused by dlopen, naming the symbol).
[[gnu::used]] const void* const KeptForTheModule[] = {reinterpret_cast<const void*>(&CreateReplacement)};

struct ModuleImage {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
};

ModuleImage& Image() {
    static ModuleImage image;
    return image;
}

// A file descriptor closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

// The dynamic loader maps a file: the image becomes one in memory, which is gone once loaded and closed.
void* LoadImage(const ModuleImage& image, std::string& error) {
    const FileDescriptor file(memfd_create("tallyjar-print", MFD_CLOEXEC));
    if (file.get() < 0 || !WriteAll(file.get(), image.bytes, image.size)) {
        error = std::string("cannot put the module in memory: ") + std::strerror(errno);
        return nullptr;
    }
    const std::string path = "/proc/self/fd/" + std::to_string(file.get());
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) error = dlerror();
    return handle;
}

} // namespace

void PrintModule::Closer::operator()(void* handle) const {
    dlclose(handle);
}

void TakeModuleImage(const char*, const unsigned char* bytes, std::size_t size) {
    Image() = ModuleImage{bytes, size};
}

const PrintModule* PrintModule::load(std::string& error) {
    static std::mutex mutex;
    static std::unique_ptr<PrintModule> loaded;
    const std::lock_guard lock(mutex);
    if (loaded) return loaded.get();
    if (!Image().bytes) RegisterEmbeddedPrintModule();
    std::unique_ptr<void, Closer> handle(LoadImage(Image(), error));
    if (!handle) return nullptr;
    auto entry = reinterpret_cast<OpenPrinterDCEntry>(dlsym(handle.get(), OpenPrinterDCEntryName));
    if (!entry) {
        error = std::string("the module has no ") + OpenPrinterDCEntryName;
        return nullptr;
    }
    loaded.reset(new PrintModule(std::move(handle), entry));
    return loaded.get();
}

} // namespace plat::printlink
