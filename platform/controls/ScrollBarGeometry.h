// Where the parts of a scroll bar lie, from its size, direction, range and position. The scroll bar
// control paints and hit-tests with it; the UI-script runner aims real mouse input at the parts with it.
//
// Along the bar come the back arrow (up or left), the track and the forward arrow. Arrows and thumb are
// squares as long as the bar is thick (shorter when the bar is too short for two such arrows), and the
// track overlaps each arrow by the one pixel of their shared outline. The thumb shows only when the
// range holds more than one position and the track is longer than the thumb; without it, the track has
// no page areas either.
#pragma once

#include "platform/api/Controls.h"
#include "platform/api/Geometry.h"

namespace plat::controls {

enum class ScrollPart {
    None,
    BackArrow,
    BackPage,
    Thumb,
    ForwardPage,
    ForwardArrow
};

class ScrollBarGeometry {
public:
    ScrollBarGeometry(Size size, bool horizontal, ScrollRange range, int position);

    bool hasThumb() const { return travel_ > 0 && range_.max > range_.min; }
    // The part's rectangle in client coordinates; empty when the part is absent.
    Rect part(ScrollPart p) const;
    ScrollPart hit(Point client) const;

    // Along the bar: the coordinate of a point, and where the thumb starts for a position.
    int along(Point client) const { return horizontal_ ? client.x : client.y; }
    int thumbStartFor(int position) const;
    // The position a thumb dragged to start at `start` stands for (the nearest one, inside the range).
    int positionForThumbStart(int start) const;
    // The track without the arrows' outlines, in client coordinates.
    Rect track() const { return span(arrow_, length_ - arrow_); }

private:
    Rect span(int from, int to) const;

    Size size_;
    bool horizontal_;
    ScrollRange range_;
    int length_ = 0;     // along the bar
    int arrow_ = 0;      // length of each arrow and of the thumb
    int trackStart_ = 0; // where the thumb may start
    int travel_ = 0;     // how far the thumb moves from one end of the range to the other
    int thumbStart_ = 0;
};

} // namespace plat::controls
