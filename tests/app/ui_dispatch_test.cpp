#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "player_fixture.h"

namespace velton {
namespace {

using namespace std::chrono_literals;

using UIDispatchTest = PlayerFixture;

TEST_F(UIDispatchTest, ClosuresRunInOrderInBatchesOf200WithOtherEventsServedBetween) {
  withoutEngine();  // nothing else may reach the queue meanwhile
  ASSERT_TRUE(start());
  headless::RunPending();  // the start-up event
  headless::TakeTrace();
  const WindowHandle h = headless::LiveWindows()[0];

  std::vector<int> ran;
  std::vector<size_t> batchEnds;
  std::thread producer([&] {
    for (int i = 0; i < 450; ++i)
      postUI([&ran, i] { ran.push_back(i); });
  });
  producer.join();
  // Input that arrives while the work waits.
  headless::Post(h, MakeEvent(EventType::MouseMove));
  headless::Post(h, MakeEvent(EventType::MouseMove));

  while (headless::RunOne())
    batchEnds.push_back(ran.size());

  EXPECT_EQ(headless::TakeTrace(),
            (std::vector<std::string>{"dispatch", "event:mousemove", "event:mousemove", "dispatch",
                                      "dispatch"}));
  EXPECT_EQ(batchEnds, (std::vector<size_t>{200, 200, 200, 400, 450}));
  ASSERT_EQ(ran.size(), 450u);
  for (int i = 0; i < 450; ++i)
    ASSERT_EQ(ran[i], i);
}

TEST_F(UIDispatchTest, ProducersWaitForRoomAndGiveUpOnlyWhenTheApplicationStops) {
  // An engine preparation finishing meanwhile would add its own closure.
  withoutEngine();
  ASSERT_TRUE(start());
  std::atomic<int> ran{0};
  for (size_t i = 0; i < kUIQueueCapacity; ++i)
    postUI([&] { ++ran; });
  std::atomic<bool> returned{false};
  std::thread blocked([&] {
    postUI([&] { ++ran; });  // the queue is full: waits
    postUI([&] { ++ran; });
    returned = true;
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(returned);
  // Draining makes room: the waiting producer gets in.
  headless::RunPending();
  blocked.join();
  headless::RunPending();
  EXPECT_EQ(ran, static_cast<int>(kUIQueueCapacity) + 2);

  for (size_t i = 0; i < kUIQueueCapacity; ++i)
    postUI([&] { ++ran; });
  std::thread giveUp([&] { postUI([&] { ++ran; }); });
  std::this_thread::sleep_for(20ms);
  app().Cancel();
  giveUp.join();  // returns without having queued its closure
  EXPECT_EQ(app().UI.Size(), kUIQueueCapacity);
}

TEST_F(UIDispatchTest, TheUIThreadNeverWaitsOnItsOwnQueue) {
  ASSERT_TRUE(start());
  for (size_t i = 0; i < kUIQueueCapacity + 10; ++i)
    postUI([] {});
  EXPECT_EQ(app().UI.Size(), kUIQueueCapacity + 10);
}

TEST(UIDispatchNoAppTest, ClosuresBeforeStartUpAreDropped) {
  headless::Reset();
  bool ran = false;
  postUI([&] { ran = true; });
  headless::RunPending();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace velton
