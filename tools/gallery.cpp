// Renders every icon and widget without a display into PNG files, in each
// theme and accent at the scales 1, 1.5 and 2, and a 1000 x 600 window with
// its title bar and footer per theme and accent, and the music window at
// 1000 x 600 and 1920 x 1080 per theme, empty, playing and with ten thousand
// tracks (a playing track's visualizer panel shows a frame of the spectrum,
// or of the dancing cat beside the turning record), and the video window at 1280 x 720 (empty,
// playing with a still frame where the engine's picture goes, before the engine is ready) and its
// 1920 x 150 bottom overlay per theme, the turntable at several angles and
// scales and the music fullscreen header at several widths per theme, the
// settings window's five pages per theme at its opening size 920 x 760 (with
// a shortcut being captured and the cache limit being typed) and at its
// smallest, 860 x 680, and in the folder visualizer every visual mode at
// moments of an analysed piece of music and the dancing cat
// (gallery_cat.cpp), for looking at.
//
//   velton_gallery OUTPUT-FOLDER [EXECUTABLE-FOLDER]
//
// With an executable folder its assets/icons images are used; without one
// the vector drawings of the three image icons are shown.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "app/application.h"
#include "app/cat_art_files.h"
#include "app/overlay_proc.h"
#include "app/visualizer_host.h"
#include "app/window.h"
#include "gallery_cat.h"
#include "gallery_visualizer.h"
#include "media/track.h"
#include "platform/image.h"
#include "render/fullscreen_music.h"
#include "render/paint_buffer.h"
#include "render/palette.h"
#include "render/turntable.h"
#include "render/video_screen.h"
#include "render/visualizer_panel.h"
#include "render/widgets.h"
#include "visualizer/visual_modes.h"
#include "visualizer/visualizer_resolution.h"
#include "visualizer/visualizer_worker.h"

