// Device contexts: the drawing interface that programs use for windows, memory bitmaps and the printer.
//
// A device context keeps the drawing state (pen, brush, font, text colours, alignment, current position,
// origin and clip) and turns every call into a few primitives of the device behind it (a framebuffer or a
// PDF page). Pixel rules: a line from A to B draws A but not B; a rectangle covers up to right-1 and
// bottom-1, its corners normalised first, and with the null pen only up to right-2 and bottom-2; text is
// drawn with its top-left at the given point unless the alignment says otherwise. Program texts are
// Windows-1252 bytes.
#pragma once

#include "platform/api/Color.h"
#include "platform/api/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

namespace gfx {
class Device;
class Image;
} // namespace gfx

enum class PenStyle {
    Solid,
    Null
};
// A pen is a plain value (always one pixel wide): nothing to release.
struct Pen {
    PenStyle style = PenStyle::Solid;
    Color color = colors::Black;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle {
    Solid,
    Hollow
};
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = colors::White;
    friend bool operator==(const Brush&, const Brush&) = default;
};

constexpr Pen SolidPen(Color c) {
    return {PenStyle::Solid, c};
}
constexpr Brush SolidBrush(Color c) {
    return {BrushStyle::Solid, c};
}

namespace stock {
constexpr Pen BlackPen{PenStyle::Solid, colors::Black};
constexpr Pen WhitePen{PenStyle::Solid, colors::White};
constexpr Pen NullPen{PenStyle::Null, colors::Black};
constexpr Brush WhiteBrush{BrushStyle::Solid, colors::White};
constexpr Brush BlackBrush{BrushStyle::Solid, colors::Black};
constexpr Brush LightGrayBrush{BrushStyle::Solid, colors::LightGray};
constexpr Brush HollowBrush{BrushStyle::Hollow, colors::Black};
} // namespace stock

enum class StockFont {
    System,
    SystemFixed
};

struct TextMetrics {
    int height = 0; // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

enum class BackgroundMode {
    Opaque,
    Transparent
};

// Horizontal text alignment relative to the reference point; the point is always the top of the text.
enum class TextAlign {
    Left,
    Center,
    Right
};

// A picture in memory (bitmap or icon); alpha 0 marks transparent pixels of icons.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<gfx::Image> image) : image_(std::move(image)) {}
    static Bitmap create(int width, int height, Color fill = colors::White);
    bool isNull() const { return !image_; }
    Size size() const;
    gfx::Image* image() const { return image_.get(); }

private:
    std::shared_ptr<gfx::Image> image_;
};

class DeviceContext {
public:
    // Learns of every text drawn (the window manager writes transcript lines from it); the point is the
    // one the program passed, bg is empty in transparent mode.
    using TextObserver =
        std::function<void(Point logical, std::string_view text, Color fg, std::optional<Color> bg)>;

    // origin: where logical (0, 0) lands on the device; clip: device coordinates, kept inside the device.
    DeviceContext(gfx::Device& device, Point origin, Rect clip);
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Pen selectPen(const Pen& pen);
    Brush selectBrush(const Brush& brush);
    StockFont selectFont(StockFont font);
    Pen pen() const { return pen_; }
    Brush brush() const { return brush_; }
    StockFont font() const { return font_; }

    Color setTextColor(Color c);
    Color setBackgroundColor(Color c);
    BackgroundMode setBackgroundMode(BackgroundMode m);
    TextAlign setTextAlign(TextAlign a);

    void moveTo(int x, int y);
    Point currentPosition() const { return position_; }
    void lineTo(int x, int y);
    void rectangle(int left, int top, int right, int bottom);
    void fillRect(const Rect& r, const Brush& brush);
    void frameRect(const Rect& r, const Brush& brush);
    void setPixel(int x, int y, Color c);
    Color getPixel(int x, int y) const;

    void textOut(int x, int y, std::string_view text);
    Size textExtent(std::string_view text) const;
    TextMetrics textMetrics() const;

    // Source copy of a rectangle of another device context (a memory bitmap) to (x, y).
    void bitBlt(int x, int y, int width, int height, const DeviceContext& source, int sourceX, int sourceY);
    // Draws a picture at (x, y) at its own size, leaving its transparent pixels alone.
    void drawBitmap(int x, int y, const Bitmap& bitmap);

    // The clip rectangle in this context's own coordinates.
    Rect clipBox() const;
    gfx::Device& device() const { return device_; }
    Point origin() const { return origin_; }
    void setTextObserver(TextObserver observer) { textObserver_ = std::move(observer); }

private:
    Point toDevice(Point p) const;
    Rect toDevice(const Rect& r) const;
    void frame(const Rect& deviceRect, Color c);

    gfx::Device& device_;
    Point origin_;
    Rect clip_; // device coordinates
    Pen pen_ = stock::BlackPen;
    Brush brush_ = stock::WhiteBrush;
    StockFont font_ = StockFont::System;
    Color textColor_ = colors::Black;
    Color backgroundColor_ = colors::White;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    TextAlign align_ = TextAlign::Left;
    Point position_;
    TextObserver textObserver_;
};

namespace detail {
// Holds a memory context's device; a base listed before DeviceContext, so the device is built first and
// destroyed last. Keeps the bitmap's pixels alive as long as the context.
struct MemoryDeviceHolder {
    explicit MemoryDeviceHolder(const Bitmap& bitmap);
    ~MemoryDeviceHolder();
    Bitmap heldBitmap;
    std::unique_ptr<gfx::Device> heldDevice;
};
} // namespace detail

// A device context on a memory bitmap, for preparing pictures and copying them to the screen.
class MemoryDC : private detail::MemoryDeviceHolder, public DeviceContext {
public:
    explicit MemoryDC(const Bitmap& bitmap);
    ~MemoryDC() override;
};

// Puts the previous pen or brush back when the scope ends.
class PenGuard {
public:
    PenGuard(DeviceContext& dc, const Pen& pen) : dc_(dc), previous_(dc.selectPen(pen)) {}
    ~PenGuard() { dc_.selectPen(previous_); }
    PenGuard(const PenGuard&) = delete;
    PenGuard& operator=(const PenGuard&) = delete;

private:
    DeviceContext& dc_;
    Pen previous_;
};

class BrushGuard {
public:
    BrushGuard(DeviceContext& dc, const Brush& brush) : dc_(dc), previous_(dc.selectBrush(brush)) {}
    ~BrushGuard() { dc_.selectBrush(previous_); }
    BrushGuard(const BrushGuard&) = delete;
    BrushGuard& operator=(const BrushGuard&) = delete;

private:
    DeviceContext& dc_;
    Brush previous_;
};

} // namespace plat
