// The music screen's proportions and derived texts, checked as arithmetic:
// card widths, the cover size, the waveform's height and bar count, the
// play position, the extension label and the fallback lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "media/track.h"
#include "render/music_layout.h"

namespace velton {
namespace {

void expectBox(const Box& got, Box want, const char* what) {
  EXPECT_DOUBLE_EQ(got.X, want.X) << what;
  EXPECT_DOUBLE_EQ(got.Y, want.Y) << what;
  EXPECT_DOUBLE_EQ(got.W, want.W) << what;
  EXPECT_DOUBLE_EQ(got.H, want.H) << what;
}

TEST(MusicLayoutTest, ABaseSizedWindowIsLaidOutToTheUnit) {
  const MusicLayout l = musicLayout(1000, 600);
  EXPECT_DOUBLE_EQ(l.ListWidth, 350);  // 0.355 x 1000 = 355 is capped
  EXPECT_DOUBLE_EQ(l.MainWidth, 606);
  EXPECT_DOUBLE_EQ(l.ArtSide, 190);  // 0.34 x 606 = 206.04 is capped
  EXPECT_DOUBLE_EQ(l.CardHeight, 493);
  EXPECT_DOUBLE_EQ(l.Right, 622);
  EXPECT_DOUBLE_EQ(l.Bottom, 562);
  expectBox(l.MainCard, {16, 69, 606, 493}, "main card");
  expectBox(l.ListCard, {634, 69, 350, 493}, "playlist card");
  expectBox(l.Art, {40, 102, 190, 190}, "cover");
  // The text column starts 24 units right of the cover.
  expectBox(l.NowPlaying, {254, 103, 350, 22}, "now playing");
  expectBox(l.TitleLine, {254, 133, 346, 40}, "title");
  expectBox(l.ArtistLine, {254, 180, 346, 28}, "artist");
  expectBox(l.AlbumLine, {254, 211, 346, 25}, "album");
  expectBox(l.Extension, {254, 253, 346, 23}, "extension");
  // 562 - 148 - 318 = 96 is more than the waveform's 84.
  expectBox(l.Wave, {40, 318, 558, 84}, "waveform");
  expectBox(l.Elapsed, {40, 405, 90, 23}, "elapsed");
  expectBox(l.Total, {508, 405, 90, 23}, "total");
  expectBox(l.Visualizer, {40, 433, 558, 0}, "visualizer");
  expectBox(l.Transport, {36, 445, 566, 68}, "transport");
  expectBox(l.Volume, {40, 521, 178, 28}, "volume");
  expectBox(l.Rate, {516, 521, 50, 28}, "rate");
  expectBox(l.Fullscreen, {573, 519, 30, 30}, "fullscreen");
  expectBox(l.Footer, {0, 569, 1000, 24}, "footer");
}

TEST(MusicLayoutTest, TheCoverAndThePlaylistCardFollowTheWidth) {
  struct Case {
    double width, list, main, art;
  } cases[] = {
      // The playlist card is capped from about 986 units on.
      {980, 347.9, 588.1, 190},
      {986, 350, 592, 190},
      {1920, 350, 1526, 190},
      // The main card of 300 units gives the smallest cover, 600 the largest.
      {(300 + 44) / (1 - 0.355), 0.355 * (344 / 0.645), 300, 145},
      {1000 - 6, 350, 600, 190},
  };
  for (const Case& c : cases) {
    const MusicLayout l = musicLayout(c.width, 600);
    EXPECT_NEAR(l.ListWidth, c.list, 1e-9) << c.width;
    EXPECT_NEAR(l.MainWidth, c.main, 1e-9) << c.width;
    EXPECT_NEAR(l.ArtSide, c.art, 1e-9) << c.width;
    EXPECT_NEAR(l.Art.W, c.art, 1e-9) << c.width;
  }
}

TEST(MusicLayoutTest, TheWaveformIsBetween44And84UnitsHigh) {
  struct Case {
    double height, wave;
  } cases[] = {
      {600, 84},   // room for 96: capped
      {1080, 84},  // far more room
      {560, 56},   // 522 - 148 - 318
      {520, 44},   // 16 would fit: raised to 44 and overlapping what lies below
      {300, 44},
  };
  for (const Case& c : cases) {
    const MusicLayout l = musicLayout(1000, c.height);
    EXPECT_DOUBLE_EQ(l.Wave.H, c.wave) << c.height;
    EXPECT_DOUBLE_EQ(l.Elapsed.Y, l.Wave.Y + c.wave + 3) << c.height;
  }
}

TEST(MusicLayoutTest, TheTransportClusterIsCentredInItsBox) {
  const TransportLayout t = transportLayout(Box{36, 445, 566, 68});
  // Centre (319, 479).
  expectBox(t.Disc, {291, 451, 56, 56}, "disc");
  expectBox(t.Ring, {295, 455, 48, 48}, "ring");
  expectBox(t.Glyph, {300, 460, 38, 38}, "glyph");
  expectBox(t.Previous, {227, 457, 42, 44}, "previous");
  expectBox(t.Next, {369, 457, 42, 44}, "next");
  expectBox(t.Shuffle, {174, 461, 32, 36}, "shuffle");
  expectBox(t.Repeat, {425, 457, 42, 44}, "repeat");
}

TEST(MusicLayoutTest, TheWaveformHoldsOneBarPerFourUnitsWithin20To360) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double width;
    int bars;
  } cases[] = {{60, 20},    {79, 20},    {80, 20}, {84, 21}, {558, 139},
               {1440, 360}, {2000, 360}, {0, 20},  {-5, 20}, {nan, 20}};
  for (const Case& c : cases)
    EXPECT_EQ(waveBarCount(c.width), c.bars) << c.width;
  // Bars are 2.2 wide, spread evenly and centred on the middle line.
  const Box wave{40, 318, 558, 84};
  const Box b = waveBar(wave, 3, 139, 30);
  EXPECT_DOUBLE_EQ(b.X, 40 + 3 * 558.0 / 139 + 0.5);
  EXPECT_DOUBLE_EQ(b.Y, 318 + 42 - 15);
  EXPECT_DOUBLE_EQ(b.W, 2.2);
  EXPECT_DOUBLE_EQ(b.H, 30);
}

