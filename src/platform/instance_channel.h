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
#include "base/error.h"

namespace velton::platform {

// The folder that holds the lock and the channel, one only this user can
// write to: $XDG_RUNTIME_DIR when it is the user's own and private, otherwise
// a private folder of the user's in the temporary folder ($TMPDIR or /tmp),
// made when missing. An error when that folder is someone else's or open to
// others: a name there could be taken by another user first.
Result<std::string> InstanceFolder();

struct InstanceLock {
  intptr_t native = -1;  // the channel's socket, bound while the lock is held
  intptr_t file = -1;    // the lock file, locked
  std::string path;      // the socket's path, removed when released

  bool held() const { return native >= 0; }
};

enum class LockOutcome {
  Primary,    // this process holds the name, or the check failed and it runs alone
  Secondary,  // another process holds the name
};

// path names the channel in InstanceFolder; the lock is a file beside it
// with ".lock" appended.
LockOutcome AcquireInstanceLock(const std::string& path, InstanceLock& lock);
void ReleaseInstanceLock(InstanceLock& lock);

// The envelope of a forwarded message, checked by the receiver before it
// reads the payload.
struct ForwardHeader {
  uint64_t Tag = 0;
  uint32_t Size = 0;
};

// What an accepted message does; empty when the message is refused.
using Delivery = std::function<void()>;

// The listening end of the held name. Set up by the primary before it
// serves; served (and closed) by ServeInstanceChannel.
struct InstanceChannel {
  intptr_t native = -1;  // the lock's socket, listening
  intptr_t wake = -1;    // wakes the serving loop on cancellation
  std::string path;      // the held name, for a platform that opens more ends of it
};

// Starts listening on the held name. Fails when the lock is not held or the
// channel cannot be set up; nothing can reach this process then.
Error OpenInstanceChannel(InstanceLock& lock, InstanceChannel& channel);

// Serves the channel until ctx is cancelled, and returns at once then. Every
// connection from a process of the same user is served on its own, so a
// silent or slow one delays no other: its header goes to admit, and when
// admitted its Size payload bytes go to accept. The sender is answered 1
// when accept gave a delivery, 0 otherwise; the delivery runs only once the
// sender confirms that it received the 1, so an attempt the sender already
// gave up (and will send again) is never delivered. A connection is dropped
// when its message is not complete within timeout of its acceptance, or its
// confirmation within timeout of the answer.
void ServeInstanceChannel(InstanceChannel& channel, const Context& ctx,
                          const std::function<bool(const ForwardHeader&)>& admit,
                          const std::function<Delivery(std::string_view)>& accept,
                          std::chrono::milliseconds timeout);

enum class SendOutcome {
  Answered,    // the process holding the name answered, whatever the answer
  Unanswered,  // nobody listens yet, or no answer within the time-out
  Stranger,    // the listener belongs to another user: nothing was sent
};

// One delivery attempt to the process holding the name, connection
// included, bounded by timeout. The listener's user is checked before a
// byte is sent; an acceptance counts once it is confirmed.
SendOutcome SendToInstance(const std::string& path, const ForwardHeader& header,
                           std::string_view payload, std::chrono::milliseconds timeout);

}  // namespace velton::platform
