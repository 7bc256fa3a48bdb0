// Fatal faults: states that ordinary use does not reach (a window that cannot
// be created). Raised on the UI thread, they unwind to the event entry, which
// records the first one and stops the loop; the process entry then reports
// it and still cleans up.
#pragma once

#include <string>

namespace velton {

struct FatalFault {
  std::string text;
};

[[noreturn]] void Fatal(std::string text);

struct Application;

// Runs fn on the UI thread; a fatal fault (or any escaping exception) is
// recorded in the application and ends the loop instead of the process.
template <class Fn>
bool RunGuarded(Application& app, Fn&& fn);

void RecordFault(Application& app, std::string text);

template <class Fn>
bool RunGuarded(Application& app, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const FatalFault& f) {
    RecordFault(app, f.text);
  } catch (const std::exception& e) {
    RecordFault(app, e.what());
  }
  return false;
}

}  // namespace velton
