// Drawing costs on one core: a full paint of a 1920 x 1080 window (title
// bar, footer and a set of widgets with Japanese text), the wave region
// repaint, presenting a damaged rectangle from the back buffer, one
// turntable tick (through a region repaint and in place) and one presented
// visualizer frame. Each at scale 1 and 2 (the argument).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "app/application.h"
#include "app/visualizer_host.h"
#include "app/window.h"
#include "media/track.h"
#include "render/music_layout.h"
#include "render/paint_buffer.h"
#include "render/palette.h"
#include "render/turntable.h"
#include "render/visualizer_panel.h"
#include "render/widgets.h"
#include "visualizer/visualizer_worker.h"

namespace velton {
namespace {

constexpr double kWidth = 1920, kHeight = 1080;

struct Scene {
  explicit Scene(double scale) {
    app.Ready = true;
    PublishApp(&app);
    setPalette(0);
    w.Kind = MediaKind::Music;
    w.Scale = scale;
    w.Queue.Add({"/music/夜明けのスキャット - 由紀さおり.flac"});
    w.Length = 245000;
    w.Time = 61000;
    w.ArtBox = Box{40, 102, 190, 190};
    w.WaveBox = Box{40, 318, 1400, 84};
    w.Status = "再生中 · 夜明けのスキャット";
    ensure(screen, std::lround(kWidth * scale), std::lround(kHeight * scale));
  }
  ~Scene() { PublishApp(nullptr); }

  // A track without cover art playing in the window painted whole, so that
  // the turntable shows; a painter on the screen the window is on.
  Painter playWithoutCover(benchmark::State& state) {
    app.ExeDir = VELTON_BUILD_DIR;
    w.Queue.Current = 0;
    w.State = 3;
    Painter target = painterOnBacking(screen, nullptr, Rect{}, 1);
    Paint(app, w, target, Rect{0, 0, screen.Width, screen.Height});
    if (!turntableAvailable()) state.SkipWithError("no turntable art beside the build");
    return target;
  }

  // The widgets a music screen shows besides the title bar and footer.
  void widgets(Painter& p) {
    TextStyle title;
    title.Weight = 600;
    title.Size = 22;
    Text(p, "夜明けのスキャット", PaletteColour(palette::text), title, Box{254, 133, 1200, 40});
    TextStyle line;
    line.Size = 13;
    Text(p, "由紀さおり", PaletteColour(palette::muted), line, Box{254, 180, 1200, 28});
    Text(p, "ゴールデン・ベスト", PaletteColour(palette::faint), line, Box{254, 211, 1200, 25});
    const double cy = 960;
    Button(p, w, "previous", "previous", "前の曲 / 動画", false, Box{600, cy - 22, 42, 44});
    Button(p, w, "next", "next", "次の曲 / 動画", false, Box{742, cy - 22, 42, 44});
    Button(p, w, "shuffle", "shuffle", "シャッフル", true, Box{547, cy - 18, 32, 36});
    Button(p, w, "repeat", "repeat", "リピート: オフ", false, Box{798, cy - 22, 42, 44});
    VolumeBar(p, w, Box{40, 1008, 178, 28});
    Button(p, w, "rate", "", "1.00x", false, Box{1340, 1008, 50, 28});
    Pill(p, w, "playall", "すべて再生", Box{1500, 90, 110, 28});
    Toggle(p, w, "auto", true, Box{1620, 92, 44, 24});
    for (int row = 0; row < 20; ++row) {
      TextStyle s;
      s.Size = 12;
      s.Ellipsize = true;
      Text(p, "トラック " + std::to_string(row + 1) + " · とても長い曲名のファイル.mp3",
           PaletteColour(palette::text), s, Box{1470, 140.0 + row * 40, 420, 36});
    }
  }

