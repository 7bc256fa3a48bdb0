// The turning record: its motion on a test clock, the composite against the
// layers drawn straight, missing art, and the timer in a running window.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>

#include "app/player_fixture.h"
#include "app/window_proc.h"
#include "render/art.h"
#include "render/paint_buffer.h"
#include "render/palette.h"
#include "render/turntable.h"
#include "render/widgets.h"
#include "render_probe.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Any point far from the clock's zero, which means unset.
const Clock::time_point kStart = Clock::time_point{} + 1000h;

double angleGap(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

TEST(RecordMotionTest, TheRecordTurnsFiftyDegreesASecondButNotAcrossAStall) {
  recordMotion m;
  advance(m, kStart);
  EXPECT_EQ(m.RecordAngle, 0);  // the first tick only starts the clock
  advance(m, kStart + 100ms);
  EXPECT_NEAR(m.RecordAngle, 5, 1e-9);
  // A gap of 0.3 s (a stalled loop) leaves the angle but moves the clock on.
  advance(m, kStart + 400ms);
  EXPECT_NEAR(m.RecordAngle, 5, 1e-9);
  EXPECT_EQ(m.RecordLastTick, kStart + 400ms);
  // Nor does a clock that went backwards or stood still.
  advance(m, kStart + 400ms);
  advance(m, kStart + 350ms);
  EXPECT_NEAR(m.RecordAngle, 5, 1e-9);
  // 7.2 s of steady 16 ms ticks make one whole turn.
  recordMotion turn;
  turn.RecordAngle = 123;
  auto t = kStart;
  advance(turn, t);
  for (int i = 0; i < 450; ++i) {
    t += 16ms;
    advance(turn, t);
    EXPECT_GE(turn.RecordAngle, 0);
    EXPECT_LT(turn.RecordAngle, 360);
  }
  EXPECT_LT(angleGap(turn.RecordAngle, 123), 1e-6);
}

TEST(RecordMotionTest, TheArmTwitchesOnItsScheduleAndRestsWhenStopped) {
  recordMotion m;
  std::vector<Clock::time_point> starts, ends;
  double peak = 0;
  Clock::time_point peakAt{};
  // One-millisecond ticks, so the times fall on the schedule itself.
  for (auto t = kStart; t <= kStart + 40s; t += 1ms) {
    const bool twitching = m.ArmTwitchStart != Clock::time_point{};
    advance(m, t);
    if (!twitching && m.ArmTwitchStart != Clock::time_point{}) starts.push_back(t);
    if (twitching && m.ArmTwitchStart == Clock::time_point{}) {
      ends.push_back(t);
      EXPECT_EQ(m.ArmAngle, 0);
    }
    if (starts.size() == 1 && m.ArmAngle > peak) {
      peak = m.ArmAngle;
      peakAt = t;
    }
  }
  ASSERT_GE(starts.size(), 8u);
  EXPECT_EQ(starts[0], kStart + 3200ms);
  EXPECT_NEAR(peak, 0.3, 1e-9);
  EXPECT_EQ(peakAt, starts[0] + 80ms);
  EXPECT_EQ(ends[0], starts[0] + 160ms);
  const std::chrono::milliseconds gaps[] = {3700ms, 4400ms, 5100ms, 3600ms, 4300ms, 5000ms, 3500ms};
  for (size_t i = 0; i < std::size(gaps); ++i) {
    EXPECT_EQ(starts[i + 1] - ends[i], gaps[i]) << "gap " << i;
  }
  // Pausing puts the arm at rest and forgets the clock, not the angle or count.
  const double angle = m.RecordAngle;
  const int count = m.ArmTwitchCount;
  m.ArmAngle = 0.2;
  rest(m);
  EXPECT_EQ(m.ArmAngle, 0);
  EXPECT_EQ(m.RecordLastTick, Clock::time_point{});
  EXPECT_EQ(m.RecordAngle, angle);
  EXPECT_EQ(m.ArmTwitchCount, count);
  // Resuming waits 3.2 s again before the next twitch.
  const auto resume = kStart + 100s;
  advance(m, resume);
  EXPECT_EQ(m.ArmNextTwitch, resume + 3200ms);
}

// The layers drawn at build time, as the player finds them beside itself.
struct TurntableArtTest : PublishedAppTest {
  void SetUp() override {
    PublishedAppTest::SetUp();
    app.ExeDir = std::filesystem::path(VELTON_ART_DIR).parent_path();
    w.Kind = MediaKind::Music;
  }
  void TearDown() override {
    close(w.RecordComposite);
    PublishedAppTest::TearDown();
  }
};

// A folder beside a stand-in executable with the built layers, one of them
// replaced by a picture drawn here.
std::string layersWith(const testing::TempDir& exe, const std::string& layer,
                       const std::function<void(Painter&)>& draw) {
  std::filesystem::create_directories(exe / "assets/turntable");
  for (const char* name : kTurntableLayerNames) {
    std::filesystem::copy_file(std::string(VELTON_ART_DIR) + "/turntable/" + name + ".png",
                               exe / "assets/turntable/" + name + ".png");
  }
  paintBacking picture;
  ensure(picture, 512, 512);
  Painter p = painterOnBacking(picture, nullptr, Rect{}, 1);
  draw(p);
  Finish(p);
  const std::string path = exe / ("assets/turntable/" + layer + ".png");
  std::filesystem::remove(path);
  EXPECT_TRUE(WriteBackingPNG(picture, path));
  return exe.path;
}

std::string layersWithDisc(const testing::TempDir& exe, RecordMarks marks) {
  return layersWith(exe, "record_disc", [marks](Painter& p) { drawRecord(p, marks, 512); });
}

// A label so wide that the arm at rest lies over it, with a mark that turns.
std::string layersWithWideLabel(const testing::TempDir& exe) {
  return layersWith(exe, "record_label", [](Painter& p) {
    Ellipse(p, 0xFFD9553B, false, Box{256 - 160, 256 - 160, 320, 320}, 1);
    Ellipse(p, 0xFF2A2F36, false, Box{256 + 90, 256 - 20, 40, 40}, 1);
  });
}

TEST_F(TurntableArtTest, TheCompositeDrawsWhatTheLayersDrawnStraightDraw) {
  ASSERT_TRUE(turntableAvailable()) << TurntableFolder();
  testing::TempDir symmetric, spokes, half, wide;
  const std::string built = app.ExeDir;
  // The built disc is round (nothing of it is turned), as is the first
  // stand-in; the next has faint spokes, one is half painted over (it is
  // turned whole), and the last comes with a label that reaches under the arm.
  const struct {
    const char* what;
    std::string exe;
    bool whole;
    int fewest, most;  // cells of the disc drawn again on a tick
  } discs[] = {
      {"built", built, false, 0, 0},
      {"symmetric", layersWithDisc(symmetric, RecordMarks::none), false, 0, 0},
      {"spokes", layersWithDisc(spokes, RecordMarks::spokes), false, 1, 120},
      {"half", layersWithDisc(half, RecordMarks::half), true, 0, 10000},
      {"wide label", layersWithWideLabel(wide), false, 0, 0},
  };
  for (const auto& d : discs) {
    app.ExeDir = d.exe;
    close(w.RecordComposite);
    // With the arm twitching and at rest.
    for (auto [scale, arm] : {std::pair{1.0, 0.3}, {2.0, 0.3}, {1.0, 0.0}, {2.0, 0.0}}) {
      SCOPED_TRACE(std::string(d.what) + " at " + std::to_string(scale) + ", arm at " +
                   std::to_string(arm));
      const Box box{20.3, 20.6, 190, 190};
      Canvas composite(460, 460, scale), direct(460, 460, scale);
      // Ticks at other angles first: what they drew is put back.
      for (double angle : {300.0, 120.0, 37.0}) {
        w.Record.RecordAngle = angle;
        w.Record.ArmAngle = angle == 120 ? 0.2 : 0;
        EXPECT_TRUE(Turntable(composite.p, w, box));
      }
      w.Record.ArmAngle = arm;
      EXPECT_TRUE(Turntable(composite.p, w, box));
      Fill(direct.p, box, PaletteColour(palette::panel));
      EXPECT_TRUE(turntableLayers(direct.p, w, box));
      composite.finish();
      direct.finish();
      const recordComposite& c = w.RecordComposite;
      EXPECT_EQ(c.Width, std::lround(190 * scale));
      EXPECT_EQ(c.DiscTurnsWhole, d.whole);
      if (!d.whole) {
        EXPECT_GE(c.DiscCells.Count, d.fewest);
        EXPECT_LE(c.DiscCells.Count, d.most);
      }
      // Scaling each layer once before turning it, and drawing unturned
      // what a turn does not change, differ from turning the full-size
      // picture only by filtering: a few levels on average, and large only
      // on a thin edge.
      const Rect r = deviceRect(box, scale);
      long long sum = 0;
      int far = 0, n = 0;
      for (int y = r.Top; y < r.Bottom; ++y) {
        for (int x = r.Left; x < r.Right; ++x) {
          const uint32_t a = composite.at(x, y), b = direct.at(x, y);
          int worst = 0;
          for (int shift : {0, 8, 16}) {
            const int diff = std::abs(channel(a, shift) - channel(b, shift));
            sum += diff;
            worst = std::max(worst, diff);
          }
          far += worst > 48 ? 1 : 0;
          ++n;
        }
      }
      EXPECT_LT(double(sum) / (3.0 * n), 3.0);
      EXPECT_LT(far, n / 100);
      // Nor is any small patch far off on average: a piece of a layer left
      // out (the arm where it lies over the label) shows there.
      int worstPatch = 0;
      for (int by = r.Top; by + 8 <= r.Bottom; by += 4) {
        for (int bx = r.Left; bx + 8 <= r.Right; bx += 4) {
          int patch = 0;
          for (int y = by; y < by + 8; ++y) {
            for (int x = bx; x < bx + 8; ++x) {
              for (int shift : {0, 8, 16})
                patch +=
                    std::abs(channel(composite.at(x, y), shift) - channel(direct.at(x, y), shift));
            }
          }
          worstPatch = std::max(worstPatch, patch / (3 * 64));
        }
      }
      EXPECT_LT(worstPatch, 32);
      // The composite is opaque over the whole box, with nothing outside it.
      EXPECT_EQ(composite.at(r.Left - 2, r.Top + 50), 0xFFFFFFFFu);
      EXPECT_EQ(composite.at(r.Right + 1, r.Top + 50), 0xFFFFFFFFu);
      EXPECT_EQ(composite.at(r.Left + 1, r.Top + 1) >> 24, 0xFFu);
    }
  }
}

// A disc turned by 120 degrees shows its three spokes where they were:
// the marks are drawn where the turn puts them, not where they were drawn.
TEST_F(TurntableArtTest, TheSpokesOfTheDiscTurnWithIt) {
  testing::TempDir spokes;
  app.ExeDir = layersWithDisc(spokes, RecordMarks::spokes);
  // A point on a spoke, outside the label and away from the arm.
  const double a = 143 * M_PI / 180;
  const int x = static_cast<int>(105 + 55 * std::cos(a)),
            y = static_cast<int>(105 + 55 * std::sin(a));
  auto at = [&](double angle) {
    w.Record.RecordAngle = angle;
    Canvas c(220, 220, 1);
    EXPECT_TRUE(Turntable(c.p, w, Box{10, 10, 190, 190}));
    c.finish();
    return c.at(x, y);
  };
  const uint32_t rest = at(0), third = at(120), sixth = at(60);
  EXPECT_LE(colourDistance(rest, third), 6);
  EXPECT_GE(colourDistance(rest, sixth), 20);
}

TEST_F(TurntableArtTest, TheRecordTurnsInThePictureAndTheCompositeFollowsTheBoxSize) {
  auto picture = [&](double angle, double side) {
    w.Record.RecordAngle = angle;
    Canvas c(220, 220, 1);
    EXPECT_TRUE(Turntable(c.p, w, Box{10, 10, side, side}));
    c.finish();
    return c.pixels;
  };
  const auto still = picture(0, 190);
  EXPECT_EQ(picture(0, 190), still);
  EXPECT_NE(picture(90, 190), still);
  EXPECT_EQ(w.RecordComposite.Width, 190);
  // A window narrowed until the cover box is 145 units rebuilds it.
  picture(0, 145);
  EXPECT_EQ(w.RecordComposite.Width, 145);
  EXPECT_EQ(w.RecordComposite.Height, 145);
}

TEST_F(TurntableArtTest, AMissingLayerGivesThePlaceholderAndIsNotLookedForAgain) {
  testing::TempDir exe;
  std::filesystem::create_directories(exe / "assets/turntable");
  for (const char* name : kTurntableLayerNames) {
    if (std::string(name) == "record_label") continue;
    std::filesystem::copy_file(std::string(VELTON_ART_DIR) + "/turntable/" + name + ".png",
                               exe / "assets/turntable/" + name + ".png");
  }
  app.ExeDir = exe.path;
  Canvas c(220, 220, 1);
  EXPECT_FALSE(Turntable(c.p, w, Box{10, 10, 190, 190}));
  EXPECT_FALSE(turntableLayers(c.p, w, Box{10, 10, 190, 190}));
  EXPECT_FALSE(turntableAvailable());
  const int lookups = IconFileLookups();
  EXPECT_FALSE(Turntable(c.p, w, Box{10, 10, 190, 190}));
  EXPECT_EQ(IconFileLookups(), lookups);
  c.finish();
}

// The timer in a running music window: it runs only while the record can
// turn, and each tick repaints the art region alone.
struct TurntableTimerTest : PlayerFixture {
  void SetUp() override {
    withoutEngine();
    std::filesystem::create_directories(dir / "assets");
    std::filesystem::copy(std::string(VELTON_ART_DIR) + "/turntable", dir / "assets/turntable");
    ASSERT_TRUE(start());
    Window& w = music();
    app().Ready = true;
    w.Queue.Add({"/m/a.mp3"});
    w.Queue.Current = 0;
    w.State = 3;
    w.ArtBox = Box{40, 102, 190, 190};
  }
  Window& music() { return *app().MusicWindow; }
  bool timerRuns() {
    const auto* rec = headless::Find(music().Hwnd);
    return rec != nullptr && rec->Timers.count(kRecordTimer) == 1 &&
           rec->Timers.at(kRecordTimer) == kRecordTimerMS;
  }
};

TEST_F(TurntableTimerTest, TheTimerRunsOnlyWhileACoverlessTrackPlaysInTheWindow) {
  Window& w = music();
  UpdateRecordTimer(app(), w);
  EXPECT_TRUE(timerRuns());
  EXPECT_TRUE(w.RecordTimer);
  struct Case {
    const char* what;
    void (*change)(Window&);
    void (*undo)(Window&);
  } cases[] = {
      {"paused", [](Window& x) { x.State = 4; }, [](Window& x) { x.State = 3; }},
      {"fullscreen", [](Window& x) { x.Fullscreen = true; },
       [](Window& x) { x.Fullscreen = false; }},
      {"cover",
       [](Window& x) { x.Art = loadArt(std::string(VELTON_ART_DIR) + "/turntable/base.png"); },
       [](Window& x) { x.Art.reset(); }},
      {"no track", [](Window& x) { x.Queue.Current = -1; }, [](Window& x) { x.Queue.Current = 0; }},
  };
  for (const Case& c : cases) {
    w.Record.ArmAngle = 0.2;
    w.Record.RecordAngle = 42;
    c.change(w);
    UpdateRecordTimer(app(), w);
    EXPECT_FALSE(timerRuns()) << c.what;
    EXPECT_EQ(w.Record.ArmAngle, 0) << c.what;
    EXPECT_EQ(w.Record.RecordAngle, 42) << c.what;  // it resumes where it stopped
    c.undo(w);
    UpdateRecordTimer(app(), w);
    EXPECT_TRUE(timerRuns()) << c.what;
  }
}

TEST_F(TurntableTimerTest, EachTickTurnsTheRecordAndInvalidatesOnlyTheArtRegion) {
  Window& w = music();
  UpdateRecordTimer(app(), w);
  const auto* rec = headless::Find(w.Hwnd);
  auto tick = [&](Clock::time_point now) { TurntableTick(app(), w, now); };
  const size_t before = rec->InvalidatedRects.size();
  w.PaintDirty = 0;
  // The window's timer message is the tick, on the real clock.
  Event e;
  e.type = EventType::Timer;
  e.timerID = kRecordTimer;
  windowProc(app(), w, e);
  EXPECT_EQ(w.PaintDirty, kDirtyArt);
  w.Record = recordMotion{};
  tick(kStart);
  tick(kStart + 100ms);
  EXPECT_GT(w.Record.RecordAngle, 0);
  EXPECT_EQ(w.PaintDirty, kDirtyArt);
  ASSERT_GT(rec->InvalidatedRects.size(), before);
  const Rect want = deviceRect(artRegion(w), w.Scale);
  for (size_t i = before; i < rec->InvalidatedRects.size(); ++i) {
    const Rect& r = rec->InvalidatedRects[i];
    EXPECT_EQ(r.Left, want.Left);
    EXPECT_EQ(r.Top, want.Top);
    EXPECT_EQ(r.Right, want.Right);
    EXPECT_EQ(r.Bottom, want.Bottom);
  }
  // A tick that arrives while the record may not turn puts the arm to rest.
  w.State = 4;
  w.Record.ArmAngle = 0.2;
  const double angle = w.Record.RecordAngle;
  tick(kStart + 200ms);
  EXPECT_EQ(w.Record.ArmAngle, 0);
  EXPECT_EQ(w.Record.RecordAngle, angle);
}

// Once a region repaint has put the record in the back picture, each tick
// turns it there without a paint and hands the window the pixels that
// changed; the picture stays the one a region repaint draws at that moment.
TEST_F(TurntableTimerTest, AfterARegionRepaintTicksTurnTheRecordInPlace) {
  Window& w = music();
  const auto* rec = headless::Find(w.Hwnd);
  for (double scale : {1.0, 1.25, 2.0}) {
    SCOPED_TRACE(scale);
    w.Scale = scale;
    w.Record = recordMotion{};
    paintBacking screen;
    ASSERT_TRUE(ensure(screen, std::lround(1000 * scale), std::lround(600 * scale)));
    auto paint = [&](Rect damage) {
      Painter target = painterOnBacking(screen, nullptr, Rect{}, 1);
      Paint(app(), w, target, damage);
      Finish(target);
    };
    paint(Rect{0, 0, screen.Width, screen.Height});
    ASSERT_GT(w.ArtBox.W, 0);
    const Rect art = deviceRect(w.ArtBox, scale);
    // The first tick after a full paint repaints the region.
    auto now = kStart;
    w.PaintDirty = 0;
    TurntableTick(app(), w, now);
    EXPECT_EQ(w.PaintDirty, kDirtyArt);
    EXPECT_FALSE(w.RecordComposite.InBack);
    paint(deviceRect(artRegion(w), scale));
    ASSERT_TRUE(w.RecordComposite.InBack);
    const size_t invalidated = rec->InvalidatedRects.size();
    // Ticks through the first twitch of the arm (3.2 s), at 16 ms.
    for (int i = 1; i <= 220; ++i) {
      now += 16ms;
      const size_t shown = rec->ShownRects.size();
      // Every pixel a tick changes is among those shown; checked on every
      // tick of the twitch and on some others.
      const bool check = i % 9 == 0 || (i >= 195 && i <= 215);
      const std::vector<uint32_t> before = check ? BackingPixels(w.Back) : std::vector<uint32_t>{};
      TurntableTick(app(), w, now);
      ASSERT_EQ(w.PaintDirty, 0) << "tick " << i;
      ASSERT_GT(rec->ShownRects.size(), shown);
      for (size_t k = shown; k < rec->ShownRects.size(); ++k) {
        const Rect& r = rec->ShownRects[k];
        EXPECT_TRUE(r.Left >= art.Left && r.Top >= art.Top && r.Right <= art.Right &&
                    r.Bottom <= art.Bottom)
            << r.Left << "," << r.Top << " " << r.Right << "," << r.Bottom;
      }
      if (!check) continue;
      const std::vector<uint32_t> after = BackingPixels(w.Back);
      for (int y = 0; y < w.Back.Height; ++y) {
        for (int x = 0; x < w.Back.Width; ++x) {
          const size_t at = static_cast<size_t>(y) * w.Back.Width + x;
          if (after[at] == before[at]) continue;
          bool covered = false;
          for (size_t k = shown; k < rec->ShownRects.size() && !covered; ++k) {
            const Rect& r = rec->ShownRects[k];
            covered = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
          }
          ASSERT_TRUE(covered) << "tick " << i << " changed " << x << "," << y << " unshown";
        }
      }
    }
    EXPECT_GT(w.Record.ArmTwitchCount, 0);
    EXPECT_EQ(rec->InvalidatedRects.size(), invalidated);
    // The same moment drawn by a region repaint.
    const std::vector<uint32_t> turned = BackingPixels(w.Back);
    w.PaintDirty = kDirtyArt;
    paint(deviceRect(artRegion(w), scale));
    EXPECT_TRUE(BackingPixels(w.Back) == turned) << "a region repaint draws another picture";
    // A full paint may draw over the box: the next tick repaints the region.
    Refresh(app(), w);
    paint(Rect{0, 0, screen.Width, screen.Height});
    EXPECT_FALSE(w.RecordComposite.InBack);
    TurntableTick(app(), w, now + 16ms);
    EXPECT_EQ(w.PaintDirty, kDirtyArt);
  }
}

// Ticks in place leave the composite's own surface behind: a region repaint
// drawn while the arm twitched, then ticks in place until it rests, and the
// next region repaint must not keep the twitching arm of the first.
TEST_F(TurntableTimerTest, ARegionRepaintAfterTicksInPlaceDrawsTheMomentAfresh) {
  Window& w = music();
  paintBacking screen;
  ASSERT_TRUE(ensure(screen, 1000, 600));
  auto paint = [&](Rect damage) {
    Painter target = painterOnBacking(screen, nullptr, Rect{}, 1);
    Paint(app(), w, target, damage);
    Finish(target);
  };
  paint(Rect{0, 0, screen.Width, screen.Height});
  const Rect region = deviceRect(artRegion(w), 1);
  auto now = kStart;
  // Each tick as the window runs it: a region repaint whenever one is asked for.
  auto tick = [&] {
    now += 16ms;
    TurntableTick(app(), w, now);
    if (w.PaintDirty != 0) paint(region);
  };
  // Near the height of a twitch, where the arm lies a pixel off.
  while (w.Record.ArmAngle < 0.8 * kArmTwitchDegrees && now < kStart + 10s)
    tick();
  ASSERT_GE(w.Record.ArmAngle, 0.8 * kArmTwitchDegrees) << "the arm never twitched";
  w.PaintDirty = kDirtyArt;
  paint(region);  // the surface now holds the twitching arm
  ASSERT_TRUE(w.RecordComposite.InBack);
  while (w.Record.ArmAngle != 0)
    tick();
  for (int i = 0; i < 5; ++i)
    tick();
  ASSERT_TRUE(w.RecordComposite.InBack) << "the ticks did not turn the record in place";
  const std::vector<uint32_t> turned = BackingPixels(w.Back);
  w.PaintDirty = kDirtyArt;
  paint(region);
  EXPECT_TRUE(BackingPixels(w.Back) == turned) << "a region repaint draws another picture";
}

}  // namespace
}  // namespace velton
