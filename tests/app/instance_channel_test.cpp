// Where the single-instance lock and channel live, and that no other user
// can stand in for the running player.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/forwarding.h"
#include "app/texts.h"
#include "base/strings.h"
#include "player_fixture.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using platform::SendOutcome;

// Sets (or with nullopt removes) an environment variable for one scope.
struct ScopedEnv {
  ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
    if (const char* v = std::getenv(name)) previous = v;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (previous) {
      ::setenv(name, previous->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  const char* name;
  std::optional<std::string> previous;
};

std::string mkdirMode(const std::string& path, mode_t mode) {
  EXPECT_EQ(::mkdir(path.c_str(), mode), 0) << path;
  EXPECT_EQ(::chmod(path.c_str(), mode), 0) << path;
  return path;
}

constexpr uid_t kNobody = 65534;

TEST(InstanceFolderTest, APrivateRuntimeFolderOrElseAPrivateFolderOfTheUsersInTheTemporaryOne) {
  testing::TempDir tmp;
  const std::string own = mkdirMode(tmp / "run", 0700);
  const std::string open = mkdirMode(tmp / "open", 0755);
  const std::string fallback = tmp / Sprintf("velton-player-%u", ::geteuid());
  const std::string longName = own + "/" + std::string(80, 'x');
  mkdirMode(longName, 0700);
  struct Case {
    const char* what;
    std::optional<std::string> runtime;
    std::string folder;
  } cases[] = {
      {"the user's own runtime folder", own, own},
      {"a runtime folder others may enter", open, fallback},
      {"a relative runtime folder", std::string("run"), fallback},
      {"no runtime folder", std::nullopt, fallback},
      {"a runtime folder too long for a socket name", longName, fallback},
  };
  const ScopedEnv tmpdir("TMPDIR", tmp.path + "/");
  for (const Case& c : cases) {
    const ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
    const auto got = platform::InstanceFolder();
    ASSERT_TRUE(got.ok()) << c.what << ": " << got.err.text;
    EXPECT_EQ(got.value, c.folder) << c.what;
  }
  // Made owner-only when missing.
  EXPECT_EQ(testing::FileMode(fallback), 0700);
}

TEST(InstanceFolderTest, AFallbackFolderThatIsNotPrivateIsRefused) {
  testing::TempDir tmp;
  const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
  const ScopedEnv tmpdir("TMPDIR", tmp.path);
  const std::string fallback = tmp / Sprintf("velton-player-%u", ::geteuid());
  const std::string target = mkdirMode(tmp / "elsewhere", 0700);

  mkdirMode(fallback, 0777);
  auto got = platform::InstanceFolder();
  EXPECT_FALSE(got.ok());
  EXPECT_NE(got.err.text.find("open to other users"), std::string::npos) << got.err.text;
  ::rmdir(fallback.c_str());

  // A link, even to a private folder, could be changed under the player.
  ASSERT_EQ(::symlink(target.c_str(), fallback.c_str()), 0);
  got = platform::InstanceFolder();
  EXPECT_FALSE(got.ok());
  EXPECT_NE(got.err.text.find("not a folder"), std::string::npos) << got.err.text;
}

// A process of another user (uid 65534) that takes the player's names where
// it can and answers every connection with "1" (accepted), counting every
// byte it is sent. Set up by the child itself: as root, whatever the
// scenario needs (binding a socket, locking a file), then it becomes the
// other user before it listens, so the kernel records that user as the
// listener. The child makes only system calls: every name it needs is made
// before the fork, since another thread may hold the allocator's lock then.
struct Squatter {
  // setup runs in the child as root; returns the bound socket or -1.
  template <typename Setup>
  explicit Squatter(Setup setup) {
    int ready[2], done[2], result[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(done), 0);
    EXPECT_EQ(::pipe(result), 0);
    pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      ::close(done[1]);
      ::close(result[0]);
      const int fd = setup();
      char ok =
          fd >= 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && ::listen(fd, 16) == 0;
      (void)!::write(ready[1], &ok, 1);
      uint64_t received[2] = {0, 0};  // connections, bytes
      for (;;) {
        pollfd p[2] = {{fd, POLLIN, 0}, {done[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0 || p[1].revents != 0) break;
        const int c = ::accept(fd, nullptr, nullptr);
        if (c < 0) continue;
        ++received[0];
        const char one = 1;
        (void)!::send(c, &one, 1, MSG_NOSIGNAL);
        char buf[4096];
        pollfd in{c, POLLIN, 0};
        while (::poll(&in, 1, 300) > 0) {
          const ssize_t n = ::recv(c, buf, sizeof buf, 0);
          if (n <= 0) break;
          received[1] += static_cast<uint64_t>(n);
        }
        ::close(c);
      }
      (void)!::write(result[1], received, sizeof received);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(done[0]);
    ::close(result[1]);
    char ok = 0;
    listening = ::read(ready[0], &ok, 1) == 1 && ok == 1;
    ::close(ready[0]);
    stop = done[1];
    report = result[0];
  }
  // Ends the child; what it was sent: connections and bytes.
  std::pair<uint64_t, uint64_t> finish() {
    ::close(stop);
    uint64_t received[2] = {0, 0};
    EXPECT_EQ(::read(report, received, sizeof received), static_cast<ssize_t>(sizeof received));
    ::close(report);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {received[0], received[1]};
  }

  pid_t pid = -1;
  bool listening = false;
  int stop = -1, report = -1;
};

int boundSocket(const sockaddr_un& addr, socklen_t len) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), len) != 0) return -1;
  return fd;
}

