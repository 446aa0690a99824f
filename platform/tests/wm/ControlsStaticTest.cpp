// Statics: word wrap within the control's width in each alignment, and frames that paint only their
// outline.
#include "ControlsFixture.h"

#include "platform/controls/TextMeasure.h"
#include "platform/controls/TextWrap.h"

#include <string>

namespace plat::testing {
namespace {

// Checks WrapText on its own with a made-up measuring function, then static controls in a window
// session. The wrap table gives a text, a width and the lines expected from them. The control
// tests create windows with makeControl, let repaint or pump do the painting, and read back either
// the recorded text draws or single pixels.
struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string_view> lines;
};

TEST(TextWrap, BreaksAtBlanksInsideLongWordsAndAtLineFeeds) {
    // One pixel per character, so widths count characters.
    auto measure = [](std::string_view s) { return int(s.size()); };
    // At width 10 "alpha beta" fits exactly; at 9 it breaks. Blanks at a break vanish, while
    // leading blanks stay and count. A word wider than the line is cut, so "longerword" at 8 gives
    // "longerwo" and "rd". Empty text still makes one line, and width 0 still takes one character
    // per line.
    const WrapCase cases[] = {
        {"alpha beta gamma", 10, {"alpha beta", "gamma"}},
        {"alpha beta gamma", 16, {"alpha beta gamma"}},
        {"alpha beta gamma", 9, {"alpha", "beta", "gamma"}},
        {"alpha   beta", 6, {"alpha", "beta"}},
        {"  indented text", 11, {"  indented", "text"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"short longerword", 8, {"short", "longerwo", "rd"}},
        {"one\ntwo\r\n\nthree", 40, {"one", "two", "", "three"}},
        {"", 10, {""}},
        {"a b", 0, {"a", "b"}},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(controls::WrapText(c.text, c.width, measure), c.lines)
            << '"' << c.text << "\" in " << c.width;
    }
}

class StaticTest : public ControlsTest {};

TEST_F(StaticTest, TextWrapsWithinTheControlInEachAlignment) {
    controls::TextMeasure fixed(StockFont::SystemFixed);
    int lineHeight = fixed.metrics().height + fixed.metrics().externalLeading;
    // The control is exactly as wide as "alpha beta", so "gamma" has to move to a second line.
    int width = fixed.width("alpha beta");
    int gamma = fixed.width("gamma");
    struct Case {
        std::uint32_t style;
        int gammaX;
    };
    // The first line fills the width and starts at 0 in each style, so the shorter second line
    // alone shows the alignment. With a width of 100 and a gamma of 50 it would start at 0, 25 and
    // 50.
    for (Case c : {Case{staticstyle::Left, 0}, Case{staticstyle::Center, (width - gamma) / 2},
                   Case{staticstyle::Right, width - gamma}}) {
        SCOPED_TRACE(c.style);
        Wnd label = makeControl(controlclass::Static, "alpha beta gamma", c.style,
                                Rect::fromSize(10, 10, width, 3 * lineHeight), StockFont::SystemFixed);
        std::vector<TextSeen> lines = repaint(label);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, "alpha beta");
        EXPECT_EQ(lines[0].at, (Point{0, 0}));
        EXPECT_EQ(lines[1].text, "gamma");
        EXPECT_EQ(lines[1].at, (Point{c.gammaX, lineHeight}));
        DestroyWindow(label);
        pump();
    }
}

TEST_F(StaticTest, NewTextIsShown) {
    Wnd label =
        makeControl(controlclass::Static, "before", staticstyle::Left, Rect::fromSize(10, 10, 200, 20));
    // Drops the draws made for "before", so the count below covers the new text alone.
    drawn_.clear();
    SetWindowText(label, "after");
    pump();
    ASSERT_EQ(drawn_.size(), 1u);
    EXPECT_EQ(drawn_[0].text, "after");
}

Color PixelOf(Wnd w, Point p) {
    ClientDC dc(w);
    return dc.getPixel(p.x, p.y);
}

TEST_F(StaticTest, BlackFramePaintsItsOutlineOnlyAndBlackRectFills) {
    Wnd frame =
        makeControl(controlclass::Static, "", staticstyle::BlackFrame, Rect::fromSize(10, 10, 40, 30));
    Wnd block = makeControl(controlclass::Static, "", staticstyle::BlackRect, Rect::fromSize(60, 10, 40, 30));
    // The parent repaints as well, which puts its background under the frame's unpainted inside.
    InvalidateRect(parent_, nullptr, true);
    pump();
    Color black = GetSysColor(SysColor::WindowFrame);
    Color parentBackground = colors::LightGray; // the test window's class brush
    for (Point corner :
         {Point{0, 0}, Point{39, 0}, Point{0, 29}, Point{39, 29}, Point{20, 0}, Point{0, 15}}) {
        EXPECT_EQ(PixelOf(frame, corner), black) << corner.x << "," << corner.y;
    }
    // The first pixel inside the corner already shows the parent, so the outline is one pixel
    // thick.
    EXPECT_EQ(PixelOf(frame, {1, 1}), parentBackground);
    EXPECT_EQ(PixelOf(frame, {20, 15}), parentBackground);
    EXPECT_EQ(PixelOf(block, {20, 15}), black);
    EXPECT_EQ(PixelOf(block, {1, 1}), black);
}

} // namespace
} // namespace plat::testing
