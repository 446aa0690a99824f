// Compares a screenshot with a reference picture, pixel for pixel, for UI-script checks:
//   compare-png ACTUAL.png REFERENCE.png
// Exit code 0 when they are the same; otherwise 1 with the first difference on standard error, and the
// actual picture left beside the reference as <name>.actual.png. With the platform setting
// TJR_UPDATE_GOLDEN=1 a missing or differing reference is written from the actual picture instead; a
// malformed setting ends it with code 2.
//   compare-png --area LEFT,TOP,RIGHT,BOTTOM FIRST.png SECOND.png
// compares one area of two screenshots of one run (no reference is written): exit code 1 names the
// rectangle in which they differ.
#include "platform/gfx/ImageCompare.h"
#include "platform/gfx/Png.h"
#include "platform/system/Settings.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<plat::gfx::Image> Read(const char* path) {
    std::string error;
    std::optional<plat::gfx::Image> image = plat::gfx::readPng(path, error);
    if (!image) std::fprintf(stderr, "compare-png: %s\n", error.c_str());
    return image;
}

int CompareArea(const char* corners, const char* first, const char* second) {
    plat::Rect area;
    char end = 0;
    if (std::sscanf(corners, "%d,%d,%d,%d%c", &area.left, &area.top, &area.right, &area.bottom, &end) != 4) {
        std::fprintf(stderr, "compare-png: not an area: %s\n", corners);
        return 2;
    }
    const std::optional<plat::gfx::Image> a = Read(first);
    const std::optional<plat::gfx::Image> b = Read(second);
    if (!a || !b) return 1;
    if (a->width() != b->width() || a->height() != b->height()) {
        std::fprintf(stderr, "compare-png: %s and %s differ in size\n", first, second);
        return 1;
    }
    const plat::Rect differs = plat::gfx::differingArea(*a, *b, area);
    if (differs.isEmpty()) return 0;
    std::fprintf(stderr, "compare-png: %s and %s differ in (%d, %d)-(%d, %d)\n", first, second, differs.left,
                 differs.top, differs.right, differs.bottom);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == "--area") return CompareArea(argv[2], argv[3], argv[4]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare-png ACTUAL.png REFERENCE.png\n"
                             "       compare-png --area LEFT,TOP,RIGHT,BOTTOM FIRST.png SECOND.png\n");
        return 2;
    }
    std::optional<plat::gfx::Image> actual = Read(argv[1]);
    if (!actual) return 1;
    auto settings = plat::sys::ReadSettings(plat::sys::ProcessEnv);
    if (!settings) {
        std::fprintf(stderr, "compare-png: %s\n", settings.error().c_str());
        return 2;
    }
    auto mode = settings->updateGolden ? plat::gfx::GoldenMode::Update : plat::gfx::GoldenMode::Check;
    plat::gfx::GoldenResult result = plat::gfx::checkGolden(*actual, argv[2], mode);
    if (!result.message.empty()) std::fprintf(stderr, "compare-png: %s\n", result.message.c_str());
    return result.passed ? 0 : 1;
}
