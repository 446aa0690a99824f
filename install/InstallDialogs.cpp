#include "install/InstallDialogs.h"

#include <string>

namespace tjr::install {

namespace {

namespace cc = plat::controlclass;

struct Place {
    int x, y, cx, cy;
};

plat::DialogTemplate ModalDialogTemplate(std::string name, std::string caption, Place p) {
    plat::DialogTemplate t;
    t.name = std::move(name);
    t.caption = std::move(caption);
    t.x = p.x;
    t.y = p.y;
    t.cx = p.cx;
    t.cy = p.cy;
    return t;
}

plat::DialogItem Item(const char* className, std::string text, int id, Place p, std::uint32_t style,
                      bool hidden = false) {
    plat::DialogItem item;
    item.className = className;
    item.text = std::move(text);
    item.id = id;
    item.x = p.x;
    item.y = p.y;
    item.cx = p.cx;
    item.cy = p.cy;
    item.style = style;
    item.hidden = hidden;
    return item;
}

plat::DialogItem Text(std::string text, int id, Place p, std::uint32_t align = plat::staticstyle::Left) {
    return Item(cc::Static, std::move(text), id, p, align);
}

plat::DialogItem IconItem(std::string name, int id, int x, int y) {
    return Item(cc::Static, std::move(name), id, {x, y, 20, 20}, plat::staticstyle::Icon);
}

plat::DialogItem Button(std::string text, int id, Place p, bool isDefault) {
    return Item(cc::Button, std::move(text), id, p,
                plat::style::TabStop |
                    (isDefault ? plat::buttonstyle::DefPushButton : plat::buttonstyle::PushButton));
}

} // namespace

plat::DialogTemplate InstallTemplate() {
    using namespace installdlg;
    plat::DialogTemplate t = ModalDialogTemplate("INSTALL", " Tallyjar Installation", {40, 30, 240, 150});
    t.items = {
        IconItem("DISKETTE", kDiskette, 40, 8),
        IconItem("ARROW", kArrow, 110, 8),
        IconItem("HARD_DISK", kHardDisk, 180, 8),
        Text("Enter the directory where your want to install Tallyjar.", kInstruction, {10, 40, 220, 20},
             plat::staticstyle::Center),
        Item(cc::Edit, "", kTargetField, {60, 66, 120, 12},
             plat::style::Border | plat::style::TabStop | plat::editstyle::AutoHScroll),
        Text("message1", kStatusCopying, {10, 40, 220, 10}, plat::staticstyle::Center),
        Text("message2", kStatusTo, {10, 52, 220, 10}, plat::staticstyle::Center),
        Text("message3", kStatusFilesLeft, {10, 64, 220, 10}, plat::staticstyle::Center),
        Item(cc::Static, "", kProgressFrame, {20, 82, 200, 12}, plat::staticstyle::BlackFrame),
    };
    for (int i = 0; i < 5; ++i)
        t.items.push_back(
            Item(cc::Static, "", kFirstTick + i, {20 + 50 * i, 96, 1, 4}, plat::staticstyle::BlackRect));
    t.items.push_back(Text("0%", kFirstPercent, {10, 102, 20, 9}, plat::staticstyle::Center));
    t.items.push_back(Text("50%", kFirstPercent + 1, {110, 102, 20, 9}, plat::staticstyle::Center));
    t.items.push_back(Text("100%", kFirstPercent + 2, {205, 102, 30, 9}, plat::staticstyle::Center));
    t.items.push_back(Button("OK", 1, {40, 124, 60, 16}, true));
    t.items.push_back(Button("Cancel Installation", kCancel, {110, 124, 100, 16}, false));
    return t;
}

plat::DialogTemplate IconAddTemplate() {
    using namespace iconadd;
    plat::DialogTemplate t = ModalDialogTemplate("ICON_ADD", "Create Tallyjar Icon", {50, 40, 220, 110});
    t.items = {
        Text("Choose Create Icon to create an icon in the Main Group of the Program Manager. ", -1,
             {10, 8, 200, 30}),
        Text("Choose Skip to skip this step.  Create the icon later at the Program Manager menu.", -1,
             {10, 44, 200, 30}),
        Button("Create Icon", kCreateIcon, {30, 84, 70, 16}, true),
        Button("Skip", kSkip, {120, 84, 70, 16}, false),
    };
    return t;
}

std::vector<plat::DialogTemplate> InstallerDialogTemplates() {
    return {InstallTemplate(), IconAddTemplate()};
}

} // namespace tjr::install
