// The savings graph's drawing: the scale each drawing chooses and its labels, the right edge moved in to
// fit the bars, and a small graph checked pixel for pixel, bars going up and down.
#include "goals/SavingsGraph.h"

#include "state/ProgramState.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tjr {
namespace {

constexpr plat::Color kBarFill = plat::Rgb(255, 0, 0);
constexpr plat::Color kBarEdge = plat::Rgb(0, 0, 255);
constexpr plat::Color kGrey = plat::Rgb(192, 192, 192);

struct Drawn {
    plat::Point at;
    std::string text;
};

// Draws the layout on a memory bitmap of the given size, which starts grey, and keeps the texts.
class GraphCanvas {
public:
    GraphCanvas(int width, int height) : bitmap_(plat::Bitmap::create(width, height, kGrey)), dc_(bitmap_) {
        dc_.setTextObserver(
            [this](plat::Point at, std::string_view text, plat::Color, std::optional<plat::Color>) {
                texts.push_back({at, std::string(text)});
            });
    }
    void draw(GraphLayout& layout) {
        layout.dc = &dc_;
        DrawSavingsGraph(layout);
    }
    plat::Color at(int x, int y) const { return dc_.getPixel(x, y); }
    plat::DeviceContext& dc() { return dc_; }
    // The texts drawn left of the plot, top to bottom.
    std::vector<std::string> labels(int plotLeft) const {
        std::vector<std::string> found;
        for (const Drawn& d : texts)
            if (d.at.x < plotLeft) found.push_back(d.text);
        return found;
    }
    std::vector<Drawn> texts;

private:
    plat::Bitmap bitmap_;
    plat::MemoryDC dc_;
};

GraphLayout Layout53(std::vector<Amount> values) {
    GraphLayout g;
    g.barCount = 53;
    for (std::size_t i = 0; i < values.size(); ++i)
        g.bars[i] = values[i];
    g.firstDate = {26, 12, 16};
    g.left = 64;
    g.right = 64 + 540;
    g.top = 16;
    g.bottom = 220;
    g.charWidth = 8;
    g.lineHeight = 16;
    return g;
}

class SavingsGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.registerColors.barBrush = plat::SolidBrush(kBarFill);
        program.registerColors.barPen = plat::SolidPen(kBarEdge);
    }
};

TEST_F(SavingsGraphTest, ChoosesTheScaleAndLabelsTheBands) {
    struct Case {
        const char* name;
        std::vector<Amount> bars;
        int scaleIndex;
        std::vector<std::string> labels; // from the top
    } cases[] = {
        {"all zero", {}, 1, {"     25", "     20", "     15", "     10", "      5", "      0"}},
        {"highest 60.00",
         {1000, 6000, 3000},
         3,
         {"    100", "     80", "     60", "     40", "     20", "      0"}},
        {"highest 100.00, lowest -10.00",
         {10000, -1000},
         4,
         {"    200", "    150", "    100", "     50", "      0", "    -50"}},
        {"highest 10.00, lowest -30.00",
         {1000, -3000},
         3,
         {"     60", "     40", "     20", "      0", "    -20", "    -40"}},
        {"a band value equal to a step takes the next",
         {10000},
         4,
         {"    250", "    200", "    150", "    100", "     50", "      0"}},
        {"a band value of 25.00 takes 50.00",
         {12500},
         4,
         {"    250", "    200", "    150", "    100", "     50", "      0"}},
        {"beyond the largest step",
         {std::numeric_limits<Amount>::max()},
         13,
         {" 250000", " 200000", " 150000", " 100000", "  50000", "      0"}},
        {"a lowest bar four times over 32 bits",
         {100, -std::numeric_limits<Amount>::max()},
         13,
         {" 150000", " 100000", "  50000", "      0", " -50000", "-100000"}},
        {"three lowest over 32 bits, two highest too",
         {2000000000, -1500000000},
         13,
         {" 150000", " 100000", "  50000", "      0", " -50000", "-100000"}},
    };
    for (const Case& c : cases) {
        GraphCanvas canvas(700, 300);
        GraphLayout layout = Layout53(c.bars);
        canvas.draw(layout);
        EXPECT_EQ(int(layout.scaleIndex), c.scaleIndex) << c.name;
        EXPECT_EQ(canvas.labels(layout.left), c.labels) << c.name;
    }
}

