#include "Pictures.h"
#include "platform/api/Resources.h"
#include "platform/gfx/Image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <list>
#include <vector>

namespace plat {
namespace {

constexpr std::uint32_t Clear = 0x00000000u;
constexpr std::uint32_t Blue = 0xFF0000FFu;
constexpr std::uint32_t Red = 0xFFFF0000u;

// PNG bytes of an image with its alpha, as the generated picture table holds them.
std::vector<unsigned char> EncodePng(const gfx::Image& image) {
    std::vector<unsigned char> rgba;
    for (const std::uint32_t p : image.pixels()) {
        rgba.insert(rgba.end(), {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                 static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 24)});
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width());
    png.height = png_uint_32(image.height());
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr));
    std::vector<unsigned char> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr));
    png_image_free(&png);
    return bytes;
}

// A 32 x 32 icon: a blue square in its top-left quarter, the rest transparent.
gfx::Image QuarterIcon() {
    gfx::Image image(IconSize, IconSize, Clear);
    for (int y = 0; y < IconSize / 2; ++y)
        for (int x = 0; x < IconSize / 2; ++x)
            image.set(x, y, Blue);
    return image;
}

// Keeps registered bytes alive for the whole test program, as static arrays would be.
const std::vector<unsigned char>& Keep(std::vector<unsigned char> bytes) {
    static std::list<std::vector<unsigned char>> kept;
    return kept.emplace_back(std::move(bytes));
}

void Register(const char* name, const gfx::Image& image) {
    const std::vector<unsigned char>& bytes = Keep(EncodePng(image));
    RegisterPicture(name, bytes.data(), bytes.size());
}

TEST(PictureRegistry, UnknownNamesGiveNullBitmaps) {
    EXPECT_TRUE(LoadBitmap("NO_SUCH_PICTURE").isNull());
    EXPECT_TRUE(LoadIcon("NO_SUCH_PICTURE").isNull());
    EXPECT_TRUE(LoadIcon("").isNull());
}

TEST(PictureRegistry, NamesIgnoreCase) {
    Register("Quarter_Icon", QuarterIcon());
    for (const char* name : {"QUARTER_ICON", "quarter_icon", "qUARTER_iCON"}) {
        Bitmap icon = LoadIcon(name);
        ASSERT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(icon.image()->pixels(), QuarterIcon().pixels()) << name;
    }
}

TEST(PictureRegistry, IconsMustBe32By32) {
    Register("WIDE", gfx::Image(64, 24, Blue));
    EXPECT_EQ(LoadBitmap("WIDE").size(), (Size{64, 24}));
    EXPECT_TRUE(LoadIcon("WIDE").isNull());
}

TEST(PictureRegistry, UnreadableBytesGiveNullBitmaps) {
    static const unsigned char notPng[] = {'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'};
    RegisterPicture("BROKEN", notPng, sizeof notPng);
    EXPECT_TRUE(LoadBitmap("BROKEN").isNull());
    EXPECT_TRUE(LoadBitmap("BROKEN").isNull()); // also from the cache
}

TEST(PictureRegistry, EachLoadIsACopyOfItsOwn) {
    Register("COPIED", gfx::Image(4, 4, Blue));
    Bitmap first = LoadBitmap("COPIED");
    MemoryDC(first).fillRect(Rect{0, 0, 4, 4}, SolidBrush(colors::White));
    EXPECT_EQ(LoadBitmap("COPIED").image()->at(1, 1), Blue);
}

TEST(PictureRegistry, RegisteringANameAgainReplacesThePicture) {
    Register("REPLACED", gfx::Image(4, 4, Blue));
    ASSERT_EQ(LoadBitmap("REPLACED").image()->at(0, 0), Blue); // decoded and cached
    Register("replaced", gfx::Image(2, 2, Red));
    Bitmap now = LoadBitmap("REPLACED");
    EXPECT_EQ(now.size(), (Size{2, 2}));
    EXPECT_EQ(now.image()->at(0, 0), Red);
}

TEST(PictureRegistry, DrawingAnIconLeavesItsTransparentPixelsAlone) {
    Register("QUARTER_DRAWN", QuarterIcon());
    Bitmap target = Bitmap::create(40, 40, Rgb(255, 0, 0));
    MemoryDC(target).drawBitmap(4, 4, LoadIcon("QUARTER_DRAWN"));
    const gfx::Image& image = *target.image();
    EXPECT_EQ(gfx::testing::countPixels(image, Blue), 16 * 16);
    EXPECT_EQ(gfx::testing::countPixels(image, Red), 40 * 40 - 16 * 16);
    EXPECT_EQ(image.at(4, 4), Blue);
    EXPECT_EQ(image.at(19, 19), Blue);
    EXPECT_EQ(image.at(20, 19), Red);
    EXPECT_EQ(image.at(3, 4), Red);
}

} // namespace
} // namespace plat
