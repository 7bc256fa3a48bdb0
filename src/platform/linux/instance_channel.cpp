// The lock is a file locked with flock (the kernel frees it when the process
// ends, however it ends) and the channel a Unix socket beside it, both in a
// folder only the user can write to. An abstract socket name would need no
// folder, but any local user could bind it first and receive what the user
// opens; so names live in a private folder, and each side still checks the
// other's user before anything is sent or read.
#include "platform/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/strings.h"
#include "platform/instance_exchange.h"

namespace velton::platform {

namespace {

using Clock = std::chrono::steady_clock;

// False when the path does not fit a socket address (it is never cut short:
// a shorter name would be another channel).
bool socketAddress(const std::string& path, sockaddr_un& addr, socklen_t& len) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof(addr.sun_path)) return false;
  std::memcpy(addr.sun_path, path.data(), path.size());
  len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return true;
}

// Room kept after the folder for "/", a name and ".lock".
constexpr size_t kNameRoom = 64;

// Private: a folder (not a link to one) of this user that nobody else may
// enter or write to.
Error privateFolder(const std::string& dir, bool followLink) {
  struct stat st {};
  if ((followLink ? ::stat(dir.c_str(), &st) : ::lstat(dir.c_str(), &st)) != 0) {
    return MakeError(Sprintf("%s: %s", dir.c_str(), std::strerror(errno)));
  }
  if (!S_ISDIR(st.st_mode)) return MakeError(Sprintf("%s is not a folder", dir.c_str()));
  if (st.st_uid != ::geteuid()) {
    return MakeError(
        Sprintf("%s belongs to user %u", dir.c_str(), static_cast<unsigned>(st.st_uid)));
  }
  if ((st.st_mode & 077) != 0) {
    return MakeError(Sprintf("%s is open to other users (mode %03o)", dir.c_str(),
                             static_cast<unsigned>(st.st_mode & 0777)));
  }
  if (dir.size() + kNameRoom >= sizeof(sockaddr_un{}.sun_path)) {
    return MakeError(Sprintf("%s is too long for a socket name", dir.c_str()));
  }
  return NoError();
}

bool absolute(const char* dir) {
  return dir != nullptr && dir[0] == '/';
}

int remainingMS(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The peer's user as the kernel recorded it when the peer connected or
// started listening; a process cannot change it afterwards.
bool sameUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == ::geteuid();
}

// Connections served at once; more wait in the backlog (the sender's
// connect is bounded by its time-out).
constexpr size_t kMaxConnections = 64;
constexpr int kBacklog = 64;

struct connection {
  int fd = -1;
  Clock::time_point deadline;
  ForwardReceipt receipt;
};

struct server {
  const std::function<bool(const ForwardHeader&)>& admit;
  const std::function<Delivery(std::string_view)>& accept;
  std::chrono::milliseconds timeout;

  // Reads what the connection has for its current step; false once it is
  // finished with (the caller closes it).
  bool advance(connection& c);
  void refuse(connection& c);
};

// Reads up to n bytes without waiting: the count, 0 when nothing is there
// yet, -1 at the end of the stream or on an error.
ssize_t readSome(int fd, char* out, size_t n) {
  for (;;) {
    const ssize_t r = ::recv(fd, out, n, MSG_DONTWAIT);
    if (r > 0) return r;
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    return -1;
  }
}

