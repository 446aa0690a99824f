// The data file's file access through the platform's file calls, on names in the current folder.
//
// A replacement writes the new data to a sibling file (KIDSDATA.NEW), flushes it to the disk, copies
// the old file to a second sibling (KIDSDATA.OLD) and puts the new file in place of the old one in one
// atomic step; only then does the staged copy become the backup (KIDSDATA.BAK). A failure before that
// step removes what was written and leaves the old file and the old backup untouched. Making the backup
// is best effort: when the copy fails the new data is still put in place, since losing the run's changes
// would be worse.
#pragma once

#include "store/DataFileIo.h"

namespace tjr {

class PlatformDataFileIo : public DataFileIo {
public:
    int ReadWholeFile(std::string_view name, std::span<std::byte> buffer) override;
    int ReplaceFile(std::string_view name, std::span<const std::byte> data,
                    std::string_view backupName) override;
};

} // namespace tjr
