#include "goals/SavingsGraph.h"

#include "goals/WeekDates.h"
#include "values/DateText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tjr {

namespace {

using Wide = std::int64_t;

constexpr int kBands = 5;
constexpr plat::Color kTextBackground = plat::Rgb(192, 192, 192);

// Halves away from zero.
int Round(double value) {
    return int(std::lround(value));
}

struct Extremes {
    Wide max = 0; // the largest bar, and 0
    Wide min = 0; // the smallest bar, and 0
};

Extremes ExtremesOf(const GraphLayout& g, int count) {
    Extremes e;
    for (int i = 0; i < count; ++i) {
        e.max = std::max<Wide>(e.max, g.bars[std::size_t(i)]);
        e.min = std::min<Wide>(e.min, g.bars[std::size_t(i)]);
    }
    return e;
}

int NegativeBands(const Extremes& e) {
    if (e.min >= 0) return 0;
    return -e.min > e.max / 2 ? 2 : 1;
}

// What one band must hold for the bars to fit, computed wide: four times the lowest bar passes 32 bits.
Wide BandValue(const Extremes& e, int negativeBands) {
    switch (negativeBands) {
    case 0:
        return e.max / 5;
    case 1:
        return -4 * e.min > e.max ? -e.min : e.max / 4;
    default:
        return -3 * e.min > 2 * e.max ? (-e.min) / 2 : e.max / 3;
    }
}

// The first step greater than the band's value, or the largest.
std::uint8_t ChosenScale(Wide bandValue) {
    std::uint8_t index = 1;
    while (index < kLargestScaleIndex && scaleSteps[index] <= bandValue)
        ++index;
    return index;
}

std::string FirstLetterOfMonth(int month) {
    return std::string(MonthName(month).substr(0, 1));
}

std::string Label(int g, int negativeBands, Amount step) {
    if (g == negativeBands) return "      0";
    char text[16];
    std::snprintf(text, sizeof text, "%7d", (step / 100) * (g - negativeBands));
    return text;
}

} // namespace

void FitPlotToBars(GraphLayout& layout) {
    const int n = std::min<int>(layout.barCount, kProjectionWeeks);
    const int w = (layout.right - layout.left + 1) / (n + 1);
    if ((n + 1) * w + 3 < layout.right - layout.left) layout.right = layout.left + (n + 1) * w;
}

std::uint8_t ChosenScaleIndex(const GraphLayout& layout) {
    const Extremes extremes = ExtremesOf(layout, std::min<int>(layout.barCount, kProjectionWeeks));
    return ChosenScale(BandValue(extremes, NegativeBands(extremes)));
}

void DrawSavingsGraph(GraphLayout& layout) {
    plat::DeviceContext& dc = *layout.dc;
    const int n = std::min<int>(layout.barCount, kProjectionWeeks);

    // 1. Pitch and width of the bars; the right edge moves in so that the bars fill the plot.
    FitPlotToBars(layout);
    const int w = (layout.right - layout.left + 1) / (n + 1);
    const int bw = (8 * w) / 10;
    const int left = layout.left, right = layout.right, top = layout.top, bottom = layout.bottom;

    // 2.-5. Bands below zero and the scale.
    const int negativeBands = NegativeBands(ExtremesOf(layout, n));
    if (layout.scaleIndex == 0) layout.scaleIndex = ChosenScaleIndex(layout);
    layout.scaleIndex = std::min<std::uint8_t>(layout.scaleIndex, kLargestScaleIndex);
    const Amount step = scaleSteps[layout.scaleIndex];

    // 6. The plot area.
    dc.selectPen(plat::stock::BlackPen);
    dc.selectBrush(plat::stock::WhiteBrush);
    dc.rectangle(left, top, right + 1, bottom + 1);

    // 7. The grid.
    const double h = bottom - top + 1;
    for (int g = 1; g < kBands; ++g) {
        const int y = top - 1 + Round(g * h / kBands);
        dc.moveTo(left, y);
        dc.lineTo(right, y);
    }

    // 8.-10. The bars, up from the zero line or down from it, cut at the plot's edges.
    const double zeroOffset = (kBands - negativeBands) * h / kBands;
    const int zeroY = top - 1 + Round(zeroOffset);
    if (layout.monochrome) {
        dc.selectBrush(plat::stock::BlackBrush);
    } else {
        dc.selectBrush(program.registerColors.barBrush);
        dc.selectPen(program.registerColors.barPen);
    }
    int x = -(bw / 2);
    for (int i = 1; i <= n; ++i) {
        x += w;
        // Held a little beyond the plot's height either way before it becomes an integer: the bar is
        // cut at the plot's edge all the same.
        const double exact = ((h / kBands) * layout.bars[std::size_t(i - 1)]) / step;
        const int barHeight = Round(std::clamp(exact, -(h + 2), h + 2));
        if (barHeight == 0) continue;
        int y = top - 1 + Round(zeroOffset - barHeight);
        if (y < top) y = top + 1;
        if (y > bottom) y = bottom;
        const int s = barHeight < 0 ? 1 : 0;
        dc.rectangle(left + x, zeroY + s, left + x + bw, y);
    }

    // 11.-12. The amount labels at the left of the band lines.
    if (!layout.monochrome) dc.setBackgroundColor(kTextBackground);
    dc.selectPen(plat::stock::BlackPen);
    dc.setTextAlign(plat::TextAlign::Right);
    for (int g = kBands; g >= 0; --g) {
        const int y = top + Round((kBands - g) * h / kBands) - (layout.lineHeight / 2) - 1;
        dc.textOut(left - layout.charWidth, y, Label(g, negativeBands, step));
    }

    // 13.-14. The month band, with a white edge on the screen.
    const int m = (11 * layout.lineHeight) / 8;
    dc.selectBrush(plat::stock::HollowBrush);
    dc.rectangle(left, bottom, right + 1, bottom + m);
    if (!layout.monochrome) {
        dc.selectPen(plat::stock::WhitePen);
        dc.moveTo(right + 1, top);
        dc.lineTo(right + 1, bottom + m);
        dc.lineTo(left, bottom + m);
    }

    // 15.-16. A tick where each month begins (longer for January) and the month's first letter
    // between ticks wherever it fits.
    dc.selectPen(plat::stock::BlackPen);
    dc.setTextAlign(plat::TextAlign::Center);
    const int letterY = bottom + (layout.lineHeight / 8) + 1;
    const int letterRoom = (3 * layout.charWidth) / 2;
    const FullDate first = ToFullDate(layout.firstDate);
    int p = left;
    for (int i = 2; i <= n; ++i) {
        const FullDate d = AddDays(first, 7 * (i - 1));
        if (d.day < 1 || d.day > 7) continue;
        const int tickX = left + (i - 1) * w + w / 2;
        dc.moveTo(tickX, bottom);
        dc.lineTo(tickX, bottom + m + (d.month == 1 ? layout.lineHeight / 4 : 0));
        if (tickX - p > letterRoom)
            dc.textOut((tickX + p) / 2, letterY, FirstLetterOfMonth(d.month == 1 ? 12 : d.month - 1));
        p = tickX;
    }
    if (n > 0 && right - p > letterRoom) {
        const FullDate last = AddDays(first, 7 * (n - 1));
        dc.textOut((p + right) / 2, letterY, FirstLetterOfMonth(last.month));
    }

    // 17.
    dc.setTextAlign(plat::TextAlign::Left);
    dc.selectBrush(plat::stock::WhiteBrush);
}

} // namespace tjr
