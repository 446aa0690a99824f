// The run-length form of the program's pictures: what it keeps, what it refuses to make, and that no
// damaged or shortened bytes decode.
#include "platform/gfx/RunLengthPicture.h"
#include "platform/api/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plat::gfx {
namespace {

// With these three colours a checkered picture has a colour table of exactly three entries, which
// the offsets in the damage test count on.
constexpr std::uint32_t Clear = 0x00000000u;
constexpr std::uint32_t Red = 0xFFFF0000u;
constexpr std::uint32_t Teal = 0xFF008080u;

Image Checkered(int width, int height) {
    Image image(width, height, Teal);
    // Colours change every three columns and swap from row to row. Row 0 of an 8-pixel picture is
    // one clear, two red, three teal and two red pixels, so its first run is a single pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x / 3 + y) % 2 == 0) image.set(x, y, Red);
    image.set(0, 0, Clear); // an icon's transparent pixel keeps its alpha
    return image;
}

Image EveryColour(int colours) {
    Image image(colours, 1);
    for (int x = 0; x < colours; ++x)
        image.set(x, 0, 0xFF000000u | std::uint32_t(x) * 0x010101u);
    return image;
}

std::vector<std::uint8_t> Encoded(const Image& image) {
    std::optional<std::vector<std::uint8_t>> bytes = encodeRunLength(image);
    EXPECT_TRUE(bytes);
    // A failed encoding is reported above and gives empty bytes here, so the helper does not read
    // an empty optional.
    return bytes.value_or(std::vector<std::uint8_t>{});
}

TEST(RunLengthPicture, DecodesToThePixelsItWasMadeFrom) {
    struct Case {
        const char* what;
        Image image;
    };
    const Case cases[] = {
        {"one pixel", Image(1, 1, Red)},
        {"runs of three and a transparent corner", Checkered(32, 32)},
        {"a run longer than 256 pixels, over rows", Image(300, 3, Teal)},
        {"256 colours", EveryColour(256)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes = Encoded(c.image);
        ASSERT_TRUE(isRunLengthPicture(bytes.data(), bytes.size()));
        std::string error;
        std::optional<Image> decoded = decodeRunLength(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(decoded) << error;
        // Equal pixel lists alone would not tell a 300 x 3 picture from a 3 x 300 one, so the size
        // is compared too.
        EXPECT_EQ(decoded->width(), c.image.width());
        EXPECT_EQ(decoded->height(), c.image.height());
        EXPECT_EQ(decoded->pixels(), c.image.pixels());
    }
}

TEST(RunLengthPicture, IsNotMadeOfWhatItCannotHold) {
    // One colour more than the 256 that the round trip above still holds.
    EXPECT_FALSE(encodeRunLength(EveryColour(257)));
    EXPECT_FALSE(encodeRunLength(Image()));
    // 65536 is one more than 16 bits can hold.
    EXPECT_FALSE(encodeRunLength(Image(65536, 1)));
}

TEST(RunLengthPicture, NoShortenedOrDamagedBytesDecode) {
    const std::vector<std::uint8_t> whole = Encoded(Checkered(8, 4));
    std::string error;
    // Each proper prefix is tried, the empty one included, so a cut in the header, the colours or
    // the runs must be noticed.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(decodeRunLength(whole.data(), size, error)) << "the first " << size << " bytes";

    // The colours start at byte 10 and take 4 bytes each, so three of them put the first run at
    // byte 22: its length, then its colour index. Other colours in the picture would move this
    // offset.
    const std::size_t colourCount = 8, firstRun = 10 + 3 * 4;
    struct Damage {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    };
    const Damage damages[] = {
        {"another tag", 0, 'X'},
        {"no colours", colourCount, 0},
        {"more than 256 colours", colourCount + 1, 1},
        {"a colour index past the colours", firstRun + 1, 3},
        {"a run past the last pixel", firstRun, 255},
        {"a size far larger than its runs", 5, 255},
    };
    for (const Damage& damage : damages) {
        // Each damage starts from a new copy, so exactly one byte is wrong at a time.
        std::vector<std::uint8_t> bytes = whole;
        bytes[damage.at] = damage.value;
        EXPECT_FALSE(decodeRunLength(bytes.data(), bytes.size(), error)) << damage.what;
    }
    std::vector<std::uint8_t> longer = whole;
    longer.insert(longer.end(), {0, 0});
    EXPECT_FALSE(decodeRunLength(longer.data(), longer.size(), error)) << "a run after the last pixel";
}

TEST(RunLengthPicture, RegisteredBytesLoadAsTheirPicture) {
    // Registration is handed a pointer and a size, so the bytes are static to stay alive after the
    // test returns.
    static const std::vector<std::uint8_t> bytes = Encoded(Checkered(32, 32));
    RegisterPicture("RUN_LENGTH_ICON", bytes.data(), bytes.size());
    Bitmap icon = LoadIcon("RUN_LENGTH_ICON");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.image()->pixels(), Checkered(32, 32).pixels());
}

} // namespace
} // namespace plat::gfx
