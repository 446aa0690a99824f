// Pictures compiled into the program: PNG files, or the run-length form the build makes of them
// (platform/gfx/RunLengthPicture.h), registered by name at start-up, loaded as bitmaps (any size, opaque)
// or icons (32 x 32, alpha 0 marks the transparent pixels).
//
// Registration keeps a pointer to the bytes, which must live as long as the program (static arrays
// of a generated source). Each picture is decoded on its first load; every load then returns a copy of
// its own, so drawing on a loaded bitmap never changes what the next load returns. Names are compared
// without regard to case.
#pragma once

#include "platform/api/Drawing.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

constexpr int IconSize = 32;

// Registers (or replaces) the picture with this name.
void RegisterPicture(std::string name, const unsigned char* bytes, std::size_t size);

// A null bitmap when no picture has the name or its bytes are not a readable picture.
Bitmap LoadBitmap(std::string_view name);
// As LoadBitmap, and also a null bitmap when the picture is not IconSize x IconSize.
Bitmap LoadIcon(std::string_view name);

} // namespace plat
