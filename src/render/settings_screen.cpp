/*
 * Draws the settings page in layers: the tab column on the left, a heading, the page of the open
 * tab and a foot pinned to the window's lower edge. Settings() chooses the page from the window's
 * tab number, and each page here reads its values from the preferences and the window's state
 * without changing a preference. Controls carry string ids, given to the widgets or put in the
 * window's hit list together with their boxes, and the hover highlight of a tab compares against
 * the same id. Positions are fixed numbers from the left and the top, while the window's width
 * sets the right edge.
 */
#include "render/settings_screen.h"

#include <algorithm>
#include <cstdlib>

#include "app/application.h"
#include "app/texts.h"
#include "base/strings.h"
#include "platform/process.h"
#include "prefs/display_formats.h"
#include "render/palette.h"
#include "render/widgets.h"
#include "visualizer/visualizer_settings.h"
#include "wave/wave_cache.h"

namespace velton {

namespace {

namespace st = settings_texts;

// The left edge of every page here, 24 units clear of the side bar, which ends at 186. The pages
// take width - 236 as their content width, which leaves 26 units free on the right.
constexpr double kContentX = 210;

uint32_t colour(palette::Slot s) {
  return PaletteColour(s);
}

void separator(Painter& p, double y, double width) {
  Line(p, colour(palette::stroke), PointF{kContentX, y}, PointF{width - 27, y}, 1);
}

// The panel ends at height - 52, just above the foot's rule at height - 43. Tabs are 40 tall and
// 49 apart, so tab 2 starts at 183.
void sideBar(Painter& p, Window& w, double height) {
  Round(p, colour(palette::well), colour(palette::stroke), Box{16, 70, 170, height - 122}, 9);
  for (int i = 0; i < kSettingsTabs; ++i) {
    const Box b{26, 85.0 + 49 * i, 150, 40};
    const std::string id = Sprintf("tab:%d", i);
    // The open tab is tested first, so hovering over it does not change its look.
    if (i == w.SettingsTab) {
      Round(p, accentDim(), 0, b, 6);
    } else if (w.Hover == id) {
      Round(p, colour(palette::hover), 0, b, 6);
    }
    Text(p, st::kTabLabels[i], colour(palette::text), LineStyle(12, 500, kAlignCentre), b);
    w.Hits.push_back(Hit{id, b, st::kTabLabels[i]});
  }
}

enum class Control { Pill, Toggle };

// One line of the general page. ID does double duty: it is the control's hit id and the key by
// which general() and generalToggle() find the value to show.
struct GeneralRow {
  double Y;
  const char* Label;
  const char* Description;
  Control Kind;
  const char* ID;
};

// Rows start 58 apart, and the separator at Y + 53 leaves 5 units before the next one. A new
// toggle also needs a line in generalToggle() and a new pill a branch in general(); without them
// they would show the hardware switch or the default rate.
const GeneralRow kGeneralRows[] = {
    {137, "見た目のテーマ", "元のダークテーマと、やさしい白×水色のテーマを切り替えます。",
     Control::Pill, "visualtheme"},
    {195, "アクセントカラー", "テーマに合わせてボタンや選択色を変更します。", Control::Pill,
     "theme"},
    {253, "初期の再生速度", "新しいウインドウで使う速度。速度変更キーは0.1刻み。", Control::Pill,
     "defaultrate"},
    {311, "音楽の波形を表示", "実際の音声を解析。クリック・ドラッグでシーク。", Control::Toggle,
     "waveform"},
    {369, "自動でプレイリストに追加", "OFFなら再生だけ。ONなら再生した音楽をリストに追加。",
     Control::Toggle, "autoaddmusic"},
    {427, "サブフォルダも読み込む", "オフの場合、ドロップしたフォルダの直下のみ。", Control::Toggle,
     "recursive"},
    {485, "別ウインドウの再生を一時停止", "音楽と動画の音が同時に重ならないようにします。",
     Control::Toggle, "pauseother"},
    {543, "動画のハードウェアデコード", "GPUを利用。変更は次のファイル再生から適用。",
     Control::Toggle, "hardware"},
};

// The setting a toggle of the general page flips.
bool generalToggle(const Preferences& prefs, const std::string& id) {
  if (id == "waveform") return prefs.Waveform;
  if (id == "autoaddmusic") return prefs.AutoAddPlayedMusic;
  if (id == "recursive") return prefs.Recursive;
  if (id == "pauseother") return prefs.PauseOther;
  // "hardware" has no test of its own: any id not matched above ends here too.
  return prefs.Hardware;
}

void general(Painter& p, const Application& app, Window& w, double width) {
  const double c = width - 236;
  const Preferences& prefs = app.Prefs;
  for (const GeneralRow& r : kGeneralRows) {
    Text(p, r.Label, colour(palette::text), LineStyle(13, 500), Box{kContentX, r.Y, c - 173, 24});
    Text(p, r.Description, colour(palette::muted), LineStyle(10),
         Box{kContentX, r.Y + 24, c - 173, 22});
    separator(p, r.Y + 53, width);
    // A std::string, so that the comparisons below look at the text and not at the address of a
    // literal.
    const std::string id = r.ID;
    if (r.Kind == Control::Toggle) {
      Toggle(p, w, id, generalToggle(prefs, id), Box{width - 87, r.Y + 10, 56, 27});
    } else if (id == "visualtheme") {
      // The clamp keeps a stored number outside 0 to 2 from reading past the three labels: 7 shows
      // the last one, -1 the first. The bound has to follow the length of the list; the accent
      // below works the same way.
      Pill(p, w, id, ThemePillLabels()[static_cast<size_t>(std::clamp(prefs.Theme, 0, 2))],
           Box{width - 222, r.Y + 8, 194, 34});
    } else if (id == "theme") {
      Pill(p, w, id, AccentLabels()[static_cast<size_t>(std::clamp(prefs.Accent, 0, 2))],
           Box{width - 222, r.Y + 8, 194, 34});
    } else {
      Pill(p, w, id, RateLabel(prefs.DefaultRate), Box{width - 153, r.Y + 8, 124, 34});
    }
  }
}

void shortcuts(Painter& p, const Application& app, Window& w, double width) {
  const double c = width - 236;
  Text(p, st::kShortcutsLead, colour(palette::muted), LineStyle(12), Box{kContentX, 124, c, 25});
  Text(p, st::kShortcutsHint, colour(palette::faint), LineStyle(11), Box{kContentX, 150, c, 22});
  const std::vector<Shortcut>& keys = app.Prefs.Keys;
  for (size_t j = 0; j < keys.size(); ++j) {
    // Rows are 56 apart and 42 tall, so six fit above the reset pill at 552: the sixth ends at
    // 513, a seventh would reach 569.
    const double y = 191 + 56.0 * static_cast<double>(j);
    const std::string* label = ActionLabel(keys[j].Action);
    // An action without a label shows its raw name rather than an empty row.
    Text(p, label != nullptr ? *label : keys[j].Action, colour(palette::text), LineStyle(13),
         Box{219, y + 4, c - 236, 35});
    const Box b{width - 244, y, 213, 42};
    // Compared as int, so that a negative Capturing matches no row. At most one row at a time
    // waits for a key.
    const bool capturing = static_cast<int>(j) == w.Capturing;
    Round(p, capturing ? accentDim() : colour(palette::well),
          capturing ? accent() : colour(palette::stroke), b, 7);
    Text(p, capturing ? st::kPressAKey : KeyLabel(keys[j]), colour(palette::text),
         LineStyle(13, 500, kAlignCentre), b);
    // The id holds the position in Prefs.Keys, not the action, so it names the right binding only
    // while that order stands.
    w.Hits.push_back(Hit{Sprintf("bind:%d", static_cast<int>(j)), b, st::kBindTip});
  }
  Pill(p, w, "resetkeys", st::kResetKeys, Box{kContentX, 552, 260, 36});
  Text(p, w.SettingsMessage, accent(), LineStyle(11), Box{kContentX, 598, c, 30});
}

void cache(Painter& p, const Application& app, Window& w, double width) {
  const double c = width - 236;
  const Preferences& prefs = app.Prefs;
  Text(p, st::kCacheTitle, colour(palette::text), LineStyle(15, 600), Box{kContentX, 134, c, 30});
  Paragraph(p, st::kCacheAbout, colour(palette::muted), Box{kContentX, 174, c - 8, 58}, 12);

  Text(p, st::kCacheUsage, colour(palette::text), LineStyle(12, 500), Box{kContentX, 257, 180, 26});
  // A negative size means that the count is not finished; 0 is a real result and is shown as one.
  const std::string usage =
      w.CacheBytes < 0 ? st::kCacheCounting
                       : Sprintf(st::kCacheUsageValue, FormatCacheSize(w.CacheBytes).c_str(),
                                 static_cast<int>(w.CacheFiles));
  // The box starts at 400, which is 190 past the content's left edge, so c - 190 brings its right
  // edge back in line with the content.
  Text(p, usage, accent(), LineStyle(12, 500, kAlignRight), Box{400, 257, c - 190, 26});
  separator(p, 294, width);

  Text(p, st::kAutoClean, colour(palette::text), LineStyle(13, 500),
       Box{kContentX, 319, c - 120, 26});
  Text(p, st::kAutoCleanNote, colour(palette::muted), LineStyle(10),
       Box{kContentX, 345, c - 120, 22});
  Toggle(p, w, "cacheauto", prefs.WaveCacheAuto, Box{width - 87, 324, 56, 27});
  separator(p, 382, width);

  Text(p, st::kCacheLimit, colour(palette::text), LineStyle(13, 500),
       Box{kContentX, 407, c - 200, 26});
  Text(p, st::kCacheLimitNote, colour(palette::muted), LineStyle(10),
       Box{kContentX, 433, c - 200, 22});
  const Box box{width - 178, 411, 96, 34};
  Round(p, colour(palette::well), w.CacheLimitEditing ? accent() : colour(palette::stroke), box, 6);
  // While the field is edited it shows the window's own text with a bar as the caret; the
  // preference is shown again once editing ends. What is typed therefore stays apart from the
  // stored limit.
  const std::string value =
      w.CacheLimitEditing ? w.CacheLimitText + "│" : std::to_string(prefs.WaveCacheLimitMB);
  Text(p, value, colour(palette::text), LineStyle(12, 500, kAlignCentre), box);
  Text(p, "MB", colour(palette::muted), LineStyle(11, 500), Box{width - 75, 411, 46, 34});
  w.Hits.push_back(Hit{"cachelimit", box, st::kCacheLimitTip});

  Pill(p, w, "cleancache", st::kCleanCache, Box{kContentX, 505, 250, 36});
  // The about page uses this id too; only one page is drawn at a time, so the two never meet.
  Pill(p, w, "datadir", st::kOpenData, Box{477, 505, 205, 36});
  Text(p, prefs.WaveCacheAuto ? st::kAutoOn : st::kAutoOff, accent(), LineStyle(11, 500),
       Box{kContentX, 565, c, 25});
  // The feedback of the limit field and of the clearing, between the two.
  Text(p, w.SettingsMessage, accent(), LineStyle(11), Box{kContentX, 466, c, 24});
  Text(p, DataFolderNote(app.DataDir, app.ExeDir), colour(palette::faint), LineStyle(10),
       Box{kContentX, 600, c, 25});
}

void about(Painter& p, const Application& app, Window& w, double width) {
  const double c = width - 236;
  Text(p, Sprintf(st::kAboutLine, platform::SystemLabel().c_str(), VELTON_VERSION), accent(),
       LineStyle(13), Box{kContentX, 134, c, 28});
  Paragraph(p, st::kAboutText, colour(palette::muted), Box{kContentX, 188, c - 12, 67}, 13);
  Text(p, st::kEngine, colour(palette::text), LineStyle(12, 600), Box{kContentX, 273, 150, 27});
  // The pointer is tested before its version is read, so an engine that is not ready or not there
  // gives the substitute text.
  const std::string engine =
      app.Ready && app.VLC ? "LibVLC " + app.VLC->Version : st::kEngineNotReady;
  Text(p, engine, colour(palette::muted), LineStyle(12), Box{kContentX, 305, c, 26});
  Text(p, st::kKept, colour(palette::text), LineStyle(12, 600), Box{kContentX, 353, c, 27});
  Paragraph(p, st::kKeptText, colour(palette::muted), Box{kContentX, 391, c, 81}, 12);
  Pill(p, w, "datadir", st::kOpenData, Box{kContentX, 505, 205, 36});
  Pill(p, w, "license", st::kLicense, Box{431, 505, 206, 36});
  Text(p, w.SettingsMessage, accent(), LineStyle(11), Box{kContentX, 543, c, 22});
  // The play key as the user has bound it.
  std::string toggle = "Space";
  // The loop does not stop at the first match: with several bindings for "toggle" the last one is
  // named, and with none "Space" stays.
  for (const Shortcut& s : app.Prefs.Keys) {
    if (s.Action == "toggle") toggle = KeyLabel(s);
  }
  Text(p, toggle + st::kSpaceNote, colour(palette::faint), LineStyle(10),
       Box{kContentX, 570, c, 24});
  // Where the data lives, as on the cache page: the about page is where people look for it.
  Text(p, DataFolderNote(app.DataDir, app.ExeDir), colour(palette::faint), LineStyle(10),
       Box{kContentX, 596, c, 24});
}

// Measured from the window's height, unlike the pages above it, whose rows stay at fixed heights.
void foot(Painter& p, Window& w, double width, double height) {
  Line(p, colour(palette::stroke), PointF{16, height - 43}, PointF{width - 16, height - 43}, 1);
  // A failed save is the one news the foot must not hide.
  const bool failed = w.Status == texts::kSettingsNotSaved;
  // The failure is recognised by the status text itself, so whoever reports it must use this same
  // constant. Once another status replaces it, the usual note returns.
  Text(p, failed ? texts::kSettingsNotSaved : st::kAutoSaved,
       failed ? accent() : colour(palette::muted), LineStyle(10),
       Box{23, height - 36, width - 200, 26});
  Button(p, w, "backsettings", "", st::kBack, false, Box{width - 176, height - 38, 153, 29});
}

}  // namespace

// The position in the list is the stored theme number, so reordering the labels would rename the
// users' saved choice. The list is built on the first call and lives until the program ends, so
// the reference may be kept.
const std::vector<std::string>& ThemePillLabels() {
  static const std::vector<std::string> labels = {"シネマティック ダーク", "ミストブルー",
                                                  "カジュアル カラフル"};
  return labels;
}

// The longer names for the same numbers; the order must match ThemePillLabels().
const std::vector<std::string>& ThemeMenuLabels() {
  static const std::vector<std::string> labels = {
      "シネマティック ダーク", "ミストブルー（白×水色）", "カジュアル カラフル（白×青×ピンク）"};
  return labels;
}

// Indexed by the stored accent number, with the same rule about order.
const std::vector<std::string>& AccentLabels() {
  static const std::vector<std::string> labels = {"シャンパン / アクア", "シルバー / ブルー",
                                                  "セージ"};
  return labels;
}

std::string DataFolderNote(const std::string& dataDir, const std::string& exeDir) {
  // The paths are compared as text: the same folder spelt differently, for instance with a slash
  // at the end, gets the longer note. An empty exeDir is ruled out first, so that it cannot match
  // a relative "data".
  if (!exeDir.empty() && dataDir == JoinPath(exeDir, "data")) return settings_texts::kDataBeside;
  // The home folder as "~", so that the folder's own name stays in view.
  std::string shown = dataDir;
  const char* home = std::getenv("HOME");
  // An unset, empty or relative HOME is ignored and the path is shown in full.
  if (home != nullptr && home[0] == '/') {
    const std::string h = home;
    // The slash must follow the home path directly: with "/home/me", "/home/me/velton" becomes
    // "~/velton", while "/home/media" stays whole. The length test comes first so that the
    // character after the prefix exists; the home folder itself is therefore not shortened.
    if (shown.size() > h.size() && shown.compare(0, h.size(), h) == 0 && shown[h.size()] == '/') {
      shown = "~" + shown.substr(h.size());
    }
  }
  return Sprintf(settings_texts::kDataElsewhere, shown.c_str());
}

void Settings(Painter& p, Application& app, Window& w, double width, double height) {
  // A tab number out of range opens the first page instead of reading past the headings.
  const int tab = w.SettingsTab >= 0 && w.SettingsTab < kSettingsTabs ? w.SettingsTab : 0;
  sideBar(p, w, height);
  TextStyle heading = LineStyle(23, 600);
  heading.Serif = tab == 3;
  Text(p, settings_texts::kHeadings[tab], colour(palette::text), heading,
       Box{kContentX, 79, width - 236, 36});
  switch (tab) {
    case 0:
      general(p, app, w, width);
      break;
    case 1:
      shortcuts(p, app, w, width);
      break;
    case 2:
      cache(p, app, w, width);
      break;
    case 3:
      about(p, app, w, width);
      break;
    // Takes every valid tab above 3, so a further page needs its own case before it.
    default:
      VisualizerSettings(p, app, w, kContentX, width - 236, width);
      break;
  }
  // Drawn after the page, so the foot lies on top where the two meet.
  foot(p, w, width, height);
}

}  // namespace velton
