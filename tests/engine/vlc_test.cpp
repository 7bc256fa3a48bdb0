/*
 * Checks how an engine folder is judged, chosen and bound. validRuntime decides whether one folder
 * is usable, FindRuntime picks among candidate folders and falls back to the distribution's
 * engine, and NewVLC loads the libraries, fills the table of entry points and starts an instance.
 * The folders are made on the spot from links into the installed engine, crafted ELF headers or
 * small compiled libraries. Tests that load such copies do so in child processes, because loaded
 * libraries and environment changes last as long as the process.
 */
#include "engine/vlc.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/media_fixtures.h"
#include "support/test_support.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
using velton::testing::TempDir;

// The tests need the distribution's engine installed here: it is the expected fallback and the
// target of the links that linkEngine makes.
const std::string kSystemEngine = "/usr/lib/x86_64-linux-gnu";
const std::string kNotFound = "64ビット版の再生エンジンが見つかりません";

// Creates missing parent folders and replaces existing content. Opening follows symbolic links, so
// a link made by linkEngine has to be removed before its path is written, or the write would go to
// the distribution's file.
void writeFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first 64 bytes of an ELF shared object: class 1 = 32-bit, 2 = 64-bit;
// data 1 = little-endian, 2 = big-endian.
std::string elfHeader(int elfClass, int data, int machine) {
  std::string h(64, '\0');
  // The literal is split because "\x7fE" would be read as one longer hex escape.
  std::memcpy(h.data(),
              "\x7f"
              "ELF",
              4);
  h[4] = static_cast<char>(elfClass);
  h[5] = static_cast<char>(data);
  h[6] = 1;
  // The type and machine fields are two bytes each, stored in the order that data names. Machine
  // 62 gives byte 18 = 62 and byte 19 = 0 when little-endian, and the reverse when big-endian.
  const bool little = data == 1;
  h[little ? 16 : 17] = 3;  // shared object
  h[little ? 18 : 19] = static_cast<char>(machine & 0xff);
  h[little ? 19 : 18] = static_cast<char>(machine >> 8);
  return h;
}

// An engine folder whose pieces are links into the distribution's engine,
// the way a bundled copy would lay them out.
void linkEngine(const std::string& dir, bool plugins = true) {
  fs::create_directories(dir);
  for (const char* lib : {"libvlc.so.5", "libvlccore.so.9"}) {
    fs::create_symlink(kSystemEngine + "/" + lib, dir + "/" + lib);
  }
  // Without this link the folder holds both libraries but no plugins, which validRuntime must
  // reject.
  if (plugins) fs::create_directory_symlink(kSystemEngine + "/vlc/plugins", dir + "/plugins");
}

velton::testing::ToneOptions secondsOfTone(double seconds) {
  velton::testing::ToneOptions options;
  options.seconds = seconds;
  return options;
}

TEST(ValidRuntimeTest, DistributionEngine) {
  EXPECT_TRUE(validRuntime(kSystemEngine));
}

