// A connection to the CUPS server (the one CUPS_SERVER or the client's configuration names): finding a
// queue and sending it a job. Every request waits a few seconds at most, so a server that does not answer
// fails the job instead of freezing the program.
#pragma once

#include "platform/print/CupsLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat::print {

class CupsConnection {
public:
    // How long a connection or an answer may take.
    static constexpr int TimeoutSeconds = 5;

    // A connection to the server; null, with a one-line reason, when it does not answer in time.
    static std::unique_ptr<CupsConnection> open(const CupsCalls& calls, std::string& reason);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    // The name of the server's default queue, or of the queue `name` when the server has it; nothing, with
    // a reason, otherwise. `name` is UTF-8.
    std::optional<std::string> defaultQueue(std::string& reason);
    std::optional<std::string> namedQueue(const std::string& name, std::string& reason);

    // Sends the PDF that the file `fd` holds from its start as one job titled `title` (UTF-8); false, with
    // a reason, when the server did not take all of it (the job is then cancelled).
    bool submit(const std::string& queue, const std::string& title, int fd, std::string& reason);

private:
    CupsConnection(const CupsCalls& calls, http_t* http) : calls_(calls), http_(http) {}

    struct ResponseDeleter {
        const CupsCalls* calls;
        void operator()(ipp_t* response) const { calls->deleteMessage(response); }
    };
    using Response = std::unique_ptr<ipp_t, ResponseDeleter>;

    // Sends a request (which the call takes over) and waits for its answer; null, with a reason, for none
    // or a refusal.
    Response ask(ipp_t* request, std::string& reason);
    // Sends the document's bytes after the job's Send-Document has started; false when one did not go.
    bool sendBytes(int fd);
    std::string lastError() const { return calls_.lastErrorString(); }

    const CupsCalls& calls_;
    http_t* http_;
};

} // namespace plat::print
