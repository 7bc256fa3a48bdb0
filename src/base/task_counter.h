// Counts running background tasks so that shutdown can wait for all of them.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace velton {

class TaskCounter {
 public:
  void Add();
  void Done();
  int Running() const;
  // Blocks until no counted task runs.
  void Wait();

  // Counts a task, runs fn on a new thread and counts it finished when fn returns.
  void Go(std::function<void()> fn);

 private:
  mutable std::mutex mu_;
  std::condition_variable idle_;
  int running_ = 0;
};

}  // namespace velton
