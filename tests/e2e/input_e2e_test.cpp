// Keys, drags and the right-button menus of the real windows, driven from
// outside with xdotool.
#include <glib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <thread>

#include "e2e/e2e_fixture.h"
#include "e2e/xdnd_drop.h"
#include "engine/media_fixtures.h"
#include "platform/shell.h"
#include "render/music_layout.h"
#include "render/playlist_layout.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kWidth = 1000, kHeight = 600;

struct InputE2ETest : AlbumE2E {
  // Every seek target sent so far, in order.
  std::vector<double> seeks() {
    std::vector<double> out;
    const std::string l = log();
    const std::regex re("diag: seek (\\d+) ms in");
    for (auto it = std::sregex_iterator(l.begin(), l.end(), re); it != std::sregex_iterator(); ++it)
      out.push_back(std::stod((*it)[1]));
    return out;
  }
  void at(const std::string& id, double px, double py) {
    x.Run("xdotool mousemove --window " + id + " " + std::to_string(std::lround(px)) + " " +
          std::to_string(std::lround(py)));
  }
  void key(const std::string& id, const std::string& name) {
    std::this_thread::sleep_for(200ms);
    x.Run("xdotool key --window " + id + " " + name);
  }
  // A right click where the pointer is, then the keys once the menu holds the keyboard.
  void menuKeys(const std::string& keys) {
    const size_t from = mark();
    x.Run("xdotool click 3");
    ASSERT_TRUE(waitLogAfter(from, "diag: menu shown")) << log();
    x.Run("xdotool key " + keys);
  }

  // Starts the player on the album and waits until the first track plays;
  // the window's X id, with the keyboard focus, or empty when it failed.
  std::string playAlbum() {
    makeAlbum();
    launch({dir / "album"});
    const std::string id = waitWindow("VELTON Music");
    if (id.empty() || !waitLog(stateLine(3, 1), 20s)) {
      ADD_FAILURE() << log();
      return {};
    }
    x.Run("xdotool windowactivate --sync " + id + " 2>/dev/null; xdotool windowfocus --sync " + id);
    return id;
  }

  const MusicLayout l = musicLayout(kWidth, kHeight);
  const PlaylistLayout p = playlistLayout(l.ListCard);
};

TEST_F(InputE2ETest, KeysPauseSeekAndSkipToTheNextTrack) {
  const std::string id = playAlbum();
  ASSERT_FALSE(id.empty());

  key(id, "space");
  EXPECT_TRUE(waitLog(stateLine(4, 1))) << log();
  key(id, "space");
  EXPECT_TRUE(waitCount(stateLine(3, 1), 2)) << log();

  // Held for a second: the server repeats the key, and every repeat seeks.
  x.Run("xdotool keydown Right; sleep 1; xdotool keyup Right");
  EXPECT_TRUE(testing::Eventually([&] { return seeks().size() >= 3; }, 5s))
      << "seeks while Right was held: " << seeks().size() << "\n"
      << log();

  key(id, "End");
  EXPECT_TRUE(waitLog(stateLine(3, 2), 15s)) << log();
  const std::vector<double> s = seeks();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back(), 20000 - 25);
}

// With a Russian layout active (the US one beside it), the letter keys type
// Cyrillic; the shortcuts still answer to the Latin letter of the same key.
TEST_F(InputE2ETest, LetterShortcutsAndCtrlKeysWorkWithANonLatinLayout) {
  const std::string id = playAlbum();
  ASSERT_FALSE(id.empty());
  x.Run("setxkbmap -layout ru,us");
  // The S key of a Russian layout types "ы": the "faster" shortcut.
  key(id, "Cyrillic_yeru");
  EXPECT_TRUE(waitLog("diag: action faster in \"VELTON Music\"")) << log();
  // Ctrl and the O key ("щ"): the open dialog.
  key(id, "ctrl+Cyrillic_shcha");
  EXPECT_TRUE(waitLog("diag: action open in \"VELTON Music\"")) << log();
}

