// Reading and writing PNG files: screenshots, golden images and the pictures programs load.
#pragma once

#include "platform/gfx/Image.h"

#include <cstddef>
#include <optional>
#include <string>

namespace plat::gfx {

// Writes the image as 8-bit RGB (alpha dropped); false with a one-line reason on failure.
bool writePng(const std::string& path, const Image& image, std::string& error);
// Reads any PNG; RGBA keeps its alpha, pictures without alpha come out opaque.
std::optional<Image> readPng(const std::string& path, std::string& error);
std::optional<Image> readPngFromMemory(const unsigned char* data, std::size_t size, std::string& error);

} // namespace plat::gfx
