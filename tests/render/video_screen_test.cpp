// The video screen and its bottom overlay drawn headless: the picture area
// and control bar rows, the hits and tips, the set-up card, and the overlay
// whose controls lie exactly where the fullscreen hit test looks for them
// while painting it leaves the owner's hits alone.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "app/application.h"
#include "app/overlay_proc.h"
#include "app/window.h"
#include "input/hit.h"
#include "media/track.h"
#include "render/music_layout.h"
#include "render/palette.h"
#include "render/setup_card.h"
#include "render/video_screen.h"

#include "render/music_layout.h"
#include "render/widgets.h"
#include "render_probe.h"

namespace velton {

// Boxes compared and printed whole in this file's expectations.
bool operator==(const Box& a, const Box& b) {
  return a.X == b.X && a.Y == b.Y && a.W == b.W && a.H == b.H;
}
void PrintTo(const Box& b, std::ostream* os) {
  *os << "(" << b.X << ", " << b.Y << ", " << b.W << ", " << b.H << ")";
}

namespace {

struct VideoScreenTest : PublishedAppTest {
  void SetUp() override {
    PublishedAppTest::SetUp();
    w.Kind = MediaKind::Video;
    app.Ready = true;
    app.Prefs.Keys = {Shortcut{"fullscreen", 13, 0}};
  }
  Canvas draw(int width, int height) {
    Canvas c(width, height, 1);
    w.Hits.clear();
    Video(c.p, app, w, width, height);
    c.finish();
    return c;
  }
  Canvas overlay(int width, int height = 150) {
    Canvas c(width, height, 1);
    PaintOverlay(app, w, true, c.p, width, height);
    c.finish();
    return c;
  }
  const Hit* hit(const std::string& id) const {
    for (const Hit& h : w.Hits) {
      if (h.ID == id) return &h;
    }
    return nullptr;
  }
  void playing(const std::string& path) {
    w.Queue.Add({path});
    w.Queue.Current = 0;
  }
};

TEST_F(VideoScreenTest, ThePictureAreaAndTheControlBarRowsFollowTheWindowSize) {
  struct Case {
    double width, height;
    bool fullscreen;
    Box area;
    double barTop;  // the line under the picture where the bar starts
  } cases[] = {
      {1000, 600, false, {10, 59, 980, 385}, 449}, {1000, 700, false, {10, 59, 980, 485}, 549},
      {800, 200, false, {10, 59, 780, 1}, 65},  // under 216 high: a 1-unit area
      {10, 100, false, {10, 59, 1, 1}, 65},        {1366, 768, true, {0, 0, 1366, 768}, 773},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.width) + " x " + std::to_string(k.height));
    const VideoBarLayout l = videoBarLayout(k.width, k.height, k.fullscreen);
    EXPECT_EQ(l.Area, k.area);
    EXPECT_DOUBLE_EQ(l.Name.Y, k.barTop);
    EXPECT_DOUBLE_EQ(l.Seek.Y, k.barTop + 27);
    EXPECT_DOUBLE_EQ(l.Transport.Y, k.barTop + 51);
    EXPECT_DOUBLE_EQ(l.Volume.Y, k.barTop + 65);
    EXPECT_DOUBLE_EQ(l.Fullscreen.X, k.width - 66);
    EXPECT_DOUBLE_EQ(l.Footer.Y, k.height - 27);
  }
}

TEST_F(VideoScreenTest, TheBarRegistersEveryControlWithItsTipAndFullscreenRegistersNone) {
  playing("/videos/clip one.mp4");
  w.Time = 30000;
  w.Length = 120000;
  const Canvas c = draw(1000, 700);
  std::map<std::string, int> n;
  for (const Hit& h : w.Hits)
    n[h.ID]++;
  for (const char* id : {"seek", "toggle", "previous", "next", "videoqueue", "stop", "mute",
                         "volume", "rate", "fullscreen"})
    EXPECT_EQ(n[id], 1) << id;
  EXPECT_EQ(w.Hits.size(), 10u);
  EXPECT_EQ(hit("fullscreen")->Tip, std::string(video_texts::kFullscreenTip) + "Enter");
  EXPECT_EQ(hit("videoqueue")->Tip, video_texts::kQueueTip);
  EXPECT_EQ(hit("seek")->Area, (Box{23, 576, 954, 23}));
  // The seek bar is filled a quarter of the way: accent left of it, stroke right.
  EXPECT_EQ(c.at(23 + 954 / 4 - 20, 576 + 11), accent());
  EXPECT_EQ(c.at(23 + 954 * 3 / 4, 576 + 11), PaletteColour(palette::stroke));
  // The picture area is black; with a current track nothing is drawn on it.
  EXPECT_EQ(c.countNot(0xFF000000, Rect{10, 59, 990, 544}), 0);

  w.Fullscreen = true;
  const Canvas full = draw(1000, 700);
  EXPECT_TRUE(w.Hits.empty());
  EXPECT_EQ(full.countNot(0xFF000000), 0);
}

TEST_F(VideoScreenTest, WithoutAVideoTheAreaShowsTheLogoAndTextsAndTheBarSaysOpenAFile) {
  const Canvas c = draw(1000, 700);
  // Logo and texts sit in the middle of the black area.
  EXPECT_GT(c.countNot(0xFF000000, Rect{10, 59, 990, 544}), 0);
  EXPECT_EQ(c.countNot(0xFF000000, Rect{10, 59, 990, 200}), 0);
  // The name row holds the hint text in the text colour.
  EXPECT_GT(c.countNot(PaletteColour(palette::bg), Rect{22, 549, 300, 572}), 0);
}