// A dialog opened mid-drag takes the pointer: the release goes to it, and
// the window must not go on seeking with every later move.
TEST_F(InputE2ETest, ADragEndsWhenADialogTakesThePointer) {
  const std::string id = playAlbum();
  ASSERT_FALSE(id.empty());
  const double y = l.Wave.Y + l.Wave.H / 2;
  const auto xAt = [&](double f) { return l.Wave.X + f * l.Wave.W; };
  at(id, xAt(0.2), y);
  x.Run("xdotool mousedown 1");
  std::this_thread::sleep_for(200ms);
  key(id, "ctrl+o");
  ASSERT_TRUE(testing::Eventually([&] { return !windows(platform::kOpenFileTitle).empty(); }, 10s))
      << log();
  x.Run("xdotool mouseup 1");
  std::this_thread::sleep_for(300ms);
  x.Run("xdotool key Escape");
  ASSERT_TRUE(testing::Eventually([&] { return windows(platform::kOpenFileTitle).empty(); }, 10s));
  const size_t before = seeks().size();
  for (int step = 0; step < 8; ++step) {
    at(id, xAt(0.3 + 0.05 * step), y);
    std::this_thread::sleep_for(150ms);
  }
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(seeks().size(), before) << log();
  EXPECT_TRUE(waitLog("diag: drag seek lost in \"VELTON Music\"")) << log();
}

TEST_F(InputE2ETest, DraggingTheWaveformFollowsThePointerAndEndsWithOneExactSeek) {
  makeAlbum();
  launch({dir / "album"});
  const std::string id = waitWindow("VELTON Music");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog(stateLine(3, 1), 20s)) << log();
  ASSERT_TRUE(waitLog("diag: wave done", 20s)) << log();

  const double y = l.Wave.Y + l.Wave.H / 2;
  const auto xAt = [&](double f) { return l.Wave.X + f * l.Wave.W; };
  at(id, xAt(0.1), y);
  const auto started = std::chrono::steady_clock::now();
  x.Run("xdotool mousedown 1");
  for (int step = 1; step <= 25; ++step) {
    at(id, xAt(0.1 + 0.5 * step / 25), y);
    std::this_thread::sleep_for(16ms);
  }
  // Mid-drag the playhead is drawn under the pointer, not where the player is.
  const std::string file = dir / "shot.rgba";
  x.Run("import -window " + id + " -depth 8 rgba:" + file);
  const std::string shot = testing::ReadFile(file);
  ASSERT_EQ(shot.size(), size_t{kWidth} * kHeight * 4);
  const int row = static_cast<int>(l.Wave.Y + 9);
  int brightest = 0, drawnAt = -1;
  for (int col = static_cast<int>(l.Wave.X); col < l.Wave.X + l.Wave.W; ++col) {
    const auto* px = reinterpret_cast<const unsigned char*>(shot.data()) +
                     4 * (static_cast<size_t>(row) * kWidth + col);
    if (px[0] + px[1] + px[2] > brightest) {
      brightest = px[0] + px[1] + px[2];
      drawnAt = col;
    }
  }
  EXPECT_NEAR(drawnAt, xAt(0.6), 2);
  const size_t during = seeks().size();
  const double draggedMS =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  x.Run("xdotool mouseup 1");
  ASSERT_TRUE(testing::Eventually([&] { return seeks().size() > during; }, 5s)) << log();
  const std::vector<double> s = seeks();
  EXPECT_NEAR(s.back(), 0.6 * 20000, 20000 / l.Wave.W + 1);
  // Throttled: one seek per 100 ms at most, besides the press and the release.
  EXPECT_LE(static_cast<double>(s.size()), draggedMS / 100 + 2);
  EXPECT_LT(s.size(), 25u);
}

