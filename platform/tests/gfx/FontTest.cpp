/*
 * Checks the stock fonts from their metrics up to text drawn through a device context. The fixture
 * loads the stock fonts before each test body, and a derived fixture adds an image with a context
 * that has the fixed font selected. Most checks compare exact pixels or sizes, which the
 * eight-pixel cells of the fixed font make easy to work out by hand. Loading is tested too: bad
 * files must name themselves in the error, baked glyphs must match their font file, and damaged
 * baked bytes must give no font.
 */
#include "platform/gfx/Font.h"
#include "Pictures.h"
#include "platform/api/Drawing.h"
#include "platform/gfx/Device.h"
#include "platform/tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace plat::gfx {
namespace {

using testing::Ink;
using testing::Paper;

class StockFonts : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test uses stock fonts that did
    // not load.
    void SetUp() override { ASSERT_TRUE(loadStockFonts(error_)) << error_; }
    std::string error_;
};

// The numbers hang together: ascent 13 and descent 3 make the height 16, and taking off the
// internal leading of 2 leaves 14, the size the font file is loaded at further down.
TEST_F(StockFonts, SystemFontMetrics) {
    const TextMetrics& m = stockFont(StockFont::System).metrics();
    EXPECT_EQ(m.height, 16);
    EXPECT_EQ(m.ascent, 13);
    EXPECT_EQ(m.descent, 3);
    EXPECT_EQ(m.internalLeading, 2);
    EXPECT_EQ(m.externalLeading, 0);
    EXPECT_EQ(m.aveCharWidth, 7);
    // The widest advance is measured over the bytes from 0x20 up, so the metric must agree with
    // the glyphs themselves and not just with a constant.
    int widest = 0;
    for (int ch = 0x20; ch <= 0xFF; ++ch)
        widest = std::max(widest, stockFont(StockFont::System).advance(ch));
    EXPECT_EQ(m.maxCharWidth, widest);
    EXPECT_EQ(m.maxCharWidth, 15); // AE (0xC6) and OE (0x8C); 14 within ASCII
}

TEST_F(StockFonts, FixedFontHasEightPixelCells) {
    const Font& font = stockFont(StockFont::SystemFixed);
    const TextMetrics& m = font.metrics();
    EXPECT_EQ(m.height, 13);
    EXPECT_EQ(m.ascent, 11);
    EXPECT_EQ(m.descent, 2);
    EXPECT_EQ(m.internalLeading, 0);
    EXPECT_EQ(m.externalLeading, 0);
    EXPECT_EQ(m.aveCharWidth, 8);
    EXPECT_EQ(m.maxCharWidth, 8);
    for (int ch = 0x20; ch <= 0xFF; ++ch)
        EXPECT_EQ(font.advance(ch), 8) << "byte " << ch;
    EXPECT_EQ(font.textWidth("Total: 12.50"), 12 * 8);
}

// The pixels a text leaves on a white image, drawn in black at (2, 1).
std::vector<std::uint32_t> inked(const Font& font, const std::string& text) {
    // The whole image is returned, not just the ink, so two results are equal only if shape and
    // position both match.
    Image image(40, 20, Paper);
    font.draw(image, 2, 1, text, colors::Black, image.bounds());
    return image.pixels();
}

// The bytes are Windows-1252: 0x80 is the euro sign, 0x93 and 0x94 the opening and closing double
// quotes. One placeholder drawn for unknown characters would make the two quotes equal and fail
// here.
TEST_F(StockFonts, EuroAndCurlyQuotesHaveTheirOwnGlyphs) {
    const Font& font = stockFont(StockFont::System);
    const auto euro = inked(font, "\x80");
    const auto open = inked(font, "\x93");
    const auto close = inked(font, "\x94");
    EXPECT_GT(std::count(euro.begin(), euro.end(), Ink), 10);
    EXPECT_GT(std::count(open.begin(), open.end(), Ink), 2);
    EXPECT_NE(open, close);
    EXPECT_NE(open, inked(font, "\""));
}