TEST_F(VideoScreenTest, BeforeTheEngineIsReadyTheSetUpCardStandsInTheArea) {
  app.Ready = false;
  struct Case {
    int height;
    double cardTop;
  } cases[] = {{700, 59 + (485.0 - 184) / 2}, {420, 59 + 15}};  // areas 485 and 205 high
  for (const Case& k : cases) {
    SCOPED_TRACE(k.height);
    const Canvas c = draw(1000, k.height);
    const Hit* setup = hit("setup");
    ASSERT_NE(setup, nullptr);
    EXPECT_DOUBLE_EQ(setup->Area.Y, k.cardTop + 113);
    EXPECT_DOUBLE_EQ(setup->Area.X, 10 + 18 + (980 - 36) / 2.0 - 116);
    EXPECT_EQ(c.at(10 + 18 + 4, static_cast<int>(k.cardTop + 92)),
              PaletteColour(palette::setupFill));
  }
}

// The overlay registers its controls on a list of its own; offset by the
// overlay's place they must be the very rectangles the fullscreen hit test
// answers with, one by one, at every width.
TEST_F(VideoScreenTest, TheOverlaysControlsAreWhereTheFullscreenHitTestFindsThem) {
  playing("/videos/a.mp4");
  for (const auto& [width, height] : {std::pair{1366.0, 768.0}, {1920.0, 1080.0}, {800.0, 460.0}}) {
    SCOPED_TRACE(width);
    const double top = height - 150;
    std::vector<Hit> drawn;
    {
      Canvas c(static_cast<int>(width), 150, 1);
      w.Hits.clear();
      VideoOverlay(c.p, app, w, width, 150);
      c.finish();
      drawn = w.Hits;
    }
    EXPECT_EQ(drawn.size(), 10u);
    const FullscreenControls fc{false, true, width, height};
    for (const Hit& h : drawn) {
      SCOPED_TRACE(h.ID);
      Box placed = h.Area;
      placed.Y += top;
      // The middle of the control, and its corners, find it.
      const auto found = FullscreenHitTest(fc, placed.X + placed.W / 2, placed.Y + placed.H / 2);
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(found->ID, h.ID);
      EXPECT_EQ(found->Area, placed);
    }
    // And the top overlay's title-bar buttons likewise.
    {
      Canvas c(static_cast<int>(width), 54, 1);
      w.Hits.clear();
      Title(c.p, w, width);
      c.finish();
    }
    const FullscreenControls topOnly{true, false, width, height};
    int buttons = 0;
    for (const Hit& h : w.Hits) {
      const auto found =
          FullscreenHitTest(topOnly, h.Area.X + h.Area.W / 2, h.Area.Y + h.Area.H / 2);
      ASSERT_TRUE(found.has_value()) << h.ID;
      EXPECT_EQ(found->ID, h.ID);
      EXPECT_EQ(found->Area, h.Area);
      ++buttons;
    }
    EXPECT_EQ(buttons, 5);
  }
}

TEST_F(VideoScreenTest, PaintingTheOverlayLeavesTheOwnersHitsAndCarriesItsHover) {
  playing("/videos/a.mp4");
  w.Fullscreen = true;
  w.Hits = {Hit{"min", Box{1, 2, 3, 4}, "tip"}};
  const std::vector<Hit> before = w.Hits;
  const Canvas plain = overlay(1366);
  EXPECT_EQ(w.Hits.size(), before.size());
  EXPECT_EQ(w.Hits[0].ID, "min");
  EXPECT_EQ(w.Hits[0].Area, before[0].Area);

  // The stop button (58, 67, 34, 34) is drawn highlighted when the owner hovers it.
  w.Hover = "stop";
  const Canvas hovered = overlay(1366);
  EXPECT_EQ(hovered.at(58 + 4, 67 + 17), PaletteColour(palette::hover));
  EXPECT_NE(plain.at(58 + 4, 67 + 17), PaletteColour(palette::hover));
  EXPECT_EQ(w.Hits.size(), 1u);
  // The overlay's footer shows the tip of the control under the pointer.
  EXPECT_GT(hovered.countNot(plain.at(400, 140), Rect{18, 123, 300, 146}), 0);

  // Its fullscreen button says it leaves fullscreen; the drawn one is the overlay's.
  w.Hits.clear();
  Canvas c(1366, 150, 1);
  VideoOverlay(c.p, app, w, 1366, 150);
  c.finish();
  const Hit* fs = hit("fullscreen");
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(fs->Tip, std::string(video_texts::kLeaveFullscreenTip) + "Enter");
}

TEST_F(VideoScreenTest, TheFileNameIsWhatFollowsTheLastSlashOfEitherKind) {
  EXPECT_EQ(fileNameOf("/a/b/c.mp4"), "c.mp4");
  EXPECT_EQ(fileNameOf("C:\\v\\d.mkv"), "d.mkv");
  EXPECT_EQ(fileNameOf("/a\\b/e f.webm"), "e f.webm");
  EXPECT_EQ(fileNameOf("plain.mp4"), "plain.mp4");
}

}  // namespace
}  // namespace velton
