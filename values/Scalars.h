// The scalar types the account records are built from. Every record is a plain struct of byte-aligned
// fields whose bytes are the bytes of the data file, so these types hold their values exactly as they
// are stored.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace tjr {

// Money in cents. Entry and goal amounts are magnitudes 0..kMaxAmount; balances are signed.
using Amount = std::int32_t;
// 99,999.99: the largest amount of one entry or goal and the largest magnitude of an opening balance.
inline constexpr Amount kMaxAmount = 9'999'999;

// A date as a decimal number for ordering: (year + 100 when year < 50) * 10000 + month * 100 + day,
// so 7 March 1995 is 950307 and 30 November 2003 is 1031130.
using DateNumber = std::int32_t;

// An index into the standard 16-colour palette.
using PaletteCode = std::uint8_t;

// A two-digit year (00..49 is 2000..2049, 50..99 is 1950..1999), month and day. 0/0/0 means no date.
struct ShortDate {
    std::uint8_t year;
    std::uint8_t month;
    std::uint8_t day;

    friend bool operator==(const ShortDate&, const ShortDate&) = default;
};

// A length byte followed by N characters; only the first `length` characters count.
template <std::size_t N> struct ShortString {
    std::uint8_t length;
    char text[N];

    // The counted characters; a length byte above N (which the load rejects) is read as N.
    std::string_view view() const { return {text, std::min<std::size_t>(length, N)}; }
    // All N characters as shown and compared: the counted ones, and blanks for whatever bytes a file
    // holds beyond them.
    std::string padded() const {
        std::string all(view());
        all.resize(N, ' ');
        return all;
    }
    // Stores at most N characters and clears the rest of the field.
    void assign(std::string_view value) {
        const std::size_t count = std::min(value.size(), N);
        std::fill(std::begin(text), std::end(text), '\0');
        std::copy_n(value.data(), count, text);
        length = static_cast<std::uint8_t>(count);
    }
};

// Up to 20 characters ended by a zero byte; bytes after the zero are not significant.
struct AccountName {
    char text[21];

    // The characters before the zero byte (all 21 when a damaged record has none).
    std::string_view view() const {
        return {text, static_cast<std::size_t>(std::find(std::begin(text), std::end(text), '\0') - text)};
    }
    void assign(std::string_view value) {
        const std::size_t count = std::min<std::size_t>(value.size(), sizeof text - 1);
        std::fill(std::begin(text), std::end(text), '\0');
        std::copy_n(value.data(), count, text);
    }
};

static_assert(sizeof(ShortDate) == 3);
static_assert(offsetof(ShortDate, year) == 0 && offsetof(ShortDate, month) == 1 &&
              offsetof(ShortDate, day) == 2);
static_assert(sizeof(ShortString<4>) == 5 && sizeof(ShortString<25>) == 26 && sizeof(ShortString<30>) == 31);
static_assert(sizeof(AccountName) == 21);
static_assert(alignof(ShortDate) == 1 && alignof(ShortString<25>) == 1 && alignof(AccountName) == 1);

} // namespace tjr
