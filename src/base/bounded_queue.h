// A first-in first-out queue with a fixed capacity shared by producer and
// consumer threads. Blocking puts and gets give up when their context is
// cancelled, so no task waits on a queue past shutdown.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "base/context.h"

namespace velton {

template <class T>
class BoundedQueue {
 public:
  explicit BoundedQueue(size_t capacity) : capacity_(capacity) {}
  BoundedQueue(const BoundedQueue&) = delete;
  BoundedQueue& operator=(const BoundedQueue&) = delete;

  size_t Capacity() const { return capacity_; }

  size_t Size() const {
    std::lock_guard<std::mutex> lock(mu_);
    return items_.size();
  }

  // Waits for room. False, with the item dropped, when ctx is cancelled first.
  bool Put(T item, const Context& ctx) {
    std::unique_lock<std::mutex> lock(mu_);
    const auto room = [&] { return items_.size() < capacity_; };
    // The lock is let go while the wait is set up, so room may be gone again.
    do {
      waitWatching(lock, notFull_, ctx, room);
      // A context cancelled while room was free still refuses: the caller asked
      // to stop, and work queued now would run after the consumer stopped.
      if (ctx.Cancelled()) return false;
    } while (!room());
    items_.push_back(std::move(item));
    notEmpty_.notify_one();
    return true;
  }

  // Never waits. False when the queue is full.
  bool TryPut(T item) {
    std::lock_guard<std::mutex> lock(mu_);
    if (items_.size() >= capacity_) return false;
    items_.push_back(std::move(item));
    notEmpty_.notify_one();
    return true;
  }

  // Appends past the capacity. Only for a consumer that feeds itself and so
  // cannot wait for room that it alone would make.
  void PutOverflow(T item) {
    std::lock_guard<std::mutex> lock(mu_);
    items_.push_back(std::move(item));
    notEmpty_.notify_one();
  }

  // Waits for an item. Nothing when ctx is cancelled first.
  std::optional<T> Get(const Context& ctx) {
    std::unique_lock<std::mutex> lock(mu_);
    const auto any = [&] { return !items_.empty(); };
    do {
      waitWatching(lock, notEmpty_, ctx, any);
      if (ctx.Cancelled()) return std::nullopt;
    } while (!any());
    return popFront();
  }

  std::optional<T> TryGet() {
    std::lock_guard<std::mutex> lock(mu_);
    if (items_.empty()) return std::nullopt;
    return popFront();
  }

 private:
  // Waits on cv until ready() or cancellation. The cancel hook is registered
  // and removed without holding the queue lock, because removing it waits for
  // a hook that may be running and taking that lock.
  template <class Ready>
  void waitWatching(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                    const Context& ctx, Ready ready) {
    if (ready()) return;
    lock.unlock();
    {
      CancelHook wake(ctx, [this] { notifyAll(); });
      lock.lock();
      cv.wait(lock, [&] { return ready() || ctx.Cancelled(); });
      lock.unlock();
    }
    lock.lock();
  }

  T popFront() {
    T item = std::move(items_.front());
    items_.pop_front();
    notFull_.notify_one();
    return item;
  }

  // Taking the lock orders the wake-up after a waiter's predicate check, so a
  // cancellation between the check and the wait is never lost.
  void notifyAll() {
    { std::lock_guard<std::mutex> lock(mu_); }
    notFull_.notify_all();
    notEmpty_.notify_all();
  }

  const size_t capacity_;
  mutable std::mutex mu_;
  std::condition_variable notFull_;
  std::condition_variable notEmpty_;
  std::deque<T> items_;
};

}  // namespace velton
