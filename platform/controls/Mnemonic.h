// Texts with a mnemonic: "&" marks the letter after it, which is shown underlined and chosen with the
// keyboard; "&&" stands for one "&". Menus, push buttons and statics show their texts this way.
#pragma once

#include "platform/api/Drawing.h"

#include <string>
#include <string_view>

namespace plat::controls {

struct MnemonicText {
    std::string shown;  // the text without its & marks
    int underline = -1; // index in shown of the marked letter, -1 for none
    // The key code that chooses it (the marked letter in upper case), 0 for none.
    int key() const;
};

MnemonicText ParseMnemonic(std::string_view text);

// The size of the text as shown.
Size MnemonicExtent(const DeviceContext& dc, std::string_view text);

// Draws the text as shown at (x, y) with the context's font, colours and alignment, and underlines the
// marked letter in the text colour.
void DrawMnemonicText(DeviceContext& dc, int x, int y, std::string_view text);

} // namespace plat::controls
