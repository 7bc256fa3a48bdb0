// A cancellable context, shared by the task that cancels and the tasks that
// watch. Cancelling a context cancels every child made from it; waits on a
// context end early when it is cancelled.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace velton {

struct ContextState;

struct Context {
  std::shared_ptr<ContextState> state;

  // Cancels this context and its children. Safe from any thread, any number of times.
  void Cancel() const;
  bool Cancelled() const;

  // Waits for the duration or for cancellation. True when the full time passed.
  bool SleepFor(std::chrono::milliseconds d) const;
  // Blocks until the context is cancelled.
  void WaitCancelled() const;

  // Runs fn once, on the cancelling thread, when the context is cancelled (at
  // once when it already is). The id undoes the registration with StopAfterCancel.
  uint64_t AfterCancel(std::function<void()> fn) const;
  void StopAfterCancel(uint64_t id) const;
};

Context NewContext();
Context NewChildContext(const Context& parent);

// Keeps an AfterCancel registration for the life of a scope.
struct CancelHook {
  CancelHook(const Context& ctx, std::function<void()> fn);
  ~CancelHook();
  CancelHook(const CancelHook&) = delete;
  CancelHook& operator=(const CancelHook&) = delete;

  Context ctx;
  uint64_t id;
};

}  // namespace velton
