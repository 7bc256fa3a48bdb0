/*
 * Exercises cancellation through a tree of contexts and the hooks attached to it. A cancel reaches
 * down to children and grandchildren but not up or sideways, cuts short a sleep in another thread
 * and runs the registered hooks. The id from AfterCancel is what StopAfterCancel takes to remove a
 * hook.
 */
#include "base/context.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velton {
namespace {

using namespace std::chrono_literals;

TEST(ContextTest, CancellingAParentCancelsEveryDescendantButNotTheParentsParent) {
  Context root = NewContext();
  Context mid = NewChildContext(root);
  Context leaf = NewChildContext(mid);
  Context sibling = NewChildContext(root);

  mid.Cancel();
  EXPECT_TRUE(mid.Cancelled());
  EXPECT_TRUE(leaf.Cancelled());
  EXPECT_FALSE(root.Cancelled());
  EXPECT_FALSE(sibling.Cancelled());

  // A child made from a cancelled context starts cancelled.
  EXPECT_TRUE(NewChildContext(mid).Cancelled());
}

TEST(ContextTest, WaitsEndWhenCancelledFromAnotherThread) {
  Context ctx = NewContext();
  std::thread canceller([&] {
    std::this_thread::sleep_for(20ms);
    ctx.Cancel();
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(ctx.SleepFor(10s));
  // The 5 s bound sits far from both the 20 ms cancel and the full 10 s sleep, so a slow machine
  // does not blur the two.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  ctx.WaitCancelled();  // returns at once now
  canceller.join();
  EXPECT_TRUE(NewContext().SleepFor(1ms));
}

TEST(ContextTest, CancelHooksRunOnceAndNotAfterRemoval) {
  Context ctx = NewContext();
  int ran = 0;
  int removed = 0;
  ctx.AfterCancel([&] { ++ran; });
  const uint64_t id = ctx.AfterCancel([&] { ++removed; });
  ctx.StopAfterCancel(id);
  ctx.Cancel();
  ctx.Cancel();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(removed, 0);

  // Registered after cancellation: runs at once.
  ctx.AfterCancel([&] { ++ran; });
  EXPECT_EQ(ran, 2);
}

TEST(ContextTest, RemovingAHookWaitsForItToFinish) {
  Context ctx = NewContext();
  std::atomic<bool> hookStarted{false};
  std::atomic<bool> hookDone{false};
  const uint64_t id = ctx.AfterCancel([&] {
    hookStarted = true;
    std::this_thread::sleep_for(50ms);
    hookDone = true;
  });
  std::thread canceller([&] { ctx.Cancel(); });
  // Removing the hook before it started would simply drop it, and hookDone would stay false.
  while (!hookStarted)
    std::this_thread::yield();
  ctx.StopAfterCancel(id);
  // Checked before the join, which would itself wait for the hook and so prove nothing about
  // StopAfterCancel.
  EXPECT_TRUE(hookDone);
  canceller.join();
}

}  // namespace
}  // namespace velton
