/*
 * Turns a launcher's values into desktop entry text and stores it as a file. Formatting refuses
 * bad values first, then escapes the rest in layers, the program's path needing more of them than
 * the plain strings. Naming and writing are separate steps that share no state: the caller passes
 * the finished text and file name to the writer, which reports failure by its result.
 */
#include "platform/desktop/DesktopEntry.h"

#include <algorithm>
#include <fstream>

namespace plat::desktop {

namespace {

// Without the cast, the bytes of UTF-8 letters would be negative where char is signed and count as
// control characters.
bool HasControl(const std::string& s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A value of the string type: a backslash is written as two.
std::string StringValue(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

bool IsPlainPathChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("/._-+").find(c) != std::string_view::npos;
}

// The Exec key's program argument: quoted when needed, its field-code percent signs doubled.
std::string ExecValue(const std::string& program) {
    // The layers must go on in this order: quoting for the argument, then the string type's
    // backslashes, then the percent signs. A $ in the path becomes \$ by quoting and \\$ in the
    // file; a backslash ends up as four.
    std::string argument;
    if (std::all_of(program.begin(), program.end(), IsPlainPathChar)) {
        argument = program;
    } else {
        argument = "\"";
        for (char c : program) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') argument += '\\';
            argument += c;
        }
        argument += '"';
    }
    std::string out;
    for (char c : StringValue(argument)) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

} // namespace

std::optional<std::string> FormatDesktopEntry(const DesktopEntry& e) {
    // An empty value is refused as well, so the escaping below works on text that has at least one
    // character.
    for (const std::string* value : {&e.name, &e.exec, &e.path, &e.icon, &e.group}) {
        if (value->empty() || HasControl(*value)) return std::nullopt;
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=" +
           StringValue(e.name) + "\nExec=" + ExecValue(e.exec) + "\nPath=" + StringValue(e.path) +
           "\nIcon=" + StringValue(e.icon) + "\nTerminal=false\nX-Progman-Group=" + StringValue(e.group) +
           "\n";
}

std::string DesktopFileName(const std::string& group, const std::string& name) {
    std::string out = "progman-" + group + "-" + name;
    for (char& c : out) {
        // Lower-casing comes first, or capitals would turn into "-" in the next line. The test is
        // per byte, so a two-byte UTF-8 letter gives two dashes.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) c = '-';
    }
    return out + ".desktop";
}

bool WriteDesktopFile(const std::filesystem::path& folder, const std::string& fileName,
                      const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    std::filesystem::path target = folder / fileName;
    // The temporary file stands in the target's own folder because a rename cannot cross file
    // systems.
    std::filesystem::path temporary = folder / ("." + fileName + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out a failed write, such as on a full disk, before the check; the
        // block's end then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace plat::desktop
