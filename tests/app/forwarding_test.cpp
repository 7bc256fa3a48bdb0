/*
 * Checks how a second start of the player hands its command-line paths to the running one, from
 * the text encoding up to the application's own list. The first tests call the key, payload and
 * envelope functions directly. The ForwardingTest cases then put a Primary on a real Unix socket;
 * its serving task offers payloads to a callback that decodes them and returns a delivery, and
 * both steps record what they saw under one mutex for the test thread to poll. The ReceiveTest
 * cases end in the headless application, where forwarded paths land in Pending.
 */
#include "app/forwarding.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "base/task_counter.h"
#include "base/utf8.h"
#include "platform/instance_exchange.h"
#include "player_fixture.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using platform::SendOutcome;
constexpr SendOutcome Answered = SendOutcome::Answered;
constexpr SendOutcome Unanswered = SendOutcome::Unanswered;

TEST(InstanceKeyTest, SixteenHexDigitsOfTheFolderDigestWithLetterCaseKept) {
  // SHA-256("abc") begins ba7816bf8f01cfea.
  EXPECT_EQ(InstanceKey("abc"), "ba7816bf8f01cfea");
  EXPECT_EQ(InstanceName("abc"), "VELTONPlayer-ba7816bf8f01cfea");
  EXPECT_EQ(InstanceKey("/opt/VELTON/data"), InstanceKey("/opt/VELTON/data"));
  // Folders that differ in letter case alone are separate folders on a case-sensitive file system,
  // so they must not share one running player.
  EXPECT_NE(InstanceKey("/opt/VELTON/data"), InstanceKey("/opt/velton/data"));
  EXPECT_NE(InstanceKey("/opt/a/data"), InstanceKey("/opt/b/data"));
}

