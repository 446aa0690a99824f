/*
 * Finds a control's group by scanning its parent's children both ways for style::Group, and leaves
 * one radio button checked by messaging the group's members.
 */
#include "platform/controls/ButtonGroup.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"

#include <algorithm>

namespace plat::controls {

std::vector<Wnd> ControlGroup(Wnd member) {
    Wnd parent = GetParent(member);
    if (!parent || !(GetWindowStyle(member) & style::Child)) return {};
    std::vector<Wnd> siblings = GetChildren(parent);
    auto at = std::find(siblings.begin(), siblings.end(), member);
    if (at == siblings.end()) return {};
    auto starts = [](Wnd c) { return (GetWindowStyle(c) & style::Group) != 0; };
    auto first = at;
    while (first != siblings.begin() && !starts(*first))
        --first;
    // Starts after member, so a member with style::Group does not end its own group: with A and D
    // marked among A B C D, A gives A B C.
    auto last = std::find_if(at + 1, siblings.end(), starts);
    return {first, last};
}

bool IsRadioButtonType(std::uint32_t type) {
    return type == buttonstyle::RadioButton || type == buttonstyle::AutoRadioButton;
}

void CheckAloneInGroup(Wnd radio) {
    for (Wnd c : ControlGroup(radio)) {
        // The class is tested too, because other classes can use the same style bits differently.
        bool radioButton = GetClassName(c) == controlclass::Button &&
                           IsRadioButtonType(GetWindowStyle(c) & buttonstyle::TypeMask);
        if (radioButton && c != radio) SendMessage(c, buttonmsg::SetCheck, 0);
    }
    SendMessage(radio, buttonmsg::SetCheck, 1);
}

} // namespace plat::controls
