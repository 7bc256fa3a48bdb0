#include "visualizer/visualizer_worker.h"

#include "app/cat_art_files.h"
#include "visualizer/visual_modes.h"
#include "visualizer/visual_stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace velton {
namespace {

using namespace std::chrono_literals;

// Two surfaces of plain memory and a worker drawing into them; the notice
// counts publications so a test can wait for the next one.
struct workerFixture {
  std::vector<uint8_t> mem0, mem1;
  std::mutex mu;
  std::condition_variable cv;
  int notices = 0;
  Context app = NewContext();
  std::unique_ptr<visualWorker> w;

  explicit workerFixture(int width = 320, int height = 180,
                         std::shared_ptr<catLibrary> catArt = nullptr)
      : mem0(static_cast<size_t>(width) * height * 4), mem1(mem0.size()) {
    const VisualImage a{mem0.data(), width * 4, width, height};
    const VisualImage b{mem1.data(), width * 4, width, height};
    w = newVisualWorker(
        app, true,
        [this] {
          std::lock_guard<std::mutex> lock(mu);
          ++notices;
          cv.notify_all();
          return true;
        },
        a, b, std::move(catArt));
  }
  ~workerFixture() { stop(*w); }

  // Waits for a publication past sequence; presents it as the host would.
  visualRenderedFrame next(uint64_t after, std::chrono::milliseconds limit = 2000ms) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
      clearPending(*w);
      visualRenderedFrame f = frontOf(*w);
      if (f.Sequence > after) return f;
      std::unique_lock<std::mutex> lock(mu);
      if (cv.wait_until(lock, until) == std::cv_status::timeout) return frontOf(*w);
    }
  }
};

visualWorkerInput inputOf(int state, double positionMS, uint64_t seek = 1) {
  visualWorkerInput in;
  in.Clock.State = state;
  in.Clock.Generation = 1;
  in.Clock.SeekSerial = seek;
  in.Clock.Position = positionMS;
  in.Clock.Length = 300000;
  in.Clock.Rate = 1;
  in.Clock.SyncAt = std::chrono::steady_clock::now();
  in.Volume = 1;
  in.Config.FPS = 60;
  return in;
}

TEST(VisualizerWorker, TheNewestUnreadInputReplacesTheOlder) {
  visualWorker w;  // no task: the slot alone
  submit(w, inputOf(3, 1000));
  submit(w, inputOf(4, 2000));
  const auto in = takeInput(w);
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(in->Clock.State, 4);
  EXPECT_EQ(in->Clock.Position, 2000);
  EXPECT_FALSE(takeInput(w).has_value());
}

TEST(VisualizerWorker, TimerPeriodFollowsTheFrameRate) {
  const auto ms = [](int fps) {
    return std::chrono::duration<double, std::milli>(visualTimerPeriod(fps)).count();
  };
  EXPECT_NEAR(ms(30), 33.33, 0.01);
  EXPECT_NEAR(ms(60), 16.67, 0.01);
}

