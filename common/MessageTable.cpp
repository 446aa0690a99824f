/*
 * Chooses the caption, text and style of a message box without showing it. BoxFor first diverts
 * code 0 to the prepared message, whatever the kind, and then decides by kind: errors are looked
 * up in the table, while the question has a single numbered text. Other numbers get a numbered
 * placeholder.
 */
#include "common/MessageTable.h"

#include "common/PreparedMessage.h"

#include <algorithm>
#include <array>

namespace tjr {

namespace {

struct NumberedText {
    int code;
    std::string_view text;
};

// The size is written out, so a new row means raising it; a size too large would leave blank rows
// with code 0. Codes may have gaps but must be unique, since the search stops at the first match.
constexpr std::array<NumberedText, 18> kErrorTexts = {{
    {10, "Wrong Password."},
    {11, "This Account Name is already used."},
    {12, "A number is expected in this field."},
    {13, "A negative number is not allowed."},
    {14, "This number is too large."},
    {15, "This field cannot be blank."},
    {16, "Bad characters are found in this entry field."},
    {17, "The day value is too large."},
    {18, "A Supervisor Password is required if there are Kids Passwords."},
    {19, "This Goal Description is already used."},
    {20, "This account is empty."},
    {21, "Cannot run Calculator."},
    {22, "An active printer is not set up."},
    {23, "The entered Supervisor Passwords do not match."},
    {25, "Printer Error."},
    {26, "Not enough memory or disk space to print."},
    {27, "Install cannot create the icon.  Use File/New at the Program Manager menu."},
    {99, "Tallyjar is already running."},
}};

// Error 11 has a different text; the kind of box keeps the two apart.
constexpr int kPrintQuestion = 11;

plat::BoxStyle StyleOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::Error:
        return {plat::BoxButtons::Ok, plat::BoxIcon::Stop, 1};
    case BoxKind::Question:
        // The 2 makes Cancel the default button, so Enter pressed at once does not agree.
        return {plat::BoxButtons::OkCancel, plat::BoxIcon::Question, 2};
    case BoxKind::Information:
        return {plat::BoxButtons::Ok, plat::BoxIcon::Information, 1};
    }
    return {};
}

// A number the table holds no text for still tells the user (and whoever they ask) which message it
// was, rather than an empty box.
std::string NumberInPlaceOfText(int code) {
    return "Message " + std::to_string(code);
}

BoxContent Prepared(BoxKind kind) {
    return {PreparedCaption(), PreparedText(), StyleOf(kind)};
}

} // namespace

// An empty result means an unknown code. The view points at a string literal, so it stays valid
// for the whole run.
std::string_view ErrorText(int code) {
    const auto found = std::find_if(kErrorTexts.begin(), kErrorTexts.end(),
                                    [code](const NumberedText& t) { return t.code == code; });
    return found != kErrorTexts.end() ? found->text : std::string_view{};
}

BoxContent BoxFor(BoxKind kind, int code) {
    if (code == 0) return Prepared(kind);
    switch (kind) {
    case BoxKind::Error:
        if (const std::string_view text = ErrorText(code); !text.empty())
            return {"Error", std::string(text), StyleOf(kind)};
        // Code 24, which has no row, gives "Message 24" here.
        return {"Error", NumberInPlaceOfText(code), StyleOf(kind)};
    case BoxKind::Question:
        if (code == kPrintQuestion) return {"Print", "Print Tallyjar report?", StyleOf(kind)};
        break;
    case BoxKind::Information:
        break;
    }
    // Reached by question codes other than 0 and 11 and by nonzero information codes; the caption
    // stays empty.
    return {"", NumberInPlaceOfText(code), StyleOf(kind)};
}

} // namespace tjr
