// The CUPS driver's output: the job's PDF goes to a private temporary file while it is made, and is sent
// to the CUPS queue as one job at the end of the document; a job that fails or is cancelled before that
// is never sent.
#pragma once

#include "platform/print/CupsConnection.h"
#include "platform/print/JobOutput.h"
#include "platform/print/PrivateTempFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace plat::print {

class CupsOutput final : public JobOutput {
public:
    // The port "DEFAULT" (without regard to case) names the server's default queue.
    static constexpr std::string_view DefaultQueue = "DEFAULT";

    // An output to the queue that `port` (Windows-1252) names; null, with one line on standard error,
    // when libcups is missing, the server does not answer in time or has no such queue, or no temporary
    // file can be made.
    static std::unique_ptr<CupsOutput> open(std::string_view port);

    bool write(const unsigned char* data, std::size_t length) override;
    bool diskFull() const override { return diskFull_; }
    // Sends the job; printresult::GeneralError when the server does not take it.
    int deliver(std::string_view title) override;
    void discard() override { discarded_ = true; }

private:
    CupsOutput(std::unique_ptr<CupsConnection> connection, std::string queue, PrivateTempFile file)
        : connection_(std::move(connection)), queue_(std::move(queue)), file_(std::move(file)) {}

    std::unique_ptr<CupsConnection> connection_;
    std::string queue_;
    PrivateTempFile file_;
    bool failed_ = false;
    bool diskFull_ = false;
    bool discarded_ = false;
};

} // namespace plat::print
