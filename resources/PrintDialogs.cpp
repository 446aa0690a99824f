/*
 * Builds the small box shown during printing, with two fixed lines of text and a single button.
 */
#include "resources/PrintDialogs.h"

#include "common/DialogItems.h"

namespace tjr {

plat::DialogTemplate PrintAbortTemplate() {
    plat::DialogTemplate t = ModalDialogTemplate("PRINT_ABORT", "Printing", {40, 40, 100, 64});
    // Clears just this bit and keeps the other styles ModalDialogTemplate set.
    t.style &= ~plat::style::SysMenu;
    t.items = {
        CentredText("Tallyjar", kNoControlId, {0, 8, 100, 10}),
        CentredText("Report", kNoControlId, {0, 20, 100, 10}),
        DefaultButton("Cancel", printabort::kCancelButton, {30, 40, 40, 14}),
    };
    return t;
}

} // namespace tjr
