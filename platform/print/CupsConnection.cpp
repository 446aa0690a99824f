/*
 * Talks to a CUPS server over one connection, held from open until the destructor closes it. Queue
 * lookups go through ask, which turns a missing answer or an error status into a reason for the
 * caller. Printing takes several steps on the same connection: create a job, start its document,
 * stream the file, read the server's verdict, and cancel the job if any step after its creation
 * failed.
 */
#include "platform/print/CupsConnection.h"

#include <unistd.h>

#include <array>
#include <cerrno>

namespace plat::print {
namespace {

// Called when an answer has not come within the timeout: gives up rather than waiting again.
int GiveUp(http_t*, void*) {
    return 0;
}

bool Succeeded(ipp_status_t status) {
    // IPP numbers its statuses by class, with the successful ones below the redirections, so a
    // success with a remark, such as ignored attributes, also passes.
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

const std::string NoAnswer =
    "the CUPS server gave no answer within " + std::to_string(CupsConnection::TimeoutSeconds) + " seconds";

} // namespace

std::unique_ptr<CupsConnection> CupsConnection::open(const CupsCalls& calls, std::string& reason) {
    const char* server = calls.server();
    // The connection timeout is in milliseconds, while setTimeout below takes seconds for each
    // later wait.
    http_t* http = calls.connect(server, calls.port(), nullptr, AF_UNSPEC, calls.encryption(), 1,
                                 TimeoutSeconds * 1000, nullptr);
    if (!http) {
        reason = std::string("the CUPS server ") + server + " cannot be reached";
        return nullptr;
    }
    calls.setTimeout(http, TimeoutSeconds, GiveUp, nullptr);
    return std::unique_ptr<CupsConnection>(new CupsConnection(calls, http));
}

CupsConnection::~CupsConnection() {
    calls_.close(http_);
}

// The request is used up here: doRequest frees it whether or not an answer comes, so callers must
// not touch or free it afterwards.
CupsConnection::Response CupsConnection::ask(ipp_t* request, std::string& reason) {
    Response response(calls_.doRequest(http_, request, "/"), ResponseDeleter{&calls_});
    if (!response || !Succeeded(calls_.lastError())) {
        // Without an answer the last error's text is only errno's, often "Success".
        reason = response ? lastError() : NoAnswer;
        return Response(nullptr, ResponseDeleter{&calls_});
    }
    return response;
}

std::optional<std::string> CupsConnection::defaultQueue(std::string& reason) {
    const Response response = ask(calls_.newRequest(IPP_OP_CUPS_GET_DEFAULT), reason);
    if (!response) return std::nullopt;
    ipp_attribute_t* name = calls_.findAttribute(response.get(), "printer-name", IPP_TAG_NAME);
    const char* text = name ? calls_.getString(name, 0, nullptr) : nullptr;
    if (!text) {
        reason = "the server names no default queue";
        return std::nullopt;
    }
    // The text belongs to the response, so it is copied before the response is freed on return.
    return std::string(text);
}

std::optional<std::string> CupsConnection::namedQueue(const std::string& name, std::string& reason) {
    std::array<char, 1024> uri{};
    // The name is percent-encoded into the path, so "a b" gives /printers/a%20b; a URI too long
    // for the buffer is refused here.
    if (calls_.assembleUri(HTTP_URI_CODING_ALL, uri.data(), int(uri.size()), "ipp", nullptr, "localhost",
                           calls_.port(), "/printers/%s", name.c_str()) != HTTP_URI_STATUS_OK) {
        reason = "the name is no queue's";
        return std::nullopt;
    }
    ipp_t* request = calls_.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    calls_.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
    calls_.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-name");
    // Only the success of the answer counts: it shows that the queue exists, and the name is
    // returned as it was given.
    const Response response = ask(request, reason);
    if (!response) return std::nullopt;
    return name;
}

bool CupsConnection::sendBytes(int fd) {
    // Sends the file from its start, wherever earlier writing left the position. A descriptor that
    // cannot seek, such as a pipe, fails here.
    if (lseek(fd, 0, SEEK_SET) != 0) return false;
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t count = read(fd, buffer.data(), buffer.size());
        // A signal that interrupts the read has lost no data, so the read is simply tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        // Any status but CONTINUE means that the server will take no more of the document.
        if (calls_.writeRequestData(http_, buffer.data(), std::size_t(count)) != HTTP_STATUS_CONTINUE)
            return false;
    }
}

bool CupsConnection::submit(const std::string& queue, const std::string& title, int fd, std::string& reason) {
    const int job = calls_.createJob(http_, queue.c_str(), title.c_str(), 0, nullptr);
    // Job 0 means that none was created, so there is nothing to cancel.
    if (job == 0) {
        reason = lastError();
        return false;
    }
    bool taken = false;
    if (calls_.startDocument(http_, queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) ==
        HTTP_STATUS_CONTINUE) {
        const bool sent = sendBytes(fd);
        // The answer is read either way, so that the connection is ready for the cancel below.
        taken = Succeeded(calls_.finishDocument(http_, queue.c_str())) && sent;
        if (!sent) reason = "the document could not be sent whole";
    }
    if (taken) return true;
    // A reason already set, such as the one for a partly sent document, is kept over the server's
    // last error. It is read before cancelJob, whose own result would replace that error.
    if (reason.empty()) reason = lastError();
    // The final 1 asks for the job to be purged as well as cancelled.
    calls_.cancelJob(http_, queue.c_str(), job, 1);
    return false;
}

} // namespace plat::print
