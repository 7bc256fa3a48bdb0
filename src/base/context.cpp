#include "base/context.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace velton {

struct ContextState {
  std::mutex mu;
  std::condition_variable cv;
  bool cancelled = false;
  // While hooks run, StopAfterCancel on another thread waits, so that a hook
  // never outlives the registration that its owner has undone.
  bool hooksRunning = false;
  std::thread::id hookRunner;
  uint64_t nextID = 1;
  std::map<uint64_t, std::function<void()>> hooks;
  std::vector<std::weak_ptr<ContextState>> children;
};

namespace {

void cancelState(const std::shared_ptr<ContextState>& s) {
  std::map<uint64_t, std::function<void()>> hooks;
  std::vector<std::weak_ptr<ContextState>> children;
  {
    std::lock_guard<std::mutex> lock(s->mu);
    if (s->cancelled) return;
    s->cancelled = true;
    s->hooksRunning = !s->hooks.empty();
    s->hookRunner = std::this_thread::get_id();
    hooks.swap(s->hooks);
    children.swap(s->children);
  }
  s->cv.notify_all();
  // Hooks and children run outside the lock: a hook may take other locks that
  // a waiter holds while it checks this context.
  if (!hooks.empty()) {
    for (auto& [id, fn] : hooks)
      fn();
    {
      std::lock_guard<std::mutex> lock(s->mu);
      s->hooksRunning = false;
    }
    s->cv.notify_all();
  }
  for (auto& weak : children) {
    if (auto child = weak.lock()) cancelState(child);
  }
}

}  // namespace

Context NewContext() {
  return Context{std::make_shared<ContextState>()};
}

Context NewChildContext(const Context& parent) {
  Context child = NewContext();
  bool cancelNow = false;
  {
    std::lock_guard<std::mutex> lock(parent.state->mu);
    if (parent.state->cancelled) {
      cancelNow = true;
    } else {
      auto& kids = parent.state->children;
      // Forget children that have gone away so a long-lived parent does not grow.
      std::erase_if(kids, [](const std::weak_ptr<ContextState>& w) { return w.expired(); });
      kids.push_back(child.state);
    }
  }
  if (cancelNow) child.Cancel();
  return child;
}

void Context::Cancel() const {
  cancelState(state);
}

bool Context::Cancelled() const {
  std::lock_guard<std::mutex> lock(state->mu);
  return state->cancelled;
}

bool Context::SleepFor(std::chrono::milliseconds d) const {
  std::unique_lock<std::mutex> lock(state->mu);
  return !state->cv.wait_for(lock, d, [&] { return state->cancelled; });
}

void Context::WaitCancelled() const {
  std::unique_lock<std::mutex> lock(state->mu);
  state->cv.wait(lock, [&] { return state->cancelled; });
}

uint64_t Context::AfterCancel(std::function<void()> fn) const {
  {
    std::lock_guard<std::mutex> lock(state->mu);
    if (!state->cancelled) {
      const uint64_t id = state->nextID++;
      state->hooks.emplace(id, std::move(fn));
      return id;
    }
  }
  fn();
  return 0;
}

void Context::StopAfterCancel(uint64_t id) const {
  std::unique_lock<std::mutex> lock(state->mu);
  state->hooks.erase(id);
  if (state->hookRunner != std::this_thread::get_id()) {
    state->cv.wait(lock, [&] { return !state->hooksRunning; });
  }
}

CancelHook::CancelHook(const Context& c, std::function<void()> fn)
    : ctx(c), id(c.AfterCancel(std::move(fn))) {}

CancelHook::~CancelHook() {
  ctx.StopAfterCancel(id);
}

}  // namespace velton
