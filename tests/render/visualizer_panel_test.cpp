// The visualizer's panel drawn headless: its header boxes, and which panel
// sizes show the live picture (a child window with a running worker).
#include "render/visualizer_panel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/application.h"
#include "app/visualizer_host.h"
#include "app/window.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "render_probe.h"
#include "visualizer/visualizer_cat_characters.h"

namespace velton {
namespace {

TEST(CatHeaderLayout, BoxesPerModeAndWidth) {
  struct row {
    bool cat;
    double width;
    Box title, pill, mode;
  };
  const row rows[] = {
      // Narrow dance: no title, the cat at the left, the mode pill after it.
      {true, 399, {}, {20, 57, 68, 28}, {96, 57, 264, 28}},
      // Wide dance: the title, the cat, the mode pill from x + 236.
      {true, 500, {23, 56, 103, 29}, {132, 57, 68, 28}, {246, 57, 215, 28}},
      // Wide dance at the narrowest wide size: the mode pill starts at x + 198.
      {true, 400, {23, 56, 103, 29}, {132, 57, 68, 28}, {208, 57, 153, 28}},
      {false, 399, {23, 56, 103, 29}, {}, {126, 57, 233, 28}},
      {false, 800, {23, 56, 103, 29}, {}, {546, 57, 215, 28}},
  };
  for (const row& r : rows) {
    const catHeaderBoxes b = catHeaderLayout(r.cat, 10, 50, r.width);
    const auto same = [](Box a, Box e) {
      return a.X == e.X && a.Y == e.Y && a.W == e.W && a.H == e.H;
    };
    EXPECT_TRUE(same(b.Title, r.title)) << r.cat << " " << r.width;
    EXPECT_TRUE(same(b.Cat, r.pill)) << r.cat << " " << r.width;
    EXPECT_TRUE(same(b.Mode, r.mode)) << r.cat << " " << r.width;
  }
}

TEST(VisualRateText, TargetBeforeMeasuringThenMeasuredWithMarks) {
  struct row {
    int fps;
    bool playing;
    double measured;
    int setting, drawn;
    const char* want;
  };
  const row rows[] = {
      {30, true, 0, 0, 0, "30 fps 目標"},
      {30, true, 30.2, 0, 0, "30 / 30 fps"},
      {60, false, 58.6, 0, 0, "60 fps 目標"},
      {60, true, 58.6, 15, 15, "59 / 60 fps · RF-M2"},
      {60, true, 0, 13, 11, "60 fps 目標 · CAT-2 HD1024 R1 / C"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(visualRateText(r.fps, r.playing, r.measured, r.setting, r.drawn, "C"), r.want);
  }
}

struct VisualizerPanelTest : PublishedAppTest {
  void SetUp() override {
    PublishedAppTest::SetUp();
    headless::Reset();
    platform::WindowSpec spec;
    spec.Width = 1200;
    spec.Height = 900;
    w.Hwnd = platform::CreateTopWindow(spec);
    w.Kind = MediaKind::Music;
    app.Ready = true;
    app.Ctx = NewContext();
  }
  void TearDown() override {
    CloseVisualizer(app, w);
    app.Ctx.Cancel();
    PublishedAppTest::TearDown();
  }
  bool draw(double width, double height) {
    Canvas c(1200, 900, 1);
    w.Hits.clear();
    VisualizerArea(c.p, app, w, Box{20, 30, width, height});
    c.finish();
    return w.Visualizer != nullptr;
  }
  bool hit(const std::string& id) const {
    for (const Hit& h : w.Hits)
      if (h.ID == id) return true;
    return false;
  }
};

TEST_F(VisualizerPanelTest, TooSmallShowsNothingAndClosesARunningVisualizer) {
  ASSERT_TRUE(draw(240, 124)) << "the smallest panel shows the visualizer";
  EXPECT_DOUBLE_EQ(w.VisualBox.W, 240);
  EXPECT_TRUE(hit("vis:mode"));
  EXPECT_TRUE(hit("vis:toggle"));
  for (const auto& [width, height] : {std::pair{239.0, 400.0}, std::pair{400.0, 123.0}}) {
    ASSERT_TRUE(draw(400, 300));
    EXPECT_FALSE(draw(width, height)) << width << " x " << height;
    EXPECT_DOUBLE_EQ(w.VisualBox.W, 0);
    EXPECT_FALSE(hit("vis:mode"));
  }
}

TEST_F(VisualizerPanelTest, TurnedOffOrEngineNotReadyShowsNothing) {
  app.Prefs.Visualizer.Enabled = false;
  EXPECT_FALSE(draw(600, 300));
  app.Prefs.Visualizer.Enabled = true;
  app.Ready = false;
  EXPECT_FALSE(draw(600, 300));
}

TEST_F(VisualizerPanelTest, CloseFreesTheChildWindow) {
  ASSERT_TRUE(draw(600, 300));
  ASSERT_EQ(app.VisualHosts.size(), 1u);
  const WindowHandle child = app.VisualHosts.begin()->first;
  EXPECT_TRUE(headless::Find(child)->Visible);
  CloseVisualizer(app, w);
  EXPECT_TRUE(app.VisualHosts.empty());
  EXPECT_EQ(headless::Find(child)->Destroyed, true);
}

// In music fullscreen the picture fills everything under the fullscreen
// header, even with the visualizer turned off, and the header is the
// fullscreen one (its way back instead of the panel's close button).
TEST_F(VisualizerPanelTest, FullscreenShowsThePictureUnderTheFullscreenHeader) {
  app.Prefs.Visualizer.Enabled = false;
  w.Fullscreen = true;
  ASSERT_TRUE(draw(1200, 900));
  EXPECT_DOUBLE_EQ(w.VisualBox.H, 900);
  EXPECT_TRUE(hit("fullscreen"));
  EXPECT_TRUE(hit("vis:mode"));
  EXPECT_FALSE(hit("vis:toggle"));
  const visualHostProbe probe = VisualHostProbe(w);
  ASSERT_NE(probe.worker, nullptr);
  // The inner box, 1200 x 852 (all but the 48-unit header), brought within 640 x 360.
  EXPECT_EQ(probe.width, 507);
  EXPECT_EQ(probe.height, 360);
}

// A resize keeps the running worker (and so its motion): the new size is
// built once it has held for a moment, into new surfaces the same worker
// draws on.
TEST_F(VisualizerPanelTest, AResizeKeepsTheWorkerAndBuildsTheNewSizeOnceSettled) {
  ASSERT_TRUE(draw(600, 300));
  const visualHostProbe first = VisualHostProbe(w);
  ASSERT_NE(first.worker, nullptr);
  EXPECT_EQ(first.width, 584);  // the inner box: 8 units in from each side
  ASSERT_TRUE(draw(900, 500));
  EXPECT_EQ(VisualHostProbe(w).width, first.width) << "rebuilt before the size settled";
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  VisualizerTick(app, w, std::chrono::steady_clock::now());
  const visualHostProbe resized = VisualHostProbe(w);
  EXPECT_EQ(resized.worker, first.worker) << "the resize started a new worker";
  EXPECT_EQ(resized.width, 640);
  EXPECT_EQ(resized.height, 324);  // 884 x 448 brought within 640 x 360
}

// Choosing the dancing cat has the application read the character's art on
// a task of its own, once, off every frame.
TEST_F(VisualizerPanelTest, TheCatsArtIsPreparedOnATaskWhenDanceIsChosen) {
  app.ExeDir = std::filesystem::path(VELTON_ART_DIR).parent_path();
  app.Prefs.Visualizer.Mode = 11;
  app.Prefs.Visualizer.CatCharacter = "C";
  ASSERT_TRUE(draw(600, 300));
  ASSERT_NE(app.CatArt, nullptr);
  app.Workers.Wait();
  EXPECT_TRUE(catCharacterPrepared(*app.CatArt, 2));
  EXPECT_EQ(catCharacterState(*app.CatArt, 2), catArtState::ready);
  EXPECT_FALSE(catCharacterPrepared(*app.CatArt, 0)) << "a character nobody chose was read";
}

}  // namespace
}  // namespace velton