TEST(ForwardPayloadTest, OnlyAnArrayOfStringsIsAccepted) {
  struct Case {
    const char* payload;
    // nullopt stands for a refused payload. An empty vector is a valid message without paths,
    // which both "[]" and "null" give.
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

  // The codec leaves a relative path as it is; making it absolute is the separate job of
  // ForwardedArguments.
  const std::vector<std::string> args{"relative/x.mp3", "/abs/y z.mkv", "quote\"d"};
  EXPECT_EQ(DecodeForwardPayload(EncodeForwardPayload(args)), args);
  EXPECT_EQ(EncodeForwardPayload({}), "[]");
}

// A Linux file name is a string of bytes that need not be UTF-8, while the payload has to be. A
// byte that doesn't fit is written as the escape for character zero followed by two hex digits; a
// file name can't contain a zero, so the mark can't be mistaken for part of one.
TEST(ForwardPayloadTest, EveryByteOfALinuxFileNameSurvivesTheTrip) {
  const std::vector<std::string> names{
      "caf\xe9.mp3",            // Latin-1
      "\x93\xfa\x96\x7b.flac",  // Shift_JIS
      "\xff\xfe",               // bytes UTF-8 never uses
      "\xed\xa0\x80.wav",       // an encoded surrogate
      "\xc0\xaf",               // an overlong "/"
      "cut\xe3\x81",            // a sequence cut short at the end
      "\xe3\x81\x82\x80",       // a stray continuation after a valid one
      "日本語 ♪ 🎵.ogg",         // valid UTF-8
      "\\u0000e9 \\x00",        // text that looks like an escape
      "\x01\x1f\x7f\t\"\\",     // control characters, quote, backslash
      "",
  };
  const std::string payload = EncodeForwardPayload(names);
  EXPECT_TRUE(IsValidUTF8(payload));
  EXPECT_EQ(DecodeForwardPayload(payload), names);
  // Valid UTF-8 travels as it is.
  EXPECT_NE(payload.find("日本語 ♪ 🎵.ogg"), std::string::npos);

  struct Case {
    const char* payload;
    std::optional<std::vector<std::string>> paths;
  } cases[] = {
      {R"(["\u0000e9.mp3"])", std::vector<std::string>{"\xe9.mp3"}},
      {R"(["a\u000000b"])", std::vector<std::string>{std::string("a\0b", 3)}},
      {R"(["a\u0000"])", std::nullopt},  // an escape cut short
      {R"(["a\u0000e"])", std::nullopt},
      {R"(["a\u0000E9"])", std::nullopt},  // only lower-case digits are written
      {R"(["a\u0000zz"])", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeForwardPayload(c.payload), c.paths) << c.payload;
}

// The sender has to do this, because the running player may have another working folder and would
// resolve "a.mp3" against that one. Absolute and empty arguments pass through unchanged.
TEST(ForwardedArgumentsTest, RelativePathsAreMadeAbsoluteAgainstTheSendersFolder) {
  const std::string here = std::filesystem::current_path().string();
  struct Case {
    std::string arg, forwarded;
  } cases[] = {
      {"a.mp3", here + "/a.mp3"},
      // Not cleaned: a path through a linked folder keeps its meaning.
      {"../up/b.mkv", here + "/../up/b.mkv"},
      {"caf\xe9/", here + "/caf\xe9/"},
      {"/abs/c.wav", "/abs/c.wav"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ForwardedArguments({c.arg}), std::vector<std::string>{c.forwarded}) << c.arg;
}

// The limit is inclusive: a size of kForwardLimit is admitted and one byte more is not. A foreign
// tag is refused even with a harmless size such as 10.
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

// A private folder of the test's own for the channels it makes.
const std::string& channelFolder() {
  // Being a function-local static, the folder is made on first use and shared by every Primary in
  // this process, whose counter keeps their names apart.
  static const testing::TempDir dir;  // made owner-only, removed at exit
  return dir.path;
}

// A primary serving a unique name on a real socket, recording what it is
// offered and what it delivers.
struct Primary {
  // With listen false the object holds the name but serves nobody until Listen is called. The
  // timeout is what the server grants a connection.
  explicit Primary(bool listen = true, std::chrono::milliseconds timeout = 1000ms)
      : name(channelFolder() + "/VELTONPlayer-test-" + std::to_string(counter++)),
        timeout(timeout) {
    // The lock comes first because OpenInstanceChannel opens the channel from a held lock.
    EXPECT_EQ(platform::AcquireInstanceLock(name, lock), platform::LockOutcome::Primary);
    if (listen) Listen();
  }
  ~Primary() {
    // The serving task uses the members of this object, so it has to end before the lock is
    // released and the members are destroyed. Tests may have called Stop already, so it must bear
    // a second call.
    Stop();
    platform::ReleaseInstanceLock(lock);
  }
  void Listen() {
    platform::InstanceChannel channel;
    ASSERT_FALSE(platform::OpenInstanceChannel(lock, channel));
    tasks.Go([this, open = channel] {
      // A captured value is const in a lambda that isn't mutable, so the server is given a local
      // copy that it may change.
      platform::InstanceChannel served = open;
      platform::ServeInstanceChannel(
          served, ctx, AdmitForward,
          [this](std::string_view payload) -> platform::Delivery {
            auto paths = DecodeForwardPayload(payload);
            // The mutex isn't recursive and the returned delivery locks it too, so the delivery
            // must run after this callback has returned.
            std::lock_guard<std::mutex> g(mu);
            // Counted before the result of decoding is looked at, so a payload that fails to
            // decode still shows up in offers().
            ++offered;
            if (!paths) return {};
            // An offer doesn't count as received: the list is recorded when the server runs this
            // closure. It holds its own copy, since paths is gone by then.
            return [this, list = *paths] {
              std::lock_guard<std::mutex> g(mu);
              received.push_back(list);
            };
          },
          timeout);
    });
  }
  void Stop() {
    // Cancelling must come before waiting, as the serving task runs until its context ends.
    ctx.Cancel();
    tasks.Wait();
  }
  int offers() {
    std::lock_guard<std::mutex> g(mu);
    return offered;
  }
  std::vector<std::vector<std::string>> deliveries() {
    std::lock_guard<std::mutex> g(mu);
    // Returns a copy made under the lock, so a test can compare it while the server is still
    // recording.
    return received;
  }

  static inline int counter = 0;
  std::string name;
  std::chrono::milliseconds timeout;
  platform::InstanceLock lock;
  Context ctx = NewContext();
  TaskCounter tasks;
  std::mutex mu;
  int offered = 0;
  std::vector<std::vector<std::string>> received;
};

// A connected socket to the name that the test drives by hand; -1 when the
// connection failed.
int rawConnect(const std::string& name, bool nonBlocking = false) {
  // A non-blocking connect to a full backlog fails at once instead of waiting, which lets a test
  // notice that the queue is full.
  const int fd =
      ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, name.data(), name.size());
  // The length includes the closing zero, which comes from the zeroed address. The name must
  // therefore be shorter than sun_path.
  const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Builds envelope and payload as one string for tests that write to the socket themselves. The
// size in the envelope is that of the encoded payload, not of the arguments.
std::string message(const std::vector<std::string>& args) {
  const std::string payload = EncodeForwardPayload(args);
  return platform::EncodeForwardMessage({kForwardTag, static_cast<uint32_t>(payload.size())},
                                        payload);
}

TEST(ForwardingTest, ASecondProcessHandsOverItsArgumentsUnchanged) {
  Primary primary;
  platform::InstanceLock second;
  EXPECT_EQ(platform::AcquireInstanceLock(primary.name, second), platform::LockOutcome::Secondary);

  EXPECT_EQ(ForwardToPrimary(primary.name, {"rel/a.mp3", "/x/b.mkv"}), Answered);
  EXPECT_EQ(ForwardToPrimary(primary.name, {}), Answered);
  // The sender can be done before the delivery has been recorded, so the test polls for both
  // lists. The empty one counts as a delivery too.
  EXPECT_TRUE(testing::Eventually([&] { return primary.deliveries().size() >= 2; }, 10s));
  EXPECT_EQ(primary.deliveries(),
            (std::vector<std::vector<std::string>>{{"rel/a.mp3", "/x/b.mkv"}, {}}));
}

TEST(ForwardingTest, RefusedMessagesStillEndTheSenderQuietly) {
  // Answered means that some answer came back, even a refusal, so a sender doesn't try again with
  // a message that would be refused each time. The first text is kForwardLimit letters long, and
  // its quotes and brackets push the payload over the limit.
  Primary primary;
  // Over 2 MiB: refused from its envelope, the payload is never read or decoded.
  EXPECT_EQ(ForwardToPrimary(primary.name, {std::string(kForwardLimit, 'a')}), Answered);
  // Not ours, or not a list of strings: answered with a refusal.
  const std::string notAList = R"({"paths": ["a.mp3"]})";
  // The payload "[]" is valid by itself, so the foreign tag is the sole reason for this refusal.
  EXPECT_EQ(platform::SendToInstance(primary.name, {kForwardTag + 1, 2}, "[]", 1000ms), Answered);
  EXPECT_EQ(
      platform::SendToInstance(primary.name, {kForwardTag, static_cast<uint32_t>(notAList.size())},
                               notAList, 1000ms),
      Answered);
  EXPECT_EQ(primary.offers(), 1);  // only the well-enveloped object reached decoding
  EXPECT_TRUE(primary.deliveries().empty());
}

TEST(ForwardingTest, SenderRetriesUntilThePrimaryListensAndGivesUpAfterTheLastAttempt) {
  {
    Primary late(false);
    std::thread starter([&] {
      std::this_thread::sleep_for(200ms);
      late.Listen();
    });
    EXPECT_EQ(ForwardToPrimary(late.name, {"a.mp3"}), Answered);
    // Joined inside the block because the thread uses late, which is destroyed at its end.
    starter.join();
  }
  Primary deaf(false);  // holds the name but never answers
  const auto start = std::chrono::steady_clock::now();
  // Five attempts with 20 ms between them and 100 ms for each. No pause follows the last, so the
  // run takes at least 4 × 20 = 80 ms.
  EXPECT_EQ(ForwardToPrimary(deaf.name, {"a.mp3"}, ForwardPolicy{5, 20ms, 100ms}), Unanswered);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 80ms);  // four pauses between five tries
}

TEST(ForwardingTest, IdleConnectionsDelayNoForwardAndShutdownDropsThemAtOnce) {
  // Ten minutes is far beyond the 30 s allowed to the forward and to the shutdown below, so either
  // would fail if it waited for an idle connection.
  Primary primary(true, 10min);  // a connection that sends nothing is given this long
  std::vector<int> idle;
  for (int i = 0; i < 20; ++i) {
    idle.push_back(rawConnect(primary.name));
    ASSERT_GE(idle.back(), 0);
  }
  // One attempt suffices, and its message is delivered once.
  EXPECT_EQ(ForwardToPrimary(primary.name, {"/music/a.mp3"}, ForwardPolicy{1, 0ms, 30s}), Answered);
  EXPECT_TRUE(testing::Eventually([&] { return !primary.deliveries().empty(); }, 10s));
  EXPECT_EQ(primary.deliveries(), (std::vector<std::vector<std::string>>{{"/music/a.mp3"}}));

  // Stop runs on another thread so that a shutdown that hangs is reported as a failure instead of
  // blocking the test here.
  auto stopped = std::async(std::launch::async, [&] { primary.Stop(); });
  const bool atOnce = stopped.wait_for(30s) == std::future_status::ready;
  EXPECT_TRUE(atOnce) << "shutdown waited for the idle connections";
  for (int fd : idle) {
    char byte = 0;
    // If the shutdown is stuck, these sockets may still be open at the other end and recv would
    // block. Closing them then gives the server a chance to finish.
    if (atOnce) {
      EXPECT_EQ(::recv(fd, &byte, 1, 0), 0);  // dropped without an answer
    }
    ::close(fd);
  }
  // The thread uses primary, so it must be done before primary is destroyed.
  stopped.wait();
}

TEST(ForwardingTest, AnAttemptItsSenderGaveUpOnIsNeverDelivered) {
  // A sender whose time ran out has closed its end: before the answer came,
  // or after it without confirming. Either way it will send again.
  for (const bool readAnswer : {false, true}) {
    // A new Primary for each round starts its counts at zero, which the wait for exactly one offer
    // relies on.
    Primary primary;
    const int fd = rawConnect(primary.name);
    ASSERT_GE(fd, 0);
    const std::string m = message({"/music/a.mp3"});
    ASSERT_EQ(::send(fd, m.data(), m.size(), MSG_NOSIGNAL), static_cast<ssize_t>(m.size()));
    if (readAnswer) {
      char answer = 0;
      // The single byte 1 is the server's yes. Closing after it, without confirming, must still
      // cancel the delivery.
      EXPECT_EQ(::recv(fd, &answer, 1, 0), 1);
      EXPECT_EQ(answer, 1);
    }
    ::close(fd);
    // The abandoned attempt must have reached the server before the second one is sent, or the two
    // could not be told apart.
    ASSERT_TRUE(testing::Eventually([&] { return primary.offers() == 1; }, 10s));

    EXPECT_EQ(ForwardToPrimary(primary.name, {"/music/a.mp3"}), Answered);
    // The confirmation may still be on its way when the sender is done.
    EXPECT_TRUE(testing::Eventually([&] { return !primary.deliveries().empty(); }, 10s));
    // Stop waits for the serving task, so a late delivery of the abandoned attempt would be in the
    // list before it is compared.
    primary.Stop();
    EXPECT_EQ(primary.deliveries(), (std::vector<std::vector<std::string>>{{"/music/a.mp3"}}))
        << (readAnswer ? "after the answer" : "before the answer");
  }
}

TEST(ForwardingTest, AConnectionToAFullBacklogTimesOut) {
  Primary held(false);
  // Listening without ever accepting: one connection fills a backlog of 0.
  ASSERT_EQ(::listen(static_cast<int>(held.lock.native), 0), 0);
  std::vector<int> queued;
  // Connects until one fails for lack of room. The size is tested first, so the loop opens at most
  // 64 sockets even if the backlog never fills.
  for (int fd; queued.size() < 64 && (fd = rawConnect(held.name, true)) >= 0;)
    queued.push_back(fd);
  ASSERT_LT(queued.size(), 64u);

  // Sent from another thread so the test can notice a connect that ignores its 200 ms limit.
  auto sent = std::async(std::launch::async, [&] {
    return platform::SendToInstance(held.name, {kForwardTag, 2}, "[]", 200ms);
  });
  const bool returned = sent.wait_for(30s) == std::future_status::ready;
  EXPECT_TRUE(returned) << "the connect waited for room without a bound";
  if (!returned) platform::ReleaseInstanceLock(held.lock);  // wakes the stuck connect
  EXPECT_EQ(sent.get(), Unanswered);
  for (int fd : queued)
    ::close(fd);
}

TEST(ForwardingTest, AChannelNeedsTheHeldName) {
  platform::InstanceLock none;
  platform::InstanceChannel channel;
  const Error err = platform::OpenInstanceChannel(none, channel);
  EXPECT_TRUE(err);
  EXPECT_FALSE(err.text.empty());
}

TEST(ForwardingTest, TheLockIsFreeAgainOnceReleased) {
  // Kept outside the block because the Primary and its own copy of the name are gone when the
  // checks run.
  std::string name;
  {
    Primary first;
    name = first.name;
  }
  // Nothing is left behind in the folder.
  EXPECT_FALSE(std::filesystem::exists(name));
  EXPECT_FALSE(std::filesystem::exists(name + ".lock"));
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

  // The test hasn't waited for the engine to be ready, so the path is parked in Pending, marked to
  // play, and the window isn't presented a second time.
  ReceiveForwarded(app(), {"rel/a.mp3"});
  ASSERT_EQ(app().Pending.size(), 1u);
  EXPECT_EQ(app().Pending[0].Paths, std::vector<std::string>{"rel/a.mp3"});
  EXPECT_TRUE(app().Pending[0].PlayNew);
  EXPECT_EQ(headless::Find(h)->Presented, 1);
}

TEST_F(ReceiveTest, ThePrimaryServesForwardsThroughTheUIQueue) {
  // Without an engine the forwarded path stays in Pending, where it can be inspected.
  withoutEngine();
  ASSERT_TRUE(start());
  EXPECT_EQ(ForwardToPrimary(InstanceChannelPath(dataDir()).value, {"x.mp3"}), Answered);
  // The answer came while this thread was blocked in the call above, so the socket is served
  // elsewhere. The path reaches Pending once the UI queue runs here.
  headless::RunUntilIdle(200ms);
  ASSERT_EQ(app().Pending.size(), 1u);
  EXPECT_EQ(app().Pending[0].Paths, std::vector<std::string>{"x.mp3"});
}

}  // namespace
}  // namespace velton
