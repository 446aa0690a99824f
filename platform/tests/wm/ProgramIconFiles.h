// Program files with icons for the tests of reading them: the least ELF file and the least PNG image
// that the reader takes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <string>
#include <string_view>

namespace plat::testing {

// A PNG chunk: its length, type, data and a check sum (which the reader leaves to the image's decoder).
inline std::string PngChunk(std::string_view type, std::string_view data) {
    const auto length = std::uint32_t(data.size());
    const char bytes[] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
    return std::string(bytes, 4) + std::string(type) + std::string(data) + "CRC!";
}

// A PNG's signature, a header chunk and the end chunk.
inline std::string TinyPng() {
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", std::string(13, '\1')) +
           PngChunk("IEND", "");
}

// A 64-bit header, a string table and one more section, `name`, holding `content`, in this machine's
// byte order unless another is asked for.
inline std::string
MinimalElf(std::string_view name, std::string_view content,
           unsigned char order = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB) {
    const std::string names = std::string("\0.shstrtab\0", 11) + std::string(name) + '\0';
    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = order;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_version = EV_CURRENT;
    header.e_ehsize = sizeof header;
    header.e_shentsize = sizeof(Elf64_Shdr);
    header.e_shnum = 3;
    header.e_shstrndx = 1;
    header.e_shoff = sizeof header + names.size() + content.size();
    Elf64_Shdr sections[3]{};
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_STRTAB;
    sections[1].sh_offset = sizeof header;
    sections[1].sh_size = names.size();
    sections[2].sh_name = 11;
    sections[2].sh_type = SHT_PROGBITS;
    sections[2].sh_offset = sizeof header + names.size();
    sections[2].sh_size = content.size();
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + names + std::string(content) +
           std::string(reinterpret_cast<const char*>(sections), sizeof sections);
}

} // namespace plat::testing
