// Gives a PNG picture the run-length form that the program decodes without libpng (RunLengthPicture.h),
// at build time. A picture of more than 256 colours keeps its PNG bytes, which the program also reads.
// Usage: bake_picture PICTURE.png OUTPUT
#include "platform/gfx/Png.h"
#include "platform/gfx/RunLengthPicture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.png OUTPUT\n", argv[0]);
        return 2;
    }
    std::string error;
    std::optional<plat::gfx::Image> image = plat::gfx::readPng(argv[1], error);
    if (!image) {
        std::fprintf(stderr, "bake_picture: %s\n", error.c_str());
        return 1;
    }
    if (std::optional<std::vector<std::uint8_t>> baked = plat::gfx::encodeRunLength(*image)) {
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(baked->data()), std::streamsize(baked->size()));
        return out.good() ? 0 : 1;
    }
    std::error_code failed;
    std::filesystem::copy_file(argv[1], argv[2], std::filesystem::copy_options::overwrite_existing, failed);
    if (failed) std::fprintf(stderr, "bake_picture: %s: %s\n", argv[2], failed.message().c_str());
    return failed ? 1 : 0;
}