namespace velton {
namespace {

const char* const kIcons[] = {
    "min",     "max",    "close",      "check",    "plus",  "back",  "chevron",
    "more",    "list",   "play",       "pause",    "stop",  "next",  "previous",
    "shuffle", "repeat", "repeatone",  "folder",   "trash", "music", "video",
    "volume",  "muted",  "fullscreen", "settings", "logo",  "sort"};

constexpr double kSheetWidth = 720, kSheetHeight = 420;

void label(Painter& p, const char* text, double x, double y, double w) {
  TextStyle s;
  s.Size = 9;
  s.Align = kAlignCentre;
  Text(p, text, PaletteColour(palette::faint), s, Box{x, y, w, 14});
}

void sheet(Painter& p, Window& w) {
  Fill(p, Box{0, 0, kSheetWidth, kSheetHeight}, PaletteColour(palette::bg));
  // Icons: nine to a row, each in a 32-unit box with its name under it.
  int i = 0;
  for (const char* name : kIcons) {
    const double x = 12 + (i % 9) * 78, y = 10 + (i / 9) * 56;
    Round(p, PaletteColour(palette::panel), PaletteColour(palette::stroke), Box{x + 19, y, 40, 40},
          6);
    Icon(p, name, PaletteColour(palette::text), Box{x + 23, y + 4, 32, 32});
    label(p, name, x, y + 40, 78);
    ++i;
  }
  // Buttons in each state, a pill, toggles, sliders and the volume bar.
  const double y = 190;
  w.Hover = "hovered";
  w.FocusID = "focused";
  Button(p, w, "plain", "play", "plain", false, Box{12, y, 40, 40});
  Button(p, w, "hovered", "pause", "hovered", false, Box{60, y, 40, 40});
  Button(p, w, "focused", "next", "focused", false, Box{108, y, 40, 40});
  Button(p, w, "active", "shuffle", "active", true, Box{156, y, 40, 40});
  Button(p, w, "repeat", "repeat", "repeat off", false, Box{204, y, 40, 40});
  Button(p, w, "repeat", "repeatone", "repeat one", true, Box{252, y, 40, 40});
  Button(p, w, "rate", "", "1.25x", false, Box{300, y + 6, 50, 28});
  w.Hover = "close";
  Button(p, w, "close", "close", "close", false, Box{358, y, 42, 36});
  w.Hover = "hovered";
  Pill(p, w, "pill", "すべて再生", Box{412, y + 6, 110, 28});
  Toggle(p, w, "t1", false, Box{536, y + 8, 44, 24});
  Toggle(p, w, "t2", true, Box{590, y + 8, 44, 24});
  Slider(p, w, "s1", Box{12, y + 56, 200, 20}, 0.35);
  Slider(p, w, "s2", Box{230, y + 56, 200, 20}, 1.7);
  Slider(p, w, "s3", Box{448, y + 56, 200, 20}, -0.2);
  w.Volume = 72;
  w.Muted = false;
  VolumeBar(p, w, Box{12, y + 90, 178, 28});
  w.Muted = true;
  VolumeBar(p, w, Box{230, y + 90, 178, 28});
  ArtPlaceholder(p, Box{448, y + 90, 120, 120});
  w.Hover.clear();
  w.FocusID.clear();
  w.Status = "音楽を開きました · プレイリストへの自動追加は設定から変更できます";
  Footer(p, w, Box{0, kSheetHeight - 31, kSheetWidth, 24});
}

bool writeSheet(const std::string& path, double scale, Window& w) {
  paintBacking b;
  if (!ensure(b, static_cast<int>(std::lround(kSheetWidth * scale)),
              static_cast<int>(std::lround(kSheetHeight * scale)))) {
    return false;
  }
  Painter p = painterOnBacking(b, nullptr, Rect{}, scale);
  w.Hits.clear();
  sheet(p, w);
  Finish(p);
  return WriteBackingPNG(b, path);
}

bool writeWindow(const std::string& path, Application& app, Window& w) {
  paintBacking screen;
  if (!ensure(screen, 1000, 600)) return false;
  Painter target = painterOnBacking(screen, nullptr, Rect{}, 1);
  w.Scale = 1;
  w.PaintDirty = kDirtyAll;
  w.Status = "ファイル・フォルダをドロップして再生";
  Paint(app, w, target, Rect{0, 0, 1000, 600});
  Finish(target);
  return WriteBackingPNG(screen, path);
}

// A made-up cover, 1200 x 800 so that its shape shows how covers are fitted:
// a gradient with a ring, written as a PNG and decoded as a cover file would be.
platform::BitmapRef makeCover(const std::string& folder) {
  paintBacking b;
  if (!ensure(b, 1200, 800)) return nullptr;
  Painter p = painterOnBacking(b, nullptr, Rect{}, 1);
  Gradient(p, Box{0, 0, 1200, 800}, 0xFF3B2A6B, 0xFFE0875A);
  Ellipse(p, 0xFFF4E9D8, true, Box{350, 150, 500, 500}, 24);
  Finish(p);
  const std::string path = folder + "/cover-source.png";
  if (!WriteBackingPNG(b, path)) return nullptr;
  std::string bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
      bytes.append(buf, n);
    std::fclose(f);
  }
  return platform::DecodeImage(bytes);
}

void addTracks(Window& w, int count, bool withMeta) {
  w.Queue.Tracks.clear();
  for (int i = 0; i < count; ++i) {
    char path[64];
    std::snprintf(path, sizeof path, "/music/album/track %05d.%s", i + 1,
                  i % 3 == 0 ? "flac" : "mp3");
    TrackRef t = NewTrack(path);
    if (withMeta && i % 4 != 3) {
      t->Artist = i % 2 == 0 ? "Aurora Lines" : "深夜の合唱団";
      t->Album = "Night Transit";
      t->Duration = 180000 + 7919 * i % 120000;
    }
    w.Queue.Tracks.push_back(t);
  }
}

// The panel's live picture, which on a desktop comes from its own child
// window: a frame of the set mode drawn at the size the worker would use,
// stretched over the panel's inner box with the overlay texts on it.
void drawLivePanel(Painter& target, Application& app, Window& w) {
  const VisualPreferences& cfg = app.Prefs.Visualizer;
  const Box inner = visualInnerBox(w.VisualBox, w.Fullscreen);
  const Rect dest = deviceRect(inner, w.Scale);
  const visualSize backing =
      visualBackingSize(cfg.Mode, dest.Right - dest.Left, dest.Bottom - dest.Top, 1);
  const visualSize drawn =
      cfg.Mode == kVisualModeDance ? backing : visualLegacySize(backing.Width, backing.Height);
  paintBacking surface;
  int stride = 0;
  if (!ensure(surface, backing.Width, backing.Height)) return;
  uint8_t* pix = BackingMemory(surface, stride);
  if (pix == nullptr) return;
  std::shared_ptr<catLibrary> art;
  if (visualModeUsesCat(cfg.Mode)) {
    art = CatArtOf(app);
    catPreload(*art, catCharacterIndex(cfg.CatCharacter));
  }
  drawVisualizerMoment(cfg.Mode, VisualImage{pix, stride, drawn.Width, drawn.Height}, art);
  backingWritten(surface);
  stretchBacking(target, surface, drawn.Width, drawn.Height, dest);
  visualRenderedFrame f;
  f.Index = 0;
  f.Width = drawn.Width;
  f.Height = drawn.Height;
  f.Mode = cfg.Mode;
  f.Status = "音声連動";
  f.Playing = true;
  PresentVisualTexts(target, inner, f, cfg.FPS, cfg);
}

// The music window at a size in one of six states: nothing open, a track
// playing with its cover from a short playlist (drawn whole, then brought
// up to a later position by the region repaint that playback uses), ten
// thousand tracks scrolled to the end, nothing open before the engine is
// ready, a track without a cover turning the record, and music fullscreen.
bool writeMusic(const std::string& path, Application& app, int width, int height, int state,
                const platform::BitmapRef& cover) {
  Window w;
  w.Kind = MediaKind::Music;
  w.Scale = 1;
  w.Volume = 64;
  if (state == 1 || state == 4 || state == 5) {
    addTracks(w, 12, true);
    w.Queue.Tracks[1]->Title =
        "とても長い曲名 <b>&amp; 記号</b> — An Unusually Long Title That Runs On";
    w.Queue.Current = 1;
    w.Queue.Selected = 3;
    w.Hover = "row:4";
    w.Queue.Repeat = kRepeatOne;
    w.Queue.Shuffle = true;
    w.State = 3;
    w.Length = 245000;
    w.Time = 92000;
    w.Rate = 1.25;
    w.Art = cover;
    for (int i = 0; i < 2000; ++i)
      w.Wave.push_back(static_cast<float>(0.5 + 0.45 * std::sin(i * 0.037) * std::cos(i * 0.0031)));
    w.WaveRevision = 1;
    w.WaveBusy = true;  // the quick waveform while the full one is worked out
    if (state == 4) {
      w.Art = nullptr;
      w.Record.RecordAngle = 35;
    }
    w.Fullscreen = state == 5;
  } else if (state == 2) {
    addTracks(w, kQueueLimit, true);
    w.Queue.Current = kQueueLimit - 3;
    w.Scroll = kQueueLimit;
    w.State = 2;
    w.Length = 200000;
    w.Time = 150000;
    w.WaveError = "no peaks";
  }
  paintBacking screen;
  if (!ensure(screen, width, height)) return false;
  Painter target = painterOnBacking(screen, nullptr, Rect{}, 1);
  w.PaintDirty = kDirtyAll;
  w.Status = "ファイル・フォルダをドロップして再生";
  Paint(app, w, target, Rect{0, 0, width, height});
  if (state == 1) {
    w.Time += 61000;
    invalidateBox(w, kDirtyWave, waveRegion(w));
    Paint(app, w, target, deviceRect(waveRegion(w), w.Scale));
  }
  if (w.VisualBox.W > 0) drawLivePanel(target, app, w);
  Finish(target);
  CloseBuffers(w);
  return WriteBackingPNG(screen, path);
}

// The turntable at three angles of the record (the last with the arm at the
// top of a twitch) and in the smallest cover box, at a scale, on the main
// card's colour; the boxes start off whole pixels as the cover box may.
bool writeTurntables(const std::string& path, double scale) {
  const double width = 660, height = 230;
  paintBacking b;
  if (!ensure(b, static_cast<int>(std::lround(width * scale)),
              static_cast<int>(std::lround(height * scale)))) {
    return false;
  }
  Painter p = painterOnBacking(b, nullptr, Rect{}, scale);
  Fill(p, Box{0, 0, width, height}, PaletteColour(palette::panel));
  Window w;
  w.Kind = MediaKind::Music;
  const struct {
    double Angle, Arm, X, Side;
  } shots[] = {{0, 0, 20.3, 190}, {120, 0, 230.3, 190}, {250, 0.3, 440.3, 190}};
  bool ok = true;
  for (const auto& s : shots) {
    w.Record.RecordAngle = s.Angle;
    w.Record.ArmAngle = s.Arm;
    ok = Turntable(p, w, Box{s.X, 20.6, s.Side, s.Side}) && ok;
  }
  Finish(p);
  close(w.RecordComposite);
  return ok && WriteBackingPNG(b, path);
}

// The fullscreen header at the widths where its layout changes.
bool writeFullscreenHeaders(const std::string& path, const Application& app) {
  const double width = 1000;
  paintBacking b;
  if (!ensure(b, static_cast<int>(width), 4 * 60)) return false;
  Painter p = painterOnBacking(b, nullptr, Rect{}, 1);
  Fill(p, Box{0, 0, width, 240}, PaletteColour(palette::bg));
  Window w;
  w.Kind = MediaKind::Music;
  w.Fullscreen = true;
  double y = 0;
  for (double header : {1000.0, 600.0, 470.0, 300.0}) {
    MusicFullscreenHeader(p, app, w, Box{0, y, header, 48});
    y += 60;
  }
  Finish(p);
  return WriteBackingPNG(b, path);
}

// A video window's state for the pictures: playing a film at a third of its
// length, the pointer on the play button.
void playingVideo(Window& w) {
  w.Queue.Add({"/videos/Night Transit — 夜の街 (2026).mp4", "/videos/b.mkv"});
  w.Queue.Current = 0;
  w.State = 3;
  w.Length = 5400000;
  w.Time = 1800000;
  w.Volume = 72;
  w.Rate = 1.0;
  w.Hover = "toggle";
}

// Colour bars fitted into the box at 16:9, where the engine would draw.
void stillFrame(Painter& p, Box area) {
  double fw = area.W, fh = area.W * 9 / 16;
  if (fh > area.H) {
    fh = area.H;
    fw = area.H * 16 / 9;
  }
  const Box f{area.X + (area.W - fw) / 2, area.Y + (area.H - fh) / 2, fw, fh};
  static const uint32_t kBars[] = {0xFFC0C0C0, 0xFFC0C000, 0xFF00C0C0, 0xFF00C000,
                                   0xFFC000C0, 0xFFC00000, 0xFF0000C0};
  for (int i = 0; i < 7; ++i)
    Fill(p, Box{f.X + f.W * i / 7, f.Y, f.W / 7 + 0.5, f.H * 0.7}, kBars[i]);
  Gradient(p, Box{f.X, f.Y + f.H * 0.7, f.W, f.H * 0.3}, 0xFF202020, 0xFF000000);
}

// The video window at 1280 x 720: nothing open, playing, or before the engine is ready.
bool writeVideo(const std::string& path, Application& app, int state) {
  const int width = 1280, height = 720;
  Window w;
  w.Kind = MediaKind::Video;
  w.Scale = 1;
  w.Volume = 80;
  if (state == 1) playingVideo(w);
  paintBacking screen;
  if (!ensure(screen, width, height)) return false;
  Painter target = painterOnBacking(screen, nullptr, Rect{}, 1);
  w.PaintDirty = kDirtyAll;
  w.Status = state == 1 ? "再生中" : "ファイル・フォルダをドロップして再生";
  Paint(app, w, target, Rect{0, 0, width, height});
  Finish(target);
  CloseBuffers(w);
  if (state == 1) {
    Painter p = painterOnBacking(screen, nullptr, Rect{}, 1);
    stillFrame(p, videoBarLayout(width, height, false).Area);
    Finish(p);
  }
  return WriteBackingPNG(screen, path);
}

// The bottom overlay of a 1920-wide fullscreen window.
bool writeOverlay(const std::string& path, Application& app) {
  Window w;
  w.Kind = MediaKind::Video;
  w.Scale = 1;
  w.Fullscreen = true;
  w.Status = "再生中";
  playingVideo(w);
  paintBacking b;
  if (!ensure(b, 1920, 150)) return false;
  Painter p = painterOnBacking(b, nullptr, Rect{}, 1);
  PaintOverlay(app, w, true, p, 1920, 150);
  Finish(p);
  return WriteBackingPNG(b, path);
}

// The settings window on a page: plain, or with the state that page can be
// caught in (a key being captured, the cache limit being typed).
bool writeSettings(const std::string& path, Application& app, int width, int height, int tab,
                   bool caught) {
  Window w;
  w.Kind = MediaKind::Settings;
  w.Scale = 1;
  w.SettingsTab = tab;
  w.CacheBytes = 18'874'368;
  w.CacheFiles = 412;
  if (tab == 0) w.Hover = "tab:3";
  if (tab == 1 && caught) {
    w.Capturing = 2;
    w.SettingsMessage = "予約済みのキーは使えません 別のキーを押してください。";
  } else if (tab == 1) {
    w.SettingsMessage = "「再生 / 一時停止」を Ctrl + Shift + P に変更しました。";
  }
  if (tab == 2 && caught) {
    w.CacheLimitEditing = true;
    w.CacheLimitText = "1200";
    w.SettingsMessage = "数値を入力して Enter で確定、Esc で中止します。";
  }
  paintBacking screen;
  if (!ensure(screen, width, height)) return false;
  Painter target = painterOnBacking(screen, nullptr, Rect{}, 1);
  w.PaintDirty = kDirtyAll;
  Paint(app, w, target, Rect{0, 0, width, height});
  Finish(target);
  CloseBuffers(w);
  return WriteBackingPNG(screen, path);
}

}  // namespace
}  // namespace velton

