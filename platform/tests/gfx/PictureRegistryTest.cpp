// The picture registry: names, sizes, caching and drawing with transparency.
#include "Pictures.h"
#include "PngBytes.h"
#include "platform/api/Resources.h"
#include "platform/gfx/Image.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

using gfx::testing::quarterIcon;
using gfx::testing::registerPicture;

// Pixels are 0xAARRGGBB; both colours are fully opaque.
constexpr std::uint32_t Blue = 0xFF0000FFu;
constexpr std::uint32_t Red = 0xFFFF0000u;

TEST(PictureRegistry, UnknownNamesGiveNullBitmaps) {
    EXPECT_TRUE(LoadBitmap("NO_SUCH_PICTURE").isNull());
    EXPECT_TRUE(LoadIcon("NO_SUCH_PICTURE").isNull());
    EXPECT_TRUE(LoadIcon("").isNull());
}

TEST(PictureRegistry, NamesIgnoreCase) {
    registerPicture("Quarter_Icon", quarterIcon(Blue));
    for (const char* name : {"QUARTER_ICON", "quarter_icon", "qUARTER_iCON"}) {
        Bitmap icon = LoadIcon(name);
        ASSERT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(icon.image()->pixels(), quarterIcon(Blue).pixels()) << name;
    }
}

// The size rule belongs to LoadIcon() alone: the same 64 x 24 picture loads as a bitmap.
TEST(PictureRegistry, IconsMustBe32By32) {
    registerPicture("WIDE", gfx::Image(64, 24, Blue));
    EXPECT_EQ(LoadBitmap("WIDE").size(), (Size{64, 24}));
    EXPECT_TRUE(LoadIcon("WIDE").isNull());
}

TEST(PictureRegistry, UnreadableBytesGiveNullBitmaps) {
    // Static, so that the bytes registered by address outlive this test.
    static const unsigned char notPng[] = {'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'};
    RegisterPicture("BROKEN", notPng, sizeof notPng);
    EXPECT_TRUE(LoadBitmap("BROKEN").isNull());
    EXPECT_TRUE(LoadBitmap("BROKEN").isNull()); // also from the cache
}

TEST(PictureRegistry, EachLoadIsACopyOfItsOwn) {
    registerPicture("COPIED", gfx::Image(4, 4, Blue));
    Bitmap first = LoadBitmap("COPIED");
    // Paints over the first copy. If loads shared pixels with each other or with the cache, the
    // second load would come back white.
    MemoryDC(first).fillRect(Rect{0, 0, 4, 4}, SolidBrush(colors::White));
    EXPECT_EQ(LoadBitmap("COPIED").image()->at(1, 1), Blue);
}

TEST(PictureRegistry, RegisteringANameAgainReplacesThePicture) {
    registerPicture("REPLACED", gfx::Image(4, 4, Blue));
    // This load fills the cache before the name is registered again; without it the test could not
    // catch a stale cached picture.
    ASSERT_EQ(LoadBitmap("REPLACED").image()->at(0, 0), Blue); // decoded and cached
    // The lower-case spelling must reach the same entry, and both the size and the colour change,
    // so neither can be left from the old picture.
    registerPicture("replaced", gfx::Image(2, 2, Red));
    Bitmap now = LoadBitmap("REPLACED");
    EXPECT_EQ(now.size(), (Size{2, 2}));
    EXPECT_EQ(now.image()->at(0, 0), Red);
}

TEST(PictureRegistry, DrawingAnIconLeavesItsTransparentPixelsAlone) {
    registerPicture("QUARTER_DRAWN", quarterIcon(Blue));
    Bitmap target = Bitmap::create(40, 40, Rgb(255, 0, 0));
    MemoryDC(target).drawBitmap(4, 4, LoadIcon("QUARTER_DRAWN"));
    const gfx::Image& image = *target.image();
    // The opaque quarter lands on columns and rows 4 to 19, which is 256 pixels. The other 1344
    // stay red, including those under the transparent part of the icon.
    EXPECT_EQ(gfx::testing::countPixels(image, Blue), 16 * 16);
    EXPECT_EQ(gfx::testing::countPixels(image, Red), 40 * 40 - 16 * 16);
    EXPECT_EQ(image.at(4, 4), Blue);
    EXPECT_EQ(image.at(19, 19), Blue);
    EXPECT_EQ(image.at(20, 19), Red);
    EXPECT_EQ(image.at(3, 4), Red);
}

} // namespace
} // namespace plat