TEST_F(SavingsGraphTest, AChosenScaleIsKept) {
    GraphCanvas canvas(700, 300);
    GraphLayout layout = Layout53({6000});
    layout.scaleIndex = 7;
    canvas.draw(layout);
    EXPECT_EQ(layout.scaleIndex, 7);
    EXPECT_EQ(canvas.labels(layout.left).front(), "   2500");
}

TEST_F(SavingsGraphTest, TheRightEdgeMovesInOnlyWhenTheBarsLeaveMoreThanThreeUnits) {
    struct Case {
        int width, expectedWidth;
    } cases[] = {{547, 540}, {539, 539}, {543, 543}, {544, 540}, {600, 594}};
    for (const Case& c : cases) {
        GraphCanvas canvas(700, 300);
        GraphLayout layout = Layout53({});
        layout.right = layout.left + c.width;
        canvas.draw(layout);
        EXPECT_EQ(layout.right - layout.left, c.expectedWidth) << c.width;
    }
}

// Three bars of pitch 10 and width 8 over a plot 40 wide and 50 high, 10 pixels a band: 10.00 up,
// 5.00 down and nothing. 10.00 against -5.00 takes one band below zero and the step 10.00.
TEST_F(SavingsGraphTest, DrawsASmallGraphPixelForPixel) {
    GraphLayout layout;
    layout.barCount = 3;
    layout.bars[0] = 1000;
    layout.bars[1] = -500;
    layout.bars[2] = 0;
    layout.firstDate = {26, 12, 20}; // bar 3 is 3 January
    layout.left = 30;
    layout.right = 69;
    layout.top = 10;
    layout.bottom = 59;
    layout.charWidth = 8;
    layout.lineHeight = 16; // the month band is 22 high

    GraphCanvas canvas(120, 100);
    canvas.draw(layout);
    ASSERT_EQ(layout.right, 69);
    ASSERT_EQ(layout.scaleIndex, 2);

    const plat::Color black = plat::colors::Black, white = plat::colors::White;
    // What each pixel of the plot and the month band should be.
    auto expected = [&](int x, int y) -> plat::Color {
        const auto inBox = [&](int l, int t, int r, int b) { return x >= l && x <= r && y >= t && y <= b; };
        const auto edgeOf = [&](int l, int t, int r, int b) {
            return inBox(l, t, r, b) && (x == l || x == r || y == t || y == b);
        };
        if (edgeOf(36, 39, 43, 48) || edgeOf(46, 50, 53, 53)) return kBarEdge; // bar 1 up, bar 2 down
        if (inBox(36, 39, 43, 48) || inBox(46, 50, 53, 53)) return kBarFill;
        if (x == 55 && y >= 59 && y <= 84) return black; // January's tick, 4 longer
        if (x == 70 && y >= 10 && y <= 80) return white; // the white edge
        if (y == 81 && x >= 31 && x <= 70) return white;
        if (edgeOf(30, 59, 69, 80)) return black; // the month band
        if (edgeOf(30, 10, 69, 59)) return black; // the plot's frame
        if (inBox(30, 10, 69, 59) && (y == 19 || y == 29 || y == 39 || y == 49)) return black; // the grid
        if (inBox(30, 10, 69, 59)) return white;
        return kGrey;
    };
    for (int y = 5; y <= 90; ++y) {
        for (int x = 28; x <= 75; ++x) {
            if (y > 59 && y < 80 && x > 30 && x < 69 && x != 55) continue; // the month letters
            ASSERT_EQ(canvas.at(x, y), expected(x, y)) << "at " << x << "," << y;
        }
    }

    // The labels end 8 left of the plot, centred on their band lines; December's letter fits between
    // the plot's left edge and January's tick, January's after it.
    std::vector<std::string> texts;
    for (const Drawn& d : canvas.texts)
        texts.push_back(std::to_string(d.at.x) + "," + std::to_string(d.at.y) + " " + d.text);
    const std::vector<std::string> expectedTexts = {
        "22,1      40",  "22,11      30", "22,21      20", "22,31      10",
        "22,41       0", "22,51     -10", "42,62 D",       "62,62 J",
    };
    EXPECT_EQ(texts, expectedTexts);

    // The state the drawing leaves.
    EXPECT_EQ(canvas.dc().pen(), plat::stock::BlackPen);
    EXPECT_EQ(canvas.dc().brush(), plat::stock::WhiteBrush);
}

