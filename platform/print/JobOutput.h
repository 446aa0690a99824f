// Where a print job's PDF goes while it is made, and what happens to it at the end of the document: the
// PDF driver puts it in place of the port's file, the CUPS driver sends it to a queue.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat::print {

class JobOutput {
public:
    virtual ~JobOutput() = default;

    // Appends bytes; false once a write has failed or fallen short. After discard, takes and drops them.
    virtual bool write(const unsigned char* data, std::size_t length) = 0;
    // True when a write fell short: the disk is full.
    virtual bool diskFull() const = 0;
    // Hands the whole document, titled `title` (Windows-1252), to where it goes; the escape's result:
    // positive, or a printresult value.
    virtual int deliver(std::string_view title) = 0;
    // Drops what was written; nothing is delivered.
    virtual void discard() = 0;
};

} // namespace plat::print