TEST_F(StockFonts, GlyphsSitOnTheBaselineInsideTheCell) {
    for (const StockFont which : {StockFont::System, StockFont::SystemFixed}) {
        const Font& font = stockFont(which);
        const TextMetrics& m = font.metrics();
        Image image(40, 30, Paper);
        font.draw(image, 3, 5, "Hg", colors::Black, image.bounds());
        // The start values make an empty drawing fail: with no ink, top stays INT_MAX and the
        // check below the cell's upper part cannot hold.
        int top = INT_MAX, bottom = INT_MIN, left = INT_MAX;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.at(x, y) != Ink) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
        }
        // 'H' rises from the baseline, 'g' hangs below it; all of it stays inside the cell.
        EXPECT_GE(top, 5);
        // For the system font, with ascent 13, the baseline is at row 18, so 'H' must start at row
        // 11 or higher, and 'g' must reach row 18 without passing row 20.
        EXPECT_LT(top, 5 + m.ascent - 6);
        EXPECT_GE(bottom, 5 + m.ascent);
        EXPECT_LT(bottom, 5 + m.height);
        EXPECT_GE(left, 3);
    }
}

TEST_F(StockFonts, TextIsClipped) {
    const Font& font = stockFont(StockFont::SystemFixed);
    Image image(20, 20, Paper);
    // The clip is exactly one cell wide, so of the four letters only the first may leave ink.
    font.draw(image, 0, 0, "MMMM", colors::Black, Rect{0, 0, 8, 20});
    for (int y = 0; y < 20; ++y) {
        for (int x = 8; x < 20; ++x)
            ASSERT_EQ(image.at(x, y), Paper) << x << "," << y;
    }
    const std::vector<std::uint32_t> before = image.pixels();
    // Four cells are 32 pixels wide, so the right end of a text starting at INT_MAX - 3 does not
    // fit in an int. The clip is far larger than the image as well, so the drawing must also
    // respect the image's own bounds.
    font.draw(image, INT_MAX - 3, INT_MIN, "MMMM", colors::Black, Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    font.draw(image, INT_MIN, 2, "MMMM", colors::Black, Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(image.pixels(), before);
}

TEST(FontLoading, MissingFileIsNamed) {
    std::string error;
    EXPECT_EQ(Font::load("/nonexistent/font.ttf", 14, error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    // This file exists but is no font. The same error string is used again, so finding the new
    // name shows that the message was replaced or extended.
    EXPECT_EQ(Font::load((plat::testing::SourceFolder() / "CMakeLists.txt").string(), 14, error), nullptr);
    EXPECT_NE(error.find("CMakeLists.txt"), std::string::npos) << error;
}

// The glyphs baked into the program at build time draw exactly as FreeType renders the font file now.
TEST_F(StockFonts, BakedSystemFontDrawsAsItsFontFile) {
    // The size must be the one the stock font was baked at, and the font file must be installed
    // where the test runs.
    auto loaded = Font::load("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", 14, error_);
    ASSERT_NE(loaded, nullptr) << error_;
    const Font& baked = stockFont(StockFont::System);
    EXPECT_EQ(baked.baked(), loaded->baked());
    // Equal bytes are not taken as enough: each character from 0x20 to 0xFF is also drawn with
    // both fonts and compared.
    for (int ch = 0x20; ch < 256; ++ch) {
        const std::string text(1, char(ch));
        EXPECT_EQ(inked(baked, text), inked(*loaded, text)) << "byte " << ch;
    }
}

TEST(FontLoading, DamagedBakedBytesMakeNoFont) {
    std::string error;
    ASSERT_TRUE(loadStockFonts(error)) << error;
    std::vector<std::uint8_t> bytes = stockFont(StockFont::SystemFixed).baked();
    // The intact bytes must load first; otherwise the null results below would prove nothing about
    // the damage.
    ASSERT_NE(Font::fromBaked(bytes), nullptr);
    bytes.pop_back();
    EXPECT_EQ(Font::fromBaked(bytes), nullptr);
    EXPECT_EQ(Font::fromBaked({}), nullptr);
}

// Text through a device context: the point is the top of the text, moved left by the alignment.
class TextOut : public StockFonts {
protected:
    // The constructor runs before SetUp loads the fonts, so it only selects one; measuring and
    // drawing wait for the test body. The context draws into image_ through device_, which is why
    // the members are declared in that order.
    TextOut() : image_(60, 20, Paper), device_(image_), dc_(device_, Point{}, image_.bounds()) {
        dc_.selectFont(StockFont::SystemFixed);
        dc_.setBackgroundColor(Color::fromPixel(0xFF808080u));
    }
    // Scans column by column and counts every pixel that is not paper, the gray background
    // included. With an opaque background it therefore finds the left edge of the cell, not of the
    // glyph; -1 means a blank image.
    int leftmostInk() const {
        for (int x = 0; x < image_.width(); ++x)
            for (int y = 0; y < image_.height(); ++y)
                if (image_.at(x, y) != Paper) return x;
        return -1;
    }
    Image image_;
    ImageDevice device_;
    DeviceContext dc_;
};

TEST_F(TextOut, AlignmentMovesByWidth) {
    EXPECT_EQ(dc_.textExtent("abc"), (Size{24, 13}));
    EXPECT_EQ(dc_.textMetrics().aveCharWidth, 8);
    const struct {
        TextAlign align;
        // Three cells of 8 are 24 wide: centred text starts at 30 - 12 = 18 and right-aligned text
        // at 30 - 24 = 6.
        int expectedLeft;
    } cases[] = {{TextAlign::Left, 30}, {TextAlign::Center, 18}, {TextAlign::Right, 6}};
    for (const auto& c : cases) {
        // Wiped between cases, or the leftmost column of an earlier text could be found again.
        std::fill(image_.pixels().begin(), image_.pixels().end(), Paper);
        dc_.setTextAlign(c.align);
        dc_.textOut(30, 2, "abc");
        EXPECT_EQ(leftmostInk(), c.expectedLeft);
    }
}

TEST_F(TextOut, OpaqueFillsTheCellTransparentOnlyInks) {
    dc_.textOut(4, 3, "ab");
    // Two cells cover columns 4 to 19 and rows 3 to 15. Gray and ink adding up to 16 * 13 also
    // means that no pixel has a blended colour.
    EXPECT_EQ(testing::countPixels(image_, 0xFF808080u) + testing::countPixels(image_, Ink), 16 * 13);
    EXPECT_EQ(image_.at(4, 3), 0xFF808080u);
    EXPECT_EQ(image_.at(19, 15), 0xFF808080u);
    EXPECT_EQ(image_.at(20, 15), Paper);
    EXPECT_EQ(image_.at(19, 16), Paper);

    Image opaque = image_;
    std::fill(image_.pixels().begin(), image_.pixels().end(), Paper);
    dc_.setBackgroundMode(BackgroundMode::Transparent);
    dc_.textOut(4, 3, "ab");
    EXPECT_EQ(testing::countPixels(image_, 0xFF808080u), 0);
    EXPECT_GT(testing::countPixels(image_, Ink), 0);
    // The background mode must not change the glyphs: ink has to sit on the same pixels in both
    // drawings.
    for (std::size_t i = 0; i < opaque.pixels().size(); ++i)
        ASSERT_EQ(opaque.pixels()[i] == Ink, image_.pixels()[i] == Ink) << "pixel " << i;
}

TEST_F(TextOut, ObserverSeesEveryTextWithItsColours) {
    struct Seen {
        Point at;
        std::string text;
        Color fg;
        std::optional<Color> bg;
    };
    std::vector<Seen> seen;
    dc_.setTextObserver([&](Point at, std::string_view text, Color fg, std::optional<Color> bg) {
        // The text arrives as a view, so it is copied to outlive the call.
        seen.push_back({at, std::string(text), fg, bg});
    });
    dc_.setTextAlign(TextAlign::Right);
    dc_.setTextColor(colors::Navy);
    dc_.textOut(50, 1, "Pocket money \x80");
    dc_.setBackgroundMode(BackgroundMode::Transparent);
    dc_.textOut(-500, 1, "");
    ASSERT_EQ(seen.size(), 2u);
    // The point is reported as passed, before alignment: 14 characters of 8 pixels really start at
    // 50 - 112 = -62. The second text is empty and off the image, yet it is reported too.
    EXPECT_EQ(seen[0].at, (Point{50, 1}));
    EXPECT_EQ(seen[0].text, "Pocket money \x80");
    EXPECT_EQ(seen[0].fg, colors::Navy);
    EXPECT_EQ(seen[0].bg, Color::fromPixel(0xFF808080u));
    EXPECT_EQ(seen[1].at, (Point{-500, 1}));
    EXPECT_EQ(seen[1].bg, std::nullopt);
}

} // namespace
} // namespace plat::gfx