TEST(MusicLayoutTest, BarsAreLitOnceThePlayPositionReachesThem) {
  const int n = 20;
  auto lit = [&](double p) {
    int k = 0;
    for (int i = 0; i < n; ++i)
      k += waveBarLit(p, i, n) ? 1 : 0;
    return k;
  };
  EXPECT_EQ(lit(0), 1);  // the first bar already at the start
  EXPECT_EQ(lit(0.5), 11);
  EXPECT_EQ(lit(0.3), 7);  // exactly at a bar's start reaches it
  EXPECT_EQ(lit(1), n);
}

TEST(MusicLayoutTest, ThePlayPositionComesFromTheDragOrFromTheTime) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    bool dragging;
    double drag;
    long long time, length;
    double want;
  } cases[] = {
      {false, 0.9, 30000, 120000, 0.25}, {true, 0.9, 30000, 120000, 0.9}, {false, 0, 5000, 0, 0},
      {false, 0, 200000, 120000, 1},     {false, 0, -10, 120000, 0},      {true, 1.5, 0, 0, 1},
      {true, nan, 0, 1000, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(wavePosition(c.dragging, c.drag, c.time, c.length), c.want)
        << c.time << "/" << c.length << " drag " << c.drag;
}

TEST(MusicLayoutTest, ACoverShowsItsCentredSquare) {
  const Box art{40, 102, 190, 190};
  expectBox(coverPlacement(500, 500, art), art, "square");  // drawn whole
  // 1200 x 800: the middle 800 x 800, starting 200 pixels in, fills the box.
  expectBox(coverPlacement(1200, 800, art), {40 - 200 * 190 / 800.0, 102, 1200 * 190 / 800.0, 190},
            "wide");
  expectBox(coverPlacement(300, 601, art), {40, 102 - 150 * 190 / 300.0, 190, 601 * 190 / 300.0},
            "tall, odd margin rounded down");
  expectBox(coverPlacement(0, 0, art), art, "empty");
}

TEST(MusicLayoutTest, TheExtensionLabelIsTheFileNamesLastSuffixInCapitals) {
  struct Case {
    const char* path;
    const char* label;
  } cases[] = {
      {"/music/track.flac", "FLAC"},
      {"/music/song.Mp3", "MP3"},
      {"/music/README", "AUDIO"},
      {"/music/odd.", ""},
      {"/music/album.v2/track", "AUDIO"},  // the folder's dot does not count
      {"C:\\Music\\a.b\\tune.ogg", "OGG"},
      {"mixed/dir\\x.tar.Gz", "GZ"},
      {"/music/名前.ｍｐ３", "ｍｐ３"},  // only ASCII letters change
      {"", "AUDIO"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(extensionLabel(c.path), c.label) << c.path;
}

TEST(MusicLayoutTest, MissingArtistAndAlbumFallBackAndNoTrackInvitesAnOpen) {
  Track t;
  t.Path = "/music/folder/My Song.flac";
  t.Title = "My Song";
  TrackLines l = trackLines(&t);
  EXPECT_EQ(l.Title, "My Song");
  EXPECT_EQ(l.Artist, "アーティスト情報なし");
  EXPECT_EQ(l.Album, "My Song.flac");
  t.Artist = "Band";
  t.Album = "Record";
  l = trackLines(&t);
  EXPECT_EQ(l.Artist, "Band");
  EXPECT_EQ(l.Album, "Record");
  l = trackLines(nullptr);
  EXPECT_EQ(l.Title, "音楽をひらく");
  EXPECT_EQ(l.Artist, "お気に入りの音楽を、この場所に。");
  EXPECT_EQ(l.Album, "ファイル・フォルダをドロップ");
}

}  // namespace
}  // namespace velton
