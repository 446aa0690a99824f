// The savings graph: bars of projected balances over a five-band grid, with amount labels at the left
// and month letters underneath, drawn on any device context in the units it is given (the graph dialog
// on the screen, the printed report in black).
#pragma once

#include "platform/api/Drawing.h"
#include "state/ProgramState.h"
#include "values/Scalars.h"

#include <array>
#include <cstdint>

namespace tjr {

inline constexpr int kLargestScaleIndex = 13;

// What one of the five bands stands for, in cents, by scale index 1..13 (index 0 unused).
inline constexpr std::array<Amount, kLargestScaleIndex + 1> scaleSteps = {
    0, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000, 2000000, 5000000};

struct GraphLayout {
    plat::DeviceContext* dc = nullptr; // the text font already selected
    bool monochrome = false;           // the printer: black bars, no text background, no white edge
    std::uint8_t scaleIndex = 0;       // 1..13; 0: the next drawing chooses and stores its choice
    std::uint8_t barCount = 0;
    std::array<Amount, kProjectionWeeks> bars{};
    ShortDate firstDate{}; // bar i stands for firstDate + 7 x (i - 1) days
    // The plot area; the drawing may move `right` to the left so that the bars fill it.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int charWidth = 0;
    int lineHeight = 0;
};

void DrawSavingsGraph(GraphLayout& layout);

// Moves `right` to the left so that the plot ends where its bars do, as the drawing does first: when
// the bars' pitch leaves more than 3 units over. Drawing a fitted layout leaves `right` where it is.
void FitPlotToBars(GraphLayout& layout);

// The scale index a drawing of the layout's bars chooses when it has none: the first step greater than
// the value one band must hold, or the largest.
std::uint8_t ChosenScaleIndex(const GraphLayout& layout);

} // namespace tjr
