// The lock is a named mutex in the session's own namespace ("Local\"), which
// the system frees when the process ends however it ends; the channel is a
// named pipe whose first instance the holder creates while it holds the
// mutex. Pipe names are machine-wide, so the pipe's name carries the session
// and its access list admits this user only; the first-instance flag makes
// a pipe someone else made first an error rather than a shared name. Each
// side still checks the other's user before anything is sent or read.
#include "platform/instance_channel.h"

#include <windows.h>

#include <sddl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/strings.h"
#include "platform/instance_exchange.h"
#include "platform/win32/wide.h"

namespace velton::platform {

namespace {

using Clock = std::chrono::steady_clock;

HANDLE asHandle(intptr_t h) {
  return reinterpret_cast<HANDLE>(h);
}

intptr_t fromHandle(HANDLE h) {
  return reinterpret_cast<intptr_t>(h);
}

// "Local\VELTONPlayer-..." names the mutex; its pipe takes the name's last
// part and the session, since pipe names are not kept per session.
std::wstring pipeName(const std::string& path) {
  const size_t cut = path.find_last_of("\\/");
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  DWORD session = 0;
  ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
  return Wide(
      Sprintf("\\\\.\\pipe\\%s-session%lu", name.c_str(), static_cast<unsigned long>(session)));
}

// The user a token speaks for, as a string SID; empty when unknown.
std::wstring tokenUser(HANDLE token) {
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  if (size == 0) return {};
  std::vector<uint8_t> buf(size);
  if (!::GetTokenInformation(token, TokenUser, buf.data(), size, &size)) return {};
  wchar_t* text = nullptr;
  if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buf.data())->User.Sid, &text)) {
    return {};
  }
  std::wstring out(text);
  ::LocalFree(text);
  return out;
}

std::wstring processUser(DWORD pid) {
  HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return {};
  HANDLE token = nullptr;
  std::wstring user;
  if (::OpenProcessToken(process, TOKEN_QUERY, &token)) {
    user = tokenUser(token);
    ::CloseHandle(token);
  }
  ::CloseHandle(process);
  return user;
}

const std::wstring& ownUser() {
  static const std::wstring user = processUser(::GetCurrentProcessId());
  return user;
}

// A process whose user cannot be read (another user's, to which this one
// has no access) counts as a stranger.
bool sameUser(DWORD pid) {
  const std::wstring user = processUser(pid);
  return !user.empty() && user == ownUser();
}

