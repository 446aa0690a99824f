// The whole data file in memory: the header followed by six account slots, laid out exactly as in
// the file. Slots 1..accountCount are in use; the others are not significant.
#pragma once

#include "store/AccountRecord.h"
#include "store/DataFileHeader.h"
#include "store/Limits.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <span>

namespace tjr {

struct DataImage {
    DataFileHeader header;
    AccountRecord accounts[kMaxAccounts];

    AccountRecord& account(int i) {
        assert(i >= 1 && i <= kMaxAccounts);
        return accounts[i - 1];
    }
    const AccountRecord& account(int i) const {
        assert(i >= 1 && i <= kMaxAccounts);
        return accounts[i - 1];
    }

    std::span<std::byte> bytes() { return std::as_writable_bytes(std::span(this, 1)); }
    std::span<const std::byte> bytes() const { return std::as_bytes(std::span(this, 1)); }
};

inline constexpr std::size_t kDataImageSize = 30764;
static_assert(sizeof(DataImage) == kDataImageSize);
static_assert(offsetof(DataImage, accounts) == 74);

// The size of a data file with `accountCount` accounts: the header and one block per account.
constexpr std::size_t DataFileSize(int accountCount) {
    return sizeof(DataFileHeader) +
           static_cast<std::size_t>(std::clamp(accountCount, 0, kMaxAccounts)) * sizeof(AccountRecord);
}

} // namespace tjr