int main(int argc, char** argv) {
  using namespace velton;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER [EXECUTABLE-FOLDER]\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  Application app;
  app.ExeDir = argc > 2 ? argv[2] : "";
  app.Ready = true;
  PublishApp(&app);
  int written = 0, failed = 0;
  for (int theme = 0; theme < 3; ++theme) {
    setPalette(theme);
    app.Prefs.Theme = theme;
    for (int accentChoice = 0; accentChoice < 3; ++accentChoice) {
      app.Prefs.Accent = accentChoice;
      Window w;
      w.Kind = MediaKind::Music;
      for (double scale : {1.0, 1.5, 2.0}) {
        char name[96];
        std::snprintf(name, sizeof name, "/widgets-theme%d-accent%d-scale%.1f.png", theme,
                      accentChoice, scale);
        (writeSheet(out + name, scale, w) ? written : failed)++;
      }
      Window music;
      music.Kind = MediaKind::Music;
      char name[96];
      std::snprintf(name, sizeof name, "/window-theme%d-accent%d.png", theme, accentChoice);
      (writeWindow(out + name, app, music) ? written : failed)++;
    }
  }
  const platform::BitmapRef cover = makeCover(out);
  for (int theme = 0; theme < 3; ++theme) {
    setPalette(theme);
    app.Prefs.Theme = theme;
    app.Prefs.Accent = 0;
    // The panel of a playing track shows a frame of its mode (every mode at
    // every moment is in visualizer/); the other states show it at rest.
    // 1000 x 520: a short window, where the waveform's labels reach the transport.
    for (auto [width, height] :
         {std::pair{1000, 600}, std::pair{1920, 1080}, std::pair{1000, 520}}) {
      for (int state = 0; state < 6; ++state) {
        static const char* const kStates[] = {"empty", "playing",   "long",
                                              "setup", "turntable", "fullscreen"};
        // The last state is the window before the engine is found.
        app.Ready = state != 3;
        app.Prefs.Visualizer.Enabled = state == 1 || state == 4;
        // The record's window shows the cat, the others the spectrum.
        app.Prefs.Visualizer.Mode = state == 4 ? kVisualModeDance : 0;
        app.BootStatus = state == 3 ? "準備に失敗しました。もう一度お試しください。" : "";
        char name[96];
        std::snprintf(name, sizeof name, "/music-theme%d-%s-%dx%d.png", theme, kStates[state],
                      width, height);
        (writeMusic(out + name, app, width, height, state, cover) ? written : failed)++;
      }
      app.Ready = true;
      app.BootStatus.clear();
    }
    for (double scale : {1.0, 2.0}) {
      char name[96];
      std::snprintf(name, sizeof name, "/turntable-theme%d-scale%.1f.png", theme, scale);
      (writeTurntables(out + name, scale) ? written : failed)++;
    }
    char name[96];
    std::snprintf(name, sizeof name, "/music-fullscreen-headers-theme%d.png", theme);
    (writeFullscreenHeaders(out + name, app) ? written : failed)++;
  }
  for (int theme = 0; theme < 3; ++theme) {
    setPalette(theme);
    app.Prefs.Theme = theme;
    app.Prefs.Accent = 0;
    for (int state = 0; state < 3; ++state) {
      static const char* const kStates[] = {"empty", "playing", "setup"};
      app.Ready = state != 2;
      app.BootStatus = state == 2 ? "エンジンが見つかりません" : "";
      char name[96];
      std::snprintf(name, sizeof name, "/video-theme%d-%s-1280x720.png", theme, kStates[state]);
      (writeVideo(out + name, app, state) ? written : failed)++;
    }
    app.Ready = true;
    app.BootStatus.clear();
    char name[96];
    std::snprintf(name, sizeof name, "/video-overlay-theme%d-1920x150.png", theme);
    (writeOverlay(out + name, app) ? written : failed)++;
  }
  app.DataDir = app.ExeDir.empty() ? "/home/user/.local/share/velton-player" : app.ExeDir + "/data";
  for (int theme = 0; theme < 3; ++theme) {
    setPalette(theme);
    app.Prefs.Theme = theme;
    app.Prefs.Accent = theme;  // each theme with another accent
    app.Prefs.Keys = DefaultShortcuts();
    app.Prefs.Keys[0].Key = 'P';
    app.Prefs.Keys[0].Mods = kModCtrl | kModShift;
    for (int tab = 0; tab < 5; ++tab) {
      char name[96];
      std::snprintf(name, sizeof name, "/settings-theme%d-tab%d-920x760.png", theme, tab);
      (writeSettings(out + name, app, 920, 760, tab, false) ? written : failed)++;
    }
    for (int tab : {1, 2}) {
      char name[96];
      std::snprintf(name, sizeof name, "/settings-theme%d-tab%d-%s-920x760.png", theme, tab,
                    tab == 1 ? "capturing" : "editing");
      (writeSettings(out + name, app, 920, 760, tab, true) ? written : failed)++;
    }
    char name[96];
    std::snprintf(name, sizeof name, "/settings-theme%d-tab0-860x680.png", theme);
    (writeSettings(out + name, app, 860, 680, 0, false) ? written : failed)++;
  }
  app.Prefs = Defaults();
  // The vector drawings that stand in for the three icon images.
  app.ExeDir.clear();
  for (int theme = 0; theme < 3; ++theme) {
    setPalette(theme);
    app.Prefs.Theme = theme;
    app.Prefs.Accent = 0;
    Window w;
    char name[96];
    std::snprintf(name, sizeof name, "/widgets-vector-theme%d-scale2.0.png", theme);
    (writeSheet(out + name, 2, w) ? written : failed)++;
  }
  failed += writeVisualizerGallery(out + "/visualizer", written);
  // The dancing cat, from the poses drawn at build time beside the executable.
  failed +=
      writeCatGallery(out + "/visualizer",
                      (argc > 2 ? std::string(argv[2]) : std::string(".")) + "/assets", written);
  PublishApp(nullptr);
  ReleaseDrawingCaches();
  std::printf("%d pictures in %s\n", written, out.c_str());
  return failed == 0 ? 0 : 1;
}