int bindPath(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.data(), path.size());
  return boundSocket(addr,
                     static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1));
}

// The name as it once was: abstract, and free for anyone to bind.
int bindAbstract(const std::string& name) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path + 1, name.data(), name.size());
  return boundSocket(addr,
                     static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()));
}

struct SquatTest : ::testing::Test, PlayerRun {
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a process of another user";
    withoutEngine();
    ::chmod(tmp.path.c_str(), 01777);  // the temporary folder every user shares
  }
  std::string name() { return InstanceName(dataDir()); }
  bool hasMessage(const char* prefix) {
    for (const auto& m : headless::Messages()) {
      if (m.Text.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
  testing::TempDir tmp;
  ScopedEnv tmpdir{"TMPDIR", tmp.path};
  ScopedEnv runtime{"XDG_RUNTIME_DIR", std::nullopt};
};

TEST_F(SquatTest, AnotherUsersListenerOnTheOldNameReceivesNothing) {
  const std::string held = name();
  Squatter squatter([&] { return bindAbstract(held); });
  ASSERT_TRUE(squatter.listening);
  // The player starts as the primary, and a second start reaches it.
  ASSERT_TRUE(start({"first.mp3"}));
  EXPECT_EQ(ForwardToPrimary(InstanceChannelPath(dataDir()).value, {"/music/secret.mp3"}),
            SendOutcome::Answered);
  ASSERT_TRUE(runUntil([&] { return app().Pending.size() == 2; }));
  EXPECT_EQ(app().Pending[1].Paths, std::vector<std::string>{"/music/secret.mp3"});
  EXPECT_EQ(finish(), kExitOK);
  EXPECT_EQ(squatter.finish(), std::make_pair(uint64_t{0}, uint64_t{0}));
}

TEST_F(SquatTest, AnotherUsersListenerHoldingTheNameIsSentNothingAndTheStartFailsWithAMessage) {
  // As if the private folder had been breached: the other user's process
  // holds the lock and listens on the channel.
  const auto channel = InstanceChannelPath(dataDir());
  ASSERT_TRUE(channel.ok()) << channel.err.text;
  const std::string& path = channel.value;
  const std::string lockPath = path + ".lock";
  Squatter squatter([&] {
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) return -1;
    return bindPath(path);
  });
  ASSERT_TRUE(squatter.listening);
  EXPECT_FALSE(start({"/music/secret.mp3"}));
  EXPECT_EQ(finish(), kExitFailed);
  EXPECT_TRUE(hasMessage("別のユーザーのプロセスが"));
  // It may see the one connection that looked at who listens; never a byte.
  EXPECT_EQ(squatter.finish().second, 0u);
}

TEST_F(SquatTest, AFallbackFolderMadeByAnotherUserIsNotUsed) {
  const std::string fallback = tmp / "velton-player-0";
  const std::string path = JoinPath(fallback, name());
  Squatter squatter([&] {
    if (::mkdir(fallback.c_str(), 0777) != 0 || ::chown(fallback.c_str(), kNobody, kNobody) != 0 ||
        ::chmod(fallback.c_str(), 0777) != 0) {
      return -1;
    }
    return bindPath(path);
  });
  ASSERT_TRUE(squatter.listening);
  EXPECT_FALSE(start({"/music/secret.mp3"}));
  EXPECT_EQ(finish(), kExitFailed);
  EXPECT_TRUE(hasMessage("起動中のプレーヤーを確かめるためのフォルダを安全に使えません"));
  EXPECT_EQ(squatter.finish(), std::make_pair(uint64_t{0}, uint64_t{0}));
}

TEST_F(SquatTest, ARuntimeFolderOfAnotherUserIsPassedOver) {
  const std::string theirs = tmp / "run-nobody";
  const ScopedEnv xdg("XDG_RUNTIME_DIR", theirs);
  const std::string path = JoinPath(theirs, name());
  Squatter squatter([&] {
    if (::mkdir(theirs.c_str(), 0700) != 0 || ::chown(theirs.c_str(), kNobody, kNobody) != 0) {
      return -1;
    }
    return bindPath(path);
  });
  ASSERT_TRUE(squatter.listening);
  ASSERT_TRUE(start({"/music/secret.mp3"}));
  EXPECT_EQ(finish(), kExitOK);
  EXPECT_EQ(squatter.finish(), std::make_pair(uint64_t{0}, uint64_t{0}));
}

}  // namespace
}  // namespace velton
