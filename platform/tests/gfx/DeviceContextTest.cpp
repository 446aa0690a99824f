/*
 * Draws shapes and bitmaps through a device context onto small images and compares the pixels with
 * pictures written as text. A Canvas ties an image, its device and a context together, so what is
 * drawn through the context can be read back from the image at once. The rectangle rules run as a
 * table of pens, brushes and corners; the other tests cover lines, origin and clip, copying
 * between contexts, transparent pixels and a null bitmap. Right and bottom edges are exclusive,
 * and the expected pictures rely on it.
 */
#include "Pictures.h"
#include "platform/api/Drawing.h"
#include "platform/gfx/Device.h"

#include <gtest/gtest.h>

#include <climits>

namespace plat {
namespace {

using gfx::testing::Ink;
using gfx::testing::Paper;
using gfx::testing::picture;

constexpr std::uint32_t Fill = 0xFF808080u; // shows as '?'

// A device context on a small white image, its whole area drawable unless a test narrows it.
struct Canvas {
    // The default clip spans the whole int range, so the context has to cut it down to the image
    // itself.
    Canvas(int width, int height, Point origin = {}, Rect clip = {INT_MIN, INT_MIN, INT_MAX, INT_MAX})
        : image(width, height, Paper), device(image), dc(device, origin, clip) {}
    // Declaration order matters: device is built on image and dc on device, and members are
    // constructed in this order.
    gfx::Image image;
    gfx::ImageDevice device;
    DeviceContext dc;
};

// The corners keep the order of the call, so left may be greater than right to test reversed
// corners.
struct RectangleCase {
    const char* name;
    Pen pen;
    Brush brush;
    Rect corners; // as passed to rectangle()
    const char* expected;
};

class RectangleRules : public ::testing::TestWithParam<RectangleCase> {};

// Corners 1, 0, 5, 4 give an outline over columns 1 to 4 and rows 0 to 3, with the brush inside
// it. With the null pen the fill ends one column and one row earlier, at column 3 and row 2, and
// swapped corners must give the same pixels. The one-row case is all outline, so no brush shows.
TEST_P(RectangleRules, CoversLeftToRightMinusOne) {
    const RectangleCase& c = GetParam();
    Canvas canvas(6, 5);
    canvas.dc.selectPen(c.pen);
    canvas.dc.selectBrush(c.brush);
    canvas.dc.rectangle(c.corners.left, c.corners.top, c.corners.right, c.corners.bottom);
    EXPECT_EQ(picture(canvas.image), c.expected) << c.name;
}

constexpr Brush Gray = SolidBrush(Color::fromPixel(Fill));

INSTANTIATE_TEST_SUITE_P(
    PenAndBrush, RectangleRules,
    ::testing::Values(
        RectangleCase{
            "outlined", stock::BlackPen, Gray, {1, 0, 5, 4}, ".####.\n.#??#.\n.#??#.\n.####.\n......\n"},
        RectangleCase{
            "reversed", stock::BlackPen, Gray, {5, 4, 1, 0}, ".####.\n.#??#.\n.#??#.\n.####.\n......\n"},
        RectangleCase{"hollow",
                      stock::BlackPen,
                      stock::HollowBrush,
                      {1, 0, 5, 4},
                      ".####.\n.#..#.\n.#..#.\n.####.\n......\n"},
        RectangleCase{
            "null pen", stock::NullPen, Gray, {1, 0, 5, 4}, ".???..\n.???..\n.???..\n......\n......\n"},
        RectangleCase{"null pen, reversed",
                      stock::NullPen,
                      Gray,
                      {5, 4, 1, 0},
                      ".???..\n.???..\n.???..\n......\n......\n"},
        RectangleCase{"null pen, hollow",
                      stock::NullPen,
                      stock::HollowBrush,
                      {1, 0, 5, 4},
                      "......\n......\n......\n......\n......\n"},
        RectangleCase{
            "one row", stock::BlackPen, Gray, {0, 2, 3, 3}, "......\n......\n###...\n......\n......\n"}));

TEST(DeviceContext, LineToExcludesTheEndAndMovesThere) {
    Canvas canvas(5, 3);
    canvas.dc.moveTo(0, 1);
    canvas.dc.lineTo(3, 1);
    EXPECT_EQ(canvas.dc.currentPosition(), (Point{3, 1}));
    // A null pen still moves the position; had it drawn, (3, 1) would be black in the picture.
    canvas.dc.selectPen(stock::NullPen);
    canvas.dc.lineTo(3, 0);
    EXPECT_EQ(canvas.dc.currentPosition(), (Point{3, 0}));
    EXPECT_EQ(picture(canvas.image), ".....\n###..\n.....\n");
}

TEST(DeviceContext, OriginShiftsAndClipCutsInDeviceCoordinates) {
    Canvas canvas(6, 4, Point{2, 1}, Rect{1, 0, 5, 3});
    // The clip box comes back in logical coordinates: the device clip 1, 0, 5, 3 less the origin
    // 2, 1 is -1, -1, 3, 2.
    EXPECT_EQ(canvas.dc.clipBox(), (Rect{-1, -1, 3, 2}));
    canvas.dc.fillRect({-10, -10, 10, 10}, stock::BlackBrush);
    EXPECT_EQ(picture(canvas.image), ".####.\n.####.\n.####.\n......\n");

    Canvas shifted(6, 4, Point{2, 1});
    shifted.dc.setPixel(0, 0, colors::Black);
    // With the origin added, the frame covers device columns 1 to 3 and rows 1 to 2. Two rows
    // leave no inside, so all six pixels are black, including the one set before at device (2, 1).
    shifted.dc.frameRect({-1, 0, 2, 2}, stock::BlackBrush);
    EXPECT_EQ(picture(shifted.image), "......\n.###..\n.###..\n......\n");
    EXPECT_EQ(shifted.dc.getPixel(0, 0), colors::Black);
    EXPECT_EQ(shifted.dc.getPixel(3, 0), colors::White);
}

TEST(DeviceContext, ClipIsKeptInsideTheDevice) {
    Canvas canvas(4, 3, Point{}, Rect{-5, 1, 100, 100});
    EXPECT_EQ(canvas.dc.clipBox(), (Rect{0, 1, 4, 3}));
    // The distance from INT_MIN to INT_MAX does not fit in an int, so these calls try the clipping
    // at its extremes.
    canvas.dc.moveTo(INT_MIN, INT_MIN);
    canvas.dc.lineTo(INT_MAX, INT_MAX);
    canvas.dc.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    canvas.dc.textOut(INT_MAX, INT_MIN, "far away");
    // Only row 0 and its line break are compared: it lies above the clip and must stay white,
    // while the rows below may be inked.
    EXPECT_EQ(picture(canvas.image).substr(0, 5), "....\n");
}

TEST(DeviceContext, HollowBrushFillsNothing) {
    Canvas canvas(3, 3);
    canvas.dc.fillRect({0, 0, 3, 3}, stock::HollowBrush);
    canvas.dc.frameRect({0, 0, 3, 3}, stock::HollowBrush);
    EXPECT_EQ(gfx::testing::countPixels(canvas.image, Paper), 9);
}

TEST(DeviceContext, BitBltCopiesBetweenMemoryAndImageContexts) {
    Bitmap bitmap = Bitmap::create(3, 2, colors::Black);
    EXPECT_EQ(bitmap.size(), (Size{3, 2}));
    MemoryDC memory(bitmap);
    memory.setPixel(2, 1, colors::White);

    Canvas canvas(6, 4, Point{1, 1});
    canvas.dc.bitBlt(0, 0, 3, 2, memory, 0, 0);
    EXPECT_EQ(picture(canvas.image), "......\n.###..\n.##...\n......\n");

    // Back the other way: the source's origin counts, and the column left of the source's device is not
    // there to copy, so the bitmap's first pixel keeps its black.
    canvas.dc.setPixel(0, 0, colors::White);
    // Source columns -2 to 0 are device columns -1 to 1 of row 1. Column -1 does not exist, column
    // 0 is white paper and column 1 was just set white, which gives "#..".
    memory.bitBlt(0, 0, 3, 1, canvas.dc, -2, 0);
    EXPECT_EQ(picture(*bitmap.image()), "#..\n##.\n");
}

TEST(DeviceContext, DrawBitmapLeavesTransparentPixelsAlone) {
    Bitmap icon = Bitmap::create(2, 2, colors::Black);
    // Alpha 0 over white: if the alpha were ignored, canvas pixel (2, 2) would show '.' and not
    // the gray beneath.
    icon.image()->set(1, 1, 0x00FFFFFFu);
    Canvas canvas(3, 3);
    canvas.dc.fillRect({0, 0, 3, 3}, Gray);
    canvas.dc.drawBitmap(1, 1, icon);
    EXPECT_EQ(picture(canvas.image), "???\n?##\n?#?\n");
}

TEST(DeviceContext, NullBitmapGivesAContextThatDrawsNothing) {
    MemoryDC memory{Bitmap()};
    memory.fillRect({0, 0, 5, 5}, stock::BlackBrush);
    EXPECT_TRUE(memory.clipBox().isEmpty());
}

} // namespace
} // namespace plat
