// A program's own icon, carried in its program file as the old desktop's programs carried theirs: a PNG
// image in the ELF section ".program_icon", which the build puts there (embed_program_icon,
// cmake/EmbedFiles.cmake). The Program Manager reads it to give a program's launcher its picture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plat::desktop {

inline constexpr const char* ProgramIconSection = ".program_icon";

// The image's bytes, without what pads the section after it; nothing when the file is not an ELF file
// in this machine's byte order, has no such section, or the section holds no whole PNG image (or is
// larger than 1 MB).
std::optional<std::string> ReadProgramIcon(const std::filesystem::path& program);

} // namespace plat::desktop
