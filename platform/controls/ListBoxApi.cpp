/*
 * Each call looks the control up by dialog and id and sends it one list message. Without a list
 * box there, calls returning an index give -1, the count is 0, the text is empty and the rest do
 * nothing.
 */
#include "platform/api/ListBox.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"

namespace plat {

namespace {

// The control when it is a list box; none otherwise, so that no list message reaches another class.
Wnd ListBoxOf(Wnd dialog, int id) {
    Wnd list = GetControl(dialog, id);
    return list && GetClassName(list) == controlclass::ListBox ? list : Wnd{};
}

std::intptr_t TextParam(const std::string& text) {
    // The pointer lasts only as long as the string; a caller's temporary lives until SendMessage
    // has returned.
    return reinterpret_cast<std::intptr_t>(text.c_str());
}

} // namespace

int ListAddString(Wnd dialog, int id, std::string_view text) {
    Wnd list = ListBoxOf(dialog, id);
    if (!list) return -1;
    // The copy supplies the terminating null that a string_view need not have and the box relies
    // on.
    return int(SendMessage(list, listmsg::AddString, 0, TextParam(std::string(text))));
}

int ListInsertString(Wnd dialog, int id, int index, std::string_view text) {
    Wnd list = ListBoxOf(dialog, id);
    if (!list) return -1;
    // Index -1 survives the round trip through the unsigned parameter and appends; other indexes
    // outside 0..count give -1.
    return int(SendMessage(list, listmsg::InsertString, std::uintptr_t(index), TextParam(std::string(text))));
}

void ListDeleteString(Wnd dialog, int id, int index) {
    if (Wnd list = ListBoxOf(dialog, id)) SendMessage(list, listmsg::DeleteString, std::uintptr_t(index));
}

void ListResetContent(Wnd dialog, int id) {
    if (Wnd list = ListBoxOf(dialog, id)) SendMessage(list, listmsg::ResetContent);
}

int ListGetCount(Wnd dialog, int id) {
    Wnd list = ListBoxOf(dialog, id);
    return list ? int(SendMessage(list, listmsg::GetCount)) : 0;
}

int ListGetCurSel(Wnd dialog, int id) {
    Wnd list = ListBoxOf(dialog, id);
    return list ? int(SendMessage(list, listmsg::GetCurSel)) : -1;
}

void ListSetCurSel(Wnd dialog, int id, int index) {
    // An index that is no line, such as -1, clears the selection.
    if (Wnd list = ListBoxOf(dialog, id)) SendMessage(list, listmsg::SetCurSel, std::uintptr_t(index));
}

std::string ListGetText(Wnd dialog, int id, int index) {
    std::string text;
    // The box writes the line through this pointer; for an invalid index it leaves text empty.
    if (Wnd list = ListBoxOf(dialog, id))
        SendMessage(list, listmsg::GetText, std::uintptr_t(index), reinterpret_cast<std::intptr_t>(&text));
    return text;
}

} // namespace plat
