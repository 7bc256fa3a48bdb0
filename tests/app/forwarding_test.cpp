#include "app/forwarding.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "base/task_counter.h"
#include "player_fixture.h"

namespace velton {
namespace {

using namespace std::chrono_literals;

TEST(InstanceKeyTest, SixteenHexDigitsOfTheFolderDigestWithLetterCaseKept) {
  // SHA-256("abc") begins ba7816bf8f01cfea.
  EXPECT_EQ(InstanceKey("abc"), "ba7816bf8f01cfea");
  EXPECT_EQ(InstanceName("abc"), "VELTONPlayer-ba7816bf8f01cfea");
  EXPECT_EQ(InstanceKey("/opt/VELTON/data"), InstanceKey("/opt/VELTON/data"));
  EXPECT_NE(InstanceKey("/opt/VELTON/data"), InstanceKey("/opt/velton/data"));
  EXPECT_NE(InstanceKey("/opt/a/data"), InstanceKey("/opt/b/data"));
}

TEST(ForwardPayloadTest, OnlyAnArrayOfStringsIsAccepted) {
  struct Case {
    const char* payload;
    std::optional<std::vector<std::string>> paths;
  } cases[] = {
      {R"(["a.mp3","../rel/b.mp4"])", std::vector<std::string>{"a.mp3", "../rel/b.mp4"}},
      {"[]", std::vector<std::string>{}},
      {"null", std::vector<std::string>{}},
      {R"(["日本語.flac"])", std::vector<std::string>{"日本語.flac"}},
      {"[1]", std::nullopt},
      {R"(["a", null])", std::nullopt},
      {R"({"a": "b"})", std::nullopt},
      {R"("a.mp3")", std::nullopt},
      {R"(["a.mp3")", std::nullopt},
      {R"(["a.mp3"] x)", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeForwardPayload(c.payload), c.paths) << c.payload;

  const std::vector<std::string> args{"relative/x.mp3", "/abs/y z.mkv", "quote\"d"};
  EXPECT_EQ(DecodeForwardPayload(EncodeForwardPayload(args)), args);
  EXPECT_EQ(EncodeForwardPayload({}), "[]");
}

TEST(ForwardPayloadTest, TheEnvelopeMustBeOursAndHoldOneByteToTwoMebibytes) {
  struct Case {
    uint64_t tag;
    uint32_t size;
    bool admitted;
  } cases[] = {
      {kForwardTag, 1, true},       {kForwardTag, kForwardLimit, true},
      {kForwardTag, 0, false},      {kForwardTag, kForwardLimit + 1, false},
      {kForwardTag + 1, 10, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdmitForward({c.tag, c.size}), c.admitted) << c.tag << " " << c.size;
  }
}

// A primary serving a unique name on a real socket, recording what it accepts.
struct Primary {
  explicit Primary(bool listen = true)
      : name("VELTONPlayer-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)) {
    EXPECT_EQ(platform::AcquireInstanceLock(name, lock), platform::LockOutcome::Primary);
    if (listen) Listen();
  }
  ~Primary() {
    ctx.Cancel();
    tasks.Wait();
    platform::ReleaseInstanceLock(lock);
  }
  void Listen() {
    tasks.Go([this] {
      platform::ServeInstanceChannel(
          lock, ctx, AdmitForward,
          [this](std::string_view payload) {
            auto paths = DecodeForwardPayload(payload);
            std::lock_guard<std::mutex> g(mu);
            ++offered;
            if (paths) received.push_back(*paths);
            return paths.has_value();
          },
          1000ms);
    });
  }

  static inline int counter = 0;
  std::string name;
  platform::InstanceLock lock;
  Context ctx = NewContext();
  TaskCounter tasks;
  std::mutex mu;
  int offered = 0;
  std::vector<std::vector<std::string>> received;
};

TEST(ForwardingTest, ASecondProcessHandsOverItsArgumentsUnchanged) {
  Primary primary;
  platform::InstanceLock second;
  EXPECT_EQ(platform::AcquireInstanceLock(primary.name, second), platform::LockOutcome::Secondary);

  EXPECT_TRUE(ForwardToPrimary(primary.name, {"rel/a.mp3", "/x/b.mkv"}));
  EXPECT_TRUE(ForwardToPrimary(primary.name, {}));
  std::lock_guard<std::mutex> g(primary.mu);
  EXPECT_EQ(primary.received,
            (std::vector<std::vector<std::string>>{{"rel/a.mp3", "/x/b.mkv"}, {}}));
}

TEST(ForwardingTest, RefusedMessagesStillEndTheSenderQuietly) {
  Primary primary;
  // Over 2 MiB: refused from its envelope, the payload is never read or decoded.
  EXPECT_TRUE(ForwardToPrimary(primary.name, {std::string(kForwardLimit, 'a')}));
  // Not ours, or not a list of strings: answered with a refusal.
  const std::string notAList = R"({"paths": ["a.mp3"]})";
  EXPECT_TRUE(platform::SendToInstance(primary.name, {kForwardTag + 1, 2}, "[]", 1000ms));
  EXPECT_TRUE(platform::SendToInstance(
      primary.name, {kForwardTag, static_cast<uint32_t>(notAList.size())}, notAList, 1000ms));
  std::lock_guard<std::mutex> g(primary.mu);
  EXPECT_EQ(primary.offered, 1);  // only the well-enveloped object reached decoding
  EXPECT_TRUE(primary.received.empty());
}

TEST(ForwardingTest, SenderRetriesUntilThePrimaryListensAndGivesUpAfterTheLastAttempt) {
  {
    Primary late(false);
    std::thread starter([&] {
      std::this_thread::sleep_for(200ms);
      late.Listen();
    });
    EXPECT_TRUE(ForwardToPrimary(late.name, {"a.mp3"}));
    starter.join();
  }
  Primary deaf(false);  // holds the name but never answers
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(ForwardToPrimary(deaf.name, {"a.mp3"}, ForwardPolicy{5, 20ms, 100ms}));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 80ms);  // four pauses between five tries
}

TEST(ForwardingTest, TheLockIsFreeAgainOnceReleased) {
  std::string name;
  {
    Primary first;
    name = first.name;
  }
  platform::InstanceLock again;
  EXPECT_EQ(platform::AcquireInstanceLock(name, again), platform::LockOutcome::Primary);
  platform::ReleaseInstanceLock(again);
}

using ReceiveTest = PlayerFixture;

TEST_F(ReceiveTest, PathsWaitForTheEngineAndAnEmptyListBringsAWindowForward) {
  ASSERT_TRUE(start());
  const WindowHandle h = headless::LiveWindows()[0];
  ReceiveForwarded(app(), {});
  EXPECT_EQ(headless::Find(h)->Presented, 1);
  EXPECT_TRUE(app().Pending.empty());

  ReceiveForwarded(app(), {"rel/a.mp3"});
  ASSERT_EQ(app().Pending.size(), 1u);
  EXPECT_EQ(app().Pending[0].Paths, std::vector<std::string>{"rel/a.mp3"});
  EXPECT_TRUE(app().Pending[0].PlayNew);
  EXPECT_EQ(headless::Find(h)->Presented, 1);
}

TEST_F(ReceiveTest, ThePrimaryServesForwardsThroughTheUIQueue) {
  withoutEngine();
  ASSERT_TRUE(start());
  EXPECT_TRUE(ForwardToPrimary(InstanceName(dataDir()), {"x.mp3"}));
  headless::RunUntilIdle(200ms);
  ASSERT_EQ(app().Pending.size(), 1u);
  EXPECT_EQ(app().Pending[0].Paths, std::vector<std::string>{"x.mp3"});
}

}  // namespace
}  // namespace velton
