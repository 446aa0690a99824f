/*
 * Compares images pixel by pixel and builds the golden check on that. checkGolden makes the
 * picture opaque, reads the reference and compares the two; depending on the mode, a missing or
 * differing reference is reported or rewritten. The result carries a message for the failure or
 * for what was written.
 */
#include "platform/gfx/ImageCompare.h"
#include "platform/gfx/Png.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace plat::gfx {
namespace {

std::string hexPixel(std::uint32_t p) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", p);
    return text;
}

std::string sizeText(const Image& image) {
    return std::to_string(image.width()) + "x" + std::to_string(image.height());
}

// What a PNG keeps of an image: every pixel opaque.
Image opaque(const Image& image) {
    // Works on a copy. Without this, 0x00123456 in memory would differ from the 0xFF123456 read
    // back from its own reference.
    Image result = image;
    for (std::uint32_t& p : result.pixels())
        p |= 0xFF000000u;
    return result;
}

// Only the last extension is replaced: menu.png gives menu.actual.png in the same directory.
std::string besideReference(const std::string& referencePath) {
    std::filesystem::path path(referencePath);
    path.replace_extension(".actual.png");
    return path.string();
}

GoldenResult writeReference(const Image& image, const std::string& referencePath, const std::string& why) {
    std::string error;
    // A failure to create the directory is not reported here; writePng then fails and gives the
    // reason.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(referencePath).parent_path(), ignored);
    if (!writePng(referencePath, image, error)) return {false, error};
    return {true, why + ": wrote " + referencePath};
}

} // namespace

std::string ImageComparison::describe() const {
    if (sizesDiffer) return "the images differ in size";
    if (!firstDifference) return {};
    const PixelDifference& d = *firstDifference;
    return "first difference at (" + std::to_string(d.x) + ", " + std::to_string(d.y) + "): expected " +
           hexPixel(d.expected) + ", actual " + hexPixel(d.actual);
}

ImageComparison compareImages(const Image& expected, const Image& actual) {
    ImageComparison result;
    if (expected.width() != actual.width() || expected.height() != actual.height()) {
        result.sizesDiffer = true;
        return result;
    }
    // Stops at the first difference, row by row from the top, so the reported pixel is the topmost
    // and, in its row, the leftmost.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.at(x, y) != actual.at(x, y)) {
                result.firstDifference = PixelDifference{x, y, expected.at(x, y), actual.at(x, y)};
                return result;
            }
        }
    }
    return result;
}

Rect differingArea(const Image& a, const Image& b, const Rect& area, const std::vector<Rect>& ignored) {
    // Cut to both images because at() checks no bounds.
    const Rect inside = area.intersected(a.bounds()).intersected(b.bounds());
    Rect found;
    for (int y = inside.top; y < inside.bottom; ++y) {
        for (int x = inside.left; x < inside.right; ++x) {
            if (a.at(x, y) == b.at(x, y)) continue;
            const Point p{x, y};
            if (std::any_of(ignored.begin(), ignored.end(), [p](const Rect& r) { return r.contains(p); }))
                continue;
            // Each differing pixel joins as a 1 × 1 rectangle: differences at (2, 3) and (5, 4)
            // give {2, 3, 6, 5}.
            found = found.united(Rect{x, y, x + 1, y + 1});
        }
    }
    return found;
}

GoldenResult checkGolden(const Image& actual, const std::string& referencePath, GoldenMode mode) {
    const bool update = mode == GoldenMode::Update;
    const Image stored = opaque(actual);
    if (!std::filesystem::exists(referencePath)) {
        if (update) return writeReference(stored, referencePath, "new reference");
        return {false, "missing reference " + referencePath + " (run with TJR_UPDATE_GOLDEN=1 to create it)"};
    }
    std::string error;
    const std::optional<Image> expected = readPng(referencePath, error);
    // An existing reference that cannot be read fails in Update mode too and is not overwritten.
    if (!expected) return {false, error};
    const ImageComparison comparison = compareImages(*expected, stored);
    // Equal pictures pass before the mode is looked at, so an update leaves matching references
    // untouched.
    if (comparison.same()) return {true, {}};
    if (update) return writeReference(stored, referencePath, "changed reference");

    std::string message = referencePath + ": ";
    message += comparison.sizesDiffer ? "expected " + sizeText(*expected) + ", actual " + sizeText(stored)
                                      : comparison.describe();
    const std::string actualPath = besideReference(referencePath);
    // If the actual picture cannot be written, the reason joins the message; the check fails
    // either way.
    message += writePng(actualPath, stored, error) ? "; actual picture in " + actualPath : "; " + error;
    return {false, message};
}

} // namespace plat::gfx
