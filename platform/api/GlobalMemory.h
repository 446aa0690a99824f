// Shared moveable global memory: blocks handed from one window to another by handle, as DDE passes its
// command texts. A handle is a 16-bit slot number and generation, so a handle kept after its block was
// freed names no block instead of another one; a block is reached only between a lock and an unlock.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

struct GlobalHandle {
    std::uint16_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const GlobalHandle&, const GlobalHandle&) = default;
};

// A zero-filled block; an empty handle when it cannot be had (no size, or no free slot).
GlobalHandle GlobalAlloc(std::size_t bytes);
// The block's bytes, locked until the matching unlock; null for a handle that names no block.
void* GlobalLock(GlobalHandle block);
// Ends one lock; returns whether the block is still locked.
bool GlobalUnlock(GlobalHandle block);
// Frees the block (locked or not); false for a handle that names no block.
bool GlobalFree(GlobalHandle block);
// The block's size in bytes; 0 for a handle that names no block.
std::size_t GlobalSize(GlobalHandle block);

} // namespace plat
