// Japanese subtitle files in Shift-JIS (CP932) read as Japanese whatever the
// user's locale: the engine is started with that fallback encoding, and
// UTF-8 files are still recognised first. Checked on the pictures the engine
// draws: a CP932 file must show the very pixels of the same text in UTF-8.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <iconv.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/media_fixtures.h"
#include "engine/vlc.h"
#include "support/test_support.h"

namespace velton {
namespace {

using namespace std::chrono_literals;

constexpr unsigned kWidth = 320, kHeight = 240;

std::string toCP932(const std::string& utf8) {
  iconv_t cd = ::iconv_open("CP932", "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string out(utf8.size() * 2, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* o = out.data();
  size_t outLeft = out.size();
  EXPECT_NE(::iconv(cd, &in, &inLeft, &o, &outLeft), static_cast<size_t>(-1));
  ::iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

std::string srt(const std::string& text) {
  return "1\r\n00:00:00,000 --> 00:00:09,000\r\n" + text + "\r\n\r\n";
}

// The frame memory output the tests draw into, reached only here.
struct FrameGrab {
  decltype(&::libvlc_video_set_callbacks) setCallbacks = nullptr;
  decltype(&::libvlc_video_set_format) setFormat = nullptr;

  FrameGrab() {
    void* lib = ::dlopen(kEngineLibraryName, RTLD_LAZY | RTLD_NOLOAD);
    if (lib == nullptr) return;
    setCallbacks =
        reinterpret_cast<decltype(setCallbacks)>(::dlsym(lib, "libvlc_video_set_callbacks"));
    setFormat = reinterpret_cast<decltype(setFormat)>(::dlsym(lib, "libvlc_video_set_format"));
  }
};

struct Capture {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kWidth * kHeight);
  std::vector<uint32_t> shown;
  int frames = 0;
  std::mutex mu;
  std::condition_variable cv;

  static void* lock(void* self, void** planes) {
    *planes = static_cast<Capture*>(self)->pixels.data();
    return nullptr;
  }
  static void display(void* self, void*) {
    auto* c = static_cast<Capture*>(self);
    std::lock_guard<std::mutex> g(c->mu);
    // A few frames in: the subtitle is on the picture from the first one,
    // and the later frames repeat it.
    if (++c->frames == 5) {
      c->shown = c->pixels;
      c->cv.notify_all();
    }
  }
};

// The picture the engine shows half a second into a still image with the
// given subtitle file (none for an empty path).
std::vector<uint32_t> frameWith(const VLC& v, const FrameGrab& grab, const std::string& image,
                                const std::string& subtitles) {
  const VLCProcs& p = v.Procs;
  libvlc_media_t* media = v.Media(image);
  if (media == nullptr) return {};
  if (!subtitles.empty()) v.Option(media, ":sub-file=" + subtitles);
  libvlc_media_player_t* mp = p.libvlc_media_player_new(v.Instance);
  p.libvlc_media_player_set_media(mp, media);
  p.libvlc_media_release(media);
  Capture c;
  grab.setCallbacks(mp, Capture::lock, nullptr, Capture::display, &c);
  grab.setFormat(mp, "RV32", kWidth, kHeight, kWidth * 4);
  p.libvlc_media_player_play(mp);
  {
    std::unique_lock<std::mutex> l(c.mu);
    c.cv.wait_for(l, 20s, [&] { return !c.shown.empty(); });
  }
  p.libvlc_media_player_stop(mp);
  p.libvlc_media_player_release(mp);
  return c.shown;
}

TEST(SubtitleEncodingTest, AShiftJISFileShowsTheSameJapaneseAsUTF8UnderTheCLocale) {
  // The engine's own fallback follows the user's language: CP1252 here.
  ::setenv("LANG", "C", 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::unsetenv("LANGUAGE");
  auto engine = testing::SharedTestEngine();
  ASSERT_TRUE(engine.ok()) << engine.err.text;
  const FrameGrab grab;
  ASSERT_TRUE(grab.setCallbacks && grab.setFormat);

  testing::TempDir dir;
  const std::string image = dir / "still.png";
  ASSERT_EQ(testing::MakeImage(image, kWidth, kHeight, "black"), "");
  const std::string text = "日本語の字幕です。ソフト";
  testing::WriteFile(dir / "utf8.srt", srt(text));
  testing::WriteFile(dir / "bom.srt", "\xEF\xBB\xBF" + srt(text));
  testing::WriteFile(dir / "sjis.srt", toCP932(srt(text)));

  const auto plain = frameWith(*engine.value, grab, image, "");
  const auto utf8 = frameWith(*engine.value, grab, image, dir / "utf8.srt");
  ASSERT_FALSE(plain.empty());
  ASSERT_FALSE(utf8.empty());
  ASSERT_NE(utf8, plain) << "no subtitle was drawn at all";

  EXPECT_EQ(frameWith(*engine.value, grab, image, dir / "sjis.srt"), utf8)
      << "the Shift-JIS file was not read as Japanese";
  EXPECT_EQ(frameWith(*engine.value, grab, image, dir / "bom.srt"), utf8)
      << "a UTF-8 file with a byte-order mark was not read as UTF-8";
}

}  // namespace
}  // namespace velton
