// The name is an abstract Unix socket: binding it is the lock (the kernel
// frees it when the process ends, however it ends), and listening on it is
// the channel. Abstract sockets carry no file permissions, so every peer's
// user is checked before anything it sends is read.
#include "platform/instance_channel.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velton::platform {

namespace {

using Clock = std::chrono::steady_clock;

socklen_t abstractAddress(const std::string& name, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  const size_t n = std::min(name.size(), sizeof(addr.sun_path) - 1);
  // A leading zero byte puts the name in the abstract namespace.
  std::memcpy(addr.sun_path + 1, name.data(), n);
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
}

int remainingMS(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for fd to become ready for events; false on time-out or error.
bool waitReady(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, remainingMS(deadline));
    if (r < 0 && errno == EINTR) continue;
    return r > 0;
  }
}

bool readExactly(int fd, char* out, size_t n, Clock::time_point deadline) {
  while (n > 0) {
    if (!waitReady(fd, POLLIN, deadline)) return false;
    const ssize_t r = ::recv(fd, out, n, MSG_DONTWAIT);
    if (r < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (r <= 0) return false;
    out += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

bool sameUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == ::geteuid();
}

void serveConnection(int fd, const std::function<bool(const ForwardHeader&)>& admit,
                     const std::function<bool(std::string_view)>& accept,
                     std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  bool accepted = false;
  char head[12];
  if (sameUser(fd) && readExactly(fd, head, sizeof head, deadline)) {
    ForwardHeader h;
    std::memcpy(&h.Tag, head, 8);
    std::memcpy(&h.Size, head + 8, 4);
    if (admit(h)) {
      std::string payload(h.Size, '\0');
      if (readExactly(fd, payload.data(), payload.size(), deadline)) accepted = accept(payload);
    }
  }
  const char reply = accepted ? 1 : 0;
  (void)::send(fd, &reply, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  // Half-close and wait briefly for the peer to hang up, so the reply is not
  // discarded with payload bytes that were left unread.
  ::shutdown(fd, SHUT_WR);
  char sink[4096];
  const auto drainUntil = Clock::now() + std::chrono::milliseconds(200);
  while (waitReady(fd, POLLIN, drainUntil)) {
    if (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) <= 0) break;
  }
  ::close(fd);
}

}  // namespace

LockOutcome AcquireInstanceLock(const std::string& name, InstanceLock& lock) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return LockOutcome::Primary;
  sockaddr_un addr{};
  const socklen_t len = abstractAddress(name, addr);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
    const int err = errno;
    ::close(fd);
    return err == EADDRINUSE ? LockOutcome::Secondary : LockOutcome::Primary;
  }
  lock.native = fd;
  return LockOutcome::Primary;
}

void ReleaseInstanceLock(InstanceLock& lock) {
  if (lock.held()) ::close(static_cast<int>(lock.native));
  lock.native = -1;
}

void ServeInstanceChannel(InstanceLock& lock, const Context& ctx,
                          const std::function<bool(const ForwardHeader&)>& admit,
                          const std::function<bool(std::string_view)>& accept,
                          std::chrono::milliseconds timeout) {
  if (!lock.held()) return;
  const int fd = static_cast<int>(lock.native);
  if (::listen(fd, 16) != 0) return;
  const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake < 0) return;
  {
    CancelHook hook(ctx, [wake] {
      const uint64_t one = 1;
      (void)!::write(wake, &one, sizeof one);
    });
    while (!ctx.Cancelled()) {
      pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
      const int r = ::poll(fds, 2, -1);
      if (r < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (fds[1].revents != 0) break;
      if ((fds[0].revents & POLLIN) == 0) continue;
      const int conn = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (conn >= 0) serveConnection(conn, admit, accept, timeout);
    }
  }
  ::close(wake);
}

bool SendToInstance(const std::string& name, const ForwardHeader& header, std::string_view payload,
                    std::chrono::milliseconds timeout) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un addr{};
  const socklen_t len = abstractAddress(name, addr);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
    ::close(fd);
    return false;
  }
  std::string message(12, '\0');
  std::memcpy(message.data(), &header.Tag, 8);
  std::memcpy(message.data() + 8, &header.Size, 4);
  message.append(payload);

  // Write while watching for the answer: a receiver that refuses the header
  // answers without reading the rest.
  const auto deadline = Clock::now() + timeout;
  size_t sent = 0;
  bool answered = false;
  for (;;) {
    const short want = sent < message.size() ? (POLLIN | POLLOUT) : POLLIN;
    pollfd p{fd, want, 0};
    const int r = ::poll(&p, 1, remainingMS(deadline));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
      char reply = 0;
      answered = ::recv(fd, &reply, 1, MSG_DONTWAIT) == 1;
      break;
    }
    if (p.revents & POLLOUT) {
      const ssize_t n =
          ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno != EAGAIN && errno != EINTR) break;
      if (n > 0) sent += static_cast<size_t>(n);
    }
  }
  ::close(fd);
  return answered;
}

}  // namespace velton::platform
