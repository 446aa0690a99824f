#include "platform/desktop/ProgramIcon.h"

#include "platform/system/Descriptor.h"

#include <bit>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace plat::desktop {

namespace {

constexpr std::size_t MaxIconBytes = 1 << 20;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

// The PNG image at the start of the bytes, up to the end of its last chunk (IEND): a section may be
// padded beyond it (a sanitizer's guard bytes, the linker's alignment). Nothing when it is no PNG.
std::optional<std::string> PngAtStart(const std::string& bytes) {
    if (!bytes.starts_with(PngSignature)) return std::nullopt;
    std::size_t at = PngSignature.size();
    while (bytes.size() - at >= 12) { // length, type and the check sum around the chunk's data
        const auto* header = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        const std::size_t length =
            std::size_t(header[0]) << 24 | header[1] << 16 | header[2] << 8 | header[3];
        if (length > bytes.size() - at - 12) return std::nullopt;
        at += 12 + length;
        if (std::memcmp(header + 4, "IEND", 4) == 0) return bytes.substr(0, at);
    }
    return std::nullopt;
}

// Reads exactly `size` bytes at `offset`, all of them inside the file.
bool ReadAt(int fd, std::uint64_t fileSize, std::uint64_t offset, void* out, std::size_t size) {
    if (offset > fileSize || size > fileSize - offset) return false;
    auto* bytes = static_cast<char*>(out);
    while (size > 0) {
        ssize_t got = ::pread(fd, bytes, size, off_t(offset));
        if (got <= 0) return false;
        bytes += got;
        offset += std::uint64_t(got);
        size -= std::size_t(got);
    }
    return true;
}

// The section headers' table, its string table and then the section named ProgramIconSection.
template <class FileHeader, class SectionHeader>
std::optional<std::string> FindIconSection(int fd, std::uint64_t fileSize) {
    FileHeader file;
    if (!ReadAt(fd, fileSize, 0, &file, sizeof file)) return std::nullopt;
    if (file.e_shentsize != sizeof(SectionHeader) || file.e_shnum == 0 || file.e_shstrndx >= file.e_shnum)
        return std::nullopt;
    std::vector<SectionHeader> sections(file.e_shnum);
    if (!ReadAt(fd, fileSize, file.e_shoff, sections.data(), sections.size() * sizeof(SectionHeader)))
        return std::nullopt;
    const SectionHeader& names = sections[file.e_shstrndx];
    if (names.sh_size > MaxIconBytes) return std::nullopt;
    std::string nameTable(names.sh_size, '\0');
    if (!ReadAt(fd, fileSize, names.sh_offset, nameTable.data(), nameTable.size())) return std::nullopt;
    for (const SectionHeader& section : sections) {
        if (section.sh_name >= nameTable.size()) continue;
        if (std::strcmp(nameTable.c_str() + section.sh_name, ProgramIconSection) != 0) continue;
        if (section.sh_type != SHT_PROGBITS || section.sh_size > MaxIconBytes) return std::nullopt;
        std::string image(section.sh_size, '\0');
        if (!ReadAt(fd, fileSize, section.sh_offset, image.data(), image.size())) return std::nullopt;
        return PngAtStart(image);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadProgramIcon(const std::filesystem::path& program) {
    const sys::Descriptor file(::open(program.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const auto size = std::uint64_t(info.st_size);
    unsigned char ident[EI_NIDENT];
    if (!ReadAt(file.get(), size, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    const int ownOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    if (ident[EI_DATA] != ownOrder) return std::nullopt;
    if (ident[EI_CLASS] == ELFCLASS64) return FindIconSection<Elf64_Ehdr, Elf64_Shdr>(file.get(), size);
    if (ident[EI_CLASS] == ELFCLASS32) return FindIconSection<Elf32_Ehdr, Elf32_Shdr>(file.get(), size);
    return std::nullopt;
}

} // namespace plat::desktop
