/*
 * Checks a fixed-capacity first-in, first-out queue shared between threads. Puts that find it full
 * either fail at once or block, and a blocked put or get ends when room or an item appears or when
 * its Context is cancelled. The threads use the test's locals by reference, so they are joined or
 * waited for before those go.
 */
#include "base/bounded_queue.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/task_counter.h"

namespace velton {
namespace {

using namespace std::chrono_literals;

TEST(BoundedQueueTest, KeepsOrderAndCapacity) {
  BoundedQueue<int> q(2);
  Context ctx = NewContext();
  EXPECT_TRUE(q.TryPut(1));
  EXPECT_TRUE(q.Put(2, ctx));
  EXPECT_FALSE(q.TryPut(3));
  // Goes past the capacity of 2: the size becomes 3, and the extra item still comes out last.
  q.PutOverflow(3);
  EXPECT_EQ(q.Size(), 3u);
  EXPECT_EQ(q.TryGet(), 1);
  EXPECT_EQ(q.Get(ctx), 2);
  EXPECT_EQ(q.TryGet(), 3);
  EXPECT_EQ(q.TryGet(), std::nullopt);
}

TEST(BoundedQueueTest, BlockedPutProceedsWhenRoomIsMade) {
  BoundedQueue<int> q(1);
  Context ctx = NewContext();
  ASSERT_TRUE(q.TryPut(1));
  std::thread consumer([&] {
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(q.Get(ctx), 1);
  });
  EXPECT_TRUE(q.Put(2, ctx));
  consumer.join();
  EXPECT_EQ(q.TryGet(), 2);
}

TEST(BoundedQueueTest, BlockedPutAndGetGiveUpOnCancellation) {
  BoundedQueue<int> full(1);
  BoundedQueue<int> empty(1);
  ASSERT_TRUE(full.TryPut(1));
  Context ctx = NewContext();
  std::thread canceller([&] {
    std::this_thread::sleep_for(20ms);
    ctx.Cancel();
  });
  std::thread getter([&] { EXPECT_EQ(empty.Get(ctx), std::nullopt); });
  EXPECT_FALSE(full.Put(2, ctx));
  getter.join();
  canceller.join();
  EXPECT_EQ(full.Size(), 1u);
  // Cancelled before the call: refused even with room.
  EXPECT_FALSE(empty.Put(5, ctx));
}

TEST(BoundedQueueTest, ManyProducersLoseNothing) {
  BoundedQueue<int> q(8);
  Context ctx = NewContext();
  TaskCounter producers;
  for (int p = 0; p < 4; ++p) {
    producers.Go([&] {
      for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(q.Put(i, ctx));
    });
  }
  long sum = 0;
  for (int n = 0; n < 4000; ++n)
    sum += *q.Get(ctx);
  // Waiting before the gets would hang: with 8 places, the producers block until someone takes
  // items.
  producers.Wait();
  // Each producer puts 0 to 999, which add up to 499500; four make 1998000.
  EXPECT_EQ(sum, 4L * 999 * 1000 / 2);
  EXPECT_EQ(producers.Running(), 0);
}

}  // namespace
}  // namespace velton