void server::refuse(connection& c) {
  (void)::send(c.fd, &kForwardRefused, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  ::shutdown(c.fd, SHUT_WR);
  c.deadline = Clock::now() + kForwardLinger;
}

bool server::advance(connection& c) {
  for (;;) {
    size_t room = 0;
    char* into = c.receipt.Want(room);
    const ssize_t r = readSome(c.fd, into, room);
    if (r <= 0) return r == 0;
    switch (c.receipt.Received(static_cast<size_t>(r), admit, accept)) {
      case ForwardReceipt::Next::More:
        break;
      case ForwardReceipt::Next::Refuse:
        refuse(c);  // what the sender still writes is read and dropped
        break;
      case ForwardReceipt::Next::Answer:
        if (::send(c.fd, &kForwardAccepted, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) return false;
        c.deadline = Clock::now() + timeout;
        break;
      case ForwardReceipt::Next::Done:
        return false;
    }
  }
}

}  // namespace

Result<std::string> InstanceFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (absolute(runtime) && !privateFolder(runtime, true)) return {runtime, NoError()};
  // No private runtime folder (a session without a login manager, su, cron):
  // one of the user's own in the shared temporary folder, where anyone may
  // have made that name first, so it is checked as it is found, link and all.
  const char* tmp = std::getenv("TMPDIR");
  std::string dir = absolute(tmp) ? tmp : "/tmp";
  while (dir.size() > 1 && dir.back() == '/')
    dir.pop_back();
  dir += Sprintf("/velton-player-%u", static_cast<unsigned>(::geteuid()));
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    return {{}, MakeError(Sprintf("%s: %s", dir.c_str(), std::strerror(errno)))};
  }
  if (Error err = privateFolder(dir, false)) return {{}, err};
  return {dir, NoError()};
}

namespace {

// Whether the open file is still the one under the name: a player that ends
// removes its lock file while it holds the lock, and a lock taken on the
// removed file afterwards would be a lock nobody else sees.
bool stillNamed(int file, const std::string& name) {
  struct stat held {
  }, named{};
  return ::fstat(file, &held) == 0 && ::lstat(name.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The locked lock file, -1 when another process holds it (busy set) or it
// cannot be had.
int lockFile(const std::string& name, bool& busy) {
  busy = false;
  // Each retry follows a player that removed the file in between; a few
  // suffice unless players end and start without pause.
  for (int attempt = 0; attempt < 16; ++attempt) {
    const int file = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return -1;
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
      busy = errno == EWOULDBLOCK;
      ::close(file);
      return -1;
    }
    if (stillNamed(file, name)) return file;
    ::close(file);
  }
  return -1;
}

}  // namespace

LockOutcome AcquireInstanceLock(const std::string& path, InstanceLock& lock) {
  sockaddr_un addr{};
  socklen_t len = 0;
  if (!socketAddress(path, addr, len)) return LockOutcome::Primary;
  bool busy = false;
  const int file = lockFile(path + ".lock", busy);
  if (file < 0) return busy ? LockOutcome::Secondary : LockOutcome::Primary;
  // The lock is ours: a socket file left by a player that ended without
  // removing it (a crash) is stale.
  ::unlink(path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
    if (fd >= 0) ::close(fd);
    ::close(file);
    return LockOutcome::Primary;
  }
  lock.native = fd;
  lock.file = file;
  lock.path = path;
  return LockOutcome::Primary;
}

void ReleaseInstanceLock(InstanceLock& lock) {
  // Both files go while the lock is still held, so neither can be one that a
  // player which took the lock next has made.
  if (lock.held()) {
    ::unlink(lock.path.c_str());
    ::unlink((lock.path + ".lock").c_str());
    ::close(static_cast<int>(lock.native));
  }
  if (lock.file >= 0) ::close(static_cast<int>(lock.file));
  lock.native = -1;
  lock.file = -1;
  lock.path.clear();
}

Error OpenInstanceChannel(InstanceLock& lock, InstanceChannel& channel) {
  if (!lock.held()) return MakeError("the instance name is not held");
  const int fd = static_cast<int>(lock.native);
  if (::listen(fd, kBacklog) != 0) return MakeError(Sprintf("listen: %s", std::strerror(errno)));
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
    return MakeError(Sprintf("fcntl: %s", std::strerror(errno)));
  }
  const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake < 0) return MakeError(Sprintf("eventfd: %s", std::strerror(errno)));
  channel.native = fd;
  channel.wake = wake;
  return NoError();
}

