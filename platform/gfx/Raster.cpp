#include "platform/gfx/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace plat::gfx::raster {
namespace {

Rect drawableArea(const Image& image, const Rect& clip) {
    return clip.intersected(image.bounds());
}

int clampToInt(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The steps i of a run x(i) = start + step * i (step +1 or -1) that land in [low, high).
struct StepRange {
    std::int64_t first;
    std::int64_t last; // exclusive
};

StepRange stepsInside(std::int64_t start, int step, std::int64_t low, std::int64_t high) {
    if (step > 0) return {low - start, high - start};
    return {start - high + 1, start - low + 1};
}

} // namespace

void fillRect(Image& image, const Rect& r, std::uint32_t pixel, const Rect& clip) {
    const Rect area = r.intersected(drawableArea(image, clip));
    if (area.isEmpty()) return;
    for (int y = area.top; y < area.bottom; ++y)
        std::fill(image.row(y) + area.left, image.row(y) + area.right, pixel);
}

// Each step moves one pixel along the major axis; the minor coordinate is the exact line position rounded
// half away from the start. Computed in closed form so that only the steps inside the clip are visited.
void line(Image& image, Point a, Point b, std::uint32_t pixel, const Rect& clip) {
    const Rect area = drawableArea(image, clip);
    if (area.isEmpty() || a == b) return;
    const std::int64_t dx = std::int64_t(b.x) - a.x;
    const std::int64_t dy = std::int64_t(b.y) - a.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? dx : dy;
    const std::int64_t minor = xMajor ? dy : dx;
    const std::int64_t majorStart = xMajor ? a.x : a.y;
    const std::int64_t minorStart = xMajor ? a.y : a.x;
    const int majorStep = major > 0 ? 1 : -1;
    const int minorStep = minor >= 0 ? 1 : -1;
    const std::int64_t steps = std::llabs(major);
    const std::int64_t rise = std::llabs(minor);

    const StepRange range = xMajor ? stepsInside(majorStart, majorStep, area.left, area.right)
                                   : stepsInside(majorStart, majorStep, area.top, area.bottom);
    const std::int64_t first = std::max<std::int64_t>(0, range.first);
    const std::int64_t last = std::min(steps, range.last);
    for (std::int64_t i = first; i < last; ++i) {
        const __int128 offset = (__int128(2) * i * rise + steps) / (__int128(2) * steps);
        const std::int64_t m = majorStart + majorStep * i;
        const std::int64_t n = minorStart + minorStep * std::int64_t(offset);
        const Point p = xMajor ? Point{int(m), clampToInt(n)} : Point{clampToInt(n), int(m)};
        if (area.contains(p)) image.set(p.x, p.y, pixel);
    }
}

void setPixel(Image& image, Point p, std::uint32_t pixel, const Rect& clip) {
    if (drawableArea(image, clip).contains(p)) image.set(p.x, p.y, pixel);
}

std::uint32_t pixel(const Image& image, Point p) {
    return image.bounds().contains(p) ? image.at(p.x, p.y) : 0;
}

void blit(Image& target, Point destination, const Image& source, const Rect& sourceRect, const Rect& clip,
          bool transparent) {
    const Rect from = sourceRect.intersected(source.bounds());
    if (from.isEmpty()) return;
    // Where the usable part of the source lands, in int64 so that far-away destinations cannot overflow.
    const std::int64_t shiftX = std::int64_t(destination.x) - sourceRect.left;
    const std::int64_t shiftY = std::int64_t(destination.y) - sourceRect.top;
    const Rect landing{clampToInt(from.left + shiftX), clampToInt(from.top + shiftY),
                       clampToInt(from.right + shiftX), clampToInt(from.bottom + shiftY)};
    const Rect to = landing.intersected(drawableArea(target, clip));
    if (to.isEmpty()) return;

    // Copying a region of an image onto itself: work from a snapshot so overlapping parts stay right.
    const Image snapshot = &source == &target ? source : Image();
    const Image& pixels = &source == &target ? snapshot : source;
    for (int y = to.top; y < to.bottom; ++y) {
        const std::uint32_t* in = pixels.row(int(y - shiftY)) + (to.left - shiftX);
        std::uint32_t* out = target.row(y) + to.left;
        if (!transparent) {
            std::copy_n(in, to.width(), out);
            continue;
        }
        for (int x = 0; x < to.width(); ++x) {
            if ((in[x] >> 24) != 0) out[x] = in[x];
        }
    }
}

} // namespace plat::gfx::raster
