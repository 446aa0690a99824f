// The data file's file access on bytes in memory: what a read finds is given, what a save writes is
// kept. No file is touched: for a file already read (the export) and for checks of the loader.
#pragma once

#include "store/DataFileIo.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tjr {

class MemoryDataFileIo : public DataFileIo {
public:
    explicit MemoryDataFileIo(std::span<const std::byte> file) : file_(file.begin(), file.end()) {}

    int ReadWholeFile(std::string_view, std::span<std::byte> buffer, std::size_t& length) override {
        length = std::min(file_.size(), buffer.size());
        std::copy_n(file_.begin(), length, buffer.begin());
        return 0;
    }
    int ReplaceFile(std::string_view, std::span<const std::byte> data, std::string_view) override {
        file_.assign(data.begin(), data.end());
        return 0;
    }

    const std::vector<std::byte>& file() const { return file_; }

private:
    std::vector<std::byte> file_;
};

} // namespace tjr
