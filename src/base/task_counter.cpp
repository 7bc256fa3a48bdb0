/*
 * Keeps a count under one mutex and wakes waiters when it falls to zero.
 */
#include "base/task_counter.h"

#include <thread>

namespace velton {

void TaskCounter::Add() {
  std::lock_guard<std::mutex> lock(mu_);
  ++running_;
}

void TaskCounter::Done() {
  std::lock_guard<std::mutex> lock(mu_);
  if (--running_ == 0) idle_.notify_all();
}

int TaskCounter::Running() const {
  std::lock_guard<std::mutex> lock(mu_);
  return running_;
}

void TaskCounter::Wait() {
  std::unique_lock<std::mutex> lock(mu_);
  idle_.wait(lock, [&] { return running_ <= 0; });
}

void TaskCounter::Go(std::function<void()> fn) {
  // Counted before the thread starts, so a Wait right after Go cannot miss the task.
  Add();
  std::thread([this, fn = std::move(fn)] {
    fn();
    Done();
  }).detach();
}

}  // namespace velton
