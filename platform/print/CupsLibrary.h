// libcups, loaded when the first CUPS job is printed rather than at start, so that a program that never
// prints through CUPS never maps it (nor the libraries it brings).
#pragma once

#include <cups/cups.h>

#include <string>

namespace plat::print {

// The calls of libcups that the CUPS driver makes, typed from its headers.
struct CupsCalls {
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::httpConnect2) connect;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::httpClose) close;
    decltype(&::httpAssembleURIf) assembleUri;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::ippAddString) addString;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetString) getString;
    decltype(&::ippDelete) deleteMessage;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::cupsLastError) lastError;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsCreateJob) createJob;
    decltype(&::cupsStartDocument) startDocument;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsFinishDocument) finishDocument;
    decltype(&::cupsCancelJob2) cancelJob;
};

// The calls, the library loaded on the first use (and kept until the process ends); null, with a
// one-line reason, when it is not installed or lacks one of them.
const CupsCalls* LoadCups(std::string& reason);

} // namespace plat::print