// A usable folder has both libraries, a plugins entry either directly or under vlc, and a
// libvlc.so.5 whose header says 64-bit, little-endian and x86-64. Each row breaks or varies one of
// these, so a wrong answer points at the rule concerned.
TEST(ValidRuntimeTest, Layouts) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    bool want;
  };
  // Builds a folder that is complete but for the header under test. The core library is left
  // empty, and the crafted x86-64 row is still accepted, so the verdict in these rows rests on
  // libvlc.so.5 alone. The header is captured by value because the returned function runs after
  // this call has ended.
  const auto withLib = [](const std::string& header) {
    return [header](const std::string& d) {
      writeFile(d + "/libvlc.so.5", header);
      writeFile(d + "/libvlccore.so.9", "");
      fs::create_directories(d + "/plugins");
    };
  };
  const Case cases[] = {
      {"linked", [](const std::string& d) { linkEngine(d); }, true},
      {"no plugins", [](const std::string& d) { linkEngine(d, false); }, false},
      {"distribution plugins folder",
       [](const std::string& d) {
         linkEngine(d, false);
         fs::create_directories(d + "/vlc/plugins");
       },
       true},
      {"plugins as a plain file",
       [](const std::string& d) {
         // Existence is enough: a plain file called plugins is accepted as well as a folder.
         linkEngine(d, false);
         writeFile(d + "/plugins", "");
       },
       true},
      {"no core library",
       [](const std::string& d) {
         linkEngine(d);
         // This removes the link itself; the distribution's library behind it stays.
         fs::remove(d + "/libvlccore.so.9");
       },
       false},
      {"no engine library",
       [](const std::string& d) {
         linkEngine(d);
         fs::remove(d + "/libvlc.so.5");
       },
       false},
      {"crafted 64-bit x86-64", withLib(elfHeader(2, 1, 62)), true},
      {"32-bit x86", withLib(elfHeader(1, 1, 3)), false},
      {"32-bit class, x86-64 machine", withLib(elfHeader(1, 1, 62)), false},
      {"64-bit ARM", withLib(elfHeader(2, 1, 183)), false},
      {"64-bit big-endian", withLib(elfHeader(2, 2, 62)), false},
      {"short header", withLib(elfHeader(2, 1, 62).substr(0, 19)), false},
      {"empty library", withLib(""), false},
      {"text library", withLib("INPUT(libvlc.so.5.6.1)\n"), false},
      {"Windows library", withLib(std::string("MZ\x90\0", 4) + std::string(60, '\0')), false},
      {"library is a folder",
       [](const std::string& d) {
         linkEngine(d);
         fs::remove(d + "/libvlc.so.5");
         fs::create_directories(d + "/libvlc.so.5");
       },
       false},
      {"dangling link",
       [](const std::string& d) {
         linkEngine(d);
         fs::remove(d + "/libvlc.so.5");
         fs::create_symlink(d + "/gone", d + "/libvlc.so.5");
       },
       false},
  };
  // A fresh temporary folder for each row keeps one layout's files from completing the next. The
  // engine folder is not created here, so each make function has to do it.
  for (const auto& c : cases) {
    TempDir tmp;
    const std::string dir = tmp / "engine";
    c.make(dir);
    EXPECT_EQ(validRuntime(dir), c.want) << c.name;
  }
}

TEST(ValidRuntimeTest, MissingFolder) {
  TempDir tmp;
  EXPECT_FALSE(validRuntime(tmp / "missing"));
  // An empty path must be refused too, not taken as the current folder.
  EXPECT_FALSE(validRuntime(""));
}

// Neither folder exists in the first call and both names are empty in the second; either way the
// search ends at the distribution's engine.
TEST(FindRuntimeTest, DistributionEngineWhenNothingIsBundled) {
  TempDir tmp;
  EXPECT_EQ(FindRuntime(tmp / "data", tmp / "exe"), kSystemEngine);
  EXPECT_EQ(FindRuntime("", ""), kSystemEngine);
}

// Together the rows fix the order: the versioned folder under exe/runtime, then exe/runtime
// itself, then the versioned folder under data/runtime, then the distribution's engine. A
// candidate that exists but is unusable does not stop the search, and data/runtime without the
// version is not a candidate.
TEST(FindRuntimeTest, CandidateOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> linked;  // relative to the temporary folder
    std::vector<std::string> broken;  // engine folders without plugins
    std::string want;                 // relative; empty for the distribution's
  };
  const Case cases[] = {
      {"beside the executable", {"exe/runtime"}, {}, "exe/runtime"},
      {"versioned folder first",
       {"exe/runtime", "exe/runtime/vlc-3.0.23", "data/runtime/vlc-3.0.23"},
       {},
       "exe/runtime/vlc-3.0.23"},
      {"executable's folders before the data folder",
       {"exe/runtime", "data/runtime/vlc-3.0.23"},
       {},
       "exe/runtime"},
      {"installed in the data folder", {"data/runtime/vlc-3.0.23"}, {}, "data/runtime/vlc-3.0.23"},
      {"unusable folders are passed over",
       {"data/runtime/vlc-3.0.23"},
       {"exe/runtime/vlc-3.0.23", "exe/runtime"},
       "data/runtime/vlc-3.0.23"},
      {"other names are not looked at",
       {"exe/vlc", "data/runtime", "exe/runtime/vlc-3.0.21"},
       {},
       ""},
  };
  for (const auto& c : cases) {
    TempDir tmp;
    for (const auto& d : c.linked)
      linkEngine(tmp / d);
    for (const auto& d : c.broken)
      linkEngine(tmp / d, false);
    const std::string want = c.want.empty() ? kSystemEngine : tmp / c.want;
    EXPECT_EQ(FindRuntime(tmp / "data", tmp / "exe"), want) << c.name;
  }
}

