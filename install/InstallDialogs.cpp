/*
 * Builds the installer's two dialogs as plain data: each function starts from a modal template and
 * lists the controls with their ids and rectangles. The installer's dialog code finds the controls
 * by those ids and decides which are visible.
 */
#include "install/InstallDialogs.h"

#include "common/DialogItems.h"

#include <string>

namespace tjr::install {

plat::DialogTemplate InstallTemplate() {
    using namespace installdlg;
    plat::DialogTemplate t = ModalDialogTemplate("INSTALL", " Tallyjar Installation", {40, 30, 240, 150});
    // The instruction and entry field occupy the same area as the three status lines, so the two
    // groups cannot be shown together; the installer hides one when it shows the other.
    t.items = {
        Icon("DISKETTE", kDiskette, 40, 8),
        Icon("ARROW", kArrow, 110, 8),
        Icon("HARD_DISK", kHardDisk, 180, 8),
        CentredText("Enter the directory where your want to install Tallyjar.", kInstruction,
                    {10, 40, 220, 20}),
        EditField(kTargetField, {60, 66, 120, 12}),
        CentredText("message1", kStatusCopying, {10, 40, 220, 10}),
        CentredText("message2", kStatusTo, {10, 52, 220, 10}),
        CentredText("message3", kStatusFilesLeft, {10, 64, 220, 10}),
        BlackFrame(kProgressFrame, {20, 82, 200, 12}),
    };
    // Ticks stand at x = 20, 70, 120, 170 and 220, quartering the 200-unit frame above that starts
    // at 20.
    for (int i = 0; i < 5; ++i)
        t.items.push_back(BlackRect(kFirstTick + i, {20 + 50 * i, 96, 1, 4}));
    // Each label is centred on its tick: 10 + 20/2 = 20, 110 + 20/2 = 120 and 205 + 30/2 = 220.
    t.items.push_back(CentredText("0%", kFirstPercent, {10, 102, 20, 9}));
    t.items.push_back(CentredText("50%", kFirstPercent + 1, {110, 102, 20, 9}));
    t.items.push_back(CentredText("100%", kFirstPercent + 2, {205, 102, 30, 9}));
    t.items.push_back(DefaultButton("OK", plat::dialogid::Ok, {40, 124, 60, 16}));
    t.items.push_back(PushButton("Cancel Installation", kCancel, {110, 124, 100, 16}));
    return t;
}

plat::DialogTemplate IconAddTemplate() {
    using namespace iconadd;
    plat::DialogTemplate t = ModalDialogTemplate("ICON_ADD", "Create Tallyjar Icon", {50, 40, 220, 110});
    t.items = {
        LeftText("Choose Create Icon to create an icon in the Main Group of the Program Manager. ",
                 kNoControlId, {10, 8, 200, 30}),
        LeftText("Choose Skip to skip this step.  Create the icon later at the Program Manager menu.",
                 kNoControlId, {10, 44, 200, 30}),
        DefaultButton("Create Icon", kCreateIcon, {30, 84, 70, 16}),
        PushButton("Skip", kSkip, {120, 84, 70, 16}),
    };
    return t;
}

std::vector<plat::DialogTemplate> InstallerDialogTemplates() {
    return {InstallTemplate(), IconAddTemplate()};
}

} // namespace tjr::install