TEST_F(SavingsGraphTest, InBlackWithoutTheWhiteEdgeOnThePrinter) {
    GraphLayout layout;
    layout.monochrome = true;
    layout.barCount = 3;
    layout.bars[0] = 1000;
    layout.bars[1] = -500;
    layout.firstDate = {26, 12, 20};
    layout.left = 30;
    layout.right = 69;
    layout.top = 10;
    layout.bottom = 59;
    layout.charWidth = 8;
    layout.lineHeight = 16;
    GraphCanvas canvas(120, 100);
    canvas.draw(layout);
    for (int x = 36; x <= 43; ++x)
        for (int y = 39; y <= 48; ++y)
            ASSERT_EQ(canvas.at(x, y), plat::colors::Black) << x << "," << y;
    for (int x = 46; x <= 53; ++x)
        for (int y = 50; y <= 53; ++y)
            ASSERT_EQ(canvas.at(x, y), plat::colors::Black) << x << "," << y;
    EXPECT_EQ(canvas.at(70, 30), kGrey) << "no white edge";
    EXPECT_EQ(canvas.at(50, 81), kGrey) << "no white edge";
}

// A bar far beyond the plot (its height passes 32 bits on a tall printer page) is cut at the plot's
// top, and one far below at its bottom.
TEST_F(SavingsGraphTest, BarsBeyondThePlotAreCutAtItsEdges) {
    GraphLayout layout;
    layout.scaleIndex = 1;
    layout.barCount = 2;
    layout.bars[0] = std::numeric_limits<Amount>::max();
    layout.bars[1] = -std::numeric_limits<Amount>::max();
    layout.left = 30;
    layout.right = 59; // pitch 10, width 8
    layout.top = 10;
    layout.bottom = 5009; // 1,000 pixels a band
    layout.charWidth = 8;
    layout.lineHeight = 16;
    GraphCanvas canvas(80, 5040);
    canvas.draw(layout);
    // Two bands lie below zero (y 3009); bar 1 runs up from it to the top + 1, bar 2 down to the
    // bottom.
    ASSERT_EQ(layout.scaleIndex, 1);
    EXPECT_EQ(canvas.at(40, 10), plat::colors::Black) << "the plot's frame";
    EXPECT_EQ(canvas.at(40, 11), kBarEdge) << "the cut bar's top";
    EXPECT_EQ(canvas.at(40, 12), kBarFill) << "bar 1";
    EXPECT_EQ(canvas.at(40, 3008), kBarEdge) << "bar 1 at the zero line";
    EXPECT_EQ(canvas.at(40, 3010), plat::colors::White) << "nothing of bar 1 below zero";
    EXPECT_EQ(canvas.at(50, 3010), kBarEdge) << "bar 2 from below the zero line";
    EXPECT_EQ(canvas.at(50, 4010), kBarFill) << "bar 2";
    EXPECT_EQ(canvas.at(50, 5008), kBarEdge) << "bar 2 at the bottom";
    EXPECT_EQ(canvas.at(50, 3000), plat::colors::White) << "nothing of bar 2 above zero";
}

} // namespace
} // namespace tjr
