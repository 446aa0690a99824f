// A fresh folder for one test under the system's temporary folder, removed with everything in it at the
// end, and the whole-file helpers that tests which write and read files share.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace plat::testing {

// Writes a whole file, replacing any before.
inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tjr-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        // The canonical path, as the platform reports folders it resolves (the temporary folder may be
        // reached through a link).
        path_ = std::filesystem::canonical(pattern);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The host path of a file in the folder, for calls that take a path as text.
    std::string file(std::string_view name) const { return (path_ / name).string(); }
    bool has(std::string_view name) const { return std::filesystem::exists(path_ / name); }

    // Writes a file (and the folders on its way), replacing any before; its path.
    std::filesystem::path write(std::string_view relative, std::string_view text) const {
        const std::filesystem::path target = path_ / relative;
        std::filesystem::create_directories(target.parent_path());
        WriteText(target, text);
        return target;
    }

    // The names of the files in the folder, sorted; hidden ones (a leading '.') only when asked for.
    std::vector<std::string> names(bool withHidden = true) const {
        std::vector<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::string name = entry.path().filename().string();
            if (withHidden || name.front() != '.') result.push_back(std::move(name));
        }
        std::sort(result.begin(), result.end());
        return result;
    }

private:
    std::filesystem::path path_;
};

// A whole file as text; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace plat::testing
