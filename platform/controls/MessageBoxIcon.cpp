/*
 * Paints the icons as stacks of one-row rectangles and plain boxes. Each drawing is built in
 * layers: a black figure first, then a smaller coloured one that leaves the black showing as an
 * outline, then the sign on top. DrawBoxIcon picks the drawing by icon, and the window procedure
 * calls it on each paint with the value kept in the low 16 bits of the window style.
 */
#include "platform/controls/MessageBoxIcon.h"

#include <cmath>

namespace plat::controls {

namespace {

constexpr Color StopRed = Rgb(255, 0, 0);
constexpr Color InfoBlue = Rgb(0, 0, 255);

// An ellipse filled row by row inside box, relative to origin.
void FillEllipse(DeviceContext& dc, Point origin, const Rect& box, Color c) {
    double a = box.width() / 2.0;
    double b = box.height() / 2.0;
    double cx = box.left + a;
    double cy = box.top + b;
    for (int y = box.top; y < box.bottom; ++y) {
        // The row is measured through its middle, hence the 0.5. For the box 1, 1, 31, 31 the top
        // row has dy = -14.5 / 15, half is about 3.84, and the row runs from 12 to 20.
        double dy = (y + 0.5 - cy) / b;
        double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        int left = static_cast<int>(std::lround(cx - half));
        int right = static_cast<int>(std::lround(cx + half));
        if (right > left) dc.fillRect(Rect{left, y, right, y + 1}.offset(origin.x, origin.y), SolidBrush(c));
    }
}

void FillBoxes(DeviceContext& dc, Point origin, std::initializer_list<Rect> boxes, Color c) {
    for (const Rect& r : boxes)
        dc.fillRect(r.offset(origin.x, origin.y), SolidBrush(c));
}

void DrawStop(DeviceContext& dc, Point o) {
    FillEllipse(dc, o, {1, 1, 31, 31}, colors::Black);
    FillEllipse(dc, o, {2, 2, 30, 30}, StopRed);
    FillBoxes(dc, o, {{7, 13, 25, 19}}, colors::White);
}

// A white speech balloon with a black outline and its tail pointing down to the left.
void DrawBalloon(DeviceContext& dc, Point o) {
    constexpr int tailTop = 21;
    constexpr int tailRows = 10;
    auto tailRow = [](int row, int inset) {
        int left = 10 - row / 4 + inset;
        // Whole-number division makes the slant: without inset, row 0 runs from 10 to 18 and row 9
        // from 8 to 10.
        int right = 18 - (row * 9) / tailRows - inset;
        return Rect{left, tailTop + row, right, tailTop + row + 1};
    };
    FillEllipse(dc, o, {1, 1, 31, 25}, colors::Black);
    for (int row = 0; row < tailRows; ++row)
        FillBoxes(dc, o, {tailRow(row, 0)}, colors::Black);
    // Painted after the black tail, so that it covers the part of the tail reaching into the
    // balloon.
    FillEllipse(dc, o, {2, 2, 30, 24}, colors::White);
    // One row fewer than the black tail, which leaves its tip black; these rows also open the
    // outline where tail and balloon meet.
    for (int row = 0; row < tailRows - 1; ++row) {
        Rect inside = tailRow(row, 1);
        if (!inside.isEmpty()) FillBoxes(dc, o, {inside}, colors::White);
    }
}

void DrawQuestion(DeviceContext& dc, Point o) {
    DrawBalloon(dc, o);
    FillBoxes(dc, o,
              {{12, 4, 20, 6},
               {10, 6, 13, 9},
               {19, 6, 22, 11},
               {17, 10, 20, 13},
               {15, 12, 18, 16},
               {15, 18, 18, 21}},
              colors::Black);
}

void DrawInformation(DeviceContext& dc, Point o) {
    DrawBalloon(dc, o);
    FillBoxes(dc, o, {{14, 4, 18, 7}, {12, 9, 18, 11}, {14, 11, 18, 19}, {12, 19, 20, 21}}, InfoBlue);
}

LResult BoxIconProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == msg::Paint) {
        PaintDC dc(w);
        dc.fillRect(GetClientRect(w), SolidBrush(GetSysColor(SysColor::WindowBackground)));
        DrawBoxIcon(dc, 0, 0, static_cast<BoxIcon>(GetWindowStyle(w) & 0xFFFFu));
        return 0;
    }
    // Claims the erasing as done, since Paint fills the whole client area itself.
    if (id == msg::EraseBackground) return 1;
    return DefaultWindowProc(w, id, p1, p2);
}

} // namespace

void DrawBoxIcon(DeviceContext& dc, int x, int y, BoxIcon icon) {
    Point origin{x, y};
    switch (icon) {
    case BoxIcon::Stop:
        DrawStop(dc, origin);
        break;
    case BoxIcon::Question:
        DrawQuestion(dc, origin);
        break;
    case BoxIcon::Information:
        DrawInformation(dc, origin);
        break;
    case BoxIcon::None:
        break;
    }
}

WindowClass BoxIconClass() {
    WindowClass c;
    c.name = BoxIconClassName;
    c.procedure = BoxIconProc;
    c.background = std::nullopt;
    return c;
}

} // namespace plat::controls
