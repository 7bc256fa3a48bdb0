// The engine binding on Windows against stand-in engines built with the
// cross compiler (fake_engine.cpp): the search of the engine folders, the
// PE header check, loading with LoadLibraryW and binding with GetProcAddress,
// and every refusal with its text. No Windows build of the real engine can
// be had here; real playback is for a person with Windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/context.h"
#include "base/strings.h"
#include "engine/vlc.h"
#include "media/path_key.h"
#include "platform/process.h"
#include "support/test_support.h"

namespace velton {
namespace {

namespace fs = std::filesystem;

fs::path u8(const std::string& s) {
  return fs::path(std::u8string(s.begin(), s.end()));
}

// The stand-in libraries lie beside this test program.
std::string besideTests(const std::string& name) {
  return JoinPath(DirName(platform::ExecutablePath().value), name);
}

// An engine folder made of the named stand-in: libvlc.dll, libvlccore.dll
// and an empty plugins folder.
void makeEngine(const std::string& dir, const std::string& engine, bool plugins = true) {
  fs::create_directories(u8(dir));
  fs::copy_file(u8(besideTests(engine + ".dll")), u8(JoinPath(dir, "libvlc.dll")));
  fs::copy_file(u8(besideTests("fake_libvlccore.dll")), u8(JoinPath(dir, "libvlccore.dll")));
  if (plugins) fs::create_directories(u8(JoinPath(dir, "plugins")));
}

// A PE header: "MZ", the offset of the PE signature at 0x3C, the signature
// and the machine field.
std::string peHeader(uint16_t machine, uint32_t at = 0x80) {
  std::string h(at + 24, '\0');
  h[0] = 'M';
  h[1] = 'Z';
  for (int i = 0; i < 4; ++i)
    h[0x3C + i] = static_cast<char>(at >> (8 * i));
  h.replace(at, 4, std::string("PE\0\0", 4));
  h[at + 4] = static_cast<char>(machine & 0xFF);
  h[at + 5] = static_cast<char>(machine >> 8);
  return h;
}

TEST(WindowsEngineBinding, PEHeaders) {
  const struct {
    const char* name;
    std::string head;
    bool want;
  } cases[] = {
      {"x86-64", peHeader(0x8664), true},
      {"x86-64, signature far on", peHeader(0x8664, 0x400), true},
      {"32-bit x86", peHeader(0x14C), false},
      {"64-bit ARM", peHeader(0xAA64), false},
      {"signature offset past the end", peHeader(0x8664).substr(0, 0x84), false},
      {"offset beyond anything",
       [] {
         std::string h = peHeader(0x8664);
         h[0x3F] = '\x7f';
         return h;
       }(),
       false},
      {"no MZ", "ZM" + peHeader(0x8664).substr(2), false},
      {"ELF",
       std::string("\x7f"
                   "ELF\x02\x01",
                   6) +
           std::string(58, '\0'),
       false},
      {"empty", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(peX8664Header(c.head), c.want) << c.name;
}

TEST(WindowsEngineBinding, FolderChecks) {
  testing::TempDir tmp;
  const std::string good = tmp.path + "\\good";
  makeEngine(good, "fake_libvlc");
  EXPECT_TRUE(validRuntime(good));

  const std::string noPlugins = tmp.path + "\\no-plugins";
  makeEngine(noPlugins, "fake_libvlc", false);
  EXPECT_FALSE(validRuntime(noPlugins));

  const std::string x86 = tmp.path + "\\x86";
  makeEngine(x86, "fake_libvlc");
  testing::WriteFile(JoinPath(x86, "libvlc.dll"), peHeader(0x14C));
  EXPECT_FALSE(validRuntime(x86));

  const std::string noCore = tmp.path + "\\no-core";
  makeEngine(noCore, "fake_libvlc");
  fs::remove(u8(JoinPath(noCore, "libvlccore.dll")));
  EXPECT_FALSE(validRuntime(noCore));

  for (const std::string& dir : {noPlugins, x86}) {
    const auto r = NewVLC(dir);
    EXPECT_EQ(r.err.text, "64ビット版の再生エンジンが見つかりません") << dir;
  }
}

// The candidates in order: beside the executable, in the data folder, then
// an installed VLC under the two program-files variables, an unset one
// skipped.
TEST(WindowsEngineBinding, SearchOrder) {
  testing::TempDir tmp;
  const std::string exe = tmp.path + "\\exe", data = tmp.path + "\\data";
  const std::string programs = tmp.path + "\\Program Files";
  ::_putenv_s("ProgramW6432", "");
  ::_putenv_s("ProgramFiles", programs.c_str());
  EXPECT_EQ(FindRuntime(data, exe), "");

  makeEngine(programs + "\\VideoLAN\\VLC", "fake_libvlc");
  EXPECT_EQ(FindRuntime(data, exe), programs + "\\VideoLAN\\VLC");
  makeEngine(data + "\\runtime\\vlc-3.0.23", "fake_libvlc");
  EXPECT_EQ(FindRuntime(data, exe), data + "\\runtime\\vlc-3.0.23");
  makeEngine(exe + "\\runtime", "fake_libvlc");
  EXPECT_EQ(FindRuntime(data, exe), exe + "\\runtime");
  makeEngine(exe + "\\runtime\\vlc-3.0.23", "fake_libvlc");
  EXPECT_EQ(FindRuntime(data, exe), exe + "\\runtime\\vlc-3.0.23");
  ::_putenv_s("ProgramFiles", "");
}

// Each stand-in binds or is refused as its version, instance and exported
// names say.
TEST(WindowsEngineBinding, StandInEngines) {
  testing::TempDir tmp;
  const struct {
    const char* engine;
    std::string want;  // the error's text, or its start; empty for success
  } cases[] = {
      {"fake_libvlc_old", "この版はLibVLC 3.xに対応しています（検出: 2.2.8）"},
      {"fake_libvlc_no_instance", "VLCの初期化に失敗しました"},
      {"fake_libvlc_no_spu", "Failed to find libvlc_video_set_spu procedure in "},
      {"fake_libvlc", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.engine);
    const std::string dir = tmp.path + "\\" + c.engine;
    makeEngine(dir, c.engine);
    const auto r = NewVLC(dir);
    if (c.want.empty()) {
      ASSERT_TRUE(r.ok()) << r.err.text;
      EXPECT_EQ(r.value->Version, "3.0.23");
      EXPECT_NE(r.value->Instance, nullptr);
      EXPECT_NE(r.value->Procs.libvlc_media_player_set_hwnd, nullptr);
      // The engine's plug-ins are looked for in its own folder.
      const char* plugins = std::getenv("VLC_PLUGIN_PATH");
      ASSERT_NE(plugins, nullptr);
      EXPECT_EQ(std::string(plugins), JoinPath(dir, "plugins"));
      // No media: the track comes back as made, its metadata not ready.
      const TrackRef t = r.value->Inspect(NewContext(), tmp.path + "\\song.mp3");
      ASSERT_NE(t, nullptr);
      EXPECT_FALSE(t->MetaReady);
      EXPECT_EQ(r.value->Media(tmp.path + "\\song.mp3"), nullptr);
    } else if (c.want.starts_with("Failed")) {
      EXPECT_TRUE(r.err.text.starts_with(c.want + JoinPath(dir, "libvlc.dll") + ": "))
          << r.err.text;
    } else {
      EXPECT_EQ(r.err.text, c.want);
    }
  }
}

// Headers that pass the check with nothing a loader can use behind them.
TEST(WindowsEngineBinding, UnloadableLibraries) {
  testing::TempDir tmp;
  const std::string badCore = tmp.path + "\\bad-core";
  makeEngine(badCore, "fake_libvlc");
  testing::WriteFile(JoinPath(badCore, "libvlccore.dll"), peHeader(0x8664));
  const std::string badEngine = tmp.path + "\\bad-engine";
  makeEngine(badEngine, "fake_libvlc");
  testing::WriteFile(JoinPath(badEngine, "libvlc.dll"), peHeader(0x8664));
  const auto core = NewVLC(badCore);
  EXPECT_TRUE(
      core.err.text.starts_with("Failed to load " + JoinPath(badCore, "libvlccore.dll") + ": "))
      << core.err.text;
  const auto engine = NewVLC(badEngine);
  EXPECT_TRUE(
      engine.err.text.starts_with("Failed to load " + JoinPath(badEngine, "libvlc.dll") + ": "))
      << engine.err.text;
}

}  // namespace
}  // namespace velton