// Whether the client of the pipe runs as this user: its token, seen by
// impersonating it at the identification level its connection allows.
bool clientIsThisUser(HANDLE pipe) {
  if (!::ImpersonateNamedPipeClient(pipe)) return false;
  HANDLE token = nullptr;
  std::wstring user;
  if (::OpenThreadToken(::GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
    user = tokenUser(token);
    ::CloseHandle(token);
  }
  ::RevertToSelf();
  return !user.empty() && user == ownUser();
}

// Connections served at once: the waits watch at most 64 handles, one of
// them the wake-up event. More wait in the sender's connect, which its
// time-out bounds.
constexpr size_t kMaxInstances = MAXIMUM_WAIT_OBJECTS - 1;
constexpr DWORD kPipeBuffer = 4096;

// Another pipe instance under the held name, for overlapped use. The first
// one is made with the lock, and refuses a name that someone else made.
HANDLE newPipe(const std::wstring& name, bool first) {
  // Full access for this user alone, nobody else at all (not even a
  // service): the default list would let administrators and the system in.
  const std::wstring sddl = L"D:P(A;;GA;;;" + ownUser() + L")";
  PSECURITY_DESCRIPTOR sd = nullptr;
  if (ownUser().empty() || !::ConvertStringSecurityDescriptorToSecurityDescriptorW(
                               sddl.c_str(), SDDL_REVISION_1, &sd, nullptr)) {
    return INVALID_HANDLE_VALUE;
  }
  SECURITY_ATTRIBUTES sa{sizeof sa, sd, FALSE};
  const DWORD open =
      PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
  HANDLE pipe = ::CreateNamedPipeW(
      name.c_str(), open,
      PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
      PIPE_UNLIMITED_INSTANCES, kPipeBuffer, kPipeBuffer, 0, &sa);
  ::LocalFree(sd);
  return pipe;
}

// One pipe instance: waiting for a sender, or serving one. At most one read
// or connect is outstanding on it at a time, signalled through its event.
struct instance {
  HANDLE pipe = INVALID_HANDLE_VALUE;
  HANDLE event = nullptr;
  OVERLAPPED ov{};
  bool pending = false;
  bool listening = true;
  Clock::time_point deadline = Clock::time_point::max();
  ForwardReceipt receipt;
};

struct server {
  const std::function<bool(const ForwardHeader&)>& admit;
  const std::function<Delivery(std::string_view)>& accept;
  std::chrono::milliseconds timeout;

  void listen(instance& in);
  void connected(instance& in);
  void finish(instance& in);
  bool read(instance& in);
  void completed(instance& in, DWORD n);
};

void cancelPending(instance& in) {
  if (!in.pending) return;
  DWORD n = 0;
  ::CancelIoEx(in.pipe, &in.ov);
  ::GetOverlappedResult(in.pipe, &in.ov, &n, TRUE);
  in.pending = false;
}

// Waits for the next sender; a sender already there is served at once.
void server::listen(instance& in) {
  in.listening = true;
  in.deadline = Clock::time_point::max();
  in.ov = OVERLAPPED{};
  in.ov.hEvent = in.event;
  ::ResetEvent(in.event);
  if (::ConnectNamedPipe(in.pipe, &in.ov)) {
    connected(in);
    return;
  }
  switch (::GetLastError()) {
    case ERROR_IO_PENDING:
      in.pending = true;
      return;
    case ERROR_PIPE_CONNECTED:
      connected(in);
      return;
    default:  // a sender that came and went already: listen again shortly
      ::DisconnectNamedPipe(in.pipe);
      in.deadline = Clock::now() + std::chrono::milliseconds(10);
      return;
  }
}

void server::connected(instance& in) {
  in.listening = false;
  in.receipt = ForwardReceipt{};
  in.deadline = Clock::now() + timeout;
  if (!read(in)) finish(in);
}

// Starts the read the present step wants; false when the pipe is broken.
bool server::read(instance& in) {
  if (in.listening) return false;
  size_t room = 0;
  char* out = in.receipt.Want(room);
  const size_t want = std::min<size_t>(room, 1 << 20);
  in.ov = OVERLAPPED{};
  in.ov.hEvent = in.event;
  ::ResetEvent(in.event);
  // Completion, at once or later, signals the event either way.
  if (!::ReadFile(in.pipe, out, static_cast<DWORD>(want), nullptr, &in.ov) &&
      ::GetLastError() != ERROR_IO_PENDING) {
    return false;
  }
  in.pending = true;
  return true;
}

bool writeByte(HANDLE pipe, char byte) {
  OVERLAPPED ov{};
  ov.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (ov.hEvent == nullptr) return false;
  DWORD n = 0;
  bool ok = false;
  if (::WriteFile(pipe, &byte, 1, nullptr, &ov) || ::GetLastError() == ERROR_IO_PENDING) {
    // One byte into an empty buffer of kPipeBuffer: it never waits for the
    // reader, but a bound keeps a broken pipe from holding the server.
    const bool done = ::WaitForSingleObject(ov.hEvent, 1000) == WAIT_OBJECT_0;
    if (!done) ::CancelIoEx(pipe, &ov);
    ok = ::GetOverlappedResult(pipe, &ov, &n, TRUE) && done && n == 1;
  }
  ::CloseHandle(ov.hEvent);
  return ok;
}

// Drops the sender (what it sent takes no effect unless it was confirmed)
// and waits for the next one on the same instance.
void server::finish(instance& in) {
  cancelPending(in);
  in.receipt = ForwardReceipt{};
  ::DisconnectNamedPipe(in.pipe);
  listen(in);
}

void server::completed(instance& in, DWORD n) {
  if (in.listening) {
    connected(in);
    return;
  }
  ForwardReceipt& r = in.receipt;
  // The sender's user, from the connection itself, once it has written its
  // header (the system lets a pipe's client be looked at only then).
  if (r.step == ForwardReceipt::Step::Header && r.have + n == kForwardHeaderBytes &&
      !clientIsThisUser(in.pipe)) {
    finish(in);
    return;
  }
  switch (r.Received(n, admit, accept)) {
    case ForwardReceipt::Next::More:
      break;
    case ForwardReceipt::Next::Refuse:
      // What the sender still writes is read and dropped until it closes or
      // the time is up.
      writeByte(in.pipe, kForwardRefused);
      in.deadline = Clock::now() + kForwardLinger;
      break;
    case ForwardReceipt::Next::Answer:
      if (!writeByte(in.pipe, kForwardAccepted)) {
        finish(in);
        return;
      }
      in.deadline = Clock::now() + timeout;
      break;
    case ForwardReceipt::Next::Done:
      finish(in);
      return;
  }
  if (!read(in)) finish(in);
}

}  // namespace

// The session's namespace of named objects: names there are seen by this
// logon session only, and joined with a name it is the mutex's own form.
Result<std::string> InstanceFolder() {
  return {"Local", NoError()};
}

