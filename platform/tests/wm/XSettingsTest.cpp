// The desktop's double-click time as an X11 settings manager publishes it: found among settings of every
// type in either byte order, and nothing from a property that is cut short or names it otherwise.
#include "platform/frontend/XSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plat::testing {
namespace {

using frontend::FindXSettingsInteger;

// Writes a settings property as a manager would.
class Property {
public:
    // Starts the property with its twelve-byte header: a byte-order mark padded to four bytes, a
    // serial and the number of settings. The count is written as given and not checked against the
    // settings added later, so a test can announce more than it supplies.
    explicit Property(bool bigEndian, std::uint32_t count) : big_(bigEndian) {
        bytes_ = {static_cast<unsigned char>(big_ ? 1 : 0), 0, 0, 0};
        card(4, 7); // serial
        card(4, count);
    }
    Property& integer(const std::string& name, std::int32_t value) {
        header(0, name);
        card(4, static_cast<std::uint32_t>(value));
        return *this;
    }
    // The length field holds the size without padding: "Adwaita" writes 7 and then takes up eight
    // bytes.
    Property& text(const std::string& name, const std::string& value) {
        header(1, name);
        card(4, std::uint32_t(value.size()));
        padded(value);
        return *this;
    }
    Property& colour(const std::string& name) {
        header(2, name);
        // Four two-byte channels make eight bytes, so this value needs no padding.
        for (int i = 0; i < 4; ++i)
            card(2, 0xFFFF);
        return *this;
    }
    const std::vector<unsigned char>& bytes() const { return bytes_; }

private:
    void card(int size, std::uint32_t v) {
        for (int i = 0; i < size; ++i) {
            // For a four-byte value the shifts run 24, 16, 8, 0 when the most significant byte
            // comes first, and 0, 8, 16, 24 otherwise.
            int shift = 8 * (big_ ? size - 1 - i : i);
            bytes_.push_back(static_cast<unsigned char>(v >> shift));
        }
    }
    void padded(const std::string& s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        // Fills up to a multiple of four: a 13-character name gets (4 - 1) % 4 = 3 zero bytes. The
        // outer remainder keeps a length that already fits from gaining four more.
        bytes_.resize(bytes_.size() + (4 - s.size() % 4) % 4, 0);
    }
    void header(unsigned char type, const std::string& name) {
        bytes_.push_back(type);
        bytes_.push_back(0);
        card(2, std::uint32_t(name.size()));
        padded(name);
        card(4, 3); // last change
    }

    bool big_;
    std::vector<unsigned char> bytes_;
};

TEST(XSettingsTest, FindsTheDoubleClickTimeAfterSettingsOfEveryTypeInEitherByteOrder) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "most significant byte first" : "least significant byte first");
        Property p(big, 4);
        // The setting looked for comes last, so it is found only if the string, the colour and the
        // other integer are each stepped over by their exact size.
        p.text("Net/ThemeName", "Adwaita").colour("Gtk/Colour").integer("Net/CursorBlinkTime", 1200);
        p.integer("Net/DoubleClickTime", 250);
        EXPECT_EQ(FindXSettingsInteger(p.bytes(), "Net/DoubleClickTime"), 250);
        EXPECT_EQ(FindXSettingsInteger(p.bytes(), "Net/CursorBlinkTime"), 1200);
        EXPECT_EQ(FindXSettingsInteger(p.bytes(), "Net/ThemeName"), std::nullopt) << "a string is no integer";
        // This name is the beginning of one that is present; a match on the prefix alone would
        // return 250.
        EXPECT_EQ(FindXSettingsInteger(p.bytes(), "Net/DoubleClick"), std::nullopt);
    }
}

TEST(XSettingsTest, AMalformedPropertyGivesNothing) {
    Property p(false, 2);
    p.text("Net/ThemeName", "Adwaita").integer("Net/DoubleClickTime", 250);
    std::vector<unsigned char> whole = p.bytes();
    // The cuts leave nothing, part of the first four bytes, a header without its two settings, and
    // everything but the last byte of the value. That last byte is zero, yet 250 must not be
    // returned from the three bytes left.
    for (std::size_t cut : {std::size_t(0), std::size_t(3), std::size_t(12), whole.size() - 1}) {
        std::vector<unsigned char> shorter(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
        EXPECT_EQ(FindXSettingsInteger(shorter, "Net/DoubleClickTime"), std::nullopt) << "cut at " << cut;
    }
    Property more(false, 3); // says three settings, holds two
    more.text("Net/ThemeName", "Adwaita").integer("Net/Other", 1);
    EXPECT_EQ(FindXSettingsInteger(more.bytes(), "Net/DoubleClickTime"), std::nullopt);
    Property unknown(false, 2);
    unknown.integer("Net/Other", 1);
    std::vector<unsigned char> bytes = unknown.bytes();
    bytes.push_back(9); // a type no manager writes, before the setting asked for
    // With the type byte before them these make eight bytes: a complete setting header with an
    // empty name.
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(FindXSettingsInteger(bytes, "Net/Other"), 1) << "found before the unknown one";
    EXPECT_EQ(FindXSettingsInteger(bytes, "Net/DoubleClickTime"), std::nullopt);
}

} // namespace
} // namespace plat::testing
