/*
 * Spools a job's bytes to a temporary file and hands that file to the CUPS server as one job.
 * Opening settles the library, the connection, the queue and the file in that order, so a wrong
 * queue name shows up before anything is printed. Delivery reuses the connection kept since then.
 */
#include "platform/print/CupsOutput.h"

#include "platform/api/Printer.h"
#include "platform/desktop/TextCase.h"
#include "platform/system/Cp1252.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace plat::print {
namespace {

void ReportFailure(std::string_view port, const std::string& reason) {
    std::fprintf(stderr, "platform: cannot print to the CUPS queue %.*s: %s\n", int(port.size()), port.data(),
                 reason.c_str());
}

} // namespace

std::unique_ptr<CupsOutput> CupsOutput::open(std::string_view port) {
    std::string reason;
    const CupsCalls* calls = LoadCups(reason);
    std::unique_ptr<CupsConnection> connection = calls ? CupsConnection::open(*calls, reason) : nullptr;
    std::optional<std::string> queue;
    if (connection) {
        queue = desktop::EqualIgnoringCase(port, DefaultQueue)
                    ? connection->defaultQueue(reason)
                    : connection->namedQueue(sys::Cp1252ToUtf8(port), reason);
    }
    // Each step runs only if the one before it succeeded, so a missing file here covers every
    // earlier failure too.
    std::optional<PrivateTempFile> file;
    if (queue) file = PrivateTempFile::create(reason);
    if (!file) {
        ReportFailure(port, reason);
        return nullptr;
    }
    return std::unique_ptr<CupsOutput>(
        new CupsOutput(std::move(connection), std::move(*queue), std::move(*file)));
}

bool CupsOutput::write(const unsigned char* data, std::size_t length) {
    if (discarded_) return true;
    while (!failed_ && length > 0) {
        const ssize_t written = ::write(file_.fd(), data, length);
        // A signal came before any byte was written; the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            // A return of 0 sets no errno, so it counts as a full disk by itself.
            diskFull_ = written == 0 || errno == ENOSPC || errno == EDQUOT;
            break;
        }
        data += written;
        length -= std::size_t(written);
    }
    return !failed_;
}

int CupsOutput::deliver(std::string_view title) {
    std::string reason;
    if (connection_->submit(queue_, sys::Cp1252ToUtf8(title), file_.fd(), reason)) return 1;
    ReportFailure(queue_, reason);
    return printresult::GeneralError;
}

} // namespace plat::print