LockOutcome AcquireInstanceLock(const std::string& path, InstanceLock& lock) {
  HANDLE mutex = ::CreateMutexW(nullptr, FALSE, Wide(path).c_str());
  const DWORD created = ::GetLastError();
  // A mutex this user may not open exists already: another user's player
  // in this session holds the name, and the forwarding says so.
  if (mutex == nullptr) {
    return created == ERROR_ACCESS_DENIED ? LockOutcome::Secondary : LockOutcome::Primary;
  }
  if (created == ERROR_ALREADY_EXISTS) {
    ::CloseHandle(mutex);
    return LockOutcome::Secondary;
  }
  HANDLE pipe = newPipe(pipeName(path), true);
  if (pipe == INVALID_HANDLE_VALUE) {
    ::CloseHandle(mutex);
    return LockOutcome::Primary;
  }
  lock.native = fromHandle(pipe);
  lock.file = fromHandle(mutex);
  lock.path = path;
  return LockOutcome::Primary;
}

void ReleaseInstanceLock(InstanceLock& lock) {
  if (lock.held()) ::CloseHandle(asHandle(lock.native));
  if (lock.file >= 0) ::CloseHandle(asHandle(lock.file));
  lock.native = -1;
  lock.file = -1;
  lock.path.clear();
}

Error OpenInstanceChannel(InstanceLock& lock, InstanceChannel& channel) {
  if (!lock.held()) return MakeError("the instance name is not held");
  HANDLE wake = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (wake == nullptr) return LastError("wake event", "");
  channel.native = lock.native;
  channel.wake = fromHandle(wake);
  channel.path = lock.path;
  return NoError();
}

void ServeInstanceChannel(InstanceChannel& channel, const Context& ctx,
                          const std::function<bool(const ForwardHeader&)>& admit,
                          const std::function<Delivery(std::string_view)>& accept,
                          std::chrono::milliseconds timeout) {
  if (channel.native < 0 || channel.wake < 0) return;
  HANDLE wake = asHandle(channel.wake);
  HANDLE first = asHandle(channel.native);
  // Further instances, made when every one is busy, share the held name.
  const std::wstring name = pipeName(channel.path);
  server srv{admit, accept, timeout};
  std::vector<std::unique_ptr<instance>> pool;
  auto add = [&](HANDLE pipe) {
    auto in = std::make_unique<instance>();
    in->pipe = pipe;
    in->event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (in->event == nullptr) return false;
    pool.push_back(std::move(in));
    srv.listen(*pool.back());
    return true;
  };
  {
    CancelHook hook(ctx, [wake] { ::SetEvent(wake); });
    if (add(first)) {
      std::vector<HANDLE> events;
      while (!ctx.Cancelled()) {
        // A sender always finds an instance waiting while the pool has room;
        // a new one may be taken at once by a sender that was waiting.
        auto listening = [&] {
          return std::any_of(pool.begin(), pool.end(),
                             [](const auto& in) { return in->listening; });
        };
        while (!listening() && pool.size() < kMaxInstances) {
          HANDLE more = newPipe(name, false);
          if (more == INVALID_HANDLE_VALUE) break;
          if (!add(more)) {
            ::CloseHandle(more);
            break;
          }
        }
        events.assign(1, wake);
        Clock::time_point next = Clock::time_point::max();
        for (const auto& in : pool) {
          events.push_back(in->event);
          next = std::min(next, in->deadline);
        }
        DWORD wait = INFINITE;
        if (next != Clock::time_point::max()) {
          const auto left =
              std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
          wait = static_cast<DWORD>(std::clamp<int64_t>(left, 0, 60000));
        }
        const DWORD r =
            ::WaitForMultipleObjects(static_cast<DWORD>(events.size()), events.data(), FALSE, wait);
        if (r == WAIT_OBJECT_0 || r == WAIT_FAILED) break;
        // Every signalled instance, then time-outs.
        for (auto& in : pool) {
          if (::WaitForSingleObject(in->event, 0) != WAIT_OBJECT_0) continue;
          ::ResetEvent(in->event);
          if (!in->pending) continue;
          DWORD n = 0;
          const bool ok = ::GetOverlappedResult(in->pipe, &in->ov, &n, FALSE);
          in->pending = false;
          if (!ok || (n == 0 && !in->listening)) {
            srv.finish(*in);
            continue;
          }
          srv.completed(*in, n);
        }
        const auto now = Clock::now();
        for (auto& in : pool) {
          if (in->deadline <= now) srv.finish(*in);
        }
      }
    }
  }
  // Shutdown drops every connection at once: their senders see the end and
  // retry or give up, and nothing they sent takes effect. The first
  // instance stays with the lock, which closes it.
  for (auto& in : pool) {
    cancelPending(*in);
    if (in->pipe == first) {
      ::DisconnectNamedPipe(first);
    } else {
      ::CloseHandle(in->pipe);
    }
    ::CloseHandle(in->event);
  }
  ::CloseHandle(wake);
  channel.wake = -1;
}

