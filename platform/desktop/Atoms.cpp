// The global atom table: process-wide, as the windows of every program on the screen share it.
#include "platform/api/Atoms.h"

#include "platform/desktop/TextCase.h"

#include <algorithm>
#include <vector>

namespace plat {

namespace {

constexpr Atom FirstAtom = 0xC000; // atoms count up from here, so a stray small number names none
constexpr std::size_t MaxNameLength = 255;

// The slot's index plus FirstAtom is the atom, so entries stay where they are and a freed slot is
// reused rather than erased.
struct AtomEntry {
    std::string name; // empty: a free slot
    int references = 0;
};

std::vector<AtomEntry>& Table() {
    static std::vector<AtomEntry> table;
    return table;
}

// Null for a number that names no live atom. The pointer holds only until the table grows.
AtomEntry* Entry(Atom atom) {
    if (atom < FirstAtom) return nullptr;
    std::size_t index = atom - FirstAtom;
    auto& table = Table();
    if (index >= table.size() || table[index].references == 0) return nullptr;
    return &table[index];
}

} // namespace

Atom FindAtom(std::string_view name) {
    const auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].references > 0 && desktop::EqualIgnoringCase(table[i].name, name))
            return Atom(FirstAtom + i);
    }
    return 0;
}

Atom AddAtom(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength) return 0;
    // A name that differs only in case shares the atom, which keeps the spelling it was first
    // added with.
    if (Atom existing = FindAtom(name)) {
        ++Entry(existing)->references;
        return existing;
    }
    auto& table = Table();
    auto free =
        std::find_if(table.begin(), table.end(), [](const AtomEntry& e) { return e.references == 0; });
    if (free == table.end()) {
        // 0x10000 - 0xC000 leaves 16384 slots, so the last atom is 0xFFFF.
        if (table.size() >= std::size_t(0x10000 - FirstAtom)) return 0;
        // Insertion may move the entries, so free takes the new position.
        free = table.insert(table.end(), AtomEntry{});
    }
    *free = AtomEntry{std::string(name), 1};
    return Atom(FirstAtom + (free - table.begin()));
}

// Zero means success, and an unknown atom comes back unchanged. An atom added twice has to be
// deleted twice before its name goes.
Atom DeleteAtom(Atom atom) {
    AtomEntry* entry = Entry(atom);
    if (!entry) return atom;
    if (--entry->references == 0) entry->name.clear();
    return 0;
}

std::string GetAtomName(Atom atom) {
    AtomEntry* entry = Entry(atom);
    return entry ? entry->name : std::string();
}

} // namespace plat
