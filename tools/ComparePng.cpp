// Compares a screenshot with a reference picture, pixel for pixel, for UI-script checks:
//   compare-png ACTUAL.png REFERENCE.png
// Exit code 0 when they are the same; otherwise 1 with the first difference on standard error, and the
// actual picture left beside the reference as <name>.actual.png. With the platform setting
// TJR_UPDATE_GOLDEN=1 a missing or differing reference is written from the actual picture instead; a
// malformed setting ends it with code 2.
#include "platform/gfx/ImageCompare.h"
#include "platform/gfx/Png.h"
#include "platform/system/Settings.h"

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