namespace {

int remainingMS(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The pipe of the name's holder; INVALID_HANDLE_VALUE when there is none,
// every instance stays busy until the deadline, or (denied set) the pipe is
// one this user may not open.
HANDLE connectPipe(const std::wstring& name, Clock::time_point deadline, bool& denied) {
  for (;;) {
    // Identification only: the holder may learn who sends, never act as them.
    HANDLE pipe = ::CreateFileW(
        name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
        FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    if (pipe != INVALID_HANDLE_VALUE) return pipe;
    const DWORD err = ::GetLastError();
    denied = err == ERROR_ACCESS_DENIED;
    if (err != ERROR_PIPE_BUSY) return INVALID_HANDLE_VALUE;
    const int left = remainingMS(deadline);
    if (left <= 0) return INVALID_HANDLE_VALUE;
    // Wakes when an instance is free (another sender may take it first).
    if (!::WaitNamedPipeW(name.c_str(), static_cast<DWORD>(std::min(left, 100)))) {
      if (::GetLastError() != ERROR_SEM_TIMEOUT) ::Sleep(10);
    }
  }
}

// An overlapped transfer in flight, with its own event.
struct transfer {
  OVERLAPPED ov{};
  bool pending = false;

  transfer() { ov.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr); }
  ~transfer() {
    if (ov.hEvent != nullptr) ::CloseHandle(ov.hEvent);
  }
  transfer(const transfer&) = delete;
  transfer& operator=(const transfer&) = delete;

  bool start(BOOL issued) {
    pending = issued || ::GetLastError() == ERROR_IO_PENDING;
    return pending;
  }
  // The count once done; -1 for a failure.
  long long result(HANDLE pipe) {
    DWORD n = 0;
    const bool ok = ::GetOverlappedResult(pipe, &ov, &n, FALSE);
    pending = false;
    return ok ? static_cast<long long>(n) : -1;
  }
  void cancel(HANDLE pipe) {
    if (!pending) return;
    DWORD n = 0;
    ::CancelIoEx(pipe, &ov);
    ::GetOverlappedResult(pipe, &ov, &n, TRUE);
    pending = false;
  }
};

}  // namespace

SendOutcome SendToInstance(const std::string& path, const ForwardHeader& header,
                           std::string_view payload, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  bool denied = false;
  HANDLE pipe = connectPipe(pipeName(path), deadline, denied);
  // Another user's player keeps its pipe to its user, as this one does.
  if (pipe == INVALID_HANDLE_VALUE) return denied ? SendOutcome::Stranger : SendOutcome::Unanswered;
  // The paths a user opens go to a player of that user only.
  ULONG pid = 0;
  if (!::GetNamedPipeServerProcessId(pipe, &pid) || !sameUser(pid)) {
    ::CloseHandle(pipe);
    return SendOutcome::Stranger;
  }
  const std::string message = EncodeForwardMessage(header, payload);

  // Write while watching for the answer: a receiver that refuses the header
  // answers without reading the rest.
  bool answered = false;
  {
    transfer reading, writing;
    char reply = 0;
    if (reading.ov.hEvent != nullptr && writing.ov.hEvent != nullptr &&
        reading.start(::ReadFile(pipe, &reply, 1, nullptr, &reading.ov))) {
      writing.start(::WriteFile(pipe, message.data(), static_cast<DWORD>(message.size()), nullptr,
                                &writing.ov));
      for (;;) {
        HANDLE events[2] = {reading.ov.hEvent, writing.ov.hEvent};
        const DWORD r = ::WaitForMultipleObjects(writing.pending ? 2 : 1, events, FALSE,
                                                 static_cast<DWORD>(remainingMS(deadline)));
        if (r == WAIT_OBJECT_0 + 1) {
          writing.result(pipe);  // a failed write still leaves the answer to read
          continue;
        }
        if (r != WAIT_OBJECT_0) break;
        if (reading.result(pipe) != 1) break;
        if (reply != kForwardAccepted) {
          answered = true;
          break;
        }
        // An acceptance counts only once confirmed: a receiver that is
        // already gone makes this fail, and the next attempt sends again.
        writing.cancel(pipe);
        ::ResetEvent(writing.ov.hEvent);
        if (writing.start(::WriteFile(pipe, &kForwardConfirmed, 1, nullptr, &writing.ov)) &&
            ::WaitForSingleObject(writing.ov.hEvent, static_cast<DWORD>(remainingMS(deadline))) ==
                WAIT_OBJECT_0) {
          answered = writing.result(pipe) == 1;
        }
        break;
      }
    }
    reading.cancel(pipe);
    writing.cancel(pipe);
  }
  ::CloseHandle(pipe);
  return answered ? SendOutcome::Answered : SendOutcome::Unanswered;
}

}  // namespace velton::platform
