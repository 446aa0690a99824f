/*
 * Lays out the savings graph dialog, with list and buttons to the right of the drawing area.
 */
#include "resources/GraphDialogs.h"

#include "common/DialogItems.h"

namespace tjr {

plat::DialogTemplate GraphTemplate() {
    using namespace graph;
    plat::DialogTemplate t = ModalDialogTemplate("GRAPH", "Graph", {10, 12, 312, 175});
    // The hidden area ends at x 202, which keeps the graph clear of the list at 208.
    t.items = {
        ListBox(kList, {208, 6, 98, 130}),
        PushButton("Bigger", kBigger, {210, 140, 44, 14}),
        PushButton("Smaller", kSmaller, {260, 140, 44, 14}),
        DefaultButton("OK", kOk, {235, 157, 44, 14}),
        Hidden(BlackFrame(kDrawingArea, {-1, -1, 203, 175})),
    };
    return t;
}

} // namespace tjr
