#include "admin/ColorSwatches.h"

#include "store/Palette.h"

#include <gtest/gtest.h>

namespace tjr {
namespace {

// A frame 27 pixels high: H = 24, swatches 3..24 wide at a pitch of 30, rows 3..22.
constexpr int kHeight = 27;

TEST(SwatchRect, StepsByTheHeightPlusSix) {
    EXPECT_EQ(SwatchRect(kHeight, 1), (plat::Rect{3, 3, 24, 22}));
    EXPECT_EQ(SwatchRect(kHeight, 2), (plat::Rect{33, 3, 54, 22}));
    EXPECT_EQ(SwatchRect(kHeight, 10), (plat::Rect{273, 3, 294, 22}));
    EXPECT_EQ(SwatchRect(20, 3), (plat::Rect{49, 3, 63, 15}));
}

struct Click {
    int x;
    int y;
    int swatch;
};

// A swatch takes clicks from its left edge - 1 to its right edge - 2 and from y = 3 to H - 2; the gaps
// between swatches and the margins hit nothing.
TEST(SwatchAt, HitsOnlyInsideTheSwatchRange) {
    const Click clicks[] = {
        {2, 10, 1},   {3, 10, 1},   {22, 10, 1},  {23, 10, 0},  {1, 10, 0},  {27, 10, 0},
        {31, 10, 0},  {32, 10, 2},  {52, 3, 2},   {52, 22, 2},  {52, 2, 0},  {52, 23, 0},
        {130, 12, 5}, {142, 12, 5}, {143, 12, 0}, {152, 12, 0}, {-5, 10, 0},
    };
    for (const Click& c : clicks)
        EXPECT_EQ(SwatchAt(kHeight, 5, {c.x, c.y}), c.swatch) << c.x << ", " << c.y;
}

TEST(SwatchAt, ASwatchBeyondTheRowsCountIsNotThere) {
    EXPECT_EQ(SwatchAt(kHeight, 10, {154, 12}), 6);
    EXPECT_EQ(SwatchAt(kHeight, 5, {154, 12}), 0);
}

TEST(MarkedSwatch, IsTheChosenCodesPlaceOrTheLastOne) {
    EXPECT_EQ(MarkedSwatch(kRowColors, 7), 1);
    EXPECT_EQ(MarkedSwatch(kRowColors, 11), 3);
    EXPECT_EQ(MarkedSwatch(kRowColors, 15), 5);
    EXPECT_EQ(MarkedSwatch(kRowColors, 12), 5); // not a row colour: the mark goes round white
    EXPECT_EQ(MarkedSwatch(kBarColors, 12), 9);
    EXPECT_EQ(MarkedSwatch(kBarColors, 14), 10); // not a bar colour: round magenta, the last
    EXPECT_EQ(MarkedSwatch(kBarColors, 0), 10);
}

TEST(MarkAround, LiesOneAndTwoPixelsOutside) {
    SwatchMark mark = MarkAround({33, 3, 54, 22});
    EXPECT_EQ(mark.inner, (plat::Rect{32, 2, 55, 23}));
    EXPECT_EQ(mark.outer, (plat::Rect{31, 1, 56, 24}));
}

} // namespace
} // namespace tjr
