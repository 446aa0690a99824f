// Global memory blocks: process-wide, as windows of every program on the screen pass them to each other.
// The handle's low 10 bits are the slot (from 1), the high 6 its generation (from 1).
#include "platform/api/GlobalMemory.h"

#include <memory>
#include <vector>

namespace plat {

namespace {

constexpr unsigned SlotBits = 10;
constexpr unsigned SlotMask = (1u << SlotBits) - 1;
// Six bits hold 0 to 63, and as 0 is not given out, generations run from 1 to 63.
constexpr unsigned GenerationLimit = 1u << (16 - SlotBits);

struct Block {
    std::unique_ptr<std::byte[]> bytes; // null: a free slot
    std::size_t size = 0;
    int locks = 0;
    unsigned generation = 0;
};

std::vector<Block>& Blocks() {
    static std::vector<Block> blocks;
    return blocks;
}

// Gives null for a zero handle, an unknown slot, a freed block or an outdated generation. The
// pointer leads into the vector, so don't keep it across GlobalAlloc, which may move the blocks.
Block* Find(GlobalHandle h) {
    unsigned slot = h.value & SlotMask;
    auto& blocks = Blocks();
    if (slot == 0 || slot > blocks.size()) return nullptr;
    Block& b = blocks[slot - 1];
    if (!b.bytes || b.generation != (unsigned(h.value) >> SlotBits)) return nullptr;
    return &b;
}

} // namespace

GlobalHandle GlobalAlloc(std::size_t bytes) {
    if (bytes == 0) return {};
    auto& blocks = Blocks();
    std::size_t slot = 0;
    // The first free slot is used again before the table grows.
    while (slot < blocks.size() && blocks[slot].bytes)
        ++slot;
    if (slot == blocks.size()) {
        // Slot numbers start at 1 and must fit in 10 bits, so there are at most 1023 blocks.
        if (blocks.size() >= SlotMask) return {};
        blocks.emplace_back();
    }
    Block& b = blocks[slot];
    b.bytes = std::make_unique<std::byte[]>(bytes); // value-initialised: zero-filled
    b.size = bytes;
    b.locks = 0;
    // A new generation makes handles to the slot's previous block fail in Find; after 63 it wraps
    // to 1. The third slot's second block gets 2 × 1024 + 3 = 2051.
    b.generation = b.generation + 1 < GenerationLimit ? b.generation + 1 : 1;
    return GlobalHandle{std::uint16_t((b.generation << SlotBits) | unsigned(slot + 1))};
}

void* GlobalLock(GlobalHandle block) {
    Block* b = Find(block);
    if (!b) return nullptr;
    ++b->locks;
    return b->bytes.get();
}

bool GlobalUnlock(GlobalHandle block) {
    Block* b = Find(block);
    if (!b || b->locks == 0) return false;
    // True means that locks remain; the last unlock gives false, just as a bad handle or an
    // unlocked block does.
    return --b->locks > 0;
}

bool GlobalFree(GlobalHandle block) {
    Block* b = Find(block);
    if (!b) return false;
    // The block goes even while it is locked, which ends the pointers GlobalLock gave out. The
    // generation stays, for GlobalAlloc to count on from.
    b->bytes.reset();
    b->size = 0;
    b->locks = 0;
    return true;
}

std::size_t GlobalSize(GlobalHandle block) {
    Block* b = Find(block);
    return b ? b->size : 0;
}

} // namespace plat
