// The built player plays for real: a file from the command line, a folder
// dropped from outside, and a video handed over by a second start.
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/e2e_fixture.h"
#include "e2e/xdnd_drop.h"
#include "engine/media_fixtures.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct PlaybackE2ETest : PlayerE2E {
  std::string tone(const std::string& path, double seconds = 3) {
    testing::ToneOptions o;
    o.seconds = seconds;
    EXPECT_EQ(testing::MakeTone(path, o), "");
    return path;
  }

  // A checksum of the screen inside the rectangle.
  std::string pixels(int x0, int y0, int w, int h) {
    return x.Run("import -window root -crop " + std::to_string(w) + "x" + std::to_string(h) + "+" +
                 std::to_string(x0) + "+" + std::to_string(y0) + " -depth 8 rgb:- | md5sum");
  }
};

TEST_F(PlaybackE2ETest, AWavFromTheCommandLinePlays) {
  const std::string wav = tone(dir / "tone.wav");
  launch({wav});
  ASSERT_FALSE(waitWindow("VELTON Music").empty()) << log();
  EXPECT_TRUE(waitLog("diag: state 3 in \"VELTON Music\" for \"" + wav + "\"", 20s)) << log();
}

// A music player draws with Cairo: no OpenGL implementation (Mesa's driver,
// LLVM) is mapped while it plays. Under a German locale its log figures keep
// the decimal point.
TEST_F(PlaybackE2ETest, AnMp3PlaysWithoutOpenGLAndWithCNumbersUnderAGermanLocale) {
  const testing::ScopedLocale german(testing::kCommaLocale);  // generated when missing
  ASSERT_TRUE(german.ok) << testing::kCommaLocale << " is missing";
  const std::string mp3 = tone(dir / "tone.mp3", 6);
  extraEnv["LANG"] = testing::kCommaLocale;
  // GDK keeps what its OpenGL probe found on the root window, and a later
  // program on the display skips the probe: meet the display as the first.
  x.Run("xprop -root -remove GDK_VISUALS");
  testing::Child& player = launch({mp3});
  ASSERT_TRUE(waitLog("diag: state 3 in \"VELTON Music\"", 20s)) << log();
  const std::string maps = testing::ReadFile("/proc/" + std::to_string(player.pid) + "/maps");
  for (const char* gl : {"libLLVM", "_dri.so", "libGLX_mesa", "libEGL_mesa", "libglapi"})
    EXPECT_EQ(maps.find(gl), std::string::npos) << gl << " is mapped";
  const std::string text = log();
  const auto at = text.find("diag: state 3 in");
  ASSERT_NE(at, std::string::npos);
  const std::string line = text.substr(at, text.find('\n', at) - at);
  EXPECT_TRUE(g_regex_match_simple(" [0-9]+\\.[0-9] ms after start$", line.c_str(),
                                   G_REGEX_OPTIMIZE, G_REGEX_MATCH_NOTEMPTY))
      << line;
}

TEST_F(PlaybackE2ETest, AFolderDroppedOnTheMusicWindowFillsItsQueue) {
  launch();
  const std::string id = waitWindow("VELTON Music");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog("diag: engine ready", 20s)) << log();

  fs::create_directories(dir / "album");
  const std::string first = tone(dir / "album/01.wav");
  fs::copy_file(first, dir / "album/02.wav");
  fs::copy_file(first, dir / "album/03.wav");
  std::string err;
  ASSERT_TRUE(drop(id, {dir / "album"}, err)) << err;
  EXPECT_TRUE(waitLog("diag: drop 1 paths on \"VELTON Music\"")) << log();
  EXPECT_TRUE(waitLog("diag: queue 3 tracks in \"VELTON Music\"")) << log();
  // An idle window plays the first of what was added.
  EXPECT_TRUE(waitLog("diag: state 3 in \"VELTON Music\" for \"" + first + "\"", 20s)) << log();
}

