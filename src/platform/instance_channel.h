// One player process per data folder: a named lock that the first process
// holds, and a channel through which a later process hands over its message
// and learns whether it was accepted.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/context.h"

namespace velton::platform {

struct InstanceLock {
  intptr_t native = -1;

  bool held() const { return native >= 0; }
};

enum class LockOutcome {
  Primary,    // this process holds the name, or the check failed and it runs alone
  Secondary,  // another process holds the name
};

LockOutcome AcquireInstanceLock(const std::string& name, InstanceLock& lock);
void ReleaseInstanceLock(InstanceLock& lock);

// The envelope of a forwarded message, checked by the receiver before it
// reads the payload.
struct ForwardHeader {
  uint64_t Tag = 0;
  uint32_t Size = 0;
};

// Serves the held name until ctx is cancelled: for each connection from a
// process of the same user, reads the header; when admit(header) agrees,
// reads Size payload bytes and asks accept(payload). The sender is answered
// 1 when accepted, 0 otherwise. Reads give up after timeout.
void ServeInstanceChannel(InstanceLock& lock, const Context& ctx,
                          const std::function<bool(const ForwardHeader&)>& admit,
                          const std::function<bool(std::string_view)>& accept,
                          std::chrono::milliseconds timeout);

// One delivery attempt to the process holding the name. True when that
// process answered, whatever the answer.
bool SendToInstance(const std::string& name, const ForwardHeader& header, std::string_view payload,
                    std::chrono::milliseconds timeout);

}  // namespace velton::platform
