// The music screen drawn headless: the boxes it publishes, the hits it
// registers (only the visible rows of a long list), the scroll position it
// keeps in range, and row backgrounds by priority.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/application.h"
#include "app/window.h"
#include "media/track.h"
#include "render/music_layout.h"
#include "render/music_screen.h"
#include "render/palette.h"
#include "render/setup_card.h"
#include "render/widgets.h"
#include "render_probe.h"

namespace velton {
namespace {

struct MusicScreenTest : PublishedAppTest {
  void SetUp() override {
    PublishedAppTest::SetUp();
    w.Kind = MediaKind::Music;
    app.Ready = true;  // the set-up card stays away unless a test asks for it
  }

  void addTracks(int n) {
    for (int i = 0; i < n; ++i)
      w.Queue.Tracks.push_back(NewTrack("/music/t" + std::to_string(i) + ".flac"));
  }
  Canvas draw(int width, int height) {
    Canvas c(width, height, 1);
    w.Hits.clear();
    Music(c.p, app, w, width, height);
    c.finish();
    return c;
  }
  std::map<std::string, int> hitCounts() const {
    std::map<std::string, int> n;
    for (const Hit& h : w.Hits)
      n[h.ID]++;
    return n;
  }
};

TEST_F(MusicScreenTest, TheScreenPublishesItsBoxesAndRegistersEveryControl) {
  addTracks(3);
  w.Queue.Current = 0;
  draw(1000, 600);
  EXPECT_DOUBLE_EQ(w.ArtBox.W, 190);
  EXPECT_DOUBLE_EQ(w.WaveBox.Y, 318);
  EXPECT_DOUBLE_EQ(w.WaveBox.H, 84);
  EXPECT_DOUBLE_EQ(w.ListBox.X, 642);
  EXPECT_DOUBLE_EQ(w.ListBox.H, 347);
  EXPECT_EQ(w.VisibleRows, 7);
  const auto n = hitCounts();
  for (const char* id : {"seek", "toggle", "previous", "next", "shuffle", "repeat", "rate",
                         "fullscreen", "sort", "clear", "row:0", "row:1", "row:2"})
    EXPECT_EQ(n.count(id), 1u) << id;
  EXPECT_EQ(n.at("add"), 2);            // the header button and the drop area
  EXPECT_EQ(n.count("scrollbar"), 0u);  // three tracks fit
  EXPECT_EQ(HitTest(w.Hits, 319, 479), "toggle");
}

TEST_F(MusicScreenTest, ALongListCostsOnlyItsVisibleRowsAndKeepsScrollInRange) {
  addTracks(10000);
  w.Scroll = 20000;
  draw(1920, 1080);
  const int rows = w.VisibleRows;
  EXPECT_EQ(rows, 16);  // floor((1080 - 107 - 146) / 49)
  EXPECT_EQ(w.Scroll, 10000 - rows);
  int rowHits = 0;
  for (const Hit& h : w.Hits)
    rowHits += h.ID.rfind("row:", 0) == 0 ? 1 : 0;
  EXPECT_EQ(rowHits, rows);
  EXPECT_EQ(hitCounts().count("row:9999"), 1u);
  EXPECT_EQ(hitCounts().count("scrollbar"), 1u);
}

TEST_F(MusicScreenTest, RowBackgroundsFollowCurrentThenSelectedThenHover) {
  addTracks(4);
  w.Queue.Current = 0;
  w.Queue.Selected = 1;
  w.Hover = "row:2";
  const Canvas c = draw(1000, 600);
  // A point inside each row clear of its texts: left of the title, right of the number.
  auto at = [&](int row) { return c.at(642 + 37, static_cast<int>(132 + 49 * row + 40)); };
  EXPECT_EQ(at(0), accentDim());
  EXPECT_EQ(at(1), PaletteColour(palette::rowSelected));
  EXPECT_EQ(at(2), PaletteColour(palette::rowHover));
  EXPECT_EQ(at(3), PaletteColour(palette::well));
}

TEST_F(MusicScreenTest, WaveformBarsAreLitUpToThePlayPosition) {
  addTracks(1);
  w.Queue.Current = 0;
  w.Wave.assign(400, 0.8f);
  w.WaveRevision = 1;
  w.Length = 100000;
  // The waveform box is (40, 318, 558, 84): 139 bars, 4.01 units apart.
  struct Case {
    int64_t time;
    bool firstLit, secondLit, lastLit;
  } cases[] = {{0, true, false, false}, {50000, true, true, false}, {100000, true, true, true}};
  for (const Case& k : cases) {
    w.Time = k.time;
    const Canvas c = draw(1000, 600);
    auto lit = [&](int x) { return c.at(x, 360) == accent(); };
    EXPECT_EQ(lit(41), k.firstLit) << k.time;
    EXPECT_EQ(lit(45), k.secondLit) << k.time;
    EXPECT_EQ(lit(595), k.lastLit) << k.time;
    if (!k.lastLit) {
      EXPECT_EQ(c.at(595, 360), PaletteColour(palette::waveIdle)) << k.time;
    }
  }
}

TEST_F(MusicScreenTest, WithoutPeaksTheWellSaysWhy) {
  const Rect r{52, 326, 586, 348};  // where the reason is written
  struct Case {
    bool busy;
    std::string error;
    bool preference, written;
  } cases[] = {{false, "", true, false},
               {true, "", true, true},
               {false, "unreadable", true, true},
               {true, "", false, false}};
  for (const Case& k : cases) {
    w.WaveBusy = k.busy;
    w.WaveError = k.error;
    app.Prefs.Waveform = k.preference;
    const Canvas c = draw(1000, 600);
    EXPECT_EQ(c.countNot(PaletteColour(palette::well), r) > 0, k.written)
        << k.busy << " " << k.error << " " << k.preference;
  }
}

TEST_F(MusicScreenTest, MusicFullscreenZeroesTheBoxesAndGivesTheWholeAreaToTheVisualizer) {
  addTracks(2);
  draw(1000, 600);
  w.Fullscreen = true;
  const Canvas c = draw(1000, 600);
  EXPECT_DOUBLE_EQ(w.ArtBox.W, 0);
  EXPECT_DOUBLE_EQ(w.WaveBox.W, 0);
  EXPECT_DOUBLE_EQ(w.ListBox.W, 0);
  // Only the header's controls can be clicked.
  std::vector<std::string> ids;
  for (const Hit& h : w.Hits)
    ids.push_back(h.ID);
  EXPECT_EQ(ids, (std::vector<std::string>{"vis:cat", "vis:mode", "fullscreen"}));
  // Nothing of the white ground is left.
  EXPECT_EQ(c.countNot(0xFFFFFFFF), 1000 * 600);
}

TEST_F(MusicScreenTest, BeforeTheEngineIsReadyTheSetUpCardCoversTheMainCard) {
  for (bool booting : {false, true}) {
    SCOPED_TRACE(booting);
    app.Ready = false;
    app.Booting = booting;
    app.BootStatus = "status line";
    const Canvas c = draw(1000, 600);
    // The main card is (16, 69, 606, 493): the card is centred in it.
    const double cx = 34, cw = 570, cy = 69 + (493.0 - 184) / 2;
    EXPECT_EQ(c.at(static_cast<int>(cx + 4), static_cast<int>(cy + 92)),
              PaletteColour(palette::setupFill));
    const Hit& last = w.Hits.back();
    EXPECT_EQ(last.ID, "setup");
    EXPECT_DOUBLE_EQ(last.Area.X, cx + cw / 2 - 116);
    EXPECT_DOUBLE_EQ(last.Area.Y, cy + 113);
    EXPECT_EQ(last.Tip, booting ? setup_texts::kPreparing : setup_texts::kPrepare);
    EXPECT_EQ(HitTest(w.Hits, cx + cw / 2, cy + 130), "setup");
  }
}

TEST_F(MusicScreenTest, WhileTheEngineIsNotReadyNothingIsCutInHalfByTheCard) {
  addTracks(1);
  w.Queue.Current = 0;
  w.Queue.Tracks[0]->Artist = "アーティスト";
  w.Queue.Tracks[0]->Album = "アルバム";
  w.Wave.assign(400, 0.8f);
  w.WaveRevision = 1;
  app.Ready = false;
  const Canvas c = draw(1000, 600);
  // The card is (34, 223.5, 570, 184); above and below it the main card is bare.
  EXPECT_EQ(c.countNot(PaletteColour(palette::panel), Rect{30, 100, 600, 222}), 0);
  EXPECT_EQ(c.countNot(PaletteColour(palette::panel), Rect{30, 409, 600, 440}), 0);
  EXPECT_DOUBLE_EQ(w.WaveBox.W, 0);
  EXPECT_DOUBLE_EQ(w.ArtBox.W, 0);
  EXPECT_EQ(hitCounts().count("seek"), 0u);
}

TEST_F(MusicScreenTest, TheRefiningNoteIsReadableOverFullBars) {
  addTracks(1);
  w.Queue.Current = 0;
  w.Wave.assign(400, 1.0f);
  w.WaveRevision = 1;
  w.WaveBusy = true;
  w.Length = 100000;
  w.Time = 100000;  // every bar lit
  const Canvas c = draw(1000, 600);
  // The note ends 10 units inside the box (40, 318, 558, 84), 9 ems of size 9 wide.
  const Rect note{588 - 81, 323, 588, 341};
  int bar = 0, ink = 0;
  for (int y = note.Top; y < note.Bottom; ++y) {
    for (int x = note.Left; x < note.Right; ++x) {
      const uint32_t px = c.at(x, y);
      bar += px == accent() || px == PaletteColour(palette::waveIdle) ? 1 : 0;
      ink += px != PaletteColour(palette::well) ? 1 : 0;
    }
  }
  EXPECT_EQ(bar, 0);
  EXPECT_GT(ink, 0);  // the note itself
}

TEST_F(MusicScreenTest, FiveDigitRowNumbersStayInTheirBox) {
  addTracks(10000);
  for (const TrackRef& t : w.Queue.Tracks)
    t->Title.clear();
  w.Scroll = 10000;  // clamped to show the last rows
  const Canvas c = draw(1000, 600);
  ASSERT_EQ(w.Scroll, 10000 - w.VisibleRows);
  // Each number box is (651, y + 8, 25, 28): nothing may reach the gap
  // before the title's column at 682.
  for (int i = 0; i < w.VisibleRows; ++i) {
    const int y = static_cast<int>(w.ListBox.Y) + 49 * i;
    EXPECT_EQ(c.countNot(PaletteColour(palette::well), Rect{677, y + 8, 682, y + 36}), 0)
        << "row " << w.Scroll + i + 1;
  }
}

TEST_F(MusicScreenTest, TheEmptyVisualizerPanelHasNoOutline) {
  // Turned off, the panel's place stays as an empty panel at rest.
  app.Prefs.Visualizer.Enabled = false;
  const Canvas c = draw(1000, 760);
  const Box v = musicLayout(1000, 760).Visualizer;
  ASSERT_GT(v.H, 40);
  // Its edge is the well's colour, not a border, and it shows bars at rest.
  EXPECT_EQ(c.at(static_cast<int>(v.X + v.W / 2), static_cast<int>(v.Y)),
            PaletteColour(palette::well));
  EXPECT_EQ(c.at(static_cast<int>(v.X), static_cast<int>(v.Y + v.H / 2)),
            PaletteColour(palette::well));
  const Rect inside{static_cast<int>(v.X), static_cast<int>(v.Y), static_cast<int>(v.X + v.W),
                    static_cast<int>(v.Y + v.H)};
  EXPECT_GT(c.countNot(PaletteColour(palette::well), inside), 0);
}

}  // namespace
}  // namespace velton
