#include "memorized/MemorizedOrder.h"

#include <algorithm>
#include <string>

namespace tjr {

namespace {

// Only the plain letters change case; accented letters and everything else compare as they are.
char UpperAtoZ(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The description as it is ordered: all of its 25 characters (bytes past its length as blanks), a..z
// as A..Z. std::string compares its bytes as unsigned values, so characters above 127 order last.
std::string OrderKey(const Description& description) {
    std::string key = description.padded();
    std::transform(key.begin(), key.end(), key.begin(), UpperAtoZ);
    return key;
}

void InsertMemorized(AccountRecord& account, int position, const MemorizedEntry& memorized) {
    const int count = account.memorizedCount;
    for (int slot = count; slot >= position; --slot)
        account.memorizedEntry(slot + 1) = account.memorizedEntry(slot);
    account.memorizedEntry(position) = memorized;
    account.memorizedCount = std::uint8_t(count + 1);
}

bool NotAfter(const Description& a, const Description& b) {
    return OrderKey(a) <= OrderKey(b);
}

} // namespace

int MemorizedPosition(const AccountRecord& account, const Description& description) {
    int notAfter = 0;
    for (int slot = 1; slot <= account.memorizedCount; ++slot) {
        if (NotAfter(account.memorizedEntry(slot).description, description)) ++notAfter;
    }
    return notAfter + 1;
}

void RemoveMemorized(AccountRecord& account, int slot) {
    const int count = account.memorizedCount;
    for (int later = slot; later < count; ++later)
        account.memorizedEntry(later) = account.memorizedEntry(later + 1);
    account.memorizedCount = std::uint8_t(count - 1);
}

int StoreMemorized(AccountRecord& account, const MemorizedEntry& memorized, int editedSlot) {
    int position = 0;
    if (editedSlot > 0) {
        const Description old = account.memorizedEntry(editedSlot).description;
        RemoveMemorized(account, editedSlot);
        if (OrderKey(old) == OrderKey(memorized.description)) position = editedSlot;
    }
    if (position == 0) position = MemorizedPosition(account, memorized.description);
    InsertMemorized(account, position, memorized);
    return position;
}

} // namespace tjr
