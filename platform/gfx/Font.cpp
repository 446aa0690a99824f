// A font is its rendered glyphs: plain data that any thread may draw with, and that can be baked into bytes
// and made again.
#include "platform/gfx/Font.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace plat::gfx {
namespace {

// The baked form: the metrics, then for each byte whether it has a glyph, its left, top, width, height
// and advance, and its width * height pixels; every number a little-endian 16-bit value, a pixel a byte.
class BakedWriter {
public:
    // Negative values go out in two's complement: -3 becomes FD FF. Only -32768 to 32767 survives
    // the round trip; 40000 would read back as -25536.
    void number(int value) {
        bytes_.push_back(std::uint8_t(value & 0xFF));
        bytes_.push_back(std::uint8_t((value >> 8) & 0xFF));
    }
    void pixels(const std::vector<std::uint8_t>& bits) {
        bytes_.insert(bytes_.end(), bits.begin(), bits.end());
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// at_ moves only after a successful length check, so it never passes the end and the subtraction
// from the size cannot wrap around.
class BakedReader {
public:
    explicit BakedReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool number(int& value) {
        if (bytes_.size() - at_ < 2) return false;
        // The cast to 16 signed bits restores the sign, which left and top of a glyph may need.
        value = std::int16_t(std::uint16_t(bytes_[at_] | (bytes_[at_ + 1] << 8)));
        at_ += 2;
        return true;
    }
    bool pixels(std::vector<std::uint8_t>& bits, std::size_t count) {
        if (bytes_.size() - at_ < count) return false;
        bits.assign(bytes_.begin() + std::ptrdiff_t(at_), bytes_.begin() + std::ptrdiff_t(at_ + count));
        at_ += count;
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void writeMetrics(BakedWriter& out, const TextMetrics& m) {
    for (const int value : {m.height, m.ascent, m.descent, m.internalLeading, m.externalLeading,
                            m.aveCharWidth, m.maxCharWidth})
        out.number(value);
}

// The fields must be read in the order writeMetrics writes them; the first failed read ends the
// chain.
bool readMetrics(BakedReader& in, TextMetrics& m) {
    return in.number(m.height) && in.number(m.ascent) && in.number(m.descent) &&
           in.number(m.internalLeading) && in.number(m.externalLeading) && in.number(m.aveCharWidth) &&
           in.number(m.maxCharWidth);
}

void writeGlyph(BakedWriter& out, const Glyph& glyph) {
    for (const int value :
         {int(glyph.present), glyph.left, glyph.top, glyph.width, glyph.height, glyph.advance})
        out.number(value);
    out.pixels(glyph.bits);
}

// Negative sizes are refused before the casts to size_t, which would turn them into huge counts.
// On failure the glyph may be partly filled, and fromBaked drops the whole set.
bool readGlyph(BakedReader& in, Glyph& glyph) {
    int present = 0;
    if (!in.number(present) || !in.number(glyph.left) || !in.number(glyph.top) || !in.number(glyph.width) ||
        !in.number(glyph.height) || !in.number(glyph.advance) || glyph.width < 0 || glyph.height < 0)
        return false;
    glyph.present = present != 0;
    return in.pixels(glyph.bits, std::size_t(glyph.width) * std::size_t(glyph.height));
}

// The glyphs and metrics are set in the constructor and only read afterwards, which is what lets
// threads share one font.
class CachedFont : public Font {
public:
    CachedFont(Glyphs glyphs, TextMetrics metrics) : glyphs_(std::move(glyphs)), metrics_(metrics) {}

    std::vector<std::uint8_t> baked() const override {
        BakedWriter out;
        writeMetrics(out, metrics_);
        for (const Glyph& glyph : glyphs_)
            writeGlyph(out, glyph);
        return out.take();
    }

    const TextMetrics& metrics() const override { return metrics_; }
    int advance(unsigned char ch) const override { return glyphs_[ch].advance; }

    void draw(Image& target, int x, int y, std::string_view text, Color c, const Rect& clip) const override {
        const Rect area = clip.intersected(target.bounds());
        if (area.isEmpty()) return;
        const std::uint32_t pixel = c.pixel();
        // y is the top of the text cell, while glyphs hang from the baseline: with y 10 and ascent
        // 12 the baseline is 22, and a glyph whose top is 9 starts at row 13. The sums are 64-bit
        // so that far-off positions do not overflow.
        const std::int64_t baseline = std::int64_t(y) + metrics_.ascent;
        std::int64_t penX = x;
        for (const char ch : text) {
            // Text left of the area is still walked, because its advances move the pen into view.
            if (penX >= area.right) break;
            // char may be signed, so without the cast a byte such as 0xE9 would index the array at
            // -23.
            const Glyph& glyph = glyphs_[static_cast<unsigned char>(ch)];
            drawGlyph(target, glyph, penX + glyph.left, baseline - glyph.top, pixel, area);
            penX += glyph.advance;
        }
    }

private:
    // Each pixel is tested against area because Image::set checks no bounds; after the test the
    // casts to int lose nothing. Pixels without ink leave the target as it was.
    static void drawGlyph(Image& target, const Glyph& glyph, std::int64_t left, std::int64_t top,
                          std::uint32_t pixel, const Rect& area) {
        for (int row = 0; row < glyph.height; ++row) {
            const std::int64_t py = top + row;
            if (py < area.top || py >= area.bottom) continue;
            for (int column = 0; column < glyph.width; ++column) {
                const std::int64_t px = left + column;
                if (px < area.left || px >= area.right) continue;
                if (glyph.bits[std::size_t(row) * std::size_t(glyph.width) + std::size_t(column)])
                    target.set(int(px), int(py), pixel);
            }
        }
    }

    Glyphs glyphs_;
    TextMetrics metrics_;
};

} // namespace

// Undoes baked(): 14 bytes of metrics, then 12 bytes and the pixels for each of the 256 glyphs, so
// anything under 3086 bytes is refused.
std::unique_ptr<Font> Font::fromBaked(std::span<const std::uint8_t> bytes) {
    BakedReader in(bytes);
    TextMetrics metrics;
    if (!readMetrics(in, metrics)) return nullptr;
    Glyphs glyphs;
    for (Glyph& glyph : glyphs) {
        if (!readGlyph(in, glyph)) return nullptr;
    }
    // Bytes left over mean that the data does not match the format, even though every read
    // succeeded.
    if (!in.atEnd()) return nullptr;
    return fromGlyphs(std::move(glyphs), metrics);
}

// Each glyph's bits must hold width * height entries, since drawing indexes them unchecked.
std::unique_ptr<Font> Font::fromGlyphs(Glyphs glyphs, TextMetrics metrics) {
    return std::make_unique<CachedFont>(std::move(glyphs), metrics);
}

// Adds up the advances, not the inked columns. The 64-bit sum is capped at the largest int, so a
// huge text cannot yield a negative width.
int Font::textWidth(std::string_view text) const {
    std::int64_t width = 0;
    for (const char ch : text)
        width += advance(static_cast<unsigned char>(ch));
    return int(std::min<std::int64_t>(width, std::numeric_limits<int>::max()));
}

} // namespace plat::gfx
