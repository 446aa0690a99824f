// An integer field at any byte position of a record. The records mirror the data file byte for byte,
// so their multi-byte integers have no alignment; keeping the value in a byte array (alignment 1)
// lets the records be packed without a packing pragma, and a reference to such a field is always
// valid, which a reference to a member of a packed struct is not. It reads and assigns like T.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

namespace tjr {

static_assert(std::endian::native == std::endian::little,
              "the records are the data file's bytes, whose integers are little-endian");

template <std::integral T> class Unaligned {
public:
    Unaligned() = default;
    constexpr Unaligned(T value) : bytes_(std::bit_cast<Bytes>(value)) {}
    constexpr operator T() const { return std::bit_cast<T>(bytes_); }

    constexpr Unaligned& operator=(T value) {
        bytes_ = std::bit_cast<Bytes>(value);
        return *this;
    }
    constexpr Unaligned& operator+=(T delta) { return *this = static_cast<T>(T(*this) + delta); }
    constexpr Unaligned& operator-=(T delta) { return *this = static_cast<T>(T(*this) - delta); }
    constexpr Unaligned& operator++() { return *this += 1; }
    constexpr Unaligned& operator--() { return *this -= 1; }
    constexpr T operator++(int) {
        const T old = *this;
        ++*this;
        return old;
    }
    constexpr T operator--(int) {
        const T old = *this;
        --*this;
        return old;
    }

private:
    using Bytes = std::array<std::uint8_t, sizeof(T)>;
    Bytes bytes_;
};

static_assert(sizeof(Unaligned<std::int32_t>) == 4 && alignof(Unaligned<std::int32_t>) == 1);
static_assert(sizeof(Unaligned<std::uint16_t>) == 2 && alignof(Unaligned<std::uint16_t>) == 1);

} // namespace tjr
