// The project's source folder, where tests read sources and reference pictures. CTest starts every test
// in it; the folder is taken when the test program starts, before any test changes the current folder.
// It is not compiled in, so that a test program built in one clone is the same in another (and the
// compiler cache serves both).
#pragma once

#include <filesystem>
#include <stdexcept>

namespace plat::testing {

namespace detail {
inline const std::filesystem::path kFolderAtStart = std::filesystem::current_path();
} // namespace detail

// The source folder; a test run anywhere else fails with a message saying so.
inline const std::filesystem::path& SourceFolder() {
    const std::filesystem::path& folder = detail::kFolderAtStart;
    if (!std::filesystem::exists(folder / "platform/api/Window.h"))
        throw std::runtime_error(
            "run the tests in the project's source folder (ctest does): " + folder.string() + " is not it");
    return folder;
}

} // namespace plat::testing