TEST(FindRuntimeTest, RelativeFoldersAreSkipped) {
  TempDir tmp;
  linkEngine(tmp / "exe/runtime");
  linkEngine(tmp / "data/runtime/vlc-3.0.23");
  const fs::path before = fs::current_path();
  // From here "data" and "exe" really do lead to usable engines, so getting the distribution's
  // path shows that relative names were skipped and not merely missing.
  fs::current_path(tmp.path);
  const std::string found = FindRuntime("data", "exe");
  // Restored before the expectation, since the working folder belongs to the whole process and
  // later tests share it.
  fs::current_path(before);
  EXPECT_EQ(found, kSystemEngine);
}

TEST(NewVLCTest, BindsTheDistributionEngine) {
  // The dummy outputs let the instance run without a sound device or a display.
  auto r = NewVLC(kSystemEngine, {"--aout=adummy", "--vout=dummy"});
  ASSERT_TRUE(r.ok()) << r.err.text;
  const VLC& v = *r.value;
  EXPECT_EQ(v.Dir, kSystemEngine);
  EXPECT_TRUE(v.Version.starts_with("3.")) << v.Version;
  EXPECT_NE(v.DLL, nullptr);
  EXPECT_NE(v.CoreDLL, nullptr);
  ASSERT_NE(v.Instance, nullptr);

  // Every slot of the table is an entry point; none may be left unbound.
  constexpr size_t kSlots = sizeof(VLCProcs) / sizeof(void (*)());
  static_assert(kSlots == 38);
  void (*slots[kSlots])();
  // The slots have different function types, so their bytes are copied into an array of one
  // pointer type that the loop can walk and test for null.
  std::memcpy(slots, &v.Procs, sizeof slots);
  for (size_t i = 0; i < kSlots; ++i)
    EXPECT_NE(slots[i], nullptr) << "slot " << i;

  // The handle's small operations work against the live instance.
  TempDir tmp;
  const std::string wav = tmp / "a.wav";
  ASSERT_EQ(velton::testing::MakeTone(wav, secondsOfTone(1)), "");
  libvlc_media_t* media = v.Media(wav);
  ASSERT_NE(media, nullptr);
  v.Option(media, ":no-video");
  // An artist that is not set comes back as an empty string.
  EXPECT_EQ(v.Meta(media, libvlc_meta_Artist), "");
  // The test holds the reference that Media returned and gives it back before releasing the
  // instance.
  v.Procs.libvlc_media_release(media);
  v.Procs.libvlc_release(v.Instance);
}

TEST(NewVLCTest, RefusesUnusableFolders) {
  TempDir tmp;
  linkEngine(tmp / "no-plugins", false);
  // Everything else in this folder is in place, so only the 32-bit x86 header can be the reason
  // for the refusal.
  writeFile(tmp / "x86/libvlc.so.5", elfHeader(1, 1, 3));
  writeFile(tmp / "x86/libvlccore.so.9", "");
  fs::create_directories(tmp / "x86/plugins");
  for (const std::string& dir : {tmp / "missing", tmp / "no-plugins", tmp / "x86", std::string()}) {
    auto r = NewVLC(dir);
    EXPECT_FALSE(r.ok()) << dir;
    EXPECT_EQ(r.err.text, kNotFound) << dir;
    EXPECT_EQ(r.value, nullptr) << dir;
  }
}

