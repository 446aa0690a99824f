// The least ELF file a reader of section headers accepts: a 64-bit header, a string table and one more
// section, `name`, holding `content`, in this machine's byte order unless another is asked for.
#pragma once

#include <bit>
#include <cstring>
#include <elf.h>
#include <string>
#include <string_view>

namespace plat::testing {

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
