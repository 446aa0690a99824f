// Compares a screenshot with a reference picture, pixel for pixel, for UI-script checks:
//   compare-png ACTUAL.png REFERENCE.png
// Exit code 0 when they are the same; otherwise 1 with the first difference on standard error, and the
// actual picture left beside the reference as <name>.actual.png. With TJR_UPDATE_GOLDEN=1 a missing or
// differing reference is written from the actual picture instead.
#include "platform/gfx/ImageCompare.h"
#include "platform/gfx/Png.h"

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare-png ACTUAL.png REFERENCE.png\n");
        return 2;
    }
    std::string error;
    std::optional<plat::gfx::Image> actual = plat::gfx::readPng(argv[1], error);
    if (!actual) {
        std::fprintf(stderr, "compare-png: %s\n", error.c_str());
        return 1;
    }
    plat::gfx::GoldenResult result = plat::gfx::checkGolden(*actual, argv[2]);
    if (!result.message.empty()) std::fprintf(stderr, "compare-png: %s\n", result.message.c_str());
    return result.passed ? 0 : 1;
}
