/*
 * Draws in logical coordinates on a gfx::Device: the context adds its origin, clamps the sum and
 * hands the shape to the device with its clip rectangle. Pen, brush, font, colours and alignment
 * stay in force until replaced, and the current position links moveTo to the lineTo calls after
 * it. Copies between contexts translate and clip each end by its own context.
 */
#include "platform/api/Drawing.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Font.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace plat {
namespace {

// Device coordinates are kept well inside int so that adding a width or height can never overflow;
// anything this far away is outside every device anyway.
constexpr std::int64_t FarAway = std::int64_t(1) << 29;

// The sum is made in 64 bits before clamping: 2,000,000,000 with an offset of 500,000,000 would
// not fit an int, and comes out as 536,870,912.
int translate(int logical, std::int64_t offset) {
    return int(std::clamp(logical + offset, -FarAway, FarAway));
}

} // namespace

// clip is in device coordinates, unlike the arguments of the drawing methods. The device is held
// by reference and must outlive the context.
DeviceContext::DeviceContext(gfx::Device& device, Point origin, Rect clip)
    : device_(device), origin_(origin),
      clip_(clip.intersected(Rect{0, 0, device.size().width, device.size().height})) {}

DeviceContext::~DeviceContext() = default;

Point DeviceContext::toDevice(Point p) const {
    return {translate(p.x, origin_.x), translate(p.y, origin_.y)};
}

Rect DeviceContext::toDevice(const Rect& r) const {
    const Point topLeft = toDevice(Point{r.left, r.top});
    const Point bottomRight = toDevice(Point{r.right, r.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Like the setters below, hands back the previous value so that a caller can restore it.
Pen DeviceContext::selectPen(const Pen& pen) {
    return std::exchange(pen_, pen);
}
Brush DeviceContext::selectBrush(const Brush& brush) {
    return std::exchange(brush_, brush);
}
StockFont DeviceContext::selectFont(StockFont font) {
    return std::exchange(font_, font);
}
Color DeviceContext::setTextColor(Color c) {
    return std::exchange(textColor_, c);
}
Color DeviceContext::setBackgroundColor(Color c) {
    return std::exchange(backgroundColor_, c);
}
BackgroundMode DeviceContext::setBackgroundMode(BackgroundMode m) {
    return std::exchange(backgroundMode_, m);
}
TextAlign DeviceContext::setTextAlign(TextAlign a) {
    return std::exchange(align_, a);
}

void DeviceContext::moveTo(int x, int y) {
    position_ = {x, y};
}

// The position is logical and moves even with the null pen. The end pixel is left out: from (0,
// 0), lineTo(5, 0) colours x 0 to 4, and the next line starts at 5.
void DeviceContext::lineTo(int x, int y) {
    const Point end{x, y};
    if (pen_.style != PenStyle::Null) device_.line(toDevice(position_), toDevice(end), pen_.color, clip_);
    position_ = end;
}

// A one-pixel border just inside a device rectangle.
void DeviceContext::frame(const Rect& r, Color c) {
    if (r.isEmpty()) return;
    // The top and bottom rows hold the corners, so the side columns skip them: for {0, 0, 4, 3}
    // each side is the one pixel at y = 1.
    device_.fillRect({r.left, r.top, r.right, r.top + 1}, c, clip_);
    if (r.height() > 1) device_.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, c, clip_);
    device_.fillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, c, clip_);
    if (r.width() > 1) device_.fillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, c, clip_);
}

// With the null pen the rectangle is one pixel smaller in width and in height: the fill stops where the
// outline's right and bottom edges would have been.
void DeviceContext::rectangle(int left, int top, int right, int bottom) {
    // For (0, 0, 10, 10) with a pen, the border takes pixels 0 and 9 and the fill 1 to 8; with the
    // null pen the fill takes 0 to 8.
    const Rect r = toDevice(Rect{left, top, right, bottom}.normalized());
    const bool outlined = pen_.style != PenStyle::Null;
    if (brush_.style != BrushStyle::Hollow)
        device_.fillRect(outlined ? r.inflated(-1, -1) : Rect{r.left, r.top, r.right - 1, r.bottom - 1},
                         brush_.color, clip_);
    if (outlined) frame(r, pen_.color);
}

// fillRect and frameRect take the rectangle as given: one with right <= left or bottom <= top is empty.
void DeviceContext::fillRect(const Rect& r, const Brush& brush) {
    if (brush.style != BrushStyle::Hollow) device_.fillRect(toDevice(r), brush.color, clip_);
}

void DeviceContext::frameRect(const Rect& r, const Brush& brush) {
    if (brush.style != BrushStyle::Hollow) frame(toDevice(r), brush.color);
}

void DeviceContext::setPixel(int x, int y, Color c) {
    device_.setPixel(toDevice(Point{x, y}), c, clip_);
}

Color DeviceContext::getPixel(int x, int y) const {
    return device_.pixel(toDevice(Point{x, y}));
}

void DeviceContext::textOut(int x, int y, std::string_view text) {
    const std::optional<Color> background =
        backgroundMode_ == BackgroundMode::Opaque ? std::optional(backgroundColor_) : std::nullopt;
    // The observer gets the logical anchor point, before the alignment shift.
    if (textObserver_) textObserver_(Point{x, y}, text, textColor_, background);
    const gfx::Font& font = device_.font(font_);
    const int width = font.textWidth(text);
    // With x 100, origin 20 and a width of 7, centred text starts at 117 and right-aligned text at
    // 113.
    const int shift = align_ == TextAlign::Center ? width / 2 : align_ == TextAlign::Right ? width : 0;
    const Point topLeft{translate(x, std::int64_t(origin_.x) - shift), translate(y, origin_.y)};
    device_.text(topLeft, text, font, textColor_, background, clip_);
}

Size DeviceContext::textExtent(std::string_view text) const {
    const gfx::Font& font = device_.font(font_);
    return {font.textWidth(text), font.metrics().height};
}

TextMetrics DeviceContext::textMetrics() const {
    return device_.font(font_).metrics();
}

void DeviceContext::bitBlt(int x, int y, int width, int height, const DeviceContext& source, int sourceX,
                           int sourceY) {
    const gfx::Image* pixels = source.device().image();
    if (!pixels) return;
    const Rect wanted = source.toDevice(Rect::fromSize(sourceX, sourceY, width, height));
    // With the source clipped to start at 0, a copy of 20 columns from -5 has only 0 to 14
    // available, so the destination starts 5 pixels further right.
    const Rect available = wanted.intersected(source.clip_);
    if (available.isEmpty()) return;
    // Pixels cut away on the source side leave the matching destination pixels alone.
    const Point destination =
        toDevice(Point{translate(x, available.left - wanted.left), translate(y, available.top - wanted.top)});
    device_.blit(destination, *pixels, available, clip_, false);
}

void DeviceContext::drawBitmap(int x, int y, const Bitmap& bitmap) {
    if (bitmap.isNull()) return;
    device_.blit(toDevice(Point{x, y}), *bitmap.image(), bitmap.image()->bounds(), clip_, true);
}

Rect DeviceContext::clipBox() const {
    // Undoes the origin: a clip from 20 to 120 with origin 20 is reported as 0 to 100.
    return clip_.offset(-origin_.x, -origin_.y);
}

} // namespace plat
