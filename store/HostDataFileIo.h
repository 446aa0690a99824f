// The data file's file access on the host's own files (POSIX calls), until the platform's file
// services take its place.
//
// A replacement writes the new data to a sibling file (KIDSDATA.NEW), flushes it to the disk, links
// or copies the old file to a second sibling (KIDSDATA.OLD) and renames the new file over the old
// one, which is atomic; only then does the staged copy become the backup (KIDSDATA.BAK) and the
// folder is flushed. A failure before the rename removes what was written and leaves the old file
// and the old backup untouched. Making the backup is best effort: when neither a link nor a copy can
// be made the new data is still put in place, since losing the run's changes would be worse.
#pragma once

#include "store/DataFileIo.h"

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace tjr {

class HostDataFileIo : public DataFileIo {
public:
    // Names are looked up in `folder`, or in the current folder when it is empty.
    explicit HostDataFileIo(std::string folder = {});

    int ReadWholeFile(std::string_view name, std::span<std::byte> buffer) override;
    int ReplaceFile(std::string_view name, std::span<const std::byte> data,
                    std::string_view backupName) override;

protected:
    // Every system call goes through one of these (each sets errno when it fails as the call does), so
    // that a test can make any step fail.
    virtual int Open(const std::string& path, int flags);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Link(const std::string& from, const std::string& to);
    virtual int Unlink(const std::string& path);

private:
    std::string PathOf(std::string_view name) const;
    int OpenFailure(int error, bool writing) const;
    int WriteNewFile(const std::string& path, std::span<const std::byte> data);
    int WriteAll(int fd, std::span<const std::byte> data);
    bool StageBackup(const std::string& target, const std::string& staging);
    bool CopyFile(const std::string& from, const std::string& to);
    void SyncFolder();

    std::string folder_;
};

} // namespace tjr
