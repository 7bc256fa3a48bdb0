/*
 * Checks that preferences survive the trip to a JSON file and back, and what loading makes of
 * files that are odd, damaged or absent. The fixture gives each test its own folder; Write puts
 * raw text there, and Load passes it through LoadPrefs. Loading has three outcomes: values out of
 * range are repaired one by one, a bad shortcut list falls back without touching its neighbours,
 * and a file of the wrong shape yields the defaults throughout. Saving either replaces the file
 * completely or leaves the old one as it was.
 */
#include "prefs/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "prefs/preferences.h"
#include "support/test_support.h"

namespace velton {
namespace {

namespace fs = std::filesystem;

// A private folder under the system's temporary folder, removed afterwards.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the string must be writable and holds
    // the real folder name only after the call.
    std::string tmpl = (fs::temp_directory_path() / "velton-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    // The overload with an error code keeps a failed clean-up from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string Write(const std::string& text) const {
    const std::string path = Path("settings.json");
    // The stream is a temporary, closed at the end of this statement, so the text is on file
    // before the path is returned. Binary mode keeps every byte as given, which the cases with a
    // byte order mark or stray bytes rely on.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  static std::string Read(const std::string& path) {
    // A file that cannot be opened reads as an empty string, so a comparison with expected text
    // fails instead of crashing.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  Preferences Load(const std::string& text) const { return LoadPrefs(Write(text)); }

  fs::path dir_;
};

// The exact bytes of a saved default file. The order of the keys, the two-space indent, the rate
// written as 1 without a fraction and the missing final newline all count, so a new preference has
// to be added here at its place.
const char kDefaultsFile[] = R"({
  "visualizer": {
    "enabled": true,
    "mode": 0,
    "fps": 60,
    "intensity": 100,
    "reduced_motion": false,
    "cat_character": "A"
  },
  "version": 1,
  "shortcuts": [
    {
      "action": "toggle",
      "key": 32,
      "modifiers": 0
    },
    {
      "action": "slower",
      "key": 65,
      "modifiers": 0
    },
    {
      "action": "faster",
      "key": 83,
      "modifiers": 0
    },
    {
      "action": "fullscreen",
      "key": 13,
      "modifiers": 0
    },
    {
      "action": "forward",
      "key": 39,
      "modifiers": 0
    },
    {
      "action": "back",
      "key": 37,
      "modifiers": 0
    }
  ],
  "music_volume": 80,
  "auto_add_played_music": false,
  "video_volume": 80,
  "default_rate": 1,
  "waveform": true,
  "hardware_decode": true,
  "pause_other_window": true,
  "include_subfolders": false,
  "theme": 0,
  "accent": 0,
  "wave_cache_auto_cleanup": true,
  "wave_cache_limit_mb": 250
})";

TEST_F(SettingsFileTest, DefaultsWriteTheExactFileAndReadBack) {
  // The data folder does not exist yet, so saving must create it.
  const std::string path = Path("data/settings.json");
  // The returned error tests true on failure, so false means the file was saved.
  ASSERT_FALSE(SavePrefsFile(path, Defaults()));
  EXPECT_EQ(Read(path), kDefaultsFile);
  // A save must not leave its temporary file behind.
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_EQ(LoadPrefs(path), Defaults());
}

