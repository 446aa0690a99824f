/*
 * Turns a bar's size, range and position into lengths along the bar, and back. The constructor
 * fixes the arrow length, the track and the thumb's travel once; span turns a stretch along the
 * bar into a rectangle across its full thickness, and part and hit build on it.
 */
#include "platform/controls/ScrollBarGeometry.h"

#include <algorithm>

namespace plat::controls {

ScrollBarGeometry::ScrollBarGeometry(Size size, bool horizontal, ScrollRange range, int position)
    : size_(size), horizontal_(horizontal), range_(range) {
    length_ = std::max(0, horizontal ? size.width : size.height);
    int thickness = std::max(0, horizontal ? size.height : size.width);
    arrow_ = std::min(thickness, length_ / 2);
    trackStart_ = std::max(0, arrow_ - 1);
    int trackEnd = length_ - trackStart_;
    // A vertical bar 16 by 100 has arrows of 16, a track from 15 to 85 and a travel of 54.
    if (arrow_ > 0) travel_ = std::max(0, trackEnd - trackStart_ - arrow_);
    thumbStart_ = thumbStartFor(position);
}

int ScrollBarGeometry::thumbStartFor(int position) const {
    int steps = range_.max - range_.min;
    if (steps <= 0) return trackStart_;
    int offset = std::clamp(position, range_.min, range_.max) - range_.min;
    // Adding half of steps rounds to the nearest pixel: position 5 of 0 to 10 with a travel of 54
    // and a track start of 15 gives 42.
    return trackStart_ + (offset * travel_ + steps / 2) / steps;
}

int ScrollBarGeometry::positionForThumbStart(int start) const {
    int steps = range_.max - range_.min;
    if (steps <= 0 || travel_ <= 0) return range_.min;
    int offset = std::clamp(start - trackStart_, 0, travel_);
    return range_.min + (offset * steps + travel_ / 2) / travel_;
}

Rect ScrollBarGeometry::span(int from, int to) const {
    // A page area with the thumb against its arrow comes out reversed, as 16 to 15, and so empty.
    if (to <= from) return {};
    return horizontal_ ? Rect{from, 0, to, size_.height} : Rect{0, from, size_.width, to};
}

Rect ScrollBarGeometry::part(ScrollPart p) const {
    int thumbEnd = thumbStart_ + arrow_;
    switch (p) {
    case ScrollPart::BackArrow:
        return span(0, arrow_);
    case ScrollPart::ForwardArrow:
        return span(length_ - arrow_, length_);
    case ScrollPart::Thumb:
        return hasThumb() ? span(thumbStart_, thumbEnd) : Rect{};
    case ScrollPart::BackPage:
        return hasThumb() ? span(arrow_, thumbStart_) : Rect{};
    case ScrollPart::ForwardPage:
        return hasThumb() ? span(thumbEnd, length_ - arrow_) : Rect{};
    case ScrollPart::None:
        break;
    }
    return {};
}

ScrollPart ScrollBarGeometry::hit(Point client) const {
    if (!Rect{0, 0, size_.width, size_.height}.contains(client)) return ScrollPart::None;
    // The arrows come before the thumb, so they win the pixel it shares with them.
    for (ScrollPart p : {ScrollPart::BackArrow, ScrollPart::ForwardArrow, ScrollPart::Thumb,
                         ScrollPart::BackPage, ScrollPart::ForwardPage}) {
        if (part(p).contains(client)) return p;
    }
    return ScrollPart::None;
}

} // namespace plat::controls
