#include "resources/GoalsDialogs.h"

#include "common/DialogItems.h"

namespace tjr {

// The list box and its header are laid out again at run time for 46 fixed-pitch cells and the list's
// scroll bar, centred where the template puts the list; the header's columns then stand over the
// lines' date and amount.
plat::DialogTemplate GoalsListTemplate() {
    using namespace goalslist;
    plat::DialogTemplate t = ModalDialogTemplate("GOALS_LIST", "Goals", {20, 20, 234, 139});
    t.items = {
        LeftText("Goal Description             Date      Amount", kHeader, {8, 6, 218, 9}),
        ListBox(kList, {6, 17, 222, 96}),
        PushButton("Add Goal", kAddGoal, {6, 118, 44, 16}),
        PushButton("Edit", kEdit, {55, 118, 39, 16}),
        PushButton("Delete", kDelete, {99, 118, 39, 16}),
        PushButton("Graph", kGraph, {143, 118, 39, 16}),
        DefaultButton("Exit", kExit, {188, 118, 40, 16}),
    };
    return t;
}

} // namespace tjr