TEST_F(SettingsFileTest, EveryFieldSurvivesARoundTrip) {
  Preferences p = Defaults();
  // Every value from here on differs from its default, so a field forgotten on writing or reading
  // would come back as the default and fail the comparison. All are within range too, or loading
  // would repair them.
  p.Visualizer = {false, 15, 30, 175, true, "D"};
  p.Version = 7;
  p.Keys = DefaultShortcuts();
  std::swap(p.Keys[0], p.Keys[5]);
  // Ctrl + Shift with this key is free, whereas Ctrl alone is reserved and would make the loaded
  // list fall back.
  p.Keys[2] = {"faster", 79, kModCtrl | kModShift};
  p.MusicVolume = 0;
  p.AutoAddPlayedMusic = true;
  p.VideoVolume = 100;
  p.DefaultRate = 1.25;
  p.Waveform = false;
  p.Hardware = false;
  p.PauseOther = false;
  p.Recursive = true;
  p.Theme = 2;
  p.Accent = 1;
  p.WaveCacheAuto = false;
  p.WaveCacheLimitMB = 1;
  const std::string path = Path("settings.json");
  ASSERT_FALSE(SavePrefsFile(path, p));
  EXPECT_EQ(LoadPrefs(path), p);

  // Written and read the same under a comma-decimal locale.
  const testing::ScopedLocale german(testing::kCommaLocale);
  ASSERT_TRUE(german.ok) << testing::kCommaLocale << " is missing";
  // This file was saved before the locale changed, so it serves as the reference for the save that
  // follows.
  const std::string written = Read(path);
  ASSERT_FALSE(SavePrefsFile(path, p));
  EXPECT_EQ(Read(path), written);
  EXPECT_NE(written.find("\"default_rate\": 1.25"), std::string::npos) << written;
  EXPECT_EQ(LoadPrefs(path), p);
}

TEST_F(SettingsFileTest, MissingOrUnreadableFileGivesDefaults) {
  EXPECT_EQ(LoadPrefs(Path("absent.json")), Defaults());
  EXPECT_EQ(LoadPrefs(dir_.string()), Defaults());  // a folder cannot be read as a file
}

// A FIFO in the settings file's place would hold start-up in its open for
// ever: it is no file, so the defaults, at once; the next save replaces it.
TEST_F(SettingsFileTest, AFifoInPlaceOfTheFileGivesDefaultsWithoutWaiting) {
  const std::string path = Path("settings.json");
  testing::MakeFifo(path);
  Preferences loaded;
  // Loading never yields a volume of -1, so the comparison below also proves that the callback ran
  // and assigned its result.
  loaded.MusicVolume = -1;
  EXPECT_TRUE(testing::ReturnsWithoutWaiting(path, [&] { loaded = LoadPrefs(path); }));
  EXPECT_EQ(loaded, Defaults());
  ASSERT_FALSE(SavePrefsFile(path, Defaults()));
  EXPECT_TRUE(fs::is_regular_file(path));
}

struct LoadCase {
  const char* name;
  std::string text;
  // Each case states only what differs from the defaults; an empty function means that the input
  // changes nothing.
  std::function<void(Preferences&)> expect;  // applied to Defaults()
};

