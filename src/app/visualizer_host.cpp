#include "app/visualizer_host.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/cat_art_files.h"
#include "app/window.h"
#include "app/window_proc.h"
#include "base/diagnostics.h"
#include "base/strings.h"
#include "platform/window.h"
#include "render/painter.h"
#include "render/palette.h"
#include "visualizer/visual_modes.h"
#include "visualizer/visual_stream.h"
#include "visualizer/visualizer_resolution.h"
#include "visualizer/visualizer_worker.h"

namespace velton {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr uint32_t kNoFrame = 0xFF070C17;
constexpr const char* kIdleText = "曲を再生すると音に連動します";
// A new surface size waits this long unchanged before the worker is rebuilt,
// so a live window drag does not rebuild it on every step.
constexpr auto kResizeSettle = std::chrono::milliseconds(200);

struct visualSurfacePair {
  uint64_t number = 0;
  std::array<paintBacking, 2> s;
};

}  // namespace

struct VisualRuntime {
  WindowHandle hwnd = 0;
  visualHostStream stream;
  // The stream a refill of the same track replaced, shown until the new one
  // has its first frame so the picture does not go blank.
  std::shared_ptr<visualStream> retiring;
  std::unique_ptr<visualWorker> worker;
  // The pair the worker draws into (its number from retarget), and older
  // pairs of a resize kept until the worker has left them.
  visualSurfacePair surfaces;
  std::vector<visualSurfacePair> retired;
  int width = 0, height = 0;
  Rect box{};
  Box inner;  // the panel's inner box as last asked, window units
  uint64_t sequence = 0;
  int frames = 0;
  TimePoint fpsEpoch{};
  double measuredFPS = 0;
  bool playing = false;
  // A size asked for but not yet built, and since when.
  visualSize pendingSize;
  TimePoint pendingSince{};
  uint64_t presented = 0;  // frames shown, for the diagnostics line
};

void visualRuntimeRelease::operator()(VisualRuntime* r) const {
  // A window dropped without CloseVisualizer must still not leave a task
  // drawing into surfaces that are about to be freed.
  if (r != nullptr && r->worker) stop(*r->worker);
  delete r;
}

namespace {

int roundHalfAway(double v) {
  return static_cast<int>(std::lround(v));
}

void stopRendering(VisualRuntime& rt) {
  if (rt.worker) {
    stop(*rt.worker);
    rt.worker.reset();
  }
  for (paintBacking& s : rt.surfaces.s)
    close(s);
  rt.surfaces.number = 0;
  rt.retired.clear();
  rt.width = rt.height = 0;
  rt.sequence = 0;
  rt.frames = 0;
  rt.measuredFPS = 0;
  rt.fpsEpoch = TimePoint{};
}

// Frees the pairs of earlier sizes that the worker no longer draws into and
// that are not on screen.
void releaseRetired(VisualRuntime& rt) {
  if (!rt.worker) return;
  std::erase_if(rt.retired,
                [&rt](const visualSurfacePair& p) { return !surfacesInUse(*rt.worker, p.number); });
}

bool makeSurfaces(visualSurfacePair& pair, visualSize size, std::array<VisualImage, 2>& images) {
  for (int i = 0; i < 2; ++i) {
    if (!ensure(pair.s[i], size.Width, size.Height)) return false;
    int stride = 0;
    uint8_t* pix = BackingMemory(pair.s[i], stride);
    if (pix == nullptr) return false;
    images[i] = VisualImage{pix, stride, size.Width, size.Height};
  }
  return true;
}

// A running worker gets the new pair and keeps its motion; the pair it
// leaves is freed once it is neither drawn into nor shown.
bool startRendering(Application& app, VisualRuntime& rt, visualSize size) {
  std::array<VisualImage, 2> images{};
  if (rt.worker) {
    visualSurfacePair next;
    if (!makeSurfaces(next, size, images)) return false;
    next.number = retarget(*rt.worker, images[0], images[1]);
    rt.retired.push_back(std::move(rt.surfaces));
    rt.surfaces = std::move(next);
    rt.width = size.Width;
    rt.height = size.Height;
    releaseRetired(rt);
    return true;
  }
  stopRendering(rt);
  if (!makeSurfaces(rt.surfaces, size, images)) return false;
  rt.width = size.Width;
  rt.height = size.Height;
  const WindowHandle child = rt.hwnd;
  // Never waits for room in the UI queue: the UI thread may be waiting in
  // stop for this very worker. A notice that does not fit is tried again
  // with the next frame.
  auto notify = [child] {
    return tryPostUI([child] {
      Application* a = App();
      if (a != nullptr && a->VisualHosts.count(child) != 0) platform::PaintChildNow(child);
    });
  };
  rt.worker = newVisualWorker(app.Ctx, true, notify, images[0], images[1], CatArtOf(app));
  return true;
}

void paint(Window& owner, VisualRuntime& rt, const Event& e) {
  if (e.painter == nullptr) return;
  const int cw = e.painter->Width, ch = e.painter->Height;
  if (cw <= 0 || ch <= 0) return;
  const double scale = owner.Scale > 0 ? owner.Scale : 1;
  // Straight onto the window, with no back buffer of its own: only the drawn
  // part of the surface goes to the display, which stretches it, as a
  // stretching blit does, instead of this thread scaling it up and sending
  // the whole panel every frame.
  Painter& p = *e.painter;
  visualRenderedFrame f;
  f.Status = kIdleText;
  if (rt.worker) {
    // Read under the lock: the worker cannot publish into this surface
    // meanwhile, and the stretch has finished reading when it returns.
    std::lock_guard<std::mutex> lock(rt.worker->mu);
    f = rt.worker->front;
    visualSurfacePair* pair = &rt.surfaces;
    for (visualSurfacePair& old : rt.retired)
      if (old.number == f.Surfaces) pair = &old;
    if (f.Index >= 0 && pair->number == f.Surfaces) {
      backingWritten(pair->s[f.Index]);
      stretchBacking(p, pair->s[f.Index], f.Width, f.Height, Rect{0, 0, cw, ch});
    }
  }
  releaseRetired(rt);
  const TimePoint now = SteadyClock::now();
  if (f.Index >= 0 && f.Sequence != rt.sequence) {
    rt.sequence = f.Sequence;
    ++rt.presented;
    if (f.Playing) {
      if (rt.fpsEpoch == TimePoint{}) {
        rt.fpsEpoch = now;
        rt.frames = 0;
      } else {
        ++rt.frames;
      }
      const double secs = std::chrono::duration<double>(now - rt.fpsEpoch).count();
      if (secs >= 1) {
        rt.measuredFPS = rt.frames / secs;
        rt.frames = 0;
        rt.fpsEpoch = now;
        Diag("visualizer %.1f fps mode %d presented %llu drawn %llu", rt.measuredFPS, f.Mode,
             static_cast<unsigned long long>(rt.presented),
             static_cast<unsigned long long>(f.Sequence));
      }
    } else {
      rt.fpsEpoch = TimePoint{};
    }
  }
  rt.playing = f.Playing;
  PresentVisualTexts(p, Box{0, 0, cw / scale, ch / scale}, f, rt.measuredFPS,
                     App()->Prefs.Visualizer);
}

}  // namespace