void ServeInstanceChannel(InstanceChannel& channel, const Context& ctx,
                          const std::function<bool(const ForwardHeader&)>& admit,
                          const std::function<Delivery(std::string_view)>& accept,
                          std::chrono::milliseconds timeout) {
  if (channel.native < 0 || channel.wake < 0) return;
  const int fd = static_cast<int>(channel.native);
  const int wake = static_cast<int>(channel.wake);
  server srv{admit, accept, timeout};
  std::vector<connection> conns;
  {
    CancelHook hook(ctx, [wake] {
      const uint64_t one = 1;
      (void)!::write(wake, &one, sizeof one);
    });
    std::vector<pollfd> fds;
    while (!ctx.Cancelled()) {
      // The first two entries are the wake-up and the listening socket; the
      // listening socket is left alone while the table is full.
      fds.clear();
      fds.push_back({wake, POLLIN, 0});
      fds.push_back({conns.size() < kMaxConnections ? fd : -1, POLLIN, 0});
      Clock::time_point next = Clock::time_point::max();
      for (const connection& c : conns) {
        fds.push_back({c.fd, POLLIN, 0});
        next = std::min(next, c.deadline);
      }
      int wait = -1;
      if (next != Clock::time_point::max()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
        wait = static_cast<int>(std::clamp<int64_t>(left, 0, 60000));
      }
      const int r = ::poll(fds.data(), fds.size(), wait);
      if (r < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (fds[0].revents != 0) break;

      // Connections first (their entries match conns as it was polled), then
      // time-outs, then newcomers.
      const auto now = Clock::now();
      size_t keep = 0;
      for (size_t i = 0; i < conns.size(); ++i) {
        connection& c = conns[i];
        bool open = true;
        if (fds[i + 2].revents != 0) open = srv.advance(c);
        if (open && c.deadline <= now) open = false;
        if (!open) {
          ::close(c.fd);
          continue;
        }
        if (keep != i) conns[keep] = std::move(c);
        ++keep;
      }
      conns.resize(keep);

      if ((fds[1].revents & POLLIN) != 0) {
        while (conns.size() < kMaxConnections) {
          const int conn = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
          if (conn < 0) break;
          if (!sameUser(conn)) {
            ::close(conn);
            continue;
          }
          connection c;
          c.fd = conn;
          c.deadline = Clock::now() + timeout;
          conns.push_back(std::move(c));
        }
      }
    }
  }
  // Shutdown drops every connection at once: their senders see the end and
  // retry or give up, and nothing they sent takes effect.
  for (const connection& c : conns)
    ::close(c.fd);
  ::close(wake);
  channel.wake = -1;
}

SendOutcome SendToInstance(const std::string& path, const ForwardHeader& header,
                           std::string_view payload, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  sockaddr_un addr{};
  socklen_t len = 0;
  if (!socketAddress(path, addr, len)) return SendOutcome::Unanswered;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return SendOutcome::Unanswered;
  // A connect to a listener whose backlog is full waits for room; the send
  // time-out bounds that wait (0 would mean no bound at all).
  const int64_t ms = std::max<int64_t>(timeout.count(), 1);
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(ms / 1000);
  tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
  if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
    ::close(fd);
    return SendOutcome::Unanswered;
  }
  // The paths a user opens go to a player of that user only.
  if (!sameUser(fd)) {
    ::close(fd);
    return SendOutcome::Stranger;
  }
  const std::string message = EncodeForwardMessage(header, payload);

  // Write while watching for the answer: a receiver that refuses the header
  // answers without reading the rest (and a write that fails then still
  // leaves the answer to read).
  size_t sent = 0;
  bool writable = true;
  bool answered = false;
  for (;;) {
    const short want = writable && sent < message.size() ? (POLLIN | POLLOUT) : POLLIN;
    pollfd p{fd, want, 0};
    const int r = ::poll(&p, 1, remainingMS(deadline));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
      char reply = 0;
      if (::recv(fd, &reply, 1, MSG_DONTWAIT) != 1) break;
      // An acceptance counts only once confirmed: a receiver that is already
      // gone makes this fail, and the next attempt sends again.
      answered = reply != kForwardAccepted ||
                 ::send(fd, &kForwardConfirmed, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
      break;
    }
    if (p.revents & POLLOUT) {
      const ssize_t n =
          ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) sent += static_cast<size_t>(n);
      if (n < 0 && errno != EAGAIN && errno != EINTR) writable = false;
    }
  }
  ::close(fd);
  return answered ? SendOutcome::Answered : SendOutcome::Unanswered;
}

}  // namespace velton::platform