TEST_F(SettingsFileTest, LoadsAndRepairsValues) {
  // Integers are read in 64 bits and brought into range afterwards, so a huge volume ends at 100
  // rather than failing or wrapping. Not all fields clamp: a cache limit of 0 or less returns to
  // the default, while 200000 is cut to 102400. A rate may be written as an integer or with an
  // exponent.
  const LoadCase cases[] = {
      {"empty object", "{}", [](Preferences&) {}},
      {"top-level null", "null", [](Preferences&) {}},
      {"white space around", " \n{\"music_volume\": 10}\r\n\t ",
       [](Preferences& p) { p.MusicVolume = 10; }},
      {"volume above", R"({"music_volume": 150, "video_volume": 101})",
       [](Preferences& p) { p.MusicVolume = p.VideoVolume = 100; }},
      {"volume below", R"({"music_volume": -5, "video_volume": -1})",
       [](Preferences& p) { p.MusicVolume = p.VideoVolume = 0; }},
      {"volume far out of int", R"({"music_volume": 9223372036854775807})",
       [](Preferences& p) { p.MusicVolume = 100; }},
      {"rate below", R"({"default_rate": 0.1})", [](Preferences& p) { p.DefaultRate = 0.25; }},
      {"rate above as integer", R"({"default_rate": 5})",
       [](Preferences& p) { p.DefaultRate = 3.0; }},
      {"rate in range", R"({"default_rate": 1.5})", [](Preferences& p) { p.DefaultRate = 1.5; }},
      {"rate with exponent", R"({"default_rate": 2.5e-1})",
       [](Preferences& p) { p.DefaultRate = 0.25; }},
      {"theme and accent", R"({"theme": 3, "accent": -1})",
       [](Preferences& p) {
         // Theme 3 goes down to 2 and accent -1 up to 0, each to its nearest bound.
         p.Theme = 2;
         p.Accent = 0;
       }},
      {"cache limit zero", R"({"wave_cache_limit_mb": 0})", [](Preferences&) {}},
      {"cache limit negative", R"({"wave_cache_limit_mb": -9223372036854775808})",
       [](Preferences&) {}},
      {"cache limit one", R"({"wave_cache_limit_mb": 1})",
       [](Preferences& p) { p.WaveCacheLimitMB = 1; }},
      {"cache limit above", R"({"wave_cache_limit_mb": 200000})",
       [](Preferences& p) { p.WaveCacheLimitMB = 102400; }},
      {"version kept", R"({"version": 7})", [](Preferences& p) { p.Version = 7; }},
      {"version beyond int", R"({"version": -9223372036854775808})",
       [](Preferences& p) { p.Version = INT64_MIN; }},
      {"booleans", R"({"auto_add_played_music": true, "waveform": false, "hardware_decode": false,
          "pause_other_window": false, "include_subfolders": true,
          "wave_cache_auto_cleanup": false})",
       [](Preferences& p) {
         p.AutoAddPlayedMusic = p.Recursive = true;
         p.Waveform = p.Hardware = p.PauseOther = p.WaveCacheAuto = false;
       }},
      {"visualizer in range",
       R"({"visualizer": {"enabled": false, "mode": 15, "fps": 30, "intensity": 25,
          "reduced_motion": true, "cat_character": "C"}})",
       [](Preferences& p) { p.Visualizer = {false, 15, 30, 25, true, "C"}; }},
      {"visualizer repaired",
       R"({"visualizer": {"mode": 16, "fps": 45, "intensity": 24, "cat_character": " b "}})",
       [](Preferences& p) { p.Visualizer.CatCharacter = "B"; }},
      {"mode negative, intensity above", R"({"visualizer": {"mode": -1, "intensity": 176}})",
       [](Preferences&) {}},
      {"intensity upper bound kept", R"({"visualizer": {"intensity": 175}})",
       [](Preferences& p) { p.Visualizer.Gain = 175; }},
      // 2^32 + 3 must not wrap into the valid mode 3.
      {"mode beyond int", R"({"visualizer": {"mode": 4294967299}})", [](Preferences&) {}},
      {"keys in any case", R"({"Music_Volume": 10, "VISUALIZER": {"FPS": 30}, "Default_Rate": 2})",
       [](Preferences& p) {
         // Keys match in any case at both levels, though action names do not, as the bad shortcut
         // lists show.
         p.MusicVolume = 10;
         p.Visualizer.FPS = 30;
         p.DefaultRate = 2;
       }},
      {"later duplicate wins",
       R"({"music_volume": 10, "MUSIC_VOLUME": 20, "music_volume": 30, "theme": 1, "Theme": 2})",
       [](Preferences& p) {
         // Spellings that differ only in case count as the same key, so of 10, 20 and 30 the last
         // in the file wins.
         p.MusicVolume = 30;
         p.Theme = 2;
       }},
      {"repeated objects decode one over the other",
       R"({"visualizer": {"mode": 3}, "visualizer": {"fps": 30}})",
       [](Preferences& p) {
         // The second object sets only the fields it names, so the mode from the first one stays.
         p.Visualizer.Mode = 3;
         p.Visualizer.FPS = 30;
       }},
      {"null leaves defaults",
       R"({"music_volume": null, "visualizer": null, "version": null, "default_rate": null,
          "waveform": null})",
       [](Preferences&) {}},
      {"null inside the visualizer",
       R"({"visualizer": {"cat_character": null, "mode": null, "fps": 30}})",
       [](Preferences& p) { p.Visualizer.FPS = 30; }},
      {"unknown keys ignored",
       R"({"colour": [1, {"x": null}], "visualizer": {"sparkle": "yes"}, "video_volume": 5})",
       [](Preferences& p) { p.VideoVolume = 5; }},
      {"custom shortcuts in another order",
       R"({"shortcuts": [{"action": "back", "key": 37, "modifiers": 0},
          {"action": "forward", "key": 39},
          {"ACTION": "fullscreen", "Key": 70, "MODIFIERS": 2},
          {"action": "faster", "key": 83, "modifiers": 0},
          {"action": "slower", "key": 65, "modifiers": 0, "extra": true},
          {"action": "toggle", "key": 79, "modifiers": 5}]})",
       [](Preferences& p) {
         // The order of the file is kept and not sorted back. The forward entry has no modifiers
         // in the file, which reads as 0, and an extra key in an entry is ignored.
         p.Keys = {{"back", 37, 0},   {"forward", 39, 0}, {"fullscreen", 70, 2},
                   {"faster", 83, 0}, {"slower", 65, 0},  {"toggle", 79, 5}};
       }},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences want = Defaults();
    // The edit runs on a fresh set of defaults, so no case inherits from the one before.
    c.expect(want);
    EXPECT_EQ(Load(c.text), want);
  }
}

