// One player per data folder on Windows: the named mutex decides who is
// first, and a later start hands its message over the first one's pipe.
// The two-process cases start this test program again as the later start.
#include <windows.h>

#include <sddl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <mutex>
#include <thread>

#include "base/context.h"
#include "base/strings.h"
#include "base/task_counter.h"
#include "platform/instance_channel.h"
#include "platform/instance_exchange.h"
#include "platform/win32/wide.h"
#include "support/test_support.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using platform::LockOutcome;
using platform::SendOutcome;

constexpr uint64_t kTag = 0x56454C544F4E0001ULL;
constexpr uint32_t kLimit = 2 * 1024 * 1024;

// A name of the test's own in the session's namespace.
std::string uniqueName() {
  static int counter = 0;
  const auto folder = platform::InstanceFolder();
  EXPECT_TRUE(folder.ok());
  return JoinPath(folder.value,
                  Sprintf("VELTONPlayer-test-%lu-%d",
                          static_cast<unsigned long>(::GetCurrentProcessId()), counter++));
}

// A primary serving a unique name, recording what it is offered and what it
// delivers. Messages whose payload is "refuse" are refused after reading.
struct Primary {
  explicit Primary(bool listen = true, std::chrono::milliseconds timeout = 1000ms)
      : name(uniqueName()), timeout(timeout) {
    EXPECT_EQ(platform::AcquireInstanceLock(name, lock), LockOutcome::Primary);
    EXPECT_TRUE(lock.held());
    if (listen) Listen();
  }
  ~Primary() {
    Stop();
    platform::ReleaseInstanceLock(lock);
  }
  void Listen() {
    platform::InstanceChannel channel;
    ASSERT_FALSE(platform::OpenInstanceChannel(lock, channel));
    tasks.Go([this, open = channel] {
      platform::InstanceChannel served = open;
      platform::ServeInstanceChannel(
          served, ctx,
          [](const platform::ForwardHeader& h) {
            return h.Tag == kTag && h.Size >= 1 && h.Size <= kLimit;
          },
          [this](std::string_view payload) -> platform::Delivery {
            std::lock_guard<std::mutex> g(mu);
            ++offered;
            if (payload == "refuse") return {};
            return [this, text = std::string(payload)] {
              std::lock_guard<std::mutex> g(mu);
              received.push_back(text);
            };
          },
          timeout);
    });
  }
  void Stop() {
    ctx.Cancel();
    tasks.Wait();
  }
  int offers() {
    std::lock_guard<std::mutex> g(mu);
    return offered;
  }
  std::vector<std::string> deliveries() {
    std::lock_guard<std::mutex> g(mu);
    return received;
  }

  std::string name;
  std::chrono::milliseconds timeout;
  platform::InstanceLock lock;
  Context ctx = NewContext();
  TaskCounter tasks;
  std::mutex mu;
  int offered = 0;
  std::vector<std::string> received;
};

SendOutcome send(const std::string& name, std::string_view payload,
                 std::chrono::milliseconds timeout = 3000ms, uint64_t tag = kTag) {
  return platform::SendToInstance(name, {tag, static_cast<uint32_t>(payload.size())}, payload,
                                  timeout);
}

std::wstring pipeOf(const std::string& name) {
  DWORD session = 0;
  ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
  const std::string last = name.substr(name.find_last_of('\\') + 1);
  return platform::Wide(
      Sprintf("\\\\.\\pipe\\%s-session%lu", last.c_str(), static_cast<unsigned long>(session)));
}

// A client end of the primary's pipe that the test drives by hand.
HANDLE rawConnect(const std::string& name) {
  const std::wstring pipe = pipeOf(name);
  for (int attempt = 0; attempt < 200; ++attempt) {
    HANDLE h = ::CreateFileW(pipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             0, nullptr);
    if (h != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_PIPE_BUSY) return h;
    ::WaitNamedPipeW(pipe.c_str(), 100);
  }
  return INVALID_HANDLE_VALUE;
}

// This program started again as a later start of the player: it takes the
// name from its environment, expects the lock's outcome given there and,
// as a secondary, forwards its payload.
std::string envValue(const char* name) {
  wchar_t buf[4096];
  const DWORD n = ::GetEnvironmentVariableW(platform::Wide(name).c_str(), buf, 4096);
  return n > 0 && n < 4096 ? platform::Narrow(std::wstring_view(buf, n)) : std::string();
}

TEST(InstanceChannelChild, ForwardsAsALaterStart) {
  const std::string name = envValue("VELTON_CHANNEL_NAME");
  if (name.empty()) GTEST_SKIP() << "run by the two-process tests only";
  platform::InstanceLock lock;
  const auto outcome = platform::AcquireInstanceLock(name, lock);
  if (envValue("VELTON_CHANNEL_EXPECT") == "primary") {
    EXPECT_EQ(outcome, LockOutcome::Primary);
    EXPECT_TRUE(lock.held());
  } else {
    ASSERT_EQ(outcome, LockOutcome::Secondary);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(send(name, envValue("VELTON_CHANNEL_PAYLOAD")), SendOutcome::Answered);
  }
  platform::ReleaseInstanceLock(lock);
}