void PresentVisualTexts(Painter& p, Box area, const visualRenderedFrame& f, double measuredFPS,
                        const VisualPreferences& cfg) {
  const double w = area.W, h = area.H;
  if (f.Index < 0) Fill(p, area, kNoFrame);
  double c = 92;
  if (cfg.Mode == kVisualModeDance || cfg.Mode == kVisualModeAuto) {
    c = std::min(210.0, std::max(100.0, w - 18));
  } else if (cfg.Mode == kVisualModeRhythmFall) {
    c = 145;
  }
  const double y = area.Y + h - 23;
  if (w - c - 18 >= 24) {
    Text(p, f.Status, PaletteColour(palette::muted), LineStyle(9),
         Box{area.X + 9, y, w - c - 18, 19});
  }
  Text(p, visualRateText(cfg.FPS, f.Playing, measuredFPS, cfg.Mode, f.Mode, cfg.CatCharacter),
       PaletteColour(palette::faint), LineStyle(9, 400, kAlignRight),
       Box{area.X + w - c, y, c - 7, 19});
}

std::string visualRateText(int fps, bool playing, double measuredFPS, int modeSetting,
                           int drawnMode, const std::string& character) {
  // Sprintf writes its figures in the C conventions whatever the locale.
  std::string s = playing && measuredFPS > 0 ? Sprintf("%.0f / %d fps", measuredFPS, fps)
                                             : Sprintf("%d fps 目標", fps);
  if (modeSetting == kVisualModeRhythmFall) s += " · RF-M2";
  if (drawnMode == kVisualModeDance) s += " · CAT-2 HD1024 R1 / " + character;
  return s;
}

visualHostProbe VisualHostProbe(const Window& w) {
  if (!w.Visualizer) return {};
  const VisualRuntime& rt = *w.Visualizer;
  return {rt.worker.get(), rt.width, rt.height, rt.retired.size()};
}

Window* VisualHostOwner(Application& app, WindowHandle child) {
  const auto it = app.VisualHosts.find(child);
  return it == app.VisualHosts.end() ? nullptr : FindWindow(app, it->second);
}

