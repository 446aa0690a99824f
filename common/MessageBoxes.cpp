/*
 * Sends each box through Show, which looks up the content by kind and code and displays it over
 * the window that is current at that moment.
 */
#include "common/MessageBoxes.h"

#include "common/CurrentWindow.h"
#include "common/MessageTable.h"
#include "platform/api/MessageBox.h"
#include "values/TrimSpaces.h"

namespace tjr {

namespace {

constexpr int kBlankFieldError = 15;

plat::BoxResult Show(BoxKind kind, int code) {
    const BoxContent box = BoxFor(kind, code);
    return plat::MessageBox(CurrentWindow(), box.text, box.caption, box.style);
}

} // namespace

void ShowError(int code) {
    Show(BoxKind::Error, code);
}

bool AskOkCancel(int code) {
    return Show(BoxKind::Question, code) == plat::BoxResult::Ok;
}

void ShowInfo(int code) {
    Show(BoxKind::Information, code);
}

bool IsBlankField(const char* text) {
    // When this check returns true the user has already been told, so the caller needs no second
    // box.
    if (!IsBlankText(text)) return false;
    ShowError(kBlankFieldError);
    return true;
}

} // namespace tjr
