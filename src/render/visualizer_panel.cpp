/*
 * Decides on each paint whether the visualizer may show, and either closes it or draws its frame,
 * places its host inside and ticks it once. The header goes on last: in fullscreen a separate one,
 * otherwise the title, pills and close button at the boxes from catHeaderLayout.
 */
#include "render/visualizer_panel.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "app/application.h"
#include "app/visualizer_host.h"
#include "app/window.h"
#include "platform/window.h"
#include "render/fullscreen_music.h"
#include "render/music_screen.h"
#include "render/palette.h"
#include "render/widgets.h"
#include "visualizer/visualizer_choices.h"

namespace velton {

namespace {
constexpr uint32_t kNoPicture = 0xFF070C17;
}  // namespace

// A box left unset stays empty, and VisualizerArea skips the title or cat pill on that.
catHeaderBoxes catHeaderLayout(bool catMode, double x, double y, double width) {
  const bool narrow = width < 400;
  catHeaderBoxes b;
  if (catMode) {
    if (narrow) {
      b.Cat = Box{x + 10, y + 7, 68, 28};
      b.Mode = Box{x + 86, y + 7, width - 135, 28};
    } else {
      b.Title = Box{x + 13, y + 6, 103, 29};
      b.Cat = Box{x + 122, y + 7, 68, 28};
      // The mode pill is 215 wide from a panel width of 462 up. Below that its left edge stops at
      // 198, clear of the cat pill, and it shrinks: at 400 it is 153 wide.
      const double mx = std::max(x + 198, x + width - 264);
      b.Mode = Box{mx, y + 7, x + width - 49 - mx, 28};
    }
  } else {
    b.Title = Box{x + 13, y + 6, 103, 29};
    b.Mode = narrow ? Box{x + 116, y + 7, width - 166, 28} : Box{x + width - 264, y + 7, 215, 28};
  }
  return b;
}

Box visualInnerBox(Box b, bool fullscreen) {
  if (fullscreen) return Box{b.X, b.Y + 48, b.W, std::max(1.0, b.H - 48)};
  return Box{b.X + 8, b.Y + 44, b.W - 16, b.H - 52};
}

void VisualizerArea(Painter& p, Application& app, Window& w, Box b) {
  // Cleared first, so that the returns for a closing window or a hidden panel leave no old box
  // behind.
  w.VisualBox = Box{};
  if (w.Closing || w.Kind != MediaKind::Music) {
    CloseVisualizer(app, w);
    return;
  }
  const VisualPreferences& cfg = app.Prefs.Visualizer;
  // Fullscreen overrides both the preference and the engine's readiness, but not the size check or
  // a minimized window.
  const bool shown = (cfg.Enabled || w.Fullscreen) && (app.Ready || w.Fullscreen) &&
                     visualPanelFits(b.W, b.H) && !platform::IsMinimized(w.Hwnd);
  if (!shown) {
    CloseVisualizer(app, w);
    // The place stays, as an empty panel at rest rather than a broken frame.
    if (!w.Fullscreen) EmptyVisualizer(p, b);
    return;
  }
  w.VisualBox = b;
  if (w.Fullscreen) {
    Fill(p, b, PaletteColour(palette::well));
  } else {
    Round(p, PaletteColour(palette::well), PaletteColour(palette::stroke), b, 9);
  }
  const Box inner = visualInnerBox(b, w.Fullscreen);
  // Reached only in fullscreen, since the panel otherwise needs a ready engine to count as shown.
  if (!app.Ready) {
    CloseVisualizer(app, w);
    Text(p, "再生エンジンの準備後に表示します。Escで通常画面へ戻れます。",
         PaletteColour(palette::muted), LineStyle(13, 400, kAlignCentre),
         Box{inner.X + 16, inner.Y + 16, inner.W - 32, inner.H - 32});
    return;
  }
  if (ensureVisualHost(app, w, inner)) {
    VisualizerTick(app, w, std::chrono::steady_clock::now());
  } else {
    Fill(p, inner, kNoPicture);
    Text(p, "描画バッファを作成できません", PaletteColour(palette::muted), LineStyle(11),
         Box{inner.X + 10, inner.Y + 10, inner.W - 20, inner.H - 20});
  }
  if (w.Fullscreen) {
    MusicFullscreenHeader(p, app, w, b);
    return;
  }
  const bool catMode = cfg.Mode == 11 || cfg.Mode == 13;
  const catHeaderBoxes h = catHeaderLayout(catMode, b.X, b.Y, b.W);
  if (h.Title.W > 0) Text(p, "VISUALIZER", accent(), LineStyle(10, 600), h.Title);
  if (h.Cat.W > 0) Pill(p, w, "vis:cat", "猫 " + cfg.CatCharacter, h.Cat);
  Pill(p, w, "vis:mode", VisualModeLabel(cfg.Mode), h.Mode);
  // Starts 10 units right of the mode pill's end, room that catHeaderLayout keeps free.
  Button(p, w, "vis:toggle", "close", "ビジュアライザーをOFF", false,
         Box{b.X + b.W - 39, b.Y + 6, 29, 29});
}

}  // namespace velton
