/*
 * Checks the built-in pictures as the platform's loaders hand them out: size, colours,
 * transparency, background corners, and equality with the PNG files they come from. The fixture
 * registers the pictures once for the suite, and the tests then load them by name from the two
 * tables below. Tests that read pixels in a loop over a table first assert that the bitmap is not
 * null, because they go on to use its image.
 */
#include "resources/Pictures.h"
#include "platform/api/Resources.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tjr {
namespace {

struct NamedPicture {
    const char* name;
    int width;
    int height;
};

constexpr NamedPicture Bitmaps[] = {{"MAIN_PICTURE", 256, 256}, {"KEY", 64, 24}};
constexpr const char* Icons[] = {"_TJRICON",   "MOOSE1",   "C_BANK",  "C_DEPOSIT", "C_WITHDRAW",
                                 "C_EDIT",     "C_DELETE", "C_GOALS", "C_GRAPH",   "C_CALCULATOR",
                                 "C_CALENDAR", "DISKETTE", "ARROW",   "HARD_DISK"};

// The sixteen colours of the era's displays, as opaque pixels.
constexpr std::array<std::uint32_t, 16> Palette = {
    0xFF000000u, 0xFF800000u, 0xFF008000u, 0xFF808000u, 0xFF000080u, 0xFF800080u, 0xFF008080u, 0xFFC0C0C0u,
    0xFF808080u, 0xFFFF0000u, 0xFF00FF00u, 0xFFFFFF00u, 0xFF0000FFu, 0xFFFF00FFu, 0xFF00FFFFu, 0xFFFFFFFFu};
constexpr std::uint32_t LightGray = 0xFFC0C0C0u;

// Compares the alpha byte too, and the palette's colours all have alpha 0xFF. A pixel found here
// is therefore also opaque, which is how the bitmap test covers both properties in one check.
bool InPalette(std::uint32_t pixel) {
    return std::find(Palette.begin(), Palette.end(), pixel) != Palette.end();
}

class TallyjarPictures : public ::testing::Test {
protected:
    // Runs once before the first test of the suite; the loads by name depend on it.
    static void SetUpTestSuite() { RegisterTallyjarPictures(); }
};

TEST_F(TallyjarPictures, BitmapsHaveTheirSizesAndAreOpaqueInThePalette) {
    for (const NamedPicture& expected : Bitmaps) {
        SCOPED_TRACE(expected.name);
        plat::Bitmap bitmap = plat::LoadBitmap(expected.name);
        ASSERT_FALSE(bitmap.isNull());
        EXPECT_EQ(bitmap.size(), (plat::Size{expected.width, expected.height}));
        const auto& pixels = bitmap.image()->pixels();
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), InPalette));
    }
}

// Both sit on the main window's light-grey background; the key is erased by filling its place with it.
TEST_F(TallyjarPictures, BitmapCornersAreTheWindowBackground) {
    for (const NamedPicture& expected : Bitmaps) {
        SCOPED_TRACE(expected.name);
        plat::Bitmap bitmap = plat::LoadBitmap(expected.name);
        ASSERT_FALSE(bitmap.isNull());
        const plat::gfx::Image& image = *bitmap.image();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // Only the first pair spells out its type; the bare braces after it are converted to the
        // same one.
        for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
            EXPECT_EQ(image.at(x, y), LightGray) << x << ", " << y;
    }
}

TEST_F(TallyjarPictures, IconsAre32By32WithATransparentOutsideAndAnOpaqueShape) {
    for (const char* name : Icons) {
        SCOPED_TRACE(name);
        plat::Bitmap icon = plat::LoadIcon(name);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), (plat::Size{32, 32}));
        int transparent = 0;
        int opaque = 0;
        for (const std::uint32_t pixel : icon.image()->pixels()) {
            // The top byte is alpha. A half-transparent pixel such as 0x80FF0000 counts as opaque
            // here and then fails the palette check, so only fully clear and fully opaque pixels
            // pass.
            if ((pixel >> 24) == 0) {
                ++transparent;
            } else {
                ++opaque;
                EXPECT_TRUE(InPalette(pixel)) << std::hex << pixel;
            }
        }
        EXPECT_GT(transparent, 0);
        // More than 256 of the 1024 pixels must be drawn.
        EXPECT_GT(opaque, 32 * 32 / 4); // a shape, not a speck
    }
}

TEST_F(TallyjarPictures, IconsDifferFromOneAnother) {
    // Starting j after i compares each pair once and no icon with itself: 14 icons make 91 pairs.
    for (std::size_t i = 0; i < std::size(Icons); ++i)
        for (std::size_t j = i + 1; j < std::size(Icons); ++j)
            EXPECT_NE(plat::LoadIcon(Icons[i]).image()->pixels(), plat::LoadIcon(Icons[j]).image()->pixels())
                << Icons[i] << " and " << Icons[j];
}

// The program holds its pictures in another form than their files: each must still be its file's pixels.
TEST_F(TallyjarPictures, EachIsItsPictureFilePixelForPixel) {
    std::vector<std::string> names(std::begin(Icons), std::end(Icons));
    for (const NamedPicture& bitmap : Bitmaps)
        names.push_back(bitmap.name);
    // Icons go through LoadBitmap here as well, so one loop serves both kinds.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::string error;
        // The directory macro is a string literal that joins with "/" at compile time. An
        // unreadable file gives an empty optional, and its reason in error goes into the failure
        // message.
        std::optional<plat::gfx::Image> file =
            plat::gfx::readPng(TJR_PICTURES_DIR "/" + name + ".png", error);
        ASSERT_TRUE(file) << error;
        plat::Bitmap loaded = plat::LoadBitmap(name);
        ASSERT_FALSE(loaded.isNull());
        EXPECT_EQ(loaded.image()->pixels(), file->pixels());
    }
}

TEST_F(TallyjarPictures, NamesIgnoreCase) {
    plat::Bitmap lower = plat::LoadIcon("c_calendar");
    ASSERT_FALSE(lower.isNull());
    EXPECT_EQ(lower.image()->pixels(), plat::LoadIcon("C_CALENDAR").image()->pixels());
    // An unknown name gives a null bitmap, which the null checks in the other tests rely on.
    EXPECT_TRUE(plat::LoadBitmap("C_NO_SUCH").isNull());
}

} // namespace
} // namespace tjr
