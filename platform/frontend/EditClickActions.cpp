/*
 * Turns a script's click on an edit field into one mouse move and quick press and release pairs,
 * aimed at the field's middle or at a chosen character. The checks come before the first input, so
 * a refused action has sent nothing to the sink.
 */
#include "platform/frontend/EditClickActions.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"

namespace plat::frontend {

namespace {

constexpr LResult NotShown = -1;

std::string FieldName(int id) {
    return "edit field " + std::to_string(id);
}

// The middle of character `character` (from 1) of the field, in screen coordinates; the reason when it
// has no such character or does not show it.
std::string CharacterPoint(Wnd field, int id, int character, Point& at) {
    std::size_t length = GetWindowText(field).size();
    if (std::size_t(character) > length) {
        return FieldName(id) + " holds " + std::to_string(length) + " characters, no character " +
               std::to_string(character);
    }
    // The field counts positions from 0 and the script counts characters from 1: for character 3
    // the left edge comes from position 2 and the right edge from 3. With edges at 20 and 28 the
    // click lands at x 24.
    LResult before = SendMessage(field, editmsg::PositionOf, std::uintptr_t(character - 1));
    LResult after = SendMessage(field, editmsg::PositionOf, std::uintptr_t(character));
    if (before == NotShown || after == NotShown) {
        return "character " + std::to_string(character) + " of " + FieldName(id) + " is out of view";
    }
    auto left = int(LowWord(std::uintptr_t(before)));
    auto right = int(LowWord(std::uintptr_t(after)));
    at = ClientToScreen(field, {(left + right) / 2, int(HighWord(std::uintptr_t(before)))});
    return {};
}

} // namespace

std::string ClickOnText(InputSink& sink, Wnd field, const script::ClickOnText& action) {
    if (GetClassName(field) != controlclass::Edit)
        return "control " + std::to_string(action.id) + " is not an edit field";
    Rect r = GetWindowRect(field);
    Point at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    if (action.character) {
        std::string why = CharacterPoint(field, action.id, *action.character, at);
        if (!why.empty()) return why;
    }
    // One move serves all the clicks, since repeated presses have to share a point to count as a
    // double click.
    sink.mouseMove(at);
    for (int i = 0; i < action.clicks; ++i) {
        sink.mouseButton(at, true);
        sink.mouseButton(at, false);
    }
    return {};
}

} // namespace plat::frontend
