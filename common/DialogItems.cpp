/*
 * Builds dialog template data in memory; no window is created here. The control builders pass
 * their class and style bits through Item, while ModalDialogTemplate sets the name, caption and
 * placement and leaves the item list to the caller. Hidden takes a finished item, so it can wrap
 * the result of another builder.
 */
#include "common/DialogItems.h"

#include <utility>

namespace tjr {

namespace {

namespace cc = plat::controlclass;

// The item is filled by position, so this order must match the field order of plat::DialogItem.
plat::DialogItem Item(std::string className, std::string text, int id, UnitRect place, std::uint32_t style) {
    return {std::move(className), std::move(text), id, place.x, place.y, place.cx, place.cy, style};
}

} // namespace

// No style is set here, so the frame comes from the defaults of DialogTemplate.
plat::DialogTemplate ModalDialogTemplate(std::string name, std::string caption, UnitRect place) {
    plat::DialogTemplate t;
    t.name = std::move(name);
    t.caption = std::move(caption);
    t.x = place.x;
    t.y = place.y;
    t.cx = place.cx;
    t.cy = place.cy;
    return t;
}

plat::DialogItem DefaultButton(std::string text, int id, UnitRect place) {
    return Item(cc::Button, std::move(text), id, place,
                plat::style::TabStop | plat::buttonstyle::DefPushButton);
}

plat::DialogItem PushButton(std::string text, int id, UnitRect place) {
    return Item(cc::Button, std::move(text), id, place, plat::style::TabStop | plat::buttonstyle::PushButton);
}

plat::DialogItem CheckBox(std::string text, int id, UnitRect place) {
    return Item(cc::Button, std::move(text), id, place, plat::style::TabStop | plat::buttonstyle::CheckBox);
}

// The extra style is OR-ed in: it can add bits but cannot take away the tab stop.
plat::DialogItem RadioButton(std::string text, int id, UnitRect place, std::uint32_t extraStyle) {
    return Item(cc::Button, std::move(text), id, place,
                plat::style::TabStop | plat::buttonstyle::RadioButton | extraStyle);
}

// A group box belongs to the Button class, yet it gets no tab stop.
plat::DialogItem GroupBox(std::string text, int id, UnitRect place) {
    return Item(cc::Button, std::move(text), id, place, plat::buttonstyle::GroupBox);
}

plat::DialogItem LeftText(std::string text, int id, UnitRect place) {
    return Item(cc::Static, std::move(text), id, place, plat::staticstyle::Left);
}

plat::DialogItem CentredText(std::string text, int id, UnitRect place) {
    return Item(cc::Static, std::move(text), id, place, plat::staticstyle::Center);
}

plat::DialogItem RightText(std::string text, int id, UnitRect place) {
    return Item(cc::Static, std::move(text), id, place, plat::staticstyle::Right);
}

plat::DialogItem BlackFrame(int id, UnitRect place) {
    return Item(cc::Static, "", id, place, plat::staticstyle::BlackFrame);
}

plat::DialogItem BlackRect(int id, UnitRect place) {
    return Item(cc::Static, "", id, place, plat::staticstyle::BlackRect);
}

plat::DialogItem HorizontalScrollBar(int id, UnitRect place) {
    return Item(cc::ScrollBar, "", id, place, plat::scrollstyle::Horizontal);
}

// Works on its own copy, so an item the caller keeps is not changed.
plat::DialogItem Hidden(plat::DialogItem item) {
    item.hidden = true;
    return item;
}

// The text slot carries the icon's name here, not words to display.
plat::DialogItem Icon(std::string name, int id, int x, int y) {
    return Item(cc::Static, std::move(name), id, {x, y, 20, 20}, plat::staticstyle::Icon);
}

// A given `editStyle` replaces the default AutoHScroll instead of adding to it, so a caller that
// passes other options must repeat AutoHScroll to keep it.
plat::DialogItem EditField(int id, UnitRect place, std::uint32_t editStyle) {
    return Item(cc::Edit, "", id, place, plat::style::Border | plat::style::TabStop | editStyle);
}

plat::DialogItem ListBox(int id, UnitRect place) {
    return Item(cc::ListBox, "", id, place,
                plat::style::Border | plat::style::VScroll | plat::style::TabStop | plat::liststyle::Notify);
}

} // namespace tjr
