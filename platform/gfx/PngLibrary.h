// libpng's simplified interface, loaded at its first use. The program's own pictures are in their
// run-length form (RunLengthPicture.h), so only screenshots, golden images and PNG bytes a program
// registers need libpng: a start then maps neither libpng nor zlib.
#pragma once

#include <png.h>

#include <string>

namespace plat::gfx {

struct PngCalls {
    decltype(&png_image_begin_read_from_file) beginReadFromFile;
    decltype(&png_image_begin_read_from_memory) beginReadFromMemory;
    decltype(&png_image_finish_read) finishRead;
    decltype(&png_image_write_to_file) writeToFile;
    decltype(&png_image_free) free;
};

// The calls, or nothing with the reason when libpng cannot be loaded; tried once.
const PngCalls* LoadPng(std::string& reason);

} // namespace plat::gfx
