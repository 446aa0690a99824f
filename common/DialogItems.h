// Builders of the items that make up the program's dialog templates, so that a template reads as a
// list of controls. Positions and sizes are in dialog units; every control that takes the keyboard is
// a tab stop.
#pragma once

#include "platform/api/Dialog.h"

#include <string>

namespace tjr {

// A rectangle in dialog units: the top-left corner and the size.
struct UnitRect {
    int x = 0, y = 0, cx = 0, cy = 0;
};

// The id of a control the dialog never addresses.
inline constexpr int kNoControlId = -1;

// A template with the standard modal frame (caption and system menu); its items are added after.
plat::DialogTemplate ModalDialogTemplate(std::string name, std::string caption, UnitRect place);

plat::DialogItem DefaultButton(std::string text, int id, UnitRect place);
plat::DialogItem PushButton(std::string text, int id, UnitRect place);
plat::DialogItem CheckBox(std::string text, int id, UnitRect place);
// `extraStyle` is style::Group for the first button of a group.
plat::DialogItem RadioButton(std::string text, int id, UnitRect place, std::uint32_t extraStyle = 0);
plat::DialogItem GroupBox(std::string text, int id, UnitRect place);

plat::DialogItem LeftText(std::string text, int id, UnitRect place);
plat::DialogItem CentredText(std::string text, int id, UnitRect place);
plat::DialogItem RightText(std::string text, int id, UnitRect place);
plat::DialogItem BlackFrame(int id, UnitRect place);
plat::DialogItem BlackRect(int id, UnitRect place);
// A scroll bar the dialog drives itself; not a tab stop.
plat::DialogItem HorizontalScrollBar(int id, UnitRect place);
// The same item, created hidden.
plat::DialogItem Hidden(plat::DialogItem item);
// A registered icon shown in a 20 x 20 unit cell.
plat::DialogItem Icon(std::string name, int id, int x, int y);

// An entry field with a border; `editStyle` holds its editstyle:: options. Without AutoHScroll what is
// typed must fit the field's width.
plat::DialogItem EditField(int id, UnitRect place, std::uint32_t editStyle = plat::editstyle::AutoHScroll);
// A list box with a border and a vertical scroll bar that tells the dialog of selections.
plat::DialogItem ListBox(int id, UnitRect place);

} // namespace tjr
