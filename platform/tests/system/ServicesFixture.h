// A world of its own for a system-services test: a fresh folder holding the platform's home (with its
// drive C:) and a start folder outside every drive, the process started in the start folder, and a
// context with its fault plan installed. Everything goes, and the current folder is put back, at the end.
#pragma once

#include "platform/api/Files.h"
#include "platform/system/Context.h"
#include "platform/tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace plat::sys::test {

namespace fs = std::filesystem;

using plat::testing::ReadText;
using plat::testing::WriteText;

inline std::span<const std::byte> BytesOf(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_.emplace();
        home = root_->path() / "home";
        start = root_->path() / "start";
        fs::create_directories(start);
        previousFolder_ = fs::current_path();
        fs::current_path(start);
    }

    void TearDown() override {
        scope_.reset();
        context_.reset();
        fs::current_path(previousFolder_);
        root_.reset();
    }

    // Starts the services as a program starting now would, with the faults of a TJR_FAULTS list.
    void startServices(std::string_view faults = "") {
        Settings settings;
        settings.home = home.string();
        const Result<FaultPlan> plan = ParseFaults(faults);
        ASSERT_TRUE(plan) << plan.error();
        settings.faults = *plan;
        scope_.reset();
        context_ = std::make_unique<Context>(StartContext(std::move(settings)));
        scope_ = std::make_unique<ContextScope>(*context_);
    }

    // Writes a profile before the services start.
    void writeProfile(std::string_view text) {
        fs::create_directories(home);
        WriteText(home / "WIN.INI", text);
    }

    fs::path driveC() const { return home / "drive-c"; }

    fs::path home;
    fs::path start;

private:
    std::optional<plat::testing::ScratchFolder> root_;
    fs::path previousFolder_;
    std::unique_ptr<Context> context_;
    std::unique_ptr<ContextScope> scope_;
};

// The names of the entries of a folder, sorted.
inline std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

// Writes a whole file through the platform calls; the error of the first call that fails.
inline FileError WriteWholeFile(std::string_view name, std::string_view text) {
    FileOpening created = CreateForWriting(name);
    if (created.error != FileError::None) return created.error;
    const FileTransfer written = created.file.write(BytesOf(text));
    if (written.error != FileError::None) return written.error;
    return created.file.close();
}

// Reads a whole file (up to 4096 bytes) through the platform calls; empty when any call fails.
inline std::optional<std::string> ReadWholeFile(std::string_view name) {
    FileOpening opened = OpenForReading(name);
    if (opened.error != FileError::None) return std::nullopt;
    std::string text(4096, '\0');
    const FileTransfer read = opened.file.read(std::as_writable_bytes(std::span(text.data(), text.size())));
    if (read.error != FileError::None || opened.file.close() != FileError::None) return std::nullopt;
    text.resize(read.count);
    return text;
}

} // namespace plat::sys::test

// Error codes print as their numbers in failure messages.
namespace plat {
inline void PrintTo(FileError error, std::ostream* out) {
    *out << int(error);
}
} // namespace plat
