#include "render/paint_buffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/application.h"
#include "app/window.h"
#include "base/diagnostics.h"
#include "platform/window.h"
#include "prefs/display_formats.h"
#include "render/music_layout.h"
#include "render/music_screen.h"
#include "render/palette.h"
#include "render/settings_screen.h"
#include "render/turntable.h"
#include "render/video_screen.h"
#include "render/widgets.h"

namespace velton {

namespace {

// The width of the refining note in ems: eight characters and the ellipsis,
// all of them full width.
constexpr double kWaveRefiningEms = 9;

void focusRing(Painter& p, Box b) {
  Round(p, 0, accent(), Box{b.X - 2, b.Y - 2, b.W + 4, b.H + 4}, 7);
}

// The waveform well with its bars (or a flat line and why there are none),
// the playhead and the seek hit.
void wave(Painter& p, const Application& app, Window& w, Box b) {
  Round(p, PaletteColour(palette::well), 0, b, 8);
  const double m = b.Y + b.H / 2;
  const double pos = wavePosition(w.Dragging == "seek", w.DragValue, w.Time, w.Length);
  TextStyle note;
  note.Ellipsize = true;
  if (!w.Wave.empty() && app.Prefs.Waveform) {
    const int n = waveBarCount(b.W);
    const std::vector<double>& heights = w.WavePresentation.bars(w.Wave, w.WaveRevision, n, b.H);
    for (int i = 0; i < n && i < static_cast<int>(heights.size()); ++i) {
      Fill(p, waveBar(b, i, n, heights[static_cast<size_t>(i)]),
           waveBarLit(pos, i, n) ? accent() : PaletteColour(palette::waveIdle));
    }
    if (w.WaveBusy) {
      // Straight over the bars, in a colour close to theirs, the note could
      // not be read: it sits on a patch of the well's own colour.
      note.Size = 9;
      note.Align = kAlignRight;
      const Box line{b.X + 10, b.Y + 5, b.W - 20, 18};
      const double ink = std::min(line.W, kWaveRefiningEms * note.Size);
      Round(p, PaletteColour(palette::well), 0,
            Box{line.X + line.W - ink - 6, line.Y, ink + 10, line.H}, 5);
      Text(p, music_texts::kWaveRefining, PaletteColour(palette::muted), note, line);
    }
  } else {
    Line(p, PaletteColour(palette::stroke), PointF{b.X + 8, m}, PointF{b.X + b.W - 8, m}, 1);
    const char* why = !app.Prefs.Waveform    ? nullptr
                      : w.WaveBusy           ? music_texts::kWaveAnalysing
                      : !w.WaveError.empty() ? music_texts::kWaveUnavailable
                                             : nullptr;
    if (why != nullptr) {
      note.Size = 11;
      Text(p, why, PaletteColour(palette::muted), note, Box{b.X + 12, b.Y + 8, b.W - 24, 22});
    }
  }
  if (CurrentTrack(w)) {
    const double x = b.X + b.W * pos;
    Line(p, PaletteColour(palette::text), PointF{x, b.Y + 7}, PointF{x, b.Y + b.H - 7}, 1);
    Ellipse(p, accent(), false, Box{x - 3, b.Y + b.H - 7, 6, 6}, 1);
  }
  w.Hits.push_back(Hit{"seek", b, music_texts::kSeekTip});
}

void timeLabels(Painter& p, const Window& w) {
  const Box& b = w.WaveBox;
  TextStyle style;
  style.Size = 11;
  const long long shown = shownTime(w.Dragging == "seek", w.DragValue, w.Time, w.Length);
  Text(p, FormatTime(shown), PaletteColour(palette::text), style, Box{b.X, b.Y + b.H + 3, 90, 23});
  style.Align = kAlignRight;
  Text(p, FormatTime(w.Length), PaletteColour(palette::muted), style,
       Box{b.X + b.W - 90, b.Y + b.H + 3, 90, 23});
}

Box footerBox(const Window& w, double width, double height) {
  if (w.Kind == MediaKind::Video) return Box{0, height - 27, width, 23};
  return Box{0, height - 31, width, 24};
}

void fullPaint(Application& app, Window& w, Painter& target, Rect damage) {
  static bool firstPaint = true;
  Painter p = painterOnBacking(w.Back, &target, damage, w.Scale);
  w.Hits.clear();
  const double width = w.Back.Width / p.S, height = w.Back.Height / p.S;
  Fill(p, Box{0, 0, width, height}, PaletteColour(palette::bg));
  const bool fullscreen = w.Fullscreen && w.Kind != MediaKind::Settings;
  if (!fullscreen) Title(p, w, width);
  bool seekRing = false;
  if (w.Kind == MediaKind::Music) {
    Music(p, app, w, width, height);
    seekRing = !w.Fullscreen;  // drawn with the wave region, as a region repaint draws it
  } else if (w.Kind == MediaKind::Video) {
    Video(p, app, w, width, height);
  } else {
    Settings(p, app, w, width, height);  // with a foot of its own
  }
  if (!fullscreen && w.Kind != MediaKind::Settings) Footer(p, w, footerBox(w, width, height));
  if (!w.FocusID.empty() && !(seekRing && w.FocusID == "seek")) {
    for (const Hit& h : w.Hits) {
      if (h.ID == w.FocusID) {
        focusRing(p, h.Area);
        break;
      }
    }
  }
  Finish(p);
  // What was drawn after the record may lie over its box; the next tick
  // repaints the region before any turns in place.
  w.RecordComposite.InBack = false;
  if (DiagnosticsEnabled()) {
    // A press can only land on a row the window has painted: tests wait for this.
    const int rows = static_cast<int>(std::count_if(
        w.Hits.begin(), w.Hits.end(), [](const Hit& h) { return h.ID.starts_with("row:"); }));
    if (rows != w.RowsPainted && w.Kind == MediaKind::Music) {
      Diag("rows painted %d in \"%s\"", rows, KindInfo(w.Kind).Title);
    }
    w.RowsPainted = rows;
  }
  if (firstPaint) {
    firstPaint = false;
    Diag("first paint %.1f ms after start, window \"%s\"", MillisSinceStart(),
         KindInfo(w.Kind).Title);
  }
}

}  // namespace

Box artRegion(const Window& w) {
  const Box& a = w.ArtBox;
  return Box{a.X - 3, a.Y - 3, a.W + 6, a.H + 6};
}

Box waveRegion(const Window& w) {
  const Box& b = w.WaveBox;
  return Box{b.X - 4, b.Y - 2, b.W + 8, b.H + 29};
}

Rect deviceRect(Box b, double scale) {
  auto clampPx = [](double v) { return static_cast<int32_t>(std::clamp(v, -1e9, 1e9)); };
  if (!std::isfinite(scale) || scale <= 0) scale = 1;
  return Rect{clampPx(std::floor(b.X * scale)), clampPx(std::floor(b.Y * scale)),
              clampPx(std::ceil((b.X + b.W) * scale)), clampPx(std::ceil((b.Y + b.H) * scale))};
}

void Paint(Application& app, Window& w, Painter& target, Rect damage) {
  const int cw = target.Width, ch = target.Height;
  if (cw <= 0 || ch <= 0) return;
  if (!std::isfinite(w.Scale) || w.Scale <= 0) w.Scale = 1;
  const bool resized =
      !w.Back.Surface || w.Back.Width != cw || w.Back.Height != ch || w.BackScale != w.Scale;
  if (!ensure(w.Back, cw, ch)) return;  // the next paint tries again
  w.BackScale = w.Scale;
  // Nothing outside the window is ever presented.
  damage.Left = std::max(damage.Left, 0);
  damage.Top = std::max(damage.Top, 0);
  damage.Right = std::min(damage.Right, cw);
  damage.Bottom = std::min(damage.Bottom, ch);
  uint8_t dirty = w.PaintDirty;
  w.PaintDirty = 0;
  if (resized) dirty |= kDirtyAll;
  if (dirty == 0) {
    blitPaint(target, w.Back, damage);
    return;
  }
  if (w.Kind == MediaKind::Music && !w.Fullscreen && app.Ready && (dirty & kDirtyAll) == 0 &&
      paintMusicRegions(app, w, dirty)) {
    blitPaint(target, w.Back, damage);
    return;
  }
  fullPaint(app, w, target, damage);
}

bool regionMeetsOtherControls(const Window& w, uint8_t bit, Box region) {
  const auto meets = [&region](Box b) {
    // Focus rings and anti-aliased edges reach a little past a control's box.
    constexpr double kReach = 3;
    return b.W > 0 && b.H > 0 && region.X < b.X + b.W + kReach &&
           b.X - kReach < region.X + region.W && region.Y < b.Y + b.H + kReach &&
           b.Y - kReach < region.Y + region.H;
  };
  const char* own = bit == kDirtyWave ? "seek" : nullptr;
  for (const Hit& h : w.Hits) {
    if ((own == nullptr || h.ID != own) && meets(h.Area)) return true;
  }
  // Not everything drawn below the waveform has a hit (the volume figure,
  // the visualizer's frame): the boxes of the last full paint's layout stand in.
  if (w.Back.Width <= 0 || w.Back.Height <= 0) return false;
  const MusicLayout l = musicLayout(w.Back.Width / w.Scale, w.Back.Height / w.Scale);
  for (Box b : {l.Transport, l.Volume, l.Rate, l.Fullscreen, l.Visualizer}) {
    if (meets(b)) return true;
  }
  return false;
}

bool paintMusicRegions(Application& app, Window& w, uint8_t dirty) {
  const struct {
    uint8_t Bit;
    Box Region;
  } regions[] = {{kDirtyArt, artRegion(w)}, {kDirtyWave, waveRegion(w)}};
  // A region is filled whole before it is drawn; one that reaches into
  // another control would paint it away, so the whole window is painted.
  for (const auto& r : regions) {
    if ((dirty & r.Bit) != 0 && regionMeetsOtherControls(w, r.Bit, r.Region)) {
      // Said once per window size: it repeats on every position update.
      static std::pair<int, int> told;
      if (told != std::pair{w.Back.Width, w.Back.Height}) {
        told = {w.Back.Width, w.Back.Height};
        Diag("region repaint meets other controls at %dx%d; full paint", w.Back.Width,
             w.Back.Height);
      }
      return false;
    }
  }
  for (const auto& r : regions) {
    if ((dirty & r.Bit) == 0) continue;
    // Drawn straight into the retained picture, clipped to the region: the
    // boxes round exactly as in a full paint, and nothing is copied twice.
    Painter p = painterOnBacking(w.Back, nullptr, Rect{}, w.Scale);
    MusicDynamic(p, app, w, r.Bit);
    Finish(p);
  }
  return true;
}

void MusicDynamic(Painter& p, Application& app, Window& w, uint8_t bit) {
  if (bit == kDirtyArt && w.ArtBox.W > 0) {
    const Box region = artRegion(w);
    Clip(p, region);
    Fill(p, region, PaletteColour(palette::panel));
    bool drawn = false;
    if (w.Art != nullptr) {
      // Only the cover's centred square shows: the picture is drawn larger
      // and clipped to the box.
      const platform::ImageInfo size = platform::BitmapSize(*w.Art);
      Clip(p, w.ArtBox);
      drawn = DrawImage(p, w.Art.get(), coverPlacement(size.Width, size.Height, w.ArtBox));
      Clip(p, region);
    }
    if (!drawn && w.Art == nullptr) drawn = Turntable(p, w, w.ArtBox);
    if (!drawn) ArtPlaceholder(p, w.ArtBox);
    ResetClip(p);
  } else if (bit == kDirtyWave && w.WaveBox.W > 0) {
    const Box region = waveRegion(w);
    Clip(p, region);
    Fill(p, region, PaletteColour(palette::panel));
    const size_t hits = w.Hits.size();
    wave(p, app, w, w.WaveBox);
    w.Hits.resize(hits);  // a region paint never adds hits
    if (w.FocusID == "seek") focusRing(p, w.WaveBox);
    timeLabels(p, w);
    ResetClip(p);
  }
}

void invalidateBox(Window& w, uint8_t bits, Box b) {
  if (w.Closing || !(b.W > 0) || !(b.H > 0)) return;
  if (platform::IsMinimized(w.Hwnd)) {
    // Nothing is drawn while minimised, so the retained picture falls
    // behind: the first paint after the window is shown again redraws it
    // all instead of copying an old playhead and time.
    w.PaintDirty |= kDirtyAll;
    return;
  }
  w.PaintDirty |= bits;
  platform::InvalidateWindowRect(w.Hwnd, deviceRect(b, w.Scale));
}

void RefreshProgress(Application& app, Window& w) {
  if (w.Kind == MediaKind::Music && w.Fullscreen) return;  // the visualizer paints itself
  if (w.Kind == MediaKind::Music && app.Ready && w.WaveBox.W > 0) {
    invalidateBox(w, kDirtyWave, waveRegion(w));
    return;
  }
  Refresh(app, w);
}

void UpdateRecordTimer(Application& app, Window& w) {
  if (w.Kind != MediaKind::Music) return;
  const bool wanted = turntableActive(app, w);
  if (wanted == w.RecordTimer) return;
  w.RecordTimer = wanted;
  Diag("turntable %s in \"%s\"", wanted ? "on" : "off", KindInfo(w.Kind).Title);
  if (wanted) {
    platform::SetWindowTimer(w.Hwnd, kRecordTimer, kRecordTimerMS);
  } else {
    platform::KillWindowTimer(w.Hwnd, kRecordTimer);
    rest(w.Record);
  }
}

void CloseBuffers(Window& w) {
  close(w.RecordComposite);
  close(w.Back);
}

}  // namespace velton