// Runs this program as a later start and returns its exit code (-1 when it
// did not end in time).
int runLaterStart(const std::string& name, const std::string& expect, const std::string& payload) {
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  ::SetEnvironmentVariableW(L"VELTON_CHANNEL_NAME", platform::Wide(name).c_str());
  ::SetEnvironmentVariableW(L"VELTON_CHANNEL_EXPECT", platform::Wide(expect).c_str());
  ::SetEnvironmentVariableW(L"VELTON_CHANNEL_PAYLOAD", platform::Wide(payload).c_str());
  std::wstring cmd =
      L"\"" + std::wstring(self) + L"\" --gtest_filter=InstanceChannelChild.* --gtest_brief=1";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const BOOL started =
      ::CreateProcessW(self, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  ::SetEnvironmentVariableW(L"VELTON_CHANNEL_NAME", nullptr);
  if (!started) return -2;
  DWORD code = static_cast<DWORD>(-1);
  if (::WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0) {
    ::GetExitCodeProcess(pi.hProcess, &code);
  } else {
    ::TerminateProcess(pi.hProcess, 1);
  }
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return static_cast<int>(code);
}

TEST(InstanceChannelTest, ASecondProcessHandsOverItsMessageAndTheNameIsFreeAfterTheFirstEnds) {
  std::string name;
  {
    Primary primary;
    name = primary.name;
    // A JSON array of paths, non-ASCII and all, arrives byte for byte.
    const std::string payload = R"(["C:\\音楽\\a.mp3","rel\\b.mkv"])";
    EXPECT_EQ(runLaterStart(name, "secondary", payload), 0);
    EXPECT_TRUE(testing::Eventually([&] { return !primary.deliveries().empty(); }, 10s));
    EXPECT_EQ(primary.deliveries(), std::vector<std::string>{payload});
  }
  // The mutex went with its holder: the next start is the first again.
  EXPECT_EQ(runLaterStart(name, "primary", ""), 0);
}

TEST(InstanceChannelTest, TheNameIsTheSessionsMutexAndTheSameNameIsHeldOnce) {
  const auto folder = platform::InstanceFolder();
  ASSERT_TRUE(folder.ok());
  EXPECT_EQ(JoinPath(folder.value, "VELTONPlayer-0123456789abcdef"),
            "Local\\VELTONPlayer-0123456789abcdef");
  Primary primary(false);
  HANDLE mutex = ::OpenMutexW(SYNCHRONIZE, FALSE, platform::Wide(primary.name).c_str());
  EXPECT_NE(mutex, nullptr) << "the lock is the named mutex";
  if (mutex != nullptr) ::CloseHandle(mutex);
  platform::InstanceLock second;
  EXPECT_EQ(platform::AcquireInstanceLock(primary.name, second), LockOutcome::Secondary);
  EXPECT_FALSE(second.held());
}

TEST(InstanceChannelTest, RefusedMessagesAreAnsweredAndNeverDelivered) {
  Primary primary;
  struct Case {
    const char* what;
    uint64_t tag;
    std::string payload;
  } cases[] = {
      {"another tag", kTag + 1, "[]"},
      {"over the limit", kTag, std::string(kLimit + 1, 'a')},
      {"refused after reading", kTag, "refuse"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(send(primary.name, c.payload, 3000ms, c.tag), SendOutcome::Answered) << c.what;
  }
  EXPECT_EQ(primary.offers(), 1);  // only the well-enveloped message was read
  EXPECT_TRUE(primary.deliveries().empty());
  // The largest message allowed still goes through.
  EXPECT_EQ(send(primary.name, std::string(kLimit, 'b'), 10s), SendOutcome::Answered);
  EXPECT_TRUE(testing::Eventually([&] { return primary.deliveries().size() == 1; }, 10s));
}

TEST(InstanceChannelTest, NobodyListeningIsUnansweredWithinTheTimeOut) {
  EXPECT_EQ(send(uniqueName(), "[]", 200ms), SendOutcome::Unanswered);  // no holder
  Primary deaf(false);  // holds the name, never serves
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(send(deaf.name, "[]", 200ms), SendOutcome::Unanswered);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(InstanceChannelTest, IdleConnectionsDelayNoForwardAndShutdownDropsThemAtOnce) {
  Primary primary(true, 10min);
  std::vector<HANDLE> idle;
  for (int i = 0; i < 20; ++i) {
    idle.push_back(rawConnect(primary.name));
    ASSERT_NE(idle.back(), INVALID_HANDLE_VALUE) << "connection " << i;
  }
  EXPECT_EQ(send(primary.name, "[\"a\"]", 30s), SendOutcome::Answered);
  EXPECT_TRUE(testing::Eventually([&] { return !primary.deliveries().empty(); }, 10s));
  EXPECT_EQ(primary.deliveries(), std::vector<std::string>{"[\"a\"]"});

  auto stopped = std::async(std::launch::async, [&] { primary.Stop(); });
  EXPECT_EQ(stopped.wait_for(30s), std::future_status::ready)
      << "shutdown waited for the idle connections";
  stopped.wait();
  for (HANDLE h : idle) {
    char byte = 0;
    DWORD n = 0;
    EXPECT_FALSE(::ReadFile(h, &byte, 1, &n, nullptr) && n == 1) << "dropped without an answer";
    ::CloseHandle(h);
  }
}

TEST(InstanceChannelTest, AnAttemptItsSenderGaveUpOnIsNeverDelivered) {
  for (const bool readAnswer : {false, true}) {
    Primary primary;
    HANDLE h = rawConnect(primary.name);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const std::string payload = "[\"a\"]";
    const std::string m =
        platform::EncodeForwardMessage({kTag, static_cast<uint32_t>(payload.size())}, payload);
    DWORD n = 0;
    ASSERT_TRUE(::WriteFile(h, m.data(), static_cast<DWORD>(m.size()), &n, nullptr));
    // Closed once the message was read: with the answer unread, or read
    // and not confirmed. (Closed earlier, the message may never be read.)
    ASSERT_TRUE(testing::Eventually([&] { return primary.offers() == 1; }, 10s));
    if (readAnswer) {
      char answer = 0;
      EXPECT_TRUE(::ReadFile(h, &answer, 1, &n, nullptr));
      EXPECT_EQ(answer, 1);
    }
    ::CloseHandle(h);

    EXPECT_EQ(send(primary.name, payload), SendOutcome::Answered);
    EXPECT_TRUE(testing::Eventually([&] { return !primary.deliveries().empty(); }, 10s));
    primary.Stop();
    EXPECT_EQ(primary.deliveries(), std::vector<std::string>{payload})
        << (readAnswer ? "after the answer" : "before the answer");
  }
}

TEST(InstanceChannelTest, AMutexThisUserMayNotOpenIsAnotherUsersPlayer) {
  // As another user's player in the same session leaves it: a mutex under
  // the name whose access list lets nobody else in.
  const std::string name = uniqueName();
  PSECURITY_DESCRIPTOR sd = nullptr;
  ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P", SDDL_REVISION_1, &sd,
                                                                     nullptr));
  SECURITY_ATTRIBUTES sa{sizeof sa, sd, FALSE};
  HANDLE theirs = ::CreateMutexW(&sa, FALSE, platform::Wide(name).c_str());
  ::LocalFree(sd);
  ASSERT_NE(theirs, nullptr);
  platform::InstanceLock lock;
  EXPECT_EQ(platform::AcquireInstanceLock(name, lock), LockOutcome::Secondary);
  EXPECT_FALSE(lock.held());
  // Nobody this user can reach listens: the later start is told so.
  EXPECT_EQ(send(name, "[]", 200ms), SendOutcome::Unanswered);
  // Their pipe, kept to them as the player keeps its own: nothing is sent.
  // (Wine 8 lets anyone open a pipe, whatever its access list.)
  if (testing::RunningUnderWine()) {
    ::CloseHandle(theirs);
    return;
  }
  sd = nullptr;
  ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P", SDDL_REVISION_1, &sd,
                                                                     nullptr));
  sa.lpSecurityDescriptor = sd;
  HANDLE pipe = ::CreateNamedPipeW(pipeOf(name).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                   PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, &sa);
  ::LocalFree(sd);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  EXPECT_EQ(send(name, "[]", 200ms), SendOutcome::Stranger);
  ::CloseHandle(pipe);
  ::CloseHandle(theirs);
}

TEST(InstanceChannelTest, APipeSomeoneMadeFirstIsNeverShared) {
  // Someone who knows the name makes the pipe before the player starts: the
  // player must not add its end to theirs, where they would read its paths.
  if (testing::RunningUnderWine()) {
    GTEST_SKIP() << "Wine 8 lets a first pipe instance join one that exists";
  }
  const std::string name = uniqueName();
  HANDLE squatter = ::CreateNamedPipeW(pipeOf(name).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                       PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
  ASSERT_NE(squatter, INVALID_HANDLE_VALUE);
  platform::InstanceLock lock;
  EXPECT_EQ(platform::AcquireInstanceLock(name, lock), LockOutcome::Primary);
  EXPECT_FALSE(lock.held());
  platform::InstanceChannel channel;
  EXPECT_TRUE(platform::OpenInstanceChannel(lock, channel));  // so the player ends
  platform::ReleaseInstanceLock(lock);
  ::CloseHandle(squatter);
}

}  // namespace
}  // namespace velton