// The cases below load other copies of the engine, or stand-ins for it, and
// change the process environment; each runs in a fresh process of its own
// so that nothing leaks into the engine the other tests use.
class IsolatedNewVLCTest : public ::testing::Test {
 protected:
  // In this style the child starts the test program again and runs the test body from the top up
  // to its own check. Steps placed before a child check are therefore repeated in the child, which
  // works in a temporary folder of its own.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Runs check in a child process; the child's standard error explains a failure.
#define EXPECT_IN_CHILD(tmp, check)     \
  EXPECT_EXIT(                          \
      {                                 \
        const bool passed = (check)();  \
        std::error_code ec;             \
        fs::remove_all((tmp).path, ec); \
        std::_Exit(passed ? 0 : 1);     \
      },                                \
      ::testing::ExitedWithCode(0), "")

TEST_F(IsolatedNewVLCTest, BundledLayoutBindsWithItsOwnPlugins) {
  TempDir tmp;
  const std::string dir = tmp / "exe/runtime";
  linkEngine(dir);
  const std::string wav = tmp / "a.wav";
  ASSERT_EQ(velton::testing::MakeTone(wav, secondsOfTone(2)), "");
  ASSERT_EQ(FindRuntime(tmp / "data", tmp / "exe"), dir);
  // The child leaves through _Exit, which runs no destructors, so the macro removes the temporary
  // folder itself.
  EXPECT_IN_CHILD(tmp, [&] {
    auto r = NewVLC(dir, {"--aout=adummy", "--vout=dummy"});
    if (!r.ok()) {
      std::fprintf(stderr, "NewVLC: %s\n", r.err.text.c_str());
      return false;
    }
    // Read after NewVLC, which is expected to have pointed the variable at the bundled plugins
    // folder. The null test in the return comes before the comparison, as a null pointer cannot be
    // compared as text.
    const char* pluginPath = std::getenv("VLC_PLUGIN_PATH");
    const auto track = r.value->Inspect(NewContext(), wav);
    std::fprintf(stderr, "version %s, plugins %s, duration %lld\n", r.value->Version.c_str(),
                 pluginPath ? pluginPath : "(unset)", static_cast<long long>(track->Duration));
    // Durations are in milliseconds, so the two-second tone must give exactly 2000. Reading it
    // also shows that the linked plugins can open a real file.
    return r.value->Version.starts_with("3.") && pluginPath != nullptr &&
           pluginPath == dir + "/plugins" && track->MetaReady && track->Duration == 2000;
  });
}

// The folder is good and the libraries load; the unknown option makes the engine refuse to start,
// which must surface as the initialisation error and not as a missing engine.
TEST_F(IsolatedNewVLCTest, FailedInstanceStart) {
  TempDir tmp;
  EXPECT_IN_CHILD(tmp, [&] {
    auto r = NewVLC(kSystemEngine, {"--no-such-option-anywhere"});
    std::fprintf(stderr, "error: %s\n", r.err.text.c_str());
    return !r.ok() && r.err.text == "VLCの初期化に失敗しました";
  });
}

// Stand-in engines built from a few lines of C: every entry point exists and
// does nothing, except the version text and the instance they report.
const char* const kEntryPoints[] = {
    "libvlc_new",
    "libvlc_release",
    "libvlc_get_version",
    "libvlc_free",
    "libvlc_media_new_path",
    "libvlc_media_release",
    "libvlc_media_add_option",
    "libvlc_media_parse_with_options",
    "libvlc_media_parse_stop",
    "libvlc_media_get_parsed_status",
    "libvlc_media_get_meta",
    "libvlc_media_get_duration",
    "libvlc_media_player_new",
    "libvlc_media_player_release",
    "libvlc_media_player_set_media",
    "libvlc_media_player_set_xwindow",
    "libvlc_media_player_play",
    "libvlc_media_player_stop",
    "libvlc_media_player_set_pause",
    "libvlc_media_player_get_state",
    "libvlc_media_player_get_time",
    "libvlc_media_player_set_time",
    "libvlc_media_player_get_length",
    "libvlc_media_player_get_position",
    "libvlc_media_player_set_position",
    "libvlc_media_player_set_rate",
    "libvlc_media_player_is_seekable",
    "libvlc_media_player_add_slave",
    "libvlc_audio_set_volume",
    "libvlc_audio_set_mute",
    "libvlc_audio_set_track",
    "libvlc_audio_get_track",
    "libvlc_audio_get_track_description",
    "libvlc_video_set_spu",
    "libvlc_video_get_spu_description",
    "libvlc_video_set_key_input",
    "libvlc_video_set_mouse_input",
    "libvlc_track_description_list_release",
};

struct StandIn {
  // Pasted into a C string literal as it is, so it must not contain quotes or backslashes.
  std::string version;
  bool instance;     // whether libvlc_new hands back an instance
  // Empty leaves nothing out, as no entry point has an empty name.
  std::string omit;  // an entry point left out
};

// Builds the stand-in into dir; empty on success, else the compiler's messages.
std::string buildStandIn(const std::string& dir, const StandIn& s) {
  // An empty plugins folder is enough for the folder to count as usable.
  fs::create_directories(dir + "/plugins");
  // libvlc_new returns the address of this variable as the instance: non-null, and never looked
  // into, since the other functions do nothing.
  std::string c = "static int instance;\n";
  for (const char* name : kEntryPoints) {
    const std::string n = name;
    if (n == s.omit) continue;
    if (n == "libvlc_get_version") {
      c += "const char* libvlc_get_version(void) { return \"" + s.version + "\"; }\n";
    } else if (n == "libvlc_new") {
      c += std::string("void* libvlc_new(int c, const char* const* v) { (void)c; (void)v; ") +
           "return " + (s.instance ? "&instance" : "0") + "; }\n";
    } else {
      // Symbols are looked up by name alone, so the real signatures don't matter for binding.
      c += "void " + n + "(void) {}\n";
    }
  }
  writeFile(dir + "/engine.c", c);
  // The core library has to be a real shared object, because NewVLC loads it as well; one variable
  // gives it some content.
  writeFile(dir + "/core.c", "int velton_stand_in_core;\n");
  // The second compile runs only if the first succeeds, and "built" is printed only if both do.
  // The compiler's messages are folded into the same output.
  std::string out =
      velton::testing::Capture("cc -shared -fPIC -o '" + dir + "/libvlc.so.5' '" + dir +
                               "/engine.c' 2>&1 && cc -shared -fPIC -o '" + dir +
                               "/libvlccore.so.9' '" + dir + "/core.c' 2>&1 && echo built");
  // The match is exact, so even a compiler warning counts as a failure and is returned as the
  // message.
  return out == "built\n" ? "" : out;
}

// Stand-in engines built in the set-up: each binds or fails as its version,
// instance and exported names say.
TEST_F(IsolatedNewVLCTest, StandInEngines) {
  using Check = std::function<bool(const Result<std::shared_ptr<VLC>>&, const std::string& dir)>;
  const struct Case {
    const char* name;
    StandIn engine;
    Check check;
  } cases[] = {
      {"old version",
       {"2.2.8", true, ""},
       [](const auto& r, const std::string&) {
         return r.err.text == "この版はLibVLC 3.xに対応しています（検出: 2.2.8）";
       }},
      {"missing entry point",
       {"3.0.99", true, "libvlc_video_set_spu"},
       [](const auto& r, const std::string& dir) {
         // Our own part of the message is compared exactly; what follows the colon is the loader's
         // wording, so only its key phrase is looked for.
         return r.err.text.starts_with("Failed to find libvlc_video_set_spu procedure in " + dir +
                                       "/libvlc.so.5: ") &&
                r.err.text.find("undefined symbol") != std::string::npos;
       }},
      {"instance fails",
       {"3.0.99", false, ""},
       [](const auto& r, const std::string&) { return r.err.text == "VLCの初期化に失敗しました"; }},
      {"binds",
       {"3.0.99", true, ""},
       [](const auto& r, const std::string&) {
         return r.ok() && r.value->Version == "3.0.99" && r.value->Instance != nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    const std::string dir = tmp / "engine";
    const std::string built = buildStandIn(dir, c.engine);
    // The skip returns from the whole test, so the remaining cases are not tried either.
    if (!built.empty()) GTEST_SKIP() << "no C compiler for the stand-in engine: " << built;
    EXPECT_IN_CHILD(tmp, [&] {
      auto r = NewVLC(dir);
      std::fprintf(stderr, "error: %s\n", r.err.text.c_str());
      return c.check(r, dir);
    });
  }
}

TEST_F(IsolatedNewVLCTest, UnloadableLibraries) {
  TempDir tmp;
  // Headers that pass the check, with nothing a loader can use behind them:
  // first the core library, then the engine library beside a real core.
  const std::string badCore = tmp / "bad-core";
  linkEngine(badCore);
  // The link goes first; writing through it would overwrite the distribution's own core library.
  fs::remove(badCore + "/libvlccore.so.9");
  writeFile(badCore + "/libvlccore.so.9", elfHeader(2, 1, 62));
  const std::string badEngine = tmp / "bad-engine";
  linkEngine(badEngine);
  fs::remove(badEngine + "/libvlc.so.5");
  writeFile(badEngine + "/libvlc.so.5", elfHeader(2, 1, 62));
  EXPECT_IN_CHILD(tmp, [&] {
    auto core = NewVLC(badCore);
    auto engine = NewVLC(badEngine);
    std::fprintf(stderr, "errors: %s | %s\n", core.err.text.c_str(), engine.err.text.c_str());
    // Only the start of each message is compared, because the rest is the loader's reason. The
    // path in it tells which of the two libraries failed.
    return core.err.text.starts_with("Failed to load " + badCore + "/libvlccore.so.9: ") &&
           engine.err.text.starts_with("Failed to load " + badEngine + "/libvlc.so.5: ");
  });
}

}  // namespace
}  // namespace velton
