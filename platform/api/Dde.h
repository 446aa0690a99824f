// DDE conversations between windows: the message numbers and their parameters are in Messages.h
// (namespace dde), the names in Atoms.h, the command blocks in GlobalMemory.h.
//
// A client broadcasts dde::Initiate with an application and a topic atom; each server that serves them
// answers at once with a sent dde::Ack from its window. The client then sends dde::Execute with a command
// block; the server carries the command out and posts a dde::Ack whose status word has dde::Acknowledged
// set when it succeeded. Either side ends with a posted dde::Terminate, which the other posts back.
// Every screen has a Program Manager that serves application and topic "PROGMAN" (see README).
#pragma once

#include "platform/api/Messages.h"

namespace plat {

// Sends the message to every top-level window in turn, hidden ones included, from the top of the
// z-order down; windows that go away meanwhile are skipped.
void BroadcastMessage(MessageId id, std::uintptr_t p1, std::intptr_t p2);

} // namespace plat
