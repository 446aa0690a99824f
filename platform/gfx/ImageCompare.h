// Exact image comparison for tests and scripted runs, and the golden-image check built on it.
#pragma once

#include "platform/gfx/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat::gfx {

struct PixelDifference {
    int x = 0;
    int y = 0;
    std::uint32_t expected = 0;
    std::uint32_t actual = 0;
};

struct ImageComparison {
    bool sizesDiffer = false;
    std::optional<PixelDifference> firstDifference; // in reading order
    bool same() const { return !sizesDiffer && !firstDifference; }
    std::string describe() const; // one line; empty when the images are the same
};

ImageComparison compareImages(const Image& expected, const Image& actual);

// The smallest rectangle holding every pixel of `area` in which two images of one size differ, the
// pixels of `ignored` left out; an empty rectangle when none differs.
Rect differingArea(const Image& a, const Image& b, const Rect& area, const std::vector<Rect>& ignored = {});

struct GoldenResult {
    bool passed = false;
    std::string message; // why it failed, or what was written
};

// Check compares; Update writes a missing or differing reference instead. Callers take it from the
// platform setting TJR_UPDATE_GOLDEN.
enum class GoldenMode {
    Check,
    Update
};

// Compares an image with a reference PNG (as a PNG stores it: opaque RGB). On a difference the actual
// picture is written beside the reference as <name>.actual.png. A missing reference fails, unless the
// mode is Update.
GoldenResult checkGolden(const Image& actual, const std::string& referencePath, GoldenMode mode);

} // namespace plat::gfx
