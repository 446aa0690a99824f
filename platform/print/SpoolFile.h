// Where a print job's PDF goes until the job ends: a replacement of the port's file (a file of a name of
// its own beside it, written through the platform's file calls so that their fault settings reach it),
// put in place of the port's file in one step, or removed when the job does not finish.
#pragma once

#include "platform/api/FileReplacement.h"
#include "platform/print/JobOutput.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace plat::print {

class SpoolFile final : public JobOutput {
public:
    // Makes the spool file for a job printing to `target`; null when the target cannot be written (a name
    // that is no file, a folder, one of the program's own data files, or a spool file that cannot be
    // made).
    static std::unique_ptr<SpoolFile> create(std::string_view target);
    ~SpoolFile() override;
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    bool write(const unsigned char* data, std::size_t length) override;
    bool diskFull() const override { return diskFull_; }
    // Puts the written file on the disk and in place of the target (the title is the PDF's already).
    int deliver(std::string_view title) override;
    // Closes and removes the file.
    void discard() override;

private:
    explicit SpoolFile(FileReplacement replacement);

    FileReplacement replacement_;
    bool failed_ = false;
    bool diskFull_ = false;
    bool finished_ = false; // committed or discarded
};

} // namespace plat::print
