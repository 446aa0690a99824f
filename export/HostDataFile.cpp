/*
 * Reads a file from the host into memory and passes the bytes to ReadDataFile, so the loader works
 * on a copy and not on the file. The image is handed over last, which leaves it null whenever
 * error is set.
 */
#include "export/HostDataFile.h"

#include "store/DataFile.h"
#include "store/MemoryDataFileIo.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tjr::exporting {

LoadedDataFile LoadHostDataFile(const std::string& path) {
    LoadedDataFile loaded;
    // Cleared so that a failed open doesn't report an older error; ENOENT stands in when the
    // stream sets none.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        loaded.error = path + ": " + std::strerror(errno != 0 ? errno : ENOENT);
        return loaded;
    }
    // One byte more than a full file: the loader reads at most that much, as from the disk.
    std::vector<char> bytes(kDataImageSize + 1);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // A file shorter than the buffer sets the fail and end bits, which is normal here. bad()
    // singles out a real read error.
    if (in.bad()) {
        loaded.error = path + ": " + std::strerror(errno != 0 ? errno : EIO);
        return loaded;
    }
    bytes.resize(std::size_t(in.gcount()));
    MemoryDataFileIo io(std::as_bytes(std::span(bytes)));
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
