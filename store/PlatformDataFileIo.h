// The data file's file access through the platform's file calls, on names in the current folder.
//
// A replacement is the platform's data-file save: the new data goes to a temporary file beside the
// real file (the one a link KIDSDATA.TJR names, which stays a link), is flushed and put in place of the
// old one in one atomic step, with its permissions; the old file becomes the backup (KIDSDATA.BAK). A
// failure before that step leaves the old file and the old backup untouched. Making the backup is best
// effort: when it fails the new data is still in place, since losing the run's changes would be worse.
//
// One object keeps one backup: the file as it was before its first replacement. Once a replacement
// has made it, later ones leave it as it is; one whose backup could not be made leaves it to the next.
#pragma once

#include "store/DataFileIo.h"

namespace tjr {

class PlatformDataFileIo : public DataFileIo {
public:
    int ReadWholeFile(std::string_view name, std::span<std::byte> buffer, std::size_t& length) override;
    int ReplaceFile(std::string_view name, std::span<const std::byte> data,
                    std::string_view backupName) override;

private:
    bool backupKept_ = false;
};

} // namespace tjr