TEST(VisualizerWorker, StatusTextPerState) {
  const visualStreamStatus fine;
  visualStreamStatus failed;
  failed.err = "解析用の音声を開けません";
  visualStreamStatus empty;
  empty.done = true;
  struct row {
    int state;
    bool ok, source;
    visualStreamStatus st;
    const char* want;
  };
  const row rows[] = {
      {1, false, false, fine, "音声を読み込んでいます…"},
      {2, false, false, fine, "音声を読み込んでいます…"},
      {3, true, true, fine, "音声連動"},
      {3, false, true, fine, "音声を解析しています…"},
      {3, false, false, fine, "音声を解析しています…"},
      {3, true, true, failed, "解析用の音声を開けません"},
      {3, false, true, empty, "この音声の解析データを取得できません"},
      {4, false, true, fine, "一時停止"},
      {5, false, false, fine, "停止中"},
      {6, false, false, fine, "停止中"},
      {7, false, false, fine, "停止中"},
      {0, false, false, fine, "曲を再生すると音に連動します"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(visualStatusText(r.state, r.ok, r.source, r.st), r.want) << r.state;
  }
}

TEST(VisualizerWorker, PlayingDrawsIntoTheBackSurfaceAtTheFrameRate) {
  workerFixture f;
  submit(*f.w, inputOf(3, 1000));
  visualRenderedFrame a = f.next(0);
  ASSERT_GE(a.Index, 0);
  EXPECT_TRUE(a.Playing);
  EXPECT_EQ(a.Status, "音声を解析しています…");
  EXPECT_EQ(a.Width, 320);
  EXPECT_EQ(a.Height, 180);
  const visualRenderedFrame b = f.next(a.Sequence);
  EXPECT_GT(b.Sequence, a.Sequence);
  // Each new frame goes to the surface not on screen.
  EXPECT_NE(b.Index, a.Index);
  EXPECT_GE(b.PositionMS, a.PositionMS);
  // About 60 a second (generous: the machine is shared).
  const auto start = std::chrono::steady_clock::now();
  const uint64_t from = frontOf(*f.w).Sequence;
  std::this_thread::sleep_for(500ms);
  const double perSecond =
      (frontOf(*f.w).Sequence - from) /
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(perSecond, 20);
  EXPECT_LT(perSecond, 70);
}

TEST(VisualizerWorker, PauseRepublishesTheStatusAndDrawsNothing) {
  workerFixture f;
  submit(*f.w, inputOf(3, 1000));
  f.next(f.next(0).Sequence);
  submit(*f.w, inputOf(4, 1100));
  // The paused frame may already be in front by the time we look.
  clearPending(*f.w);
  visualRenderedFrame paused = frontOf(*f.w);
  while (paused.Playing) {
    const visualRenderedFrame n = f.next(paused.Sequence);
    ASSERT_GT(n.Sequence, paused.Sequence) << "no publication after the pause";
    paused = n;
  }
  EXPECT_EQ(paused.Status, "一時停止");
  const auto mem0 = f.mem0, mem1 = f.mem1;
  // Later unchanged paused inputs do nothing; no timer runs.
  submit(*f.w, inputOf(4, 1100));
  std::this_thread::sleep_for(150ms);
  const visualRenderedFrame after = frontOf(*f.w);
  EXPECT_EQ(after.Sequence, paused.Sequence);
  EXPECT_EQ(after.Index, paused.Index);
  EXPECT_TRUE(f.mem0 == mem0 && f.mem1 == mem1) << "a paused worker drew";
}

TEST(VisualizerWorker, SettingsChangeWhilePausedDrawsOneSilentFrame) {
  workerFixture f;
  visualWorkerInput in = inputOf(4, 5000);
  submit(*f.w, in);
  const visualRenderedFrame first = f.next(0);
  ASSERT_GE(first.Index, 0);
  EXPECT_FALSE(first.Playing);
  in.Config.Mode = 3;
  submit(*f.w, in);
  const visualRenderedFrame changed = f.next(first.Sequence);
  EXPECT_EQ(changed.Sequence, first.Sequence + 1);
  EXPECT_NE(changed.Index, first.Index);
  EXPECT_EQ(changed.Mode, 3);
  EXPECT_EQ(changed.Status, "一時停止");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(frontOf(*f.w).Sequence, changed.Sequence);
}

TEST(VisualizerWorker, SeekWhilePausedRestartsTheClockAndDrawsAtTheNewPlace) {
  workerFixture f;
  submit(*f.w, inputOf(4, 5000, 1));
  const visualRenderedFrame first = f.next(0);
  EXPECT_NEAR(first.PositionMS, 5000, 1);
  submit(*f.w, inputOf(4, 90000, 2));
  const visualRenderedFrame sought = f.next(first.Sequence);
  EXPECT_EQ(sought.Sequence, first.Sequence + 1);
  EXPECT_NE(sought.Index, first.Index) << "a seek draws a new frame";
  EXPECT_NEAR(sought.PositionMS, 90000, 1);
}

TEST(VisualizerWorker, OneNoticeOutstandingUntilPresented) {
  workerFixture f;
  submit(*f.w, inputOf(3, 1000));
  std::this_thread::sleep_for(200ms);
  // Nobody presented: a dozen frames were drawn, one notice was posted.
  EXPECT_GT(frontOf(*f.w).Sequence, 3u);
  std::lock_guard<std::mutex> lock(f.mu);
  EXPECT_EQ(f.notices, 1);
}

TEST(VisualizerWorker, CancellingTheParentEndsTheTask) {
  workerFixture f;
  submit(*f.w, inputOf(3, 1000));
  f.next(0);
  f.app.Cancel();
  f.w->task.join();
  EXPECT_FALSE(f.w->task.joinable());
}

// A loud stream: the motion phase grows while it plays.
std::shared_ptr<visualStream> loudStream() {
  auto stream = std::make_shared<visualStream>();
  for (int i = 0; i < 600; ++i) {
    VisualFrame fr;
    fr.MS = i * (1000.0 / 30);
    fr.RMS = 0.3f;
    fr.Bands.fill(0.5f);
    stream->frames.push_back(fr);
  }
  return stream;
}

// A resize hands the running worker new surfaces: the motion goes on where
// it was, the next frames go to the new pair at its size, and once the
// worker has left the old pair it never writes there again.
TEST(VisualizerWorker, NewSurfacesKeepTheMotionAndFreeTheOldPair) {
  workerFixture f(320, 180);
  visualWorkerInput in = inputOf(3, 2000);
  in.Config.Mode = kVisualModeAuto;
  in.Source = loudStream();
  submit(*f.w, in);
  visualRenderedFrame before = f.next(0);
  while (before.Phase < 0.3) {
    const visualRenderedFrame n = f.next(before.Sequence);
    ASSERT_GT(n.Sequence, before.Sequence) << "the worker stopped drawing";
    before = n;
  }
  EXPECT_EQ(before.Surfaces, 0u);

  std::vector<uint8_t> big0(1280 * 720 * 4), big1(big0.size());
  const uint64_t n = retarget(*f.w, VisualImage{big0.data(), 1280 * 4, 1280, 720},
                              VisualImage{big1.data(), 1280 * 4, 1280, 720});
  EXPECT_GT(n, 0u);
  visualRenderedFrame after = f.next(before.Sequence);
  while (after.Surfaces != n) {
    const visualRenderedFrame next = f.next(after.Sequence);
    ASSERT_GT(next.Sequence, after.Sequence) << "the new surfaces were never drawn into";
    after = next;
  }
  // Auto still shows its first mode, drawn at the reduced size of the new pair.
  EXPECT_EQ(after.Mode, 0);
  EXPECT_EQ(after.Width, 640);
  EXPECT_EQ(after.Height, 360);
  EXPECT_GE(after.Phase, before.Phase) << "the resize started the motion over";
  EXPECT_GT(after.PositionMS, before.PositionMS);
  EXPECT_FALSE(surfacesInUse(*f.w, 0));
  EXPECT_TRUE(surfacesInUse(*f.w, n));

  const auto old0 = f.mem0, old1 = f.mem1;
  f.next(f.next(after.Sequence).Sequence);
  EXPECT_TRUE(f.mem0 == old0 && f.mem1 == old1) << "the worker wrote into a pair it had left";
}

// The cat's pictures are read by their owner's task, never inside a frame:
// until the character is prepared, Dance shows the vector dancer and the
// worker reads no file; once it is prepared the cat itself dances.
TEST(VisualizerWorker, DanceReadsNoArtInAFrameAndShowsTheCatOncePrepared) {
  auto reads = std::make_shared<std::atomic<int>>(0);
  catImageSource source = CatImagesFromFiles();
  source.read = [read = source.read, reads](const std::string& path, size_t limit) {
    ++*reads;
    return read(path, limit);
  };
  auto art = std::make_shared<catLibrary>(VELTON_BUILD_ASSETS, source);
  workerFixture f(480, 270, art);
  visualWorkerInput in = inputOf(3, 2000);
  in.Config.Mode = kVisualModeDance;
  in.Config.CatCharacter = "B";
  in.Source = loudStream();
  submit(*f.w, in);
  visualRenderedFrame a = f.next(f.next(0).Sequence);
  ASSERT_EQ(a.Mode, kVisualModeDance);
  EXPECT_EQ(a.Width, 480) << "the cat draws on the whole surface";
  EXPECT_EQ(*reads, 0) << "a frame read the cat's files";
  EXPECT_EQ(a.CatPose, 0) << "the cat danced before its art was ready";

  ASSERT_FALSE(catPreload(*art, 1));
  const int prepared = *reads;
  EXPECT_EQ(prepared, kCatPoses);
  visualRenderedFrame b = f.next(a.Sequence);
  for (int i = 0; i < 10 && b.CatPose == 0; ++i)
    b = f.next(b.Sequence);
  EXPECT_GT(b.CatPose, 0) << "the prepared cat is not shown";
  EXPECT_EQ(*reads, prepared);
}

// The chart is asked for only by the modes that draw notes, and only while
// the track plays.
TEST(VisualizerWorker, OnlyTheNoteModesAskTheStreamForItsRhythm) {
  struct row {
    int mode;
    int state;
    bool asked;
  };
  for (const row r : {row{15, 3, true}, row{11, 3, true}, row{13, 3, true}, row{0, 3, false},
                      row{14, 3, false}, row{15, 4, false}}) {
    auto stream = std::make_shared<visualStream>();
    for (int i = 0; i < 300; ++i) {
      VisualFrame fr;
      fr.MS = i * (1000.0 / 30);
      fr.RMS = i % 15 == 0 ? 0.4f : 0.05f;
      stream->frames.push_back(fr);
    }
    workerFixture f;
    visualWorkerInput in = inputOf(r.state, 2000);
    in.Config.Mode = r.mode;
    in.Source = stream;
    submit(*f.w, in);
    f.next(0);
    f.next(frontOf(*f.w).Sequence, 300ms);
    std::lock_guard<std::mutex> lock(stream->mu);
    EXPECT_EQ(stream->rhythm.count > 0, r.asked) << "mode " << r.mode << " state " << r.state;
  }
}

}  // namespace
}  // namespace velton
