// The process-wide table of registered pictures. It lives in a function-local static, so a registration
// made during another file's static initialisation finds it ready. Only the registered bytes stay in
// memory: each load decodes its own copy, which the caller may draw into, and which is gone when the
// caller lets it go.
#include "platform/api/Resources.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Png.h"
#include "platform/gfx/RunLengthPicture.h"

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace plat {
namespace {

struct RegisteredPicture {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
};

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return folded;
}

std::map<std::string, RegisteredPicture>& Pictures() {
    static std::map<std::string, RegisteredPicture> pictures;
    return pictures;
}

Bitmap Decode(const std::string& name, const RegisteredPicture& picture) {
    std::string error;
    std::optional<gfx::Image> image = gfx::isRunLengthPicture(picture.bytes, picture.size)
                                          ? gfx::decodeRunLength(picture.bytes, picture.size, error)
                                          : gfx::readPngFromMemory(picture.bytes, picture.size, error);
    if (!image) {
        std::fprintf(stderr, "picture %s: %s\n", name.c_str(), error.c_str());
        return {};
    }
    return Bitmap(std::make_shared<gfx::Image>(std::move(*image)));
}

} // namespace

void RegisterPicture(std::string name, const unsigned char* bytes, std::size_t size) {
    Pictures()[FoldCase(name)] = RegisteredPicture{bytes, size};
}

Bitmap LoadBitmap(std::string_view name) {
    auto found = Pictures().find(FoldCase(name));
    if (found == Pictures().end()) return {};
    return Decode(found->first, found->second);
}

Bitmap LoadIcon(std::string_view name) {
    Bitmap bitmap = LoadBitmap(name);
    if (bitmap.isNull() || bitmap.size() == Size{IconSize, IconSize}) return bitmap;
    std::fprintf(stderr, "picture %.*s: an icon must be %d x %d pixels\n", int(name.size()), name.data(),
                 IconSize, IconSize);
    return {};
}

} // namespace plat