TEST_F(InputE2ETest, RowsMoveByDragAndLeaveThroughTheirMenu) {
  makeAlbum();
  launch();
  const std::string id = waitWindow("VELTON Music");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog("diag: engine ready", 20s)) << log();
  // Dropped, the folder fills the playlist (opened from the command line it
  // would play as a session beside it).
  std::string err;
  ASSERT_TRUE(drop(id, {dir / "album"}, err)) << err;
  ASSERT_TRUE(waitLog("diag: queue 3 tracks in \"VELTON Music\"", 20s)) << log();
  ASSERT_TRUE(waitLog("diag: rows painted 3 in \"VELTON Music\"")) << log();

  const Box first = rowLayout(p.List, 0).Row;
  at(id, first.X + 40, first.Y + first.H / 2);
  x.Run("xdotool mousedown 1");
  for (int dy = 10; dy <= 200; dy += 10) {
    at(id, first.X + 40, first.Y + first.H / 2 + dy);
    std::this_thread::sleep_for(10ms);
  }
  x.Run("xdotool mouseup 1");
  EXPECT_TRUE(waitLog("in \"VELTON Music\": 02.wav 03.wav 01.wav")) << log();

  // The right button on the second row, then the menu's second entry.
  const Box second = rowLayout(p.List, 1).Row;
  at(id, second.X + 40, second.Y + second.H / 2);
  std::this_thread::sleep_for(300ms);
  menuKeys("Down Down Return");
  EXPECT_TRUE(waitLog("diag: action remove in \"VELTON Music\"")) << log();
  ASSERT_TRUE(waitLog("diag: rows painted 2 in \"VELTON Music\"")) << log();

  // The playing row (01, now second) selected and deleted: nothing plays.
  // Then a row chosen with a click plays on the play button.
  at(id, second.X + 40, second.Y + second.H / 2);
  x.Run("xdotool click 1");
  key(id, "Delete");
  ASSERT_TRUE(waitLog("diag: rows painted 1 in \"VELTON Music\"")) << log();
  at(id, first.X + 40, first.Y + first.H / 2);
  std::this_thread::sleep_for(500ms);
  x.Run("xdotool click 1");
  const Box disc = transportLayout(l.Transport).Disc;
  at(id, disc.X + disc.W / 2, disc.Y + disc.H / 2);
  std::this_thread::sleep_for(500ms);
  x.Run("xdotool click 1");
  EXPECT_TRUE(waitLog(stateLine(3, 2), 20s)) << log();
}

TEST_F(InputE2ETest, TheVideoMenusListTheTracksAndSwitchTheAudio) {
  const std::string video = dir / "film.mkv";
  ASSERT_EQ(testing::MakeVideo(video, 20, {"eng", "jpn"}), "");
  testing::WriteFile(dir / "film.srt", "1\n00:00:00,000 --> 00:00:19,000\nSubtitle line\n\n");
  launch({video});
  const std::string id = waitWindow("VELTON Video");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog("diag: state 3 in \"VELTON Video\"", 20s)) << log();
  auto g = geometry(id);

  // The window menu: open, add folder, subtitle file, subtitle tracks, audio tracks ...
  const auto menu = [&](const std::string& keys) {
    at(id, g["WIDTH"] / 2, 200);
    std::this_thread::sleep_for(300ms);
    menuKeys(keys);
  };
  menu("Down Down Down Down Down Return");
  ASSERT_TRUE(waitLog("diag: audio menu in \"VELTON Video\"")) << log();
  const std::string l1 = log();
  const std::string audio = l1.substr(l1.find("diag: audio menu"));
  EXPECT_NE(audio.find("\"無効\""), std::string::npos) << audio;
  EXPECT_NE(audio.find("eng"), std::string::npos) << audio;
  EXPECT_NE(audio.find("jpn"), std::string::npos) << audio;
  // The window's menu, then the track menu.
  ASSERT_TRUE(waitCount("diag: menu shown", 2)) << log();
  x.Run("xdotool key Down Down Down Return");  // the third entry: the second audio track
  ASSERT_TRUE(waitLog("diag: audiotrack ")) << log();
  std::smatch m;
  const std::string l2 = log();
  ASSERT_TRUE(std::regex_search(l2, m, std::regex("diag: audiotrack (\\d+) in")));
  EXPECT_TRUE(waitLog("diag: audio track " + m[1].str() + "\n")) << log();

  menu("Down Down Down Down Return");
  ASSERT_TRUE(waitLog("diag: subtitle menu in \"VELTON Video\"")) << log();
  const std::string l3 = log();
  const std::string subs = l3.substr(l3.find("diag: subtitle menu"));
  EXPECT_NE(subs.find("\"無効\""), std::string::npos) << subs;
  EXPECT_GE(std::count(subs.begin(), subs.begin() + static_cast<long>(subs.find('\n')), '"'), 4)
      << "the subtitle beside the film is listed: " << subs;
  x.Run("xdotool key Escape");
}

}  // namespace
}  // namespace velton
