// Where a print job's PDF goes until the job ends: a file beside the port's file, written through the
// platform's file calls (so their fault settings reach it), then put in place of the port's file in one
// step, or removed when the job does not finish.
#pragma once

#include "platform/api/Files.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace plat::print {

class SpoolFile {
public:
    // Makes the spool file for a job printing to `target`; null when the target cannot be written (a name
    // that is no file, a folder, or a spool file that cannot be made).
    static std::unique_ptr<SpoolFile> create(std::string_view target);
    ~SpoolFile();
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    // Appends bytes; false once a write has failed or fallen short. After discard, takes and drops them.
    bool write(const unsigned char* data, std::size_t length);
    // True when a write fell short: the disk is full.
    bool diskFull() const { return diskFull_; }
    // Puts the written file on the disk and in place of the target.
    FileError commit();
    // Closes and removes the file.
    void discard();

private:
    SpoolFile(File file, std::string name, std::string target);

    File file_;
    std::string name_;
    std::string target_;
    bool failed_ = false;
    bool diskFull_ = false;
    bool finished_ = false; // committed or discarded
};

} // namespace plat::print
