// freedesktop.org desktop entries: the launchers that desktops list among their applications.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plat::desktop {

struct DesktopEntry {
    std::string name;  // UTF-8
    std::string exec;  // the program's host path
    std::string path;  // the folder it starts in
    std::string icon;  // an image's host path or an icon theme's name
    std::string group; // the Program Manager group it was added to, kept as X-Progman-Group
};

// The file's text; empty when a value holds a control character, which no escaping makes safe. The
// program's path is quoted when it holds anything beyond letters, digits and / . _ - + , so that it
// stays one argument.
std::optional<std::string> FormatDesktopEntry(const DesktopEntry& entry);

// "progman-<group>-<name>.desktop", lower case, with every character beyond a..z and 0..9 as "-".
std::string DesktopFileName(const std::string& group, const std::string& name);

// Writes the text into the folder (made when missing) under a temporary name and renames it into
// place, so a reader never sees half a file. False when the folder or file cannot be written.
bool WriteDesktopFile(const std::filesystem::path& folder, const std::string& fileName,
                      const std::string& text);

} // namespace plat::desktop