// Six entries in default order; `entries` replaces the text of the list.
std::string WithShortcuts(const std::string& entries) {
  // One valid setting stands before the list and one after it, so the test sees that a bad list
  // disturbs neither.
  return R"({"music_volume": 10, "shortcuts": )" + entries + R"(, "theme": 1})";
}

TEST_F(SettingsFileTest, BadShortcutListFallsBackAlone) {
  // Only the back action is missing, so each sixth entry below decides by itself whether the list
  // is valid. Modifiers left out read as 0, which makes key 65 clash with the binding of slower.
  const std::string good5 =
      R"({"action": "toggle", "key": 32}, {"action": "slower", "key": 65},
         {"action": "faster", "key": 83}, {"action": "fullscreen", "key": 13},
         {"action": "forward", "key": 39})";
  const struct {
    const char* name;
    std::string list;
  } cases[] = {
      {"five entries", "[" + good5 + "]"},
      {"two toggles", "[" + good5 + R"(, {"action": "toggle", "key": 37}])"},
      {"unknown action", "[" + good5 + R"(, {"action": "play", "key": 37}])"},
      {"action in other case", "[" + good5 + R"(, {"action": "Back", "key": 37}])"},
      {"null element", "[" + good5 + ", null]"},
      {"reserved key", "[" + good5 + R"(, {"action": "back", "key": 27, "modifiers": 4}])"},
      {"same binding twice", "[" + good5 + R"(, {"action": "back", "key": 65}])"},
      {"empty list", "[]"},
      {"null list", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Preferences p = Load(WithShortcuts(c.list));
    // The whole list is replaced, even though five of its entries may be good, because a valid
    // list needs all six actions.
    EXPECT_EQ(p.Keys, DefaultShortcuts());
    EXPECT_EQ(p.MusicVolume, 10);
    EXPECT_EQ(p.Theme, 1);
  }
}

