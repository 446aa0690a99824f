/*
 * Writes, reads and compares PNG pictures, up to the golden check that sets a drawn picture
 * against a stored one. The file tests work in a temporary folder of their own and share one small
 * sample image. Reading and writing report failure through the result and an error string, while
 * comparisons return a value that can describe itself. Pixels are 32-bit values with alpha in the
 * top byte, then red, green and blue.
 */
#include "platform/gfx/Png.h"
#include "platform/gfx/ImageCompare.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

namespace plat::gfx {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class PngFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("tjr-gfx-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left if it ended before TearDown.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const char* name) const { return (folder_ / name).string(); }
    fs::path folder_;
};

// The channels of the base colour differ from one another and the marked pixels are spread
// unevenly, so swapped channels or a flipped picture would not compare equal.
Image sample() {
    Image image(5, 3, 0xFF102030u);
    image.set(0, 0, 0xFFFF0000u);
    image.set(4, 2, 0xFF00FF7Fu);
    image.set(2, 1, 0xFFFFFFFFu);
    return image;
}

TEST_F(PngFiles, WriteThenReadGivesTheSamePixels) {
    std::string error;
    ASSERT_TRUE(writePng(path("a.png"), sample(), error)) << error;
    const std::optional<Image> back = readPng(path("a.png"), error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(compareImages(sample(), *back).same()) << compareImages(sample(), *back).describe();
}

TEST_F(PngFiles, AlphaIsKeptWhenTheFileHasIt) {
    // An opaque red pixel, then a blue one with alpha 0. The bytes are encoded with libpng
    // directly, so reading is tested apart from writePng.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 0};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This is a libpng macro that takes the structure and the size by name; it sets size to what
    // the buffer needs.
    ASSERT_TRUE(png_image_write_get_memory_size(png, size, 0, rgba.data(), 0, nullptr));
    std::vector<unsigned char> bytes(size);
    ASSERT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr));

    std::string error;
    const std::optional<Image> image = readPngFromMemory(bytes.data(), size, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->at(0, 0), 0xFFFF0000u);
    // The colour under a fully transparent pixel survives: only the alpha byte is 0, and blue is
    // still FF.
    EXPECT_EQ(image->at(1, 0), 0x000000FFu);
}

TEST_F(PngFiles, UnreadableFilesAreReported) {
    std::string error;
    EXPECT_FALSE(readPng(path("missing.png"), error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
    const unsigned char junk[] = {1, 2, 3, 4};
    EXPECT_FALSE(readPngFromMemory(junk, sizeof junk, error));
    // writePng does not create missing folders; it fails and names the file.
    EXPECT_FALSE(writePng(path("no/such/folder/x.png"), sample(), error));
    EXPECT_NE(error.find("x.png"), std::string::npos);
}

TEST(ImageCompare, NamesTheFirstDifferentPixel) {
    Image actual = sample();
    actual.set(3, 1, 0xFF000000u);
    actual.set(1, 2, 0xFF000000u);
    // Pixels are searched row by row, so (3, 1) comes before (1, 2) although its column is
    // greater.
    const ImageComparison result = compareImages(sample(), actual);
    ASSERT_TRUE(result.firstDifference);
    EXPECT_EQ(result.firstDifference->x, 3);
    EXPECT_EQ(result.firstDifference->y, 1);
    EXPECT_EQ(result.describe(), "first difference at (3, 1): expected 0xFF102030, actual 0xFF000000");
    EXPECT_TRUE(compareImages(sample(), Image(5, 4)).sizesDiffer);
}

// The differing pixels' bounding rectangle, within the area asked about and without the ignored ones.
TEST(ImageCompare, DifferingAreaBoundsTheDifferencesOutsideTheIgnored) {
    Image actual = sample();
    actual.set(3, 1, 0xFF000000u);
    actual.set(1, 2, 0xFF000000u);
    // Right and bottom are exclusive: the differing pixels (3, 1) and (1, 2) are bounded by 1, 1,
    // 4, 3.
    EXPECT_EQ(differingArea(sample(), actual, sample().bounds()), (Rect{1, 1, 4, 3}));
    // Column 3 lies outside this area, which leaves only (1, 2); the area may reach below the
    // picture.
    EXPECT_EQ(differingArea(sample(), actual, Rect{0, 0, 3, 4}), (Rect{1, 2, 2, 3}));
    EXPECT_EQ(differingArea(sample(), actual, sample().bounds(), {Rect{3, 1, 4, 2}}), (Rect{1, 2, 2, 3}));
    EXPECT_TRUE(differingArea(sample(), sample(), sample().bounds()).isEmpty());
}

TEST_F(PngFiles, GoldenMissingFailsUnlessUpdating) {
    const std::string reference = path("golden/screen.png");
    const GoldenResult missing = checkGolden(sample(), reference, GoldenMode::Check);
    EXPECT_FALSE(missing.passed);
    EXPECT_NE(missing.message.find("TJR_UPDATE_GOLDEN"), std::string::npos);
    // A failed check must not create the reference, or the next run would pass against an
    // unreviewed picture.
    EXPECT_FALSE(fs::exists(reference));

    // The golden folder does not exist yet, so updating has to create it along with the file.
    EXPECT_TRUE(checkGolden(sample(), reference, GoldenMode::Update).passed);
    EXPECT_TRUE(checkGolden(sample(), reference, GoldenMode::Check).passed);
}

TEST_F(PngFiles, GoldenDifferenceWritesTheActualPictureBeside) {
    std::string error;
    ASSERT_TRUE(writePng(path("screen.png"), sample(), error));
    Image changed = sample();
    changed.set(1, 1, 0xFF000000u);
    const GoldenResult result = checkGolden(changed, path("screen.png"), GoldenMode::Check);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.message.find("(1, 1)"), std::string::npos) << result.message;
    // The actual picture takes the reference's name with ".actual" before the extension, and must
    // hold the changed pixels.
    const std::optional<Image> written = readPng(path("screen.actual.png"), error);
    ASSERT_TRUE(written) << error;
    EXPECT_TRUE(compareImages(changed, *written).same());
}

} // namespace
} // namespace plat::gfx
