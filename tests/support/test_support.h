// Helpers shared by the test programs: temporary folders, whole-file reads
// and writes, and child processes with time-outs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velton::testing {

// A fresh folder under the system's temporary folder, removed with its content.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string path;
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// Permission bits of a file or folder, or -1 when it is missing.
int FileMode(const std::string& path);

// A child process started with extra environment variables.
struct Child {
  pid_t pid = -1;
  int status = -1;  // exit status once reaped; -1 while running or when killed
  bool exited = false;
};

Child Spawn(const std::vector<std::string>& argv,
            const std::map<std::string, std::string>& env = {});
// Waits for the child to end; false on time-out (the child keeps running).
bool WaitExit(Child& c, std::chrono::milliseconds timeout);
bool Running(Child& c);
void Kill(Child& c, int sig);

// The process locale set to name in every category for one scope, as GTK
// sets it from the environment. A locale the system lacks is generated first
// with scripts/test-locales.sh; ok says whether it could be set.
struct ScopedLocale {
  explicit ScopedLocale(const char* name);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool ok = false;
  std::string previous;
};
// A comma-decimal locale the tests use.
inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

// Runs a command through the shell and returns its standard output.
std::string Capture(const std::string& command);

// Makes a FIFO (named pipe) at path.
void MakeFifo(const std::string& path);
// Runs fn, which meets the FIFO at path, on a thread of its own and says
// whether it returned without waiting on the FIFO. A reader that waits
// instead (an open of a FIFO waits for a writer) is set free by opening the
// FIFO for writing, again and again until it returns, so the test fails
// rather than hangs; the grace it gets first is only a bound on a hang.
bool ReturnsWithoutWaiting(const std::string& fifo, const std::function<void()>& fn);
// Sets free a reader waiting in an open of the FIFO, if one waits: the FIFO
// is opened for writing and closed at once, so the reader sees its end.
void FreeFifoReader(const std::string& fifo);

// Polls cond every 20 ms until it holds or the time runs out.
template <class Cond>
bool Eventually(Cond cond, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (cond()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    struct timespec ts {
      0, 20 * 1000 * 1000
    };
    nanosleep(&ts, nullptr);
  }
}

}  // namespace velton::testing

namespace velton::testing {

// A private X server for one test: started with a display number of its own
// choosing, ended with the object.
struct Xvfb {
  Xvfb();
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool ok() const { return !display.empty(); }
  // Runs a command with DISPLAY set to this server; returns its output.
  std::string Run(const std::string& command) const;

  Child server;
  std::string display;  // ":N"
  int lockFd = -1;      // holds the display number against other tests
};

}  // namespace velton::testing