bool ensureVisualHost(Application& app, Window& w, Box inner) {
  if (!w.Visualizer) w.Visualizer.reset(new VisualRuntime);
  VisualRuntime& rt = *w.Visualizer;
  rt.inner = inner;
  if (rt.hwnd == 0) {
    rt.hwnd = platform::CreateChildWindow(w.Hwnd, platform::ChildKind::Visualizer);
    if (rt.hwnd == 0) {
      CloseVisualizer(app, w);
      return false;
    }
    app.VisualHosts[rt.hwnd] = w.Hwnd;
  }
  const double s = w.Scale > 0 ? w.Scale : 1;
  const Rect box{roundHalfAway(inner.X * s), roundHalfAway(inner.Y * s),
                 roundHalfAway((inner.X + inner.W) * s), roundHalfAway((inner.Y + inner.H) * s)};
  if (box.Left != rt.box.Left || box.Top != rt.box.Top || box.Right != rt.box.Right ||
      box.Bottom != rt.box.Bottom) {
    rt.box = box;
    platform::MoveChildWindow(rt.hwnd, box);
  }
  // Device pixels: the surfaces match what the screen shows.
  const visualSize size =
      visualBackingSize(app.Prefs.Visualizer.Mode, box.Right - box.Left, box.Bottom - box.Top, 1);
  const bool sameSize = size.Width == rt.width && size.Height == rt.height;
  if (!rt.worker || !sameSize) {
    const TimePoint now = SteadyClock::now();
    bool build = !rt.worker;
    if (!build) {
      // Settle first: meanwhile the old frame is shown stretched.
      if (!(size == rt.pendingSize)) {
        rt.pendingSize = size;
        rt.pendingSince = now;
      } else if (now - rt.pendingSince >= kResizeSettle) {
        build = true;
      }
    }
    if (build) {
      rt.pendingSize = visualSize{};
      if (!startRendering(app, rt, size)) {
        CloseVisualizer(app, w);
        return false;
      }
    }
  }
  platform::ShowChildWindow(rt.hwnd, true);
  return true;
}

void CloseVisualizer(Application& app, Window& w) {
  if (!w.Visualizer) return;
  VisualRuntime& rt = *w.Visualizer;
  stopRendering(rt);
  dropVisualStream(rt.stream);
  rt.retiring.reset();
  if (rt.hwnd != 0) {
    app.VisualHosts.erase(rt.hwnd);
    platform::ShowChildWindow(rt.hwnd, false);
    platform::DestroyChildWindow(rt.hwnd);
  }
  w.Visualizer.reset();
  Diag("visualizer closed");
}

void VisualizerTick(Application& app, Window& w, TimePoint now) {
  if (w.Kind != MediaKind::Music) return;
  const VisualPreferences& cfg = app.Prefs.Visualizer;
  if (w.Closing || (!cfg.Enabled && !w.Fullscreen) || !app.Ready ||
      !visualPanelFits(w.VisualBox.W, w.VisualBox.H) || platform::IsMinimized(w.Hwnd)) {
    CloseVisualizer(app, w);
    return;
  }
  if (!w.Visualizer || !w.Visualizer->worker) return;
  VisualRuntime& rt = *w.Visualizer;
  // A size that waited out a drag is built now.
  if (rt.pendingSize.Width > 0 && now - rt.pendingSince >= kResizeSettle) {
    if (!ensureVisualHost(app, w, rt.inner)) return;
  }
  releaseRetired(rt);
  if (visualModeUsesCat(cfg.Mode)) PrepareCatArt(app, cfg.CatCharacter);

  visualHostTick tick;
  const TrackRef track = CurrentTrack(w);
  if (track) tick.path = track->Path;
  tick.generation = w.Generation;
  tick.engineLoaded = app.VLC != nullptr;
  tick.input.State = w.State;
  tick.input.Generation = w.Generation;
  tick.input.SeekSerial = w.VisualSeekSerial;
  tick.input.Position = static_cast<double>(w.Time);
  tick.input.Length = static_cast<double>(w.Length);
  tick.input.Rate = w.Rate;
  tick.input.SyncAt = w.VisualSyncTime;
  tick.now = now;
  const std::shared_ptr<visualStream> before = rt.stream.stream;
  const std::string beforePath = rt.stream.path;
  const int beforeGeneration = rt.stream.generation;
  std::shared_ptr<const VLC> vlc = app.VLC;
  tickVisualStream(rt.stream, tick, [&app, vlc](const std::string& path, double startMS) {
    return startVisualStream(vlc, app.Ctx, app.Workers, path, startMS);
  });

  if (rt.stream.stream != before) {
    const bool refill =
        before && rt.stream.path == beforePath && rt.stream.generation == beforeGeneration;
    rt.retiring = refill ? before : nullptr;
  }
  if (rt.retiring && (!rt.stream.stream || rt.stream.stream->status().frames > 0)) {
    rt.retiring.reset();
  }

  visualWorkerInput in;
  in.Config = cfg;
  in.Source = rt.retiring ? rt.retiring : rt.stream.stream;
  in.Clock = tick.input;
  in.Volume = w.Muted ? 0 : w.Volume / 100.0;
  submit(*rt.worker, std::move(in));
}

intptr_t visualWindowProc(Application& app, Window& owner, const Event& e) {
  VisualRuntime* rt = owner.Visualizer.get();
  if (rt == nullptr) return 0;
  switch (e.type) {
    case EventType::Paint:
      if (rt->worker) clearPending(*rt->worker);
      paint(owner, *rt, e);
      return 0;
    case EventType::KeyDown:
      return windowProc(app, owner, e);
    default:
      return 0;
  }
}

}  // namespace velton
