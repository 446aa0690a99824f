/*
 * Draws lines, fills, single pixels and blits into small images and compares what comes out with a
 * text picture, a pixel count or single pixel values. In a picture each row ends with a newline,
 * '#' stands where Ink lies and '.' where Paper was left. Rectangles are left, top, right, bottom
 * with the right and bottom edges excluded, and a line likewise leaves out its end point. Every
 * test makes its own images, so none depends on what another drew.
 */
#include "platform/gfx/Raster.h"
#include "Pictures.h"

#include <gtest/gtest.h>

#include <climits>

namespace plat::gfx {
namespace {

using testing::Ink;
using testing::Paper;
using testing::picture;

// Cuts nothing from these images, so only their own edges limit the drawing. Its width, INT_MAX -
// INT_MIN, is 2^32 - 1 and does not fit in an int.
const Rect Everywhere{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

struct LineCase {
    const char* name;
    Point from;
    Point to;
    const char* expected;
};

class LineDirection : public ::testing::TestWithParam<LineCase> {};

// From the centre of a 7x7 image three pixels out in each direction: A drawn, B not.
TEST_P(LineDirection, DrawsStartButNotEnd) {
    Image image(7, 7, Paper);
    raster::line(image, GetParam().from, GetParam().to, Ink, Everywhere);
    EXPECT_EQ(picture(image), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    AllEight, LineDirection,
    ::testing::Values(
        LineCase{"east", {3, 3}, {6, 3}, ".......\n.......\n.......\n...###.\n.......\n.......\n.......\n"},
        LineCase{"west", {3, 3}, {0, 3}, ".......\n.......\n.......\n.###...\n.......\n.......\n.......\n"},
        LineCase{"south", {3, 3}, {3, 6}, ".......\n.......\n.......\n...#...\n...#...\n...#...\n.......\n"},
        LineCase{"north", {3, 3}, {3, 0}, ".......\n...#...\n...#...\n...#...\n.......\n.......\n.......\n"},
        LineCase{
            "southeast", {3, 3}, {6, 6}, ".......\n.......\n.......\n...#...\n....#..\n.....#.\n.......\n"},
        LineCase{
            "northwest", {3, 3}, {0, 0}, ".......\n.#.....\n..#....\n...#...\n.......\n.......\n.......\n"},
        LineCase{
            "northeast", {3, 3}, {6, 0}, ".......\n.....#.\n....#..\n...#...\n.......\n.......\n.......\n"},
        LineCase{
            "southwest", {3, 3}, {0, 6}, ".......\n.......\n.......\n...#...\n..#....\n.#.....\n.......\n"}));

TEST(Raster, LineFromAPointToItselfDrawsNothing) {
    Image image(3, 3, Paper);
    raster::line(image, {1, 1}, {1, 1}, Ink, Everywhere);
    EXPECT_EQ(testing::countPixels(image, Ink), 0);
}

TEST(Raster, ShallowLineStepsOncePerColumn) {
    Image image(5, 2, Paper);
    // The exact rows at columns 0 to 3 are 0, 0.25, 0.5 and 0.75; the tie at column 2 goes to row
    // 1, so each row gets two pixels.
    raster::line(image, {0, 0}, {4, 1}, Ink, Everywhere);
    EXPECT_EQ(picture(image), "##...\n..##.\n");
}

TEST(Raster, FillStopsBeforeRightAndBottomAndAtTheClip) {
    Image image(6, 5, Paper);
    // Rectangle and clip meet in {1, 1, 4, 3}: columns 1 to 3 on rows 1 and 2.
    raster::fillRect(image, {1, 1, 5, 4}, Ink, Rect{0, 0, 4, 3});
    EXPECT_EQ(picture(image), "......\n.###..\n.###..\n......\n......\n");
}

TEST(Raster, LineIsClippedWithoutBendingIt) {
    Image image(7, 7, Paper);
    // The clip lets columns 2 to 4 through, where the diagonal has (2, 2), (3, 3) and (4, 4). A
    // line started afresh at the clip's corner (2, 1) would miss these points.
    raster::line(image, {0, 0}, {7, 7}, Ink, Rect{2, 1, 5, 7});
    EXPECT_EQ(picture(image), ".......\n.......\n..#....\n...#...\n....#..\n.......\n.......\n");
}

// Huge and negative coordinates must neither write outside the image nor take long; ASan watches the
// writes, the expectations check that what lands inside is right.
TEST(Raster, FarAwayCoordinatesStayInsideTheImage) {
    Image image(4, 3, Paper);
    raster::fillRect(image, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Ink, Everywhere);
    EXPECT_EQ(testing::countPixels(image, Ink), 12);

    Image lines(4, 3, Paper);
    raster::line(lines, {INT_MIN, 1}, {INT_MAX, 1}, Ink, Everywhere);
    // Crosses the image at (0, 0), (1, 1) and (2, 2); the middle one is already Ink from the
    // horizontal line.
    raster::line(lines, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, Ink, Everywhere);
    raster::line(lines, {-5, -100}, {-5, 100}, Ink, Everywhere);
    raster::setPixel(lines, {-1, 0}, Ink, Everywhere);
    raster::setPixel(lines, {4, 0}, Ink, Everywhere);
    EXPECT_EQ(picture(lines), "#...\n####\n..#.\n");
    EXPECT_EQ(raster::pixel(lines, {INT_MIN, 0}), 0u);
}

TEST(Raster, BlitCopiesOnlyWhatExistsOnBothSides) {
    Image source(3, 3, Ink);
    Image target(4, 4, Paper);
    // The source rectangle reaches past the source's top-left corner; the copy lands at (2, 2)
    // only where source pixels exist, and stops at the target's edge.
    raster::blit(target, {1, 1}, source, {-1, -1, 3, 3}, Everywhere, false);
    EXPECT_EQ(picture(target), "....\n....\n..##\n..##\n");

    // Three columns from INT_MAX - 1 end beyond the int range. The count stays at the 2 x 2 pixels
    // of the first copy.
    raster::blit(target, {INT_MAX - 1, INT_MIN}, source, source.bounds(), Everywhere, false);
    EXPECT_EQ(testing::countPixels(target, Ink), 4);
}

TEST(Raster, TransparentBlitSkipsOnlyAlphaZero) {
    Image icon(3, 1, Ink);
    // Alpha 0 with a colour set: the skip goes by alpha alone. The next pixel, with alpha 1, is
    // copied as it is and not blended.
    icon.set(1, 0, 0x00FF0000u);
    icon.set(2, 0, 0x01000000u);
    Image target(3, 1, Paper);
    raster::blit(target, {0, 0}, icon, icon.bounds(), Everywhere, true);
    EXPECT_EQ(target.at(0, 0), Ink);
    EXPECT_EQ(target.at(1, 0), Paper);
    EXPECT_EQ(target.at(2, 0), 0x01000000u);
}

TEST(Raster, BlitWithinOneImageHandlesOverlap) {
    Image image(5, 1, Paper);
    image.set(0, 0, Ink);
    image.set(1, 0, 0xFF00FF00u);
    // Columns 0 to 2 go to 1 to 3. Copying in place from the left would read back the Ink just
    // written and spread it over all three.
    raster::blit(image, {1, 0}, image, {0, 0, 3, 1}, Everywhere, false);
    EXPECT_EQ(image.at(1, 0), Ink);
    EXPECT_EQ(image.at(2, 0), 0xFF00FF00u);
    EXPECT_EQ(image.at(3, 0), Paper);
}

} // namespace
} // namespace plat::gfx
