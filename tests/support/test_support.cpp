#include "support/test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace velton::testing {

namespace {

// Settings every test process and every player it starts should run with:
// no accessibility bus, and the desktop libraries' lifetime allocations and
// private threading kept out of sanitizer reports.
const bool environmentReady = [] {
  ::setenv("NO_AT_BRIDGE", "1", 1);
#ifdef VELTON_TEST_DIR
  ::setenv("LSAN_OPTIONS", "suppressions=" VELTON_TEST_DIR "/lsan.supp", 0);
  ::setenv("TSAN_OPTIONS", "suppressions=" VELTON_TEST_DIR "/tsan.supp", 0);
#endif
  return true;
}();

}  // namespace

}  // namespace velton::testing

// The sanitizers read these before main; the environment set above reaches
// only the processes a test starts.
#ifdef VELTON_TEST_DIR
extern "C" const char* __lsan_default_options() {
  return "suppressions=" VELTON_TEST_DIR "/lsan.supp";
}
extern "C" const char* __tsan_default_options() {
  return "suppressions=" VELTON_TEST_DIR "/tsan.supp";
}
#endif

namespace velton::testing {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "velton-test-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void MakeFifo(const std::string& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + path);
}

bool ReturnsWithoutWaiting(const std::string& fifo, const std::function<void()>& fn) {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
  std::thread t([&] {
    fn();
    std::lock_guard<std::mutex> lock(mu);
    done = true;
    cv.notify_all();
  });
  std::unique_lock<std::mutex> lock(mu);
  const bool quick = cv.wait_for(lock, std::chrono::seconds(5), [&] { return done; });
  while (!done) {
    lock.unlock();
    FreeFifoReader(fifo);
    lock.lock();
    cv.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
  }
  lock.unlock();
  t.join();
  return quick;
}

void FreeFifoReader(const std::string& fifo) {
  // Succeeds only while a reader has the FIFO open or waits in its open.
  const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
}

int FileMode(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

namespace {

// Starts a program that dies with the test process, so that a test which
// crashes leaves no X server or player behind holding the runner's output.
// passFd, when not -1, becomes descriptor 3 of the child.
pid_t spawnBound(char* const* argv, char* const* envp, int passFd) {
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(127);
  if (passFd >= 0 && passFd != 3) ::dup2(passFd, 3);
  if (passFd == 3) ::fcntl(3, F_SETFD, 0);
  ::execve(argv[0], argv, envp);
  ::_exit(127);
}

}  // namespace

Child Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string kv(*e);
    const size_t eq = kv.find('=');
    if (eq != std::string::npos) merged[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  for (const auto& [k, v] : env)
    merged[k] = v;
  std::vector<std::string> envStrings;
  for (const auto& [k, v] : merged)
    envStrings.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& s : envStrings)
    envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (auto& a : args)
    argp.push_back(const_cast<char*>(a.c_str()));
  argp.push_back(nullptr);

  Child c;
  c.pid = spawnBound(argp.data(), envp.data(), -1);
  return c;
}

namespace {

bool reap(Child& c, int flags) {
  if (c.exited || c.pid <= 0) return true;
  int st = 0;
  const pid_t r = ::waitpid(c.pid, &st, flags);
  if (r != c.pid) return false;
  c.exited = true;
  c.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return true;
}

}  // namespace

bool WaitExit(Child& c, std::chrono::milliseconds timeout) {
  return Eventually([&] { return reap(c, WNOHANG); }, timeout);
}

bool Running(Child& c) {
  return !reap(c, WNOHANG);
}

void Kill(Child& c, int sig) {
  if (c.pid > 0 && !c.exited) ::kill(c.pid, sig);
}

ScopedLocale::ScopedLocale(const char* name) {
  if (const char* current = std::setlocale(LC_ALL, nullptr)) previous = current;
  ok = std::setlocale(LC_ALL, name) != nullptr;
  if (!ok) {
    const std::string script = std::string(VELTON_TEST_DIR) + "/../scripts/test-locales.sh";
    if (std::system(("bash '" + script + "' >&2").c_str()) == 0) {
      ok = std::setlocale(LC_ALL, name) != nullptr;
    }
  }
}

ScopedLocale::~ScopedLocale() {
  std::setlocale(LC_ALL, previous.c_str());
}

std::string Capture(const std::string& command) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  ::pclose(p);
  return out;
}

}  // namespace velton::testing

namespace velton::testing {

namespace {

// The first display number from 50 up that no other test holds, locked
// for the caller. Xvfb's own choice (-displayfd without a number) is not
// safe between servers starting side by side: without lock files they can
// unlink each other's sockets.
int lockDisplayNumber(int& number) {
  for (int n = 50; n < 300; ++n) {
    const std::string path = "/tmp/velton-xvfb-" + std::to_string(n) + ".lock";
    const int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      number = n;
      return fd;
    }
    ::close(fd);
  }
  return -1;
}

}  // namespace

Xvfb::Xvfb() {
  int n = 0;
  lockFd = lockDisplayNumber(n);
  if (lockFd < 0) return;
  int fds[2];
  if (::pipe(fds) != 0) return;
  // -noreset: by default the server resets whenever its last client leaves,
  // and a client that connects during the reset is refused.
  std::vector<std::string> args{"/usr/bin/Xvfb", ":" + std::to_string(n),
                                "-displayfd",    "3",
                                "-screen",       "0",
                                "1366x768x24",   "-nolisten",
                                "tcp",           "-noreset"};
  std::vector<char*> argp;
  for (auto& a : args)
    argp.push_back(a.data());
  argp.push_back(nullptr);
  ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  server.pid = spawnBound(argp.data(), environ, fds[1]);
  ::close(fds[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (server.pid > 0 && ::poll(&p, 1, 10000) > 0) {
    char c;
    if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  ::close(fds[0]);
  if (number == std::to_string(n)) display = ":" + number;
}

Xvfb::~Xvfb() {
  Kill(server, SIGTERM);
  if (!WaitExit(server, std::chrono::seconds(5))) {
    Kill(server, SIGKILL);
    WaitExit(server, std::chrono::seconds(5));
  }
  if (lockFd >= 0) ::close(lockFd);  // the number is free once its server is gone
}

std::string Xvfb::Run(const std::string& command) const {
  return Capture("DISPLAY=" + display + " " + command + " 2>/dev/null");
}

}  // namespace velton::testing
