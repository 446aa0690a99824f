/*
 * Checks the conversions between Windows-1252 bytes, UTF-8 strings and single Unicode characters,
 * running them against each other and against fixed pairs. Reading Windows-1252 gives plain text
 * back, while writing it gives a result that has to be tested before its value is used. The
 * refusals cover characters the code page lacks and byte sequences that are not UTF-8.
 */
#include "platform/system/Cp1252.h"

#include <gtest/gtest.h>

namespace plat::sys {
namespace {

TEST(Cp1252Test, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const Result<std::string> back = Utf8ToCp1252(Cp1252ToUtf8(all));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, all);
}

TEST(Cp1252Test, MapsTheHighBytesToTheirCharacters) {
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x80, "\u20AC"}, {0x85, "\u2026"}, {0x8A, "\u0160"}, {0x91, "\u2018"}, {0x93, "\u201C"},
        {0x94, "\u201D"}, {0x96, "\u2013"}, {0x97, "\u2014"}, {0x99, "\u2122"}, {0x9F, "\u0178"},
        {0xA0, "\u00A0"}, {0xA3, "\u00A3"}, {0xE9, "\u00E9"}, {0xFF, "\u00FF"}, {0x41, "A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, char(c.byte))), c.utf8) << int(c.byte);
        const Result<std::string> back = Utf8ToCp1252(c.utf8);
        ASSERT_TRUE(back) << int(c.byte);
        EXPECT_EQ(*back, std::string(1, char(c.byte)));
    }
}

TEST(Cp1252Test, HighControlBytesAreTypographicMarks) {
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0x93), U'\u201C');
    EXPECT_EQ(Cp1252ToUnicode(0x94), U'\u201D');
    EXPECT_EQ(Cp1252ToUnicode(0xE9), U'\u00E9');
    EXPECT_EQ(UnicodeToCp1252(U'\u20AC'), 0x80);
    EXPECT_EQ(UnicodeToCp1252(U'\u201D'), 0x94);
    // Byte 0x80 stands for the euro sign, so the control character U+0080 has no byte and must not
    // pass through by its number.
    EXPECT_FALSE(UnicodeToCp1252(U'\u0080').has_value());
    EXPECT_FALSE(UnicodeToCp1252(U'\u4E2D').has_value());
    // The round trip includes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which Windows-1252 leaves
    // unassigned; they too need a character of their own.
    for (int byte = 0; byte < 256; ++byte) {
        const std::optional<unsigned char> back = UnicodeToCp1252(Cp1252ToUnicode(byte));
        ASSERT_TRUE(back) << byte;
        EXPECT_EQ(*back, byte);
    }
}

TEST(Cp1252Test, CharacterOutsideWindows1252IsNamed) {
    const struct {
        const char* utf8;
        const char* named;
    } cases[] = {
        {"\u4E2D", "U+4E2D"}, {"price \u20B9", "U+20B9"}, {"\U0001F600", "U+1F600"}, {"\u0100", "U+0100"}};
    for (const auto& c : cases) {
        const Result<std::string> result = Utf8ToCp1252(c.utf8);
        ASSERT_FALSE(result) << c.named;
        EXPECT_NE(result.error().find(c.named), std::string::npos) << result.error();
    }
}

TEST(Cp1252Test, MalformedUtf8Fails) {
    // In order: an overlong slash, a continuation byte without a lead, a three-byte character cut
    // after two, the surrogate U+D800, U+110000 just past the last code point, and a byte UTF-8
    // never uses.
    for (const char* bad : {"\xC0\xAF", "\x80", "abc\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(Utf8ToCp1252(bad)) << bad;
    }
}

} // namespace
} // namespace plat::sys
