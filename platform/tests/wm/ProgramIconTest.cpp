// A program's own icon, read from the section of its program file.
#include "ProgramIconFiles.h"

#include "platform/desktop/ProgramIcon.h"
#include "platform/tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace plat::testing {
namespace {

using desktop::ReadProgramIcon;

// Writes small program files into a scratch folder and checks what ReadProgramIcon gives back for
// each: exactly the bytes of the embedded PNG, or std::nullopt where no whole image can be read.
// Both tests start from this one image; the second spoils the image, its section or the file
// around it, or passes a path with no regular file behind it.
const std::string Png = TinyPng();

// The image up to its end chunk, without what pads the section after it.
TEST(ProgramIconTest, TheIconSectionsImageIsRead) {
    ScratchFolder folder;
    EXPECT_EQ(ReadProgramIcon(folder.write("prog", MinimalElf(".program_icon", Png))), Png);
    EXPECT_EQ(
        ReadProgramIcon(folder.write("padded", MinimalElf(".program_icon", Png + std::string(70, '\0')))),
        Png);
}

TEST(ProgramIconTest, AFileWithoutAnIconGivesNone) {
    ScratchFolder folder;
    const std::string elf = MinimalElf(".program_icon", Png);
    const char* reason[] = {"another section", "no PNG in it", "the other byte order", "cut short", "not ELF",
                            "a folder",        "missing"};
    // A PNG chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC. Cutting
    // 12 bytes therefore removes just the empty end chunk, and 0x40 at offset 3 makes the header
    // chunk claim 64 bytes of data where it holds one.
    const std::filesystem::path files[] = {
        folder.write("other", MinimalElf(".other_icon", Png)),
        folder.write("text", MinimalElf(".program_icon", "GIF89a, not a PNG")),
        folder.write("endless", MinimalElf(".program_icon", Png.substr(0, Png.size() - 12))),
        folder.write("long", MinimalElf(".program_icon",
                                        Png.substr(0, 8) + PngChunk("IHDR", "x").replace(3, 1, "\x40"))),
        folder.write("order",
                     MinimalElf(".program_icon", Png,
                                std::endian::native == std::endian::little ? ELFDATA2MSB : ELFDATA2LSB)),
        folder.write("short", elf.substr(0, elf.size() - 10)), // the section headers run past the end
        folder.write("script", "#!/bin/sh\necho hello\n"),
        folder.path(),
        folder.path() / "missing",
    };
    for (std::size_t i = 0; i < std::size(files); ++i)
        EXPECT_EQ(ReadProgramIcon(files[i]), std::nullopt) << reason[i];
}

} // namespace
} // namespace plat::testing
