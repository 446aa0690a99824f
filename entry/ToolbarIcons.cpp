/*
 * Fills and empties the icon slots in program.toolbarIcons and finds an icon by its name.
 */
#include "entry/ToolbarIcons.h"

#include "platform/api/Resources.h"
#include "state/ProgramState.h"

#include <algorithm>

namespace tjr {

namespace {

// A name's position here is its slot in program.toolbarIcons, for loading and lookup alike.
constexpr std::array<std::string_view, kToolbarIconCount> kIconNames = {
    "C_WITHDRAW", "C_DEPOSIT", "C_GOALS", "C_EDIT", "C_DELETE", "C_GRAPH", "C_CALCULATOR", "C_CALENDAR"};

} // namespace

void LoadToolbarIcons() {
    for (std::size_t i = 0; i < kIconNames.size(); ++i)
        program.toolbarIcons[i] = plat::LoadIcon(kIconNames[i]);
}

void ReleaseToolbarIcons() {
    program.toolbarIcons = {};
}

plat::Bitmap ToolbarIcon(std::string_view name) {
    auto at = std::find(kIconNames.begin(), kIconNames.end(), name);
    if (at != kIconNames.end()) {
        const plat::Bitmap& kept = program.toolbarIcons[std::size_t(at - kIconNames.begin())];
        // An empty slot, as after ReleaseToolbarIcons, falls through to a fresh decode, as does a
        // name the table lacks.
        if (!kept.isNull()) return kept;
    }
    return plat::LoadIcon(name);
}

} // namespace tjr