  Application app;
  Window w;
  paintBacking screen;
};

// Into the back buffer only; presenting is measured on its own below.
void BM_FullPaint(benchmark::State& state) {
  Scene s(state.range(0) / 2.0);
  for (auto _ : state) {
    Painter target = painterOnBacking(s.screen, nullptr, Rect{}, 1);
    s.w.PaintDirty = kDirtyAll;
    Paint(s.app, s.w, target, Rect{});
    Painter p = painterOnBacking(s.w.Back, nullptr, Rect{}, s.w.Scale);
    s.widgets(p);
    Finish(p);
    Finish(target);
  }
}

void BM_WaveRegionRepaint(benchmark::State& state) {
  Scene s(state.range(0) / 2.0);
  Painter target = painterOnBacking(s.screen, nullptr, Rect{}, 1);
  Paint(s.app, s.w, target, Rect{0, 0, s.screen.Width, s.screen.Height});
  int64_t t = 0;
  for (auto _ : state) {
    s.w.Time = (t += 250) % s.w.Length;
    paintMusicRegions(s.app, s.w, kDirtyWave);
  }
  Finish(target);
}

void BM_PresentDamagedRect(benchmark::State& state) {
  Scene s(state.range(0) / 2.0);
  Painter target = painterOnBacking(s.screen, nullptr, Rect{}, 1);
  Paint(s.app, s.w, target, Rect{0, 0, s.screen.Width, s.screen.Height});
  const Rect damage = deviceRect(waveRegion(s.w), s.w.Scale);
  for (auto _ : state)
    blitPaint(target, s.w.Back, damage);
  Finish(target);
}

// The whole window, as after a resize or an uncovering.
void BM_PresentWholeWindow(benchmark::State& state) {
  Scene s(state.range(0) / 2.0);
  Painter target = painterOnBacking(s.screen, nullptr, Rect{}, 1);
  Paint(s.app, s.w, target, Rect{0, 0, s.screen.Width, s.screen.Height});
  for (auto _ : state)
    blitPaint(target, s.w.Back, Rect{0, 0, s.screen.Width, s.screen.Height});
  Finish(target);
}

// The music screen itself with ten thousand tracks scrolled to the middle
// and a waveform: only the visible rows may cost anything.
void BM_MusicFullPaint10000(benchmark::State& state) {
  Scene s(state.range(0) / 2.0);
  s.w.Queue.Tracks.clear();
  for (int i = 0; i < kQueueLimit; ++i) {
    TrackRef t = NewTrack("/music/album/トラック " + std::to_string(i + 1) + ".flac");
    t->Artist = "由紀さおり";
    t->Duration = 180000 + i;
    s.w.Queue.Tracks.push_back(t);
  }
  s.w.Queue.Current = kQueueLimit / 2 + 3;
  s.w.Scroll = kQueueLimit / 2;
  for (int i = 0; i < 4000; ++i)
    s.w.Wave.push_back(static_cast<float>(0.5 + 0.4 * std::sin(i * 0.05)));
  s.w.WaveRevision = 1;
  for (auto _ : state) {
    Painter target = painterOnBacking(s.screen, nullptr, Rect{}, 1);
    s.w.PaintDirty = kDirtyAll;
    Paint(s.app, s.w, target, Rect{});
    Finish(target);
  }
}

// One turntable tick: the record turned in the composite, the art region
// of the back buffer redrawn from it, and that region presented.
void BM_TurntableTick(benchmark::State& state) {
  Scene s(state.range(0) / 2.0);
  Painter target = s.playWithoutCover(state);
  const Rect damage = deviceRect(artRegion(s.w), s.w.Scale);
  for (auto _ : state) {
    s.w.Record.RecordAngle = std::fmod(s.w.Record.RecordAngle + 0.8, 360);
    paintMusicRegions(s.app, s.w, kDirtyArt);
    blitPaint(target, s.w.Back, damage);
  }
  Finish(target);
}

// The same tick as the timer runs it once a region repaint has put the
// record in the back picture: turned there in place, without a paint (the
// pixels are handed to the window system, which here has no window). Cold:
// with the caches emptied before each tick, as the player meets it 16 ms
// after the last one, when other work has had the processor.
void tickInPlace(benchmark::State& state, bool cold) {
  Scene s(state.range(0) / 2.0);
  Painter target = s.playWithoutCover(state);
  paintMusicRegions(s.app, s.w, kDirtyArt);
  if (!s.w.RecordComposite.InBack) state.SkipWithError("the record is not in the back picture");
  std::vector<uint8_t> other(cold ? size_t(32) << 20 : 0);
  auto now = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      for (size_t i = 0; i < other.size(); i += 64)
        other[i] = static_cast<uint8_t>(other[i] + 1);
      benchmark::DoNotOptimize(other.data());
      state.ResumeTiming();
    }
    now += std::chrono::milliseconds(16);
    TurntableTick(s.app, s.w, now);
  }
  if (!s.w.RecordComposite.InBack || s.w.PaintDirty != 0) state.SkipWithError("a tick repainted");
  Finish(target);
}

void BM_TurntableTickInPlace(benchmark::State& state) {
  tickInPlace(state, false);
}

void BM_TurntableTickInPlaceCold(benchmark::State& state) {
  tickInPlace(state, true);
}

// The settings window at its opening size, one page after another (a tab
// switch is one full paint).
void BM_SettingsFullPaint(benchmark::State& state) {
  Scene s(state.range(0) / 2.0);
  s.app.Prefs = Defaults();
  Window w;
  w.Kind = MediaKind::Settings;
  w.Scale = s.w.Scale;
  w.CacheBytes = 18874368;
  w.CacheFiles = 412;
  paintBacking screen;
  ensure(screen, std::lround(920 * w.Scale), std::lround(760 * w.Scale));
  int tab = 0;
  for (auto _ : state) {
    w.SettingsTab = tab++ % 5;
    Painter target = painterOnBacking(screen, nullptr, Rect{}, 1);
    w.PaintDirty = kDirtyAll;
    Paint(s.app, w, target, Rect{});
    Finish(target);
  }
  CloseBuffers(w);
}

// One frame of the visualizer presented in the panel of a 1920 x 1080 music
// window, onto an image in memory: 640 x 360 stretched over the panel's
// inner box (device pixels at the scale), then the status and frame-rate
// texts. On X11 the child window hands the stretch to the display instead.
void BM_VisualizerPresent(benchmark::State& state) {
  Scene s(state.range(0) / 2.0);
  const double scale = s.w.Scale;
  const Box inner = visualInnerBox(musicLayout(kWidth, kHeight).Visualizer, false);
  const int w = static_cast<int>(std::lround(inner.W * scale));
  const int h = static_cast<int>(std::lround(inner.H * scale));
  paintBacking surface, child;
  ensure(surface, 640, 360);
  ensure(child, w, h);
  visualRenderedFrame f;
  f.Index = 0;
  f.Width = 640;
  f.Height = 360;
  f.Status = "音声連動";
  f.Playing = true;
  for (auto _ : state) {
    Painter p = painterOnBacking(child, nullptr, Rect{}, scale);
    backingWritten(surface);
    stretchBacking(p, surface, f.Width, f.Height, Rect{0, 0, w, h});
    PresentVisualTexts(p, Box{0, 0, w / scale, h / scale}, f, 59.8, s.app.Prefs.Visualizer);
    Finish(p);
  }
}

// The argument is twice the scale.
BENCHMARK(BM_VisualizerPresent)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsFullPaint)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullPaint)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicFullPaint10000)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaveRegionRepaint)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentDamagedRect)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentWholeWindow)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurntableTick)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurntableTickInPlace)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurntableTickInPlaceCold)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();