TEST_F(PlaybackE2ETest, AVideoFromASecondStartOpensTheVideoWindowWithMovingPictures) {
  const std::string video = dir / "clip.mp4";
  // Long enough to still be playing when a loaded machine gets to the pictures.
  ASSERT_EQ(testing::MakeVideo(video, 30, {"eng"}), "");
  testing::Child& first = launch();
  ASSERT_FALSE(waitWindow("VELTON Music").empty()) << log();

  testing::Child& second = launch({video});
  ASSERT_TRUE(testing::WaitExit(second, 5s));
  EXPECT_EQ(second.status, 0);
  const std::string id = waitWindow("VELTON Video");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog("diag: state 3 in \"VELTON Video\"", 20s)) << log();
  // The idle music window from the first start gives way to the video.
  EXPECT_TRUE(testing::Eventually([&] { return windows("VELTON Music").empty(); }, 10s));

  // The middle of the video area changes from one moment to the next.
  auto g = geometry(id);
  const int cx = g["X"] + 10 + (g["WIDTH"] - 20) / 2, cy = g["Y"] + 59 + (g["HEIGHT"] - 215) / 2;
  std::string before = pixels(cx - 60, cy - 45, 120, 90);
  EXPECT_TRUE(testing::Eventually(
      [&] {
        const std::string now = pixels(cx - 60, cy - 45, 120, 90);
        const bool moved = now != before;
        before = now;
        return moved;
      },
      10s));
  EXPECT_TRUE(testing::Running(first));
}

TEST_F(PlaybackE2ETest, ARelativeNameThatIsNotUTF8FromASecondStartInAnotherFolderPlays) {
  testing::Child& first = launch();
  ASSERT_FALSE(waitWindow("VELTON Music").empty()) << log();
  ASSERT_TRUE(waitLog("diag: engine ready", 20s)) << log();

  // A Latin-1 name in a folder the first player was not started from.
  fs::create_directories(dir / "elsewhere");
  const std::string name = "caf\xe9 \x93\xfa.wav";
  const std::string wav = dir / "elsewhere/" + name;
  fs::rename(tone(dir / "elsewhere/plain.wav"), wav);
  testing::Child& second = children.emplace_back(testing::Spawn(
      {"/bin/sh", "-c", "cd \"$1\" && exec \"$2\" \"$3\"", "sh", dir / "elsewhere", exe(), name},
      {{"DISPLAY", x.display}, {"NO_AT_BRIDGE", "1"}, {"VELTON_DIAGNOSTICS", "1"}}));
  ASSERT_TRUE(testing::WaitExit(second, 10s));
  EXPECT_EQ(second.status, 0);
  EXPECT_TRUE(waitLog("diag: state 3 in \"VELTON Music\" for \"" + wav + "\"", 20s)) << log();
  EXPECT_TRUE(testing::Running(first));
}

// A FIFO named like a song is opened by nothing that would wait for a
// writer: the waveform job says so at once, and SIGTERM ends the player,
// which frees its instance socket, so the next start gets its window.
TEST_F(PlaybackE2ETest, AFifoNamedLikeASongNeitherHangsTheExitNorTheNextStart) {
  const std::string fifo = dir / "x.mp3";
  testing::MakeFifo(fifo);
  testing::Child& first = launch({fifo});
  ASSERT_FALSE(waitWindow("VELTON Music").empty()) << log();
  EXPECT_TRUE(waitLog("diag: wave failed for \"" + fifo + "\"", 20s)) << log();
  testing::Kill(first, SIGTERM);
  const bool ended = testing::WaitExit(first, 10s);
  // A reader left waiting in its open is set free, so a failure ends here.
  for (int i = 0; !ended && i < 100 && testing::Running(first); ++i) {
    testing::FreeFifoReader(fifo);
    testing::WaitExit(first, 100ms);
  }
  ASSERT_TRUE(ended) << log();
  EXPECT_EQ(first.status, 0);

  testing::Child& next = launch();
  ASSERT_FALSE(waitWindow("VELTON Music").empty()) << log();
  testing::Kill(next, SIGTERM);
  EXPECT_TRUE(testing::WaitExit(next, 10s));
}

}  // namespace
}  // namespace velton
