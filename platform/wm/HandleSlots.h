// Objects named by 32-bit handles (windows, menus): the low 20 bits are a slot (from 1), the high 12 the
// slot's generation (from 1), so a handle kept after its object went names nothing.
//
// A slot's generation moves on each time it takes a new object. A slot whose 4,095 generations are used
// up is retired rather than started again at 1, so that an old handle never comes to name a later object.
// The 2^20 slots give some four billion objects before the table is full and creation fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat::wm {

template <class T> class HandleSlots {
public:
    static constexpr std::uint32_t SlotBits = 20;
    static constexpr std::uint32_t SlotMask = (1u << SlotBits) - 1;
    static constexpr std::uint32_t LastGeneration = (1u << (32 - SlotBits)) - 1;

    // Keeps the object and returns its handle; 0 (the object let go) when every slot is taken or retired.
    std::uint32_t add(std::unique_ptr<T> object) {
        std::size_t slot = 0;
        while (slot < objects_.size() && (objects_[slot] || generations_[slot] == LastGeneration))
            ++slot;
        if (slot == objects_.size()) {
            if (slot == SlotMask) return 0;
            objects_.emplace_back();
            generations_.push_back(0);
        }
        objects_[slot] = std::move(object);
        return (++generations_[slot] << SlotBits) | std::uint32_t(slot + 1);
    }

    T* find(std::uint32_t handle) const {
        std::size_t slot = std::size_t(handle & SlotMask) - 1; // handle 0 wraps past the end
        if (slot >= objects_.size() || generations_[slot] != handle >> SlotBits) return nullptr;
        return objects_[slot].get();
    }

    // Lets the object go; a stale handle changes nothing.
    void remove(std::uint32_t handle) {
        if (find(handle)) objects_[(handle & SlotMask) - 1].reset();
    }

    // Slot by slot, for walks that may add or remove objects on the way: at(i) is null for an empty slot.
    std::size_t slotCount() const { return objects_.size(); }
    T* at(std::size_t slot) const { return objects_[slot].get(); }

private:
    std::vector<std::unique_ptr<T>> objects_;
    std::vector<std::uint32_t> generations_; // the last one given out in each slot; 0 for none yet
};

} // namespace plat::wm
