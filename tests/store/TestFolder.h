// A fresh folder under the system's temporary folder for one test, removed with everything in it
// at the end, and whole-file helpers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tjr::test {

using Bytes = std::vector<std::byte>;

// The folder's name comes from the running test, so a second object in the same test would wipe
// and share the first one's folder.
class TestFolder {
public:
    TestFolder() {
        // There is test information only while a test is running, so the object can't be made at
        // global scope.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tjr-") + info->test_suite_name() + "-" + info->name();
        // Names of parameterized tests contain slashes, which would otherwise create nested
        // folders.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        // A run that was killed may have left its folder behind, and the test must start with an
        // empty one.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    // The names of the files in the folder, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            result.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order, so sorting lets tests compare against a fixed
        // list.
        std::sort(result.begin(), result.end());
        return result;
    }

private:
    std::filesystem::path path_;
};

// A file that can't be opened gives an empty result, the same as an empty file; use has() to tell
// them apart.
inline Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

inline void WriteBytes(const std::string& path, std::span<const std::byte> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Takes the characters alone, with no zero added at the end.
inline Bytes BytesOf(std::string_view text) {
    Bytes bytes(text.size());
    std::memcpy(bytes.data(), text.data(), text.size());
    return bytes;
}

} // namespace tjr::test
