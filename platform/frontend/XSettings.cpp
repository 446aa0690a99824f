#include "platform/frontend/XSettings.h"

#include <cstdint>

namespace plat::frontend {

namespace {

enum SettingType : unsigned char {
    Integer = 0,
    String = 1,
    Colour = 2
};

// Reads the property front to back in the byte order its first byte names; every read past the end
// marks the reader as failed.
class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    void setBigEndian(bool big) { big_ = big; }
    unsigned char byte() { return take(1) ? bytes_[pos_ - 1] : 0; }
    std::uint32_t card(std::size_t size) {
        if (!take(size)) return 0;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            std::size_t at = pos_ - size + (big_ ? i : size - 1 - i);
            value = (value << 8) | bytes_[at];
        }
        return value;
    }
    std::string_view text(std::size_t length) {
        if (!take(length)) return {};
        return {reinterpret_cast<const char*>(bytes_.data() + pos_ - length), length};
    }
    // Texts are padded to a multiple of four bytes.
    void skipPadding(std::size_t length) { take((4 - length % 4) % 4); }
    void skip(std::size_t n) { take(n); }

private:
    bool take(std::size_t n) {
        if (!ok_ || bytes_.size() - pos_ < n) {
            ok_ = false;
            return false;
        }
        pos_ += n;
        return true;
    }

    std::span<const unsigned char> bytes_;
    std::size_t pos_ = 0;
    bool big_ = false;
    bool ok_ = true;
};

} // namespace

std::optional<int> FindXSettingsInteger(std::span<const unsigned char> property, std::string_view name) {
    Reader r(property);
    r.setBigEndian(r.byte() == 1);
    r.skip(3);
    r.card(4); // the manager's serial number
    std::uint32_t count = r.card(4);
    for (std::uint32_t i = 0; i < count && r.ok(); ++i) {
        unsigned char type = r.byte();
        r.skip(1);
        std::size_t nameLength = r.card(2);
        std::string_view settingName = r.text(nameLength);
        r.skipPadding(nameLength);
        r.card(4); // the serial of its last change
        if (type == Integer) {
            auto value = static_cast<std::int32_t>(r.card(4));
            if (r.ok() && settingName == name) return value;
        } else if (type == String) {
            std::size_t length = r.card(4);
            r.skip(length);
            r.skipPadding(length);
        } else if (type == Colour) {
            r.skip(8);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace plat::frontend
