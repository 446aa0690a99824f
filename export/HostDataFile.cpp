#include "export/HostDataFile.h"

#include "store/DataFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tjr::exporting {

namespace {

// The bytes of one file already read, handed to the loader as the file it asks for.
class BytesRead : public DataFileIo {
public:
    explicit BytesRead(std::vector<char> bytes) : bytes_(std::move(bytes)) {}

    int ReadWholeFile(std::string_view, std::span<std::byte> buffer, std::size_t& length) override {
        length = std::min(buffer.size(), bytes_.size());
        std::memcpy(buffer.data(), bytes_.data(), length);
        return 0;
    }
    int ReplaceFile(std::string_view, std::span<const std::byte>, std::string_view) override {
        return fileerror::kWriteFault; // an export never writes the data file
    }

private:
    std::vector<char> bytes_;
};

} // namespace

LoadedDataFile LoadHostDataFile(const std::string& path) {
    LoadedDataFile loaded;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        loaded.error = path + ": " + std::strerror(errno != 0 ? errno : ENOENT);
        return loaded;
    }
    // One byte more than a full file: the loader reads at most that much, as from the disk.
    std::vector<char> bytes(kDataImageSize + 1);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    if (in.bad()) {
        loaded.error = path + ": " + std::strerror(errno != 0 ? errno : EIO);
        return loaded;
    }
    bytes.resize(std::size_t(in.gcount()));
    BytesRead io(std::move(bytes));
    auto image = std::make_unique<DataImage>();
    const DataFileOutcome outcome = ReadDataFile(io, *image, loaded.dateFormat);
    if (!outcome.ok()) {
        loaded.error = outcome.text;
        return loaded;
    }
    loaded.image = std::move(image);
    return loaded;
}

} // namespace tjr::exporting
