// Tallyjar's pictures (bitmaps and icons), compiled into the program from resources/pictures/*.png.
#pragma once

namespace tjr {

// Registers every picture with the platform under its file name (MAIN_PICTURE, KEY, C_BANK, ...).
// Call once at start-up, before the first window is created.
void RegisterTallyjarPictures();

} // namespace tjr