TEST_F(SettingsFileTest, BrokenFileGivesAllDefaults) {
  // Each text also sets a valid volume, which must not survive.
  const struct {
    const char* name;
    // A wrong type or broken JSON spoils the whole file, unlike a number that is merely out of
    // range. An integer field takes no fraction or exponent, even where the value is whole as in
    // 1.0. 1e400 is beyond a double, and 9223372036854775808 is one more than int64 holds. The
    // padding in the last case is one byte over 1 MiB by itself, so valid JSON is refused for its
    // size.
    std::string text;
  } cases[] = {
      {"volume as string", R"({"music_volume": 10, "video_volume": "80"})"},
      {"fraction for integer", R"({"music_volume": 10, "theme": 1.0})"},
      {"exponent for integer", R"({"music_volume": 10, "theme": 1e0})"},
      {"integer beyond int64", R"({"music_volume": 10, "version": 9223372036854775808})"},
      {"integer beyond uint64", R"({"music_volume": 10, "version": 18446744073709551616})"},
      {"fraction for version", R"({"music_volume": 10, "version": 1.5})"},
      {"string for rate", R"({"music_volume": 10, "default_rate": "1"})"},
      {"infinite rate", R"({"music_volume": 10, "default_rate": 1e400})"},
      {"number for boolean", R"({"music_volume": 10, "waveform": 1})"},
      {"number for string", R"({"music_volume": 10, "visualizer": {"cat_character": 5}})"},
      {"array for visualizer", R"({"music_volume": 10, "visualizer": []})"},
      {"number for visualizer", R"({"music_volume": 10, "visualizer": 3})"},
      {"boolean inside visualizer", R"({"music_volume": 10, "visualizer": {"fps": true}})"},
      {"object for shortcuts", R"({"music_volume": 10, "shortcuts": {}})"},
      {"number as shortcut", R"({"music_volume": 10, "shortcuts": [5]})"},
      {"negative key code", R"({"music_volume": 10, "shortcuts": [{"key": -1}]})"},
      {"key code beyond uint32", R"({"music_volume": 10, "shortcuts": [{"key": 4294967296}]})"},
      {"fraction for modifiers", R"({"music_volume": 10, "shortcuts": [{"modifiers": 1.0}]})"},
      {"number for action", R"({"music_volume": 10, "shortcuts": [{"action": 3}]})"},
      {"top-level array", R"([{"music_volume": 10}])"},
      {"top-level number", "10"},
      {"top-level string", R"("music_volume")"},
      {"trailing garbage", R"({"music_volume": 10} x)"},
      {"second object", R"({"music_volume": 10}{})"},
      {"trailing comma", R"({"music_volume": 10,})"},
      {"comment", "{\"music_volume\": 10 // loud\n}"},
      {"unterminated", R"({"music_volume": 10)"},
      {"byte order mark", "\xEF\xBB\xBF{\"music_volume\": 10}"},
      {"invalid UTF-8", "{\"music_volume\": 10, \"x\": \"\xFF\"}"},
      {"empty file", ""},
      {"only white space", " \n "},
      {"nested too deep",
       R"({"music_volume": 10, "x": )" + std::string(20000, '[') + std::string(20000, ']') + "}"},
      {"larger than 1 MiB", R"({"music_volume": 10)" + std::string((1 << 20) + 1, ' ') + "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.text), Defaults());
  }
}

TEST_F(SettingsFileTest, ModeratelyNestedUnknownValueIsFine) {
  // A hundred levels must pass where 20000 are refused, so any limit on nesting has to lie between
  // them. The volume after the nested value shows that parsing went on correctly.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  EXPECT_EQ(Load(R"({"x": )" + deep + R"(, "music_volume": 10})").MusicVolume, 10);
}

TEST_F(SettingsFileTest, FailedSaveKeepsThePreviousFile) {
  const std::string path = Write("{\"music_volume\": 10}");
  Preferences p = Defaults();
  p.DefaultRate = std::numeric_limits<double>::quiet_NaN();  // JSON cannot hold it
  // The save must report the failure and leave the old bytes alone, so nothing may be written over
  // the target before the new text is complete.
  EXPECT_TRUE(SavePrefsFile(path, p));
  EXPECT_EQ(Read(path), "{\"music_volume\": 10}");
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // Here the text itself is fine and the failure comes from the target: a file cannot take the
  // place of a folder. The folder must stay, and the temporary file must be gone.
  fs::create_directory(Path("blocked"));
  const std::string under_dir = Path("blocked");  // the target is a folder
  EXPECT_TRUE(SavePrefsFile(under_dir, Defaults()));
  EXPECT_TRUE(fs::is_directory(under_dir));
  EXPECT_FALSE(fs::exists(under_dir + ".tmp"));
}

}  // namespace
}  // namespace velton
